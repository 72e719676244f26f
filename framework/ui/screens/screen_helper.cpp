/*
 * Runs a screen's show or hide step between two state changes. Both public functions log the
 * request and hand `RunAsync` the step with the states before, during and after it.
 */
#include "framework/ui/screens/screen_helper.h"

#include "framework/ui/ui_log.h"
#include "platform/runtime/tasks.h"

namespace Quorvel::ScreenHelper {
namespace {

struct Transition {
    ScreenState from;
    ScreenState during;
    ScreenState to;
};

// The step is taken by value, so the coroutine's frame keeps it alive through both waits.
Task<> RunAsync(IUIScreenWithState& screen, Transition transition, std::function<Task<>()> step) {
    co_await Tasks::WaitUntil(
        [&screen] { return screen.State() == ScreenState::Visible || screen.State() == ScreenState::Hidden; });
    // Asked after the wait, since the answer can change meanwhile: a show that arrives during
    // `Hiding` waits for `Hidden`, then runs.
    if (screen.State() == transition.to) co_return;

    screen.SetState(transition.during);
    try {
        co_await step();
    } catch (...) {
        // Left in `during`, the screen would hold up later requests at the wait above.
        screen.SetState(transition.from);
        throw;
    }
    screen.SetState(transition.to);
}

}  // namespace

Task<> ShowScreenAsync(IUIScreenWithState& screen, std::function<Task<>()> show) {
    LogUIStep(typeid(screen), "Show");
    return RunAsync(screen, {ScreenState::Hidden, ScreenState::Showing, ScreenState::Visible}, std::move(show));
}

Task<> HideScreenAsync(IUIScreenWithState& screen, std::function<Task<>()> hide) {
    LogUIStep(typeid(screen), "Hide");
    return RunAsync(screen, {ScreenState::Visible, ScreenState::Hiding, ScreenState::Hidden}, std::move(hide));
}

}  // namespace Quorvel::ScreenHelper
