/*
 * Holds a value within two bounds and shows it through the anchors of the fill and the knob. The
 * pointer, code and changes of a bound all go through `SetValue`, which clamps, shows and only
 * then raises the event.
 */
#include "platform/ui/controls/slider.h"

namespace Platform {

Slider::Slider(References references) : _references(references) {
    SetInteractable(false);
    SetPressedScale(Unsquashed);
    ShowValue();
}

void Slider::SetValue(float value) {
    const float clamped = std::max(_minValue, std::min(value, _maxValue));
    const bool changed = std::exchange(_value, clamped) != clamped;
    // Needed even for an unchanged value, since a new bound moves its place on the track.
    ShowValue();
    if (changed) ValueChanged.Raise(clamped);
}

void Slider::SetMinValue(float min) {
    _minValue = min;
    // Clamps again: with the value at 4, a minimum of 5 makes it 5 and raises `ValueChanged`.
    SetValue(_value);
}

void Slider::SetMaxValue(float max) {
    _maxValue = max;
    SetValue(_value);
}

void Slider::OnPointerDown(const PointerData& pointer) {
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerData& pointer) {
    if (!AcceptsInput()) return;
    SceneObject& track = *_references.fill.Object().Parent();
    const Rect way = RectTransform::Of(track).LocalRect();
    const float x = track.InverseTransformPoint({pointer.position, 0}).x;
    SetValue(Lerp(_minValue, _maxValue, InverseLerp(way.min.x, way.max.x, x)));
}

void Slider::ShowValue() {
    _references.fill.SetAnchors(Anchors::BottomLeft, {NormalizedValue(), 1});
    if (_references.knob) _references.knob->SetAnchor({NormalizedValue(), Anchors::Center.y});
}

}  // namespace Platform
