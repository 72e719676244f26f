// Opens and closes screens by their class, and keeps the stack of those that are open.
//
//     co_await screens.ShowAndWaitAsync<SettingsScreen>();
//     screens.ShowAsync<MessageScreen>({.text = "Hello"}).Forget();
//
// A screen is on the stack from the start of its show to the start of its hide, or until it is destroyed. Asking for a
// class that no registered screen has, or hiding a screen that is not open, logs an error and does nothing.
#pragma once

#include <vector>

#include "framework/ui/screens/screen_arguments.h"
#include "framework/ui/screens/screen_type.h"
#include "platform/runtime/event.h"

namespace Platform {
class Container;
}

namespace Quorvel {

using ScreenEventHandler = Event<std::type_index>::Handler;

class IScreenManager {
public:
    /// Both carry the class that was asked for, which may be a base of the screen's own.
    Event<std::type_index> AfterScreenShown;
    Event<std::type_index> AfterScreenHidden;

    virtual ~IScreenManager() = default;

    /// Bottom first.
    virtual std::vector<IUIScreenBase*> Stack() const = 0;
    /// Null when nothing is open.
    virtual IUIScreenBase* TopScreen() const = 0;
    /// While `canGoBack` answers false, the back key does nothing.
    virtual void SetCanGoBack(std::function<bool()> canGoBack) = 0;

    virtual void Register(IUIScreenBase& screen) = 0;
    /// Leaves the stack as it is.
    virtual void Unregister(IUIScreenBase& screen) = 0;
    /// Registers every screen that the container knows.
    virtual void Resolve(Container& container) = 0;

    /// Fails when the screen is open already. After any other failure the screen is off the stack again.
    virtual Task<> ShowAsync(ScreenType type, ScreenArguments arguments) = 0;
    /// A screen below the top is hidden too, with an error in the log.
    virtual Task<> HideAsync(ScreenType type) = 0;

    template <std::derived_from<IUIScreen<>> T>
    Task<> ShowAsync() {
        return ShowAsync(ScreenType::Of<T>(), ScreenArguments::Of());
    }

    template <class T>
    Task<> ShowAsync(typename T::Args args) {
        return ShowAsync(ScreenType::Of<T>(), ScreenArguments::Of(std::move(args)));
    }

    /// Shows the screen and waits until no `T` is open.
    template <std::derived_from<IUIScreen<>> T>
    Task<> ShowAndWaitAsync() {
        return WaitUntilClosedAsync(ScreenType::Of<T>(), ShowAsync<T>());
    }

    template <class T>
    Task<> ShowAndWaitAsync(typename T::Args args) {
        return WaitUntilClosedAsync(ScreenType::Of<T>(), ShowAsync<T>(std::move(args)));
    }

    template <class T>
    Task<> HideAsync() {
        return HideAsync(ScreenType::Of<T>());
    }

    /// Hides screens from the top down, the first `T` last; all of them when none is a `T`.
    template <class T>
    Task<> HideAllScreensAsync() {
        return HideDownToAsync(ScreenType::Of<T>());
    }

    template <class T>
    Task<> WaitForScreenOnTopAsync() {
        return WaitUntilOnTopAsync(ScreenType::Of<T>());
    }

    template <class T>
    bool IsInStack() const {
        return FindInStack(ScreenType::Of<T>()) != nullptr;
    }

    template <class T>
    bool IsOnTop() const {
        return ScreenType::Of<T>().Matches(TopScreen());
    }

    /// The lowest open `T`; or null, with an error in the log.
    template <class T>
    T* GetFromStack() const {
        return dynamic_cast<T*>(ExpectInStack(ScreenType::Of<T>()));
    }

private:
    IUIScreenBase* FindInStack(ScreenType type) const;
    IUIScreenBase* ExpectInStack(ScreenType type) const;

    Task<> WaitUntilClosedAsync(ScreenType type, Task<> showing);
    Task<> WaitUntilOnTopAsync(ScreenType type);
    Task<> HideDownToAsync(ScreenType last);
};

}  // namespace Quorvel
