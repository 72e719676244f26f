/*
 * Keeps the registered screens and a stack of the shown ones, both as handles that can turn null.
 * Showing finds a registered screen by type, pushes it and then awaits its show step; hiding takes
 * it off the stack first and then awaits. `Tick` polls the back key and asks the top screen to go
 * back, which for a `UIScreen` leads to `HideAsync` here.
 */
#include "framework/ui/screens/screen_manager.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "platform/container/container.h"
#include "platform/device/input.h"
#include "platform/runtime/log.h"

namespace Quorvel {
namespace {

// A task from `ShowOn` that tests false means the screen did not take these arguments; the error
// then names the record's type if there is one.
Task<> StartShowing(IUIScreenBase& screen, ScreenType requested, const ScreenArguments& arguments) {
    if (Task<> showing = arguments.ShowOn(screen)) return showing;
    if (const auto recordType = arguments.Type()) {
        throw CastError(fmt::format("Screen {} must be instance of IUIScreen<{}>!", TypeName(typeid(screen)),
                                    ShortTypeName(*recordType)));
    }
    throw CastError(fmt::format("Type {} must be instance of IUIScreen", TypeName(requested.Id())));
}

bool Holds(const std::vector<Handle<IUIScreenBase>>& screens, const Handle<IUIScreenBase>& screen) {
    return std::ranges::find(screens, screen) != screens.end();
}

}  // namespace

// Leaves out ended screens, so it can be shorter than `_screenStack`.
std::vector<IUIScreenBase*> ScreenManager::Stack() const {
    std::vector<IUIScreenBase*> stack;
    for (const auto& screen : _screenStack) {
        if (screen) stack.push_back(screen.Get());
    }
    return stack;
}

IUIScreenBase* ScreenManager::TopScreen() const {
    const std::vector<IUIScreenBase*> stack = Stack();
    return stack.empty() ? nullptr : stack.back();
}

void ScreenManager::Register(IUIScreenBase& screen) {
    // A repeated registration is ignored, so the screen keeps its first place in the order
    // `GetScreen` searches.
    if (!Holds(_screens, screen)) _screens.emplace_back(screen);
}

void ScreenManager::Unregister(IUIScreenBase& screen) {
    std::erase(_screens, &screen);
}

void ScreenManager::Resolve(Container& container) {
    for (IUIScreenBase* screen : container.ResolveAll<IUIScreenBase>()) Register(*screen);
}

Task<> ScreenManager::ShowAsync(ScreenType type, ScreenArguments arguments) {
    const Handle<IUIScreenBase> screen = GetScreen(type);
    if (!screen) co_return;
    // Also refuses a screen that is still showing, because it is pushed before its show step is
    // awaited.
    if (Holds(_screenStack, screen)) throw StateError(fmt::format("Screen {} already in stack!", TypeName(type.Id())));

    // Drops the entries of ended screens: [A, null, B] becomes [A, B].
    std::erase_if(_screenStack, [](const auto& entry) { return !entry; });
    _screenStack.push_back(screen);
    try {
        co_await StartShowing(*screen, type, arguments);
        AfterScreenShown.Raise(type.Id());
    } catch (...) {
        // A failed show must not leave its entry, or the next attempt would be refused as already
        // in the stack.
        std::erase(_screenStack, screen);
        throw;
    }
}

Task<> ScreenManager::HideAsync(ScreenType type) {
    const Handle<IUIScreenBase> screen = GetScreen(type);
    if (!screen) co_return;
    if (!Holds(_screenStack, screen)) {
        Log::Error("Cannot hide '{}' - view is not visible! {}", TypeName(type.Id()), ToString());
        co_return;
    }
    // Only logged; the hide goes on. With [A, B], hiding A leaves [B].
    if (screen != TopScreen()) {
        Log::Error("Error hiding '{}' - this is not top screen! {}", TypeName(type.Id()), ToString());
    }

    // Taken off before the wait, so a second hide request stops at the check above while this one
    // runs.
    std::erase(_screenStack, screen);
    co_await screen->HideScreenAsync();
    AfterScreenHidden.Raise(type.Id());
}

void ScreenManager::Tick() {
    // With no `_canGoBack` set, going back is allowed.
    if (!Input::IsBackHeld() || (_canGoBack && !_canGoBack())) return;

    IUIScreenBase* top = TopScreen();
    if (top && top->State() == ScreenState::Visible &&
        EnumExtensions::Has(top->Style(), ScreenStyle::HandleAndroidBackButton)) {
        top->GoBackAsync().Forget();
    }
}

// Unlike `Stack`, this keeps ended screens in the output, as "null".
std::string ScreenManager::ToString() const {
    std::vector<std::string> names;
    for (const auto& entry : _screenStack) {
        const IUIScreenBase* screen = entry.Get();
        names.push_back(screen ? ShortTypeName(typeid(*screen)) : "null");
    }
    return fmt::format("[stack={}]", fmt::join(names, ","));
}

Handle<IUIScreenBase> ScreenManager::GetScreen(ScreenType type) const {
    // `Matches` is false for null, so ended screens are passed over.
    const auto found =
        std::ranges::find_if(_screens, [type](const auto& screen) { return type.Matches(screen.Get()); });
    if (found != _screens.end()) return *found;
    Log::Error("Cannot find screen of type '{}'", TypeName(type.Id()));
    return nullptr;
}

}  // namespace Quorvel
