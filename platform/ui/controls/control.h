// The base of what the player presses. Its whole rectangle takes the pointer, with or without a graphic.
//
// While it is held it is drawn squashed, in unscaled time. That is only a look: the object's scale is left to tweens.
#pragma once

#include "platform/ui/input/pointer_receivers.h"
#include "platform/ui/ui_component.h"

namespace Platform {

class Control : public UiComponent, public IPointerReceiver {
public:
    static constexpr Vector2 Squashed{0.96f, 0.88f};
    static constexpr Vector2 Unsquashed{1, 1};

    /// Its own flag. A control that is not interactable still stops the pointer.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Whether it is active, enabled and interactable, and no `CanvasGroup` around it forbids.
    bool AcceptsInput() const;

    bool IsPressed() const { return _pressed; }
    /// `Unsquashed` suits one that covers the screen.
    void SetPressedScale(Vector2 scale) { _pressedScale = scale; }

    void ModifyDrawState(DrawState& state) override;
    bool IsRaycastTarget() const override { return true; }

protected:
    /// It was pressed and released while it accepted input.
    virtual void OnClick() {}

    void OnPointerDown(const PointerData& pointer) override;
    void OnDisable() override;

private:
    void OnPointerUp(const PointerData& pointer) override;
    void OnPointerClick(const PointerData& pointer) override;

    /// From 0, at rest, to 1.
    float Squash() const;

    Vector2 _pressedScale = Squashed;
    bool _interactable = true;
    bool _pressed = false;
    /// Whether the last press found it accepting input.
    bool _armed = false;
    /// The unscaled time of the last press or release.
    std::optional<double> _changedAt;
};

}  // namespace Platform
