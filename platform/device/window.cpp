/*
 * Opens an SDL window with an OpenGL ES 3 context. The constructor's members depend on each other
 * in order: `Video` starts SDL, `Open` makes the window, and the context is made for that window.
 * They are destroyed in reverse, so SDL shuts down last, also when a later one fails and the
 * constructor throws.
 */
#include "platform/device/window.h"

#include <vector>

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "platform/device/screen.h"
#include "platform/render/image.h"
#include "platform/runtime/errors.h"

namespace Platform {
namespace {

const Vector2Int Shape{9, 16};
const Vector2Int SmallestSize = Shape * 20;
/// Leaves room for a title bar.
constexpr float ShareOfDisplay = 0.9f;
constexpr int ChannelBits = 8;

// Call it straight after the SDL call that failed, as a further one may replace the error text.
[[noreturn]] void Fail(const std::string& what) {
    throw IoError(what + ": " + SDL_GetError());
}

/// Left to choose, SDL would give a machine with no display an invisible window.
const char* DesktopDrivers() {
    // SDL tries the listed drivers in turn, so x11 goes first even in a Wayland session.
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

Vector2Int SizeForDisplay() {
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) return Screen::DefaultSize;
    // Counts whole units of 9x16, which keeps the aspect exact. For usable bounds of 1920x1040,
    // the 936 pixels of height hold 58 units, fewer than the width does, and the window becomes
    // 522x928.
    const Vector2Int room = Vector2Int(Vector2(bounds.w, bounds.h) * ShareOfDisplay) / Shape;
    return glm::max(Shape * std::min(room.x, room.y), SmallestSize);
}

/// Graphics drivers do not free all that they hold when they are unloaded, so each new window would leak some more.
void KeepLibrariesLoaded() {
    using Names = std::vector<std::string>;
    Names names;
    const auto collect = [](dl_phdr_info* library, size_t, void* list) {
        static_cast<Names*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    // The names are copied out first, so that no library is opened while the loader is still
    // walking its list.
    dl_iterate_phdr(collect, &names);
    // `RTLD_NOLOAD` finds only what is already loaded, and `RTLD_NODELETE` then keeps it in memory
    // for the rest of the process.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

SDL_Window* Open(const WindowSettings& settings) {
    // SDL picks the framebuffer format when it creates the window, so the attributes must be set
    // before that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, ChannelBits);
    }

    const Vector2Int size = settings.size.value_or(settings.offscreen ? Screen::DefaultSize : SizeForDisplay());
    SDL_Window* window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("Cannot open a window");
    // A window asked for at 100x100 gets that as its minimum; with 180x320 SDL would enlarge it.
    SDL_SetWindowMinimumSize(window, std::min(size.x, SmallestSize.x), std::min(size.y, SmallestSize.y));
    return window;
}

}  // namespace

// Ties SDL's start and end to the window's life. The hints come before `SDL_Init`, which reads the
// choice of driver.
struct Window::Video {
    explicit Video(bool offscreen) {
        // Only a visible window has its events pumped, so only it may turn signals into events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        // At normal priority the environment variable SDL_VIDEODRIVER still wins over the hint;
        // the override keeps it from turning an offscreen window into a visible one.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : DesktopDrivers(),
                                offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display");
    }

    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

Window::Window(const WindowSettings& settings)
    : _video(std::make_unique<Video>(settings.offscreen)),
      _window(Open(settings), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    if (!_context) Fail("OpenGL ES 3 is not available");
    // No event has been handed over yet, so the present size is the one to start from.
    SDL_GetWindowSize(_window.get(), &_handedSize.x, &_handedSize.y);
    // Offscreen, `Swap` does not wait for a display's refresh.
    SDL_GL_SetSwapInterval(settings.offscreen ? 0 : 1);
    SDL_StopTextInput();
    // Comes after the context, whose creation loads the graphics driver's libraries.
    KeepLibrariesLoaded();
}

// Defined here because `unique_ptr` needs the complete `Video` to delete it.
Window::~Window() = default;

Vector2Int Window::PixelSize() const {
    Vector2Int size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

void Window::SetIcon(const Image& icon) {
    constexpr int PixelBytes = sizeof(Color32);
    // The surface borrows the icon's pixels, and freeing it leaves them alone. SDL takes a mutable
    // pointer, but they are only read here.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(icon.Pixels().data()), icon.Width(), icon.Height(),
                                           PixelBytes * ChannelBits, icon.Width() * PixelBytes, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::Swap() {
    SDL_GL_SwapWindow(_window.get());
}

}  // namespace Platform
