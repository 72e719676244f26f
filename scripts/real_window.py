"""The real-window half of scripts/benchmark: the game and an empty window, one after the other, on one X server.

For each size, an Xvfb screen is started that the game's window fits exactly (it takes 90% of the display), and
`purrbit` runs on a prepared data folder (consent given, a saved game, so it starts at the menu), and so does
`empty_window`, which only clears 32 bands of colour and swaps 60 times a second. A warm-up, then each run in turn.
For each, and each figure with its ratio to the empty window's of the same run:

- first picture: seconds from starting the process to the first picture on the screen that is not black, found by
  reading three rows of the screen every few milliseconds;
- processor time per frame: user and system time of all the process's threads (/proc/PID/stat) over a fixed span,
  divided by the frames presented in it, counted by a probe on the library's swap; at the menu, with the bank open
  over it, and in a level. Where probes cannot be placed (not root), frames are taken to be 60 a second;
- minimised: the processor's share while the window is unmapped, which is what a minimise does without a window
  manager;
- peak memory: the high-water mark of resident memory (VmHWM), the game's after the menu, the bank and the level;
- the floor: the processor time per frame of `empty_window --picture`, which draws one opaque picture over the whole
  window each frame instead of clearing, the least that any picture on the screen costs, with the game's figures as
  ratios to it.
"""
import ctypes
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build" / "release"
SHARE_OF_DISPLAY = 0.9
FRAME_RATE = 60
TICKS = os.sysconf("SC_CLK_TCK")
SPAN = 5.0
SETTLE = 3.0
POLL = 0.003
SWAP_LIBRARY = "/usr/lib/x86_64-linux-gnu/libSDL2-2.0.so.0"
SWAP_EVENT = "probe_libSDL2:SDL_GL_SwapWindow"
# Where the game's buttons are, as fractions of the window from its top left.
BANK_BUTTON = (0.93, 0.05)
PLAY_BUTTON = (0.5, 0.83)


class Screen:
    """An Xvfb server, and a reader of its pixels through Xlib."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.number = next(n for n in range(90, 200) if not Path(f"/tmp/.X11-unix/X{n}").exists())
        self.display = f":{self.number}"
        self.server = subprocess.Popen(["Xvfb", self.display, "-screen", "0", f"{width}x{height}x24", "-br",
                                        "-nolisten", "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.xlib = ctypes.CDLL("libX11.so.6")
        self.xlib.XOpenDisplay.restype = ctypes.c_void_p
        self.xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.xlib.XDefaultRootWindow.restype = ctypes.c_ulong
        self.xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                        ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.xlib.XGetImage.restype = ctypes.c_void_p
        self.xlib.XFree.argtypes = [ctypes.c_void_p]
        self.xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        for _ in range(500):
            self.connection = self.xlib.XOpenDisplay(self.display.encode())
            if self.connection:
                break
            time.sleep(0.01)
        else:
            sys.exit(f"benchmark: Xvfb did not start on {self.display}")
        self.root = self.xlib.XDefaultRootWindow(self.connection)

    def environment(self):
        return {**os.environ, "DISPLAY": self.display, "LIBGL_ALWAYS_SOFTWARE": "1"}

    def shows_something(self):
        """Whether a row at a quarter, a half or three quarters down the screen holds a pixel that is not black."""
        all_planes, z_pixmap = (1 << 64) - 1, 2
        for share in (0.25, 0.5, 0.75):
            image = self.xlib.XGetImage(self.connection, self.root, 0, int(self.height * share), self.width, 1,
                                        all_planes, z_pixmap)
            if not image:
                continue
            # XImage: width, height, xoffset, format, then the pixels' address.
            data = ctypes.c_void_p.from_address(image + 4 * ctypes.sizeof(ctypes.c_int)).value
            row = ctypes.string_at(data, self.width * 4)
            # The structure and its pixels were allocated apart.
            self.xlib.XFree(data)
            self.xlib.XFree(image)
            if any(row[i] or row[i + 1] or row[i + 2] for i in range(0, len(row), 4)):
                return True
        return False

    def close(self):
        self.xlib.XCloseDisplay(self.connection)
        self.server.terminate()
        self.server.wait()


class SwapProbe:
    """A probe on the library's swap, so that presented frames can be counted; placed for this run, then removed."""

    def __init__(self):
        self.placed = False
        listed = subprocess.run(["perf", "probe", "-l"], capture_output=True, text=True)
        if listed.returncode:
            return
        if SWAP_EVENT in listed.stdout:
            self.available = True
            return
        added = subprocess.run(["perf", "probe", "-x", SWAP_LIBRARY, "-a", "SDL_GL_SwapWindow"], capture_output=True)
        self.placed = added.returncode == 0

    @property
    def works(self):
        return self.placed or getattr(self, "available", False)

    def count(self, pid, seconds):
        """Starts counting the process's swaps for `seconds`; `finish()` of the result gives the number."""
        if not self.works:
            return None
        return subprocess.Popen(["perf", "stat", "-x", ",", "-e", SWAP_EVENT, "-p", str(pid), "--", "sleep",
                                 str(seconds)], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)

    @staticmethod
    def finish(counter, seconds):
        if counter is None:
            return FRAME_RATE * seconds
        _, report = counter.communicate()
        for line in report.splitlines():
            if SWAP_EVENT in line:
                return int(line.split(",")[0])
        sys.exit(f"benchmark: perf counted no swaps:\n{report}")

    def remove(self):
        if self.placed:
            subprocess.run(["perf", "probe", "-d", SWAP_EVENT], capture_output=True)


