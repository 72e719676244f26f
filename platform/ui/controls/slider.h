// A value between two bounds, shown from left to right. It starts as a progress bar, which lets the pointer through:
// made interactable, it follows the pointer.
#pragma once

#include "platform/runtime/event.h"
#include "platform/ui/controls/control.h"

namespace Platform {

class Slider final : public Control, public IDragReceiver {
public:
    /// Each is anchored within its parent, which is the way that it travels, and keeps its size delta.
    struct References {
        RectTransform& fill;
        RectTransform* knob = nullptr;
    };

    Event<float> ValueChanged;

    explicit Slider(References references);

    /// Clamped to the bounds, which are 0 and 1 at first.
    float Value() const { return _value; }
    void SetValue(float value);
    /// From 0 to 1; 0 when the bounds are equal.
    float NormalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }

    float MinValue() const { return _minValue; }
    void SetMinValue(float min);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float max);

    bool AdmitsRay(Vector2) const override { return IsInteractable(); }

private:
    void OnPointerDown(const PointerData& pointer) override;
    void OnDrag(const PointerData& pointer) override;
    void ShowValue();

    References _references;
    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
};

}  // namespace Platform
