// Paints the sky's gradient. As in `UIGradient`, the "top" colour shows along the lower edge and the "bottom" colour
// along the upper one.
#pragma once

#include "framework/ui/effects/ui_gradient.h"
#include "game/shell/purrbit.h"

namespace Purrbit {

class SetBackGroundComponents final : public Component {
public:
    struct References {
        UIGradient& backGround;
    };

    explicit SetBackGroundComponents(References references) : _backGround(references.backGround) {}

    void SetTopColor(Color color);
    void SetBottomColor(Color color);
    void SetBG(Color bottomColor, Color topColor);

    /// Blends to the colours over half a second of scaled time.
    Routine SetColors(Color bottomColor, Color topColor);
    /// Starts that blend, in place of one that it started before.
    void SetLerpBG(Color bottomColor, Color topColor);

private:
    UIGradient& _backGround;
    RoutineHandle _blend;
};

}  // namespace Purrbit
