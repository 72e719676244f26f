/*
 * Builds the searches, waits and serial hiding on the manager's virtual methods. The waits test
 * the stack itself and do not listen to the events, so a screen that leaves it by being destroyed
 * also ends a wait for its closing.
 */
#include "framework/ui/screens/i_screen_manager.h"

#include <algorithm>

#include "platform/runtime/log.h"
#include "platform/runtime/tasks.h"
#include "platform/runtime/type_name.h"

namespace Quorvel {

IUIScreenBase* IScreenManager::FindInStack(ScreenType type) const {
    const std::vector<IUIScreenBase*> stack = Stack();
    // The stack is bottom first, so the lowest match wins.
    const auto found = std::ranges::find_if(stack, [type](const auto* screen) { return type.Matches(screen); });
    return found == stack.end() ? nullptr : *found;
}

IUIScreenBase* IScreenManager::ExpectInStack(ScreenType type) const {
    IUIScreenBase* screen = FindInStack(type);
    if (!screen) Log::Error("Cannot find screen of type '{}' in stack!", ShortTypeName(type.Id()));
    return screen;
}

Task<> IScreenManager::WaitUntilClosedAsync(ScreenType type, Task<> showing) {
    // A failure of the show comes out here, before the wait for closing begins.
    co_await showing;
    co_await Tasks::WaitWhile([this, type] { return FindInStack(type) != nullptr; });
}

Task<> IScreenManager::WaitUntilOnTopAsync(ScreenType type) {
    co_await Tasks::WaitUntil([this, type] { return type.Matches(TopScreen()); });
}

Task<> IScreenManager::HideDownToAsync(ScreenType last) {
    while (const Handle<IUIScreenBase> top = TopScreen()) {
        // Asked before the hide, since the screen may be gone after it.
        const bool isLast = last.Matches(top.Get());
        co_await HideAsync(ScreenType::Of(*top));
        // A screen that has been unregistered cannot be hidden, and would stay on top for ever.
        if (isLast || top == TopScreen()) break;
    }
}

}  // namespace Quorvel
