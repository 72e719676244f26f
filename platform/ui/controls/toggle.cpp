/*
 * Switches the mark along with the state, and raises `ValueChanged` only on a real change.
 */
#include "platform/ui/controls/toggle.h"

namespace Platform {

Toggle::Toggle(SceneObject* mark) : _mark(mark) {
    // `SetIsOn(false)` would return early and leave the mark active.
    SetIsOnWithoutNotify(false);
}

void Toggle::SetIsOn(bool on) {
    if (_isOn == on) return;
    SetIsOnWithoutNotify(on);
    ValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    if (_mark) _mark->SetActive(on);
}

}  // namespace Platform
