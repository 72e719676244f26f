// Cuts an object and all below it to its rectangle, for the eye and for the pointer. The rectangle is taken upright.
#pragma once

#include "platform/ui/ui_component.h"

namespace Platform {

class RectMask final : public UiComponent {
public:
    void ModifyDrawState(DrawState& state) override;
    bool AdmitsRay(Vector2 point) const override;
};

}  // namespace Platform
