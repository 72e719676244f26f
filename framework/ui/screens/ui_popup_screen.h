// A screen that leaves its showing and hiding to a mediator, and closes on the back key.
#pragma once

#include "framework/ui/screens/ui_screen.h"

namespace Quorvel {

class IUPopupMediator {
public:
    virtual ~IUPopupMediator() = default;

    /// `onClose` closes the screen as the back key does.
    virtual Task<> ShowAsync(std::function<void()> onClose) = 0;
    virtual Task<> HideAsync() = 0;
};

template <std::derived_from<IUPopupMediator> TMediator>
class UIPopupScreen : public UIScreen<> {
public:
    explicit UIPopupScreen(TMediator& mediator) : _mediator(mediator) {}

    ScreenStyle Style() const override { return ScreenStyle::HandleAndroidBackButton; }

protected:
    TMediator& Mediator() const { return _mediator; }

    Task<> ShowAsync() override {
        return _mediator.ShowAsync([screen = Handle<IUIScreenBase>(this)] {
            if (screen) screen->GoBack();
        });
    }

    Task<> HideAsync() override { return _mediator.HideAsync(); }

private:
    TMediator& _mediator;
};

}  // namespace Quorvel
