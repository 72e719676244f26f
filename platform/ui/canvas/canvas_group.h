// Fades an object with all below it, and takes them out of the pointer's reach.
#pragma once

#include "platform/ui/ui_component.h"

namespace Platform {

class CanvasGroup final : public UiComponent {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    /// Whether the controls in the group answer. They still stop the pointer when they do not.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// False lets the pointer through to what lies behind, whatever the alpha.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    void ModifyDrawState(DrawState& state) override { state.opacity *= _alpha; }
    bool AdmitsRay(Vector2) const override { return _blocksRaycasts; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace Platform
