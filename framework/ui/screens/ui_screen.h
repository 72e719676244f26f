// The base of every screen: `UIScreen<>`, or `UIScreen<Args>` for one that is shown with a record. A screen is a plain
// object, bound with `AsInterfaces`; it supplies its style and its own show and hide steps, and drives a view.
#pragma once

#include <algorithm>
#include <tuple>
#include <vector>

#include "framework/ui/screens/i_screen_manager.h"
#include "framework/ui/screens/screen_helper.h"
#include "platform/container/contracts.h"

namespace Quorvel {

template <IScreenArgs... TArgs>
class UIScreen : public Tracked, public IUIScreen<TArgs...>, public IUIScreenWithState, public IDisposable {
public:
    using Interfaces = InterfaceList<IUIScreenBase>;
    /// `void` for a screen without a record.
    using Args = std::tuple_element_t<0, std::tuple<TArgs..., void>>;

    /// A screen that has an `Inject` of its own calls this one from it.
    void Inject(IScreenManager& screenManager) { _screenManager = screenManager; }

    ScreenState State() const final { return _state; }

    /// A close button tapped again while this screen is already on its way out, off the stack but still showing or
    /// hiding, does nothing.
    void GoBack() final {
        const std::vector<IUIScreenBase*> stack = Screens().Stack();
        if (_state != ScreenState::Hidden && std::ranges::find(stack, this) == stack.end()) return;
        GoBackAsync().Forget();
    }
    Task<> GoBackAsync() final { return Screens().HideAsync(ScreenType::Of(*this)); }

    Task<> ShowScreenAsync(TArgs... args) final {
        return ScreenHelper::ShowScreenAsync(*this, [this, ... args = std::move(args)] { return ShowAsync(args...); });
    }

    Task<> HideScreenAsync() final {
        return ScreenHelper::HideScreenAsync(*this, [this] { return HideAsync(); });
    }

    void Dispose() final {
        if (_screenManager) _screenManager->Unregister(*this);
    }

protected:
    /// Not yet in the constructor.
    IScreenManager& Screens() const { return *_screenManager; }

    virtual Task<> ShowAsync(TArgs... args) = 0;
    virtual Task<> HideAsync() = 0;

private:
    void SetState(ScreenState state) final { _state = state; }

    ScreenState _state = ScreenState::Hidden;
    Handle<IScreenManager> _screenManager;
};

}  // namespace Quorvel
