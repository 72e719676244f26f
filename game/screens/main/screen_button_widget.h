// Catches the taps that no button takes. It answers the press itself, since a jump cannot wait for the release.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/runtime/event.h"
#include "platform/ui/input/pointer_receivers.h"
#include "platform/ui/ui_component.h"

namespace Purrbit {

class ScreenButtonWidget final : public UiComponent, public IPointerReceiver {
public:
    Event<> Click;

    bool IsRaycastTarget() const override { return true; }

private:
    void OnPointerDown(const PointerData&) override { Click.Raise(); }
};

}  // namespace Purrbit
