// A control that each click turns on or off.
#pragma once

#include "platform/runtime/event.h"
#include "platform/ui/controls/control.h"

namespace Platform {

class Toggle final : public Control {
public:
    Event<bool> ValueChanged;

    /// It starts off. The mark, if there is one, is active exactly while it is on.
    explicit Toggle(SceneObject* mark = nullptr);

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

private:
    void OnClick() override { SetIsOn(!_isOn); }

    Handle<SceneObject> _mark;
    bool _isOn = false;
};

}  // namespace Platform