def processor_seconds(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    # utime and stime, the 14th and 15th fields, count every thread's time, also of those that have ended.
    return (int(fields[11]) + int(fields[12])) / TICKS


def peak_memory(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmHWM:"):
            return int(line.split()[1]) / 1024
    return 0.0


class Run:
    """One program on the screen, from its start to its end."""

    def __init__(self, screen, probe, command):
        self.screen, self.probe = screen, probe
        started = time.monotonic()
        self.process = subprocess.Popen(command, env=screen.environment(), stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        while not screen.shows_something():
            if self.process.poll() is not None or time.monotonic() - started > 60:
                sys.exit(f"benchmark: {command[0]} showed nothing")
            time.sleep(POLL)
        self.first_picture = time.monotonic() - started

    def per_frame(self):
        """Milliseconds of processor time per presented frame over the span."""
        counter = self.probe.count(self.process.pid, SPAN)
        before = processor_seconds(self.process.pid)
        time.sleep(SPAN)
        spent = processor_seconds(self.process.pid) - before
        frames = self.probe.finish(counter, SPAN)
        return 1000 * spent / max(frames, 1)

    def share_of_core(self):
        before = processor_seconds(self.process.pid)
        time.sleep(SPAN)
        return (processor_seconds(self.process.pid) - before) / SPAN

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self.screen.environment(), check=True, capture_output=True)

    def window(self):
        found = subprocess.run(["xdotool", "search", "--sync", "--pid", str(self.process.pid)],
                               env=self.screen.environment(), check=True, capture_output=True, text=True)
        return found.stdout.split()[-1]

    def click(self, where):
        width, height = window_size(self.screen)
        left, top = (self.screen.width - width) // 2, (self.screen.height - height) // 2
        self.xdotool("mousemove", str(left + int(where[0] * width)), str(top + int(where[1] * height)), "click", "1")

    def end(self):
        peak = peak_memory(self.process.pid)
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        return peak


def window_size(screen):
    """The game's window on this screen, as it chooses it: 9:16, in whole steps, 90% of the display."""
    step = min(int(screen.width * SHARE_OF_DISPLAY) // 9, int(screen.height * SHARE_OF_DISPLAY) // 16)
    return 9 * step, 16 * step


def measure_empty(screen, probe):
    width, height = window_size(screen)
    run = Run(screen, probe, [BUILD / "empty_window", "--size", f"{width}x{height}"])
    time.sleep(SETTLE)
    frame = run.per_frame()
    return {"first": run.first_picture, "menu": frame, "bank": frame, "level": frame, "minimised": None,
            "peak": run.end()}


def measure_floor(screen, probe):
    width, height = window_size(screen)
    run = Run(screen, probe, [BUILD / "empty_window", "--size", f"{width}x{height}", "--picture"])
    time.sleep(SETTLE)
    frame = run.per_frame()
    run.end()
    return frame


def measure_game(screen, probe, prepared):
    with tempfile.TemporaryDirectory(prefix="purrbit-window-") as folder:
        data = Path(folder) / "data"
        shutil.copytree(prepared, data)
        run = Run(screen, probe, [BUILD / "purrbit", "--data-dir", str(data)])
        time.sleep(SETTLE)
        figures = {"first": run.first_picture, "menu": run.per_frame()}
        run.click(BANK_BUTTON)
        time.sleep(1.5)
        figures["bank"] = run.per_frame()
        run.xdotool("key", "Escape")
        time.sleep(1.5)
        run.click(PLAY_BUTTON)
        time.sleep(2)
        figures["level"] = run.per_frame()
        window = run.window()
        run.xdotool("windowunmap", window)
        time.sleep(1)
        figures["minimised"] = run.share_of_core()
        run.xdotool("windowmap", window)
        figures["peak"] = run.end()
        return figures


def load_average():
    return " ".join(f"{load:.1f}" for load in os.getloadavg())


def report(size, empties, games, floors):
    width, height = size
    print(f"\n{width}x{height}, {len(games)} runs, load average now {load_average()}\n")
    print("| Figure | Empty window | Purrbit | Ratio, each run |\n|---|---|---|---|")
    rows = [("First picture", "first", "s", 1), ("Processor per frame, menu", "menu", "ms", 1),
            ("Processor per frame, bank open", "bank", "ms", 1), ("Processor per frame, level", "level", "ms", 1),
            ("Peak memory", "peak", "MiB", 0)]
    for name, key, unit, digits in rows:
        empty = [figures[key] for figures in empties]
        game = [figures[key] for figures in games]
        digits = 2 if unit == "s" else digits
        ratios = ", ".join(f"{g / e:.2f}x" for g, e in zip(game, empty))
        print(f"| {name} | {spread(empty, digits)} {unit} | {spread(game, digits)} {unit} | {ratios} |")
    ratios = "; ".join(f"{key} " + ", ".join(f"{g[key] / f:.2f}x" for g, f in zip(games, floors))
                       for key in ("menu", "bank", "level"))
    print(f"| Processor per frame, one picture over the window | {spread(floors, 1)} ms | | {ratios} |")
    minimised = [figures["minimised"] for figures in games]
    print(f"| Minimised, share of a core | | {spread([100 * m for m in minimised], 1)} % | |")


def spread(values, digits):
    low, high = min(values), max(values)
    return f"{low:.{digits}f}" if round(low, digits) == round(high, digits) else f"{low:.{digits}f} to {high:.{digits}f}"


def main(sizes, runs, prepare):
    probe = SwapProbe()
    if not probe.works:
        print("benchmark: no probe on the swap (run as root for one); frames are taken to be 60 a second")
    try:
        with tempfile.TemporaryDirectory(prefix="purrbit-benchmark-") as folder:
            prepared = Path(folder)
            prepare(prepared)
            for text in sizes:
                width, height = (int(part) for part in text.split("x"))
                screen = Screen(round(width / SHARE_OF_DISPLAY), round(height / SHARE_OF_DISPLAY))
                try:
                    if window_size(screen) != (width, height):
                        sys.exit(f"benchmark: a window of {text} does not fit a display as the game chooses")
                    empties, games, floors = [], [], []
                    for run in range(runs + 1):
                        empty, game = measure_empty(screen, probe), measure_game(screen, probe, prepared)
                        floor = measure_floor(screen, probe)
                        # The first is a warm-up of the files and the caches.
                        if run:
                            empties.append(empty)
                            games.append(game)
                            floors.append(floor)
                finally:
                    screen.close()
                report((width, height), empties, games, floors)
    finally:
        probe.remove()
