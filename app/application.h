// One run of the program: the engine with its device, services, drawing and sound, put together from the options. The
// window, playtest and whole-game tests all run this one, and differ only in the machine that they give it.
//
//     Application run({.dataFolder = folder}, {.clock = clock});
//     run.Start();
//     ... clock.Advance(VirtualClock::Frame); run.Update(); ...
//     run.Close();
//
// One that is destroyed without `Close` has been killed: it saves nothing more. The next may start once it is gone.
#pragma once

#include <functional>
#include <memory>

#include "app/app_options.h"
#include "platform/audio/audio_device.h"
#include "platform/device/data_folder_lock.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/math.h"

namespace Platform {
class Window;
}

namespace Purrbit {

/// Only with `Desktop` do links, mail and notifications reach other programs; otherwise `RecordedApps` keeps them.
enum class Display { None, Offscreen, Desktop };

struct Machine {
    /// It must outlive the run.
    const IClock& clock;
    uint32_t seed = 1;
    Display display = Display::None;
    std::optional<Vector2Int> size;
    AudioOutput audio = AudioOutput::None;
};

class Application {
public:
    /// Raises an `Error` with one line for the player when the assets or the display are missing, or another game
    /// plays on the data folder.
    Application(const AppOptions& options, const Machine& machine);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    Engine& GetEngine() { return _engine; }
    /// Raises `StateError` when there is no display.
    Window& GetWindow();

    /// Until this, the services can be scripted and the data folder prepared, and there is no sound. Tests of the
    /// engine bring their own game.
    void Start(const std::function<void(const GameOptions&)>& game = StartGame);

    /// Runs a frame without drawing it, and answers true. In the background, and once the game is to quit, there are no
    /// frames, and only notifications go on.
    bool Update();

    /// As closing the window does: pause, then quit, and a brief wait for an upload. Later calls do nothing.
    void Close();

private:
    void SetUpDevice(const Machine& machine);
    void SetUpServices();

    AppOptions _options;
    /// First, so that a game refused its folder opens no window and writes nothing.
    DataFolderLock _lock;
    AudioOutput _audio;
    std::unique_ptr<Window> _window;
    Engine _engine;
};

}  // namespace Purrbit
