#include "app/window_loop.h"

#include <thread>

#include "platform/device/window.h"

namespace Purrbit {
namespace {

using Steady = std::chrono::steady_clock;

/// How late a notification or a signal may be noticed in the background.
constexpr std::chrono::milliseconds IdlePeriod{250};

Steady::duration FrameLength(const Engine& engine) {
    return Steady::duration(std::chrono::seconds(1)) / std::max(engine.TargetFrameRate(), 1);
}

}  // namespace

void RunWindowLoop(Application& application) {
    Engine& engine = application.GetEngine();
    Window& window = application.GetWindow();
    for (auto due = Steady::now(); !engine.IsQuitRequested();) {
        window.PumpEvents(engine.IsPaused() ? IdlePeriod : TimeSpan::zero());
        if (!application.Update()) continue;
        engine.Draw();
        window.Swap();

        // A late frame is not made up for by a burst of early ones.
        due = std::max(due + FrameLength(engine), Steady::now());
        std::this_thread::sleep_until(due);
    }
    application.Close();
}

}  // namespace Purrbit
