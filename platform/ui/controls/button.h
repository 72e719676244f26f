// A control that tells its listeners of a click, in the order in which they subscribed.
#pragma once

#include "platform/runtime/event.h"
#include "platform/ui/controls/control.h"

namespace Platform {

class Button final : public Control {
public:
    Event<> Clicked;

private:
    void OnClick() override { Clicked.Raise(); }
};

}  // namespace Platform
