// Shows a closed planet in gray, and an open one in colour. Its fades take about half a second of real time.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/scene/component.h"

namespace Purrbit {

class BW;

class BlackWhiteEffect final : public Component {
public:
    struct References {
        BW& bw;
    };

    explicit BlackWhiteEffect(References references) : _bw(references.bw) {}

    /// Fades to colour.
    void SetBlackCor();
    /// Fades to gray.
    void SetWhiteCor();

    /// Colour at once, until `SetBefore` brings back what the last completed fade reached.
    void SetWhite();
    void SetBefore();
    /// At once: gray if `black`, else colour.
    void SetBWEffect(bool black);

private:
    void StartFade(float from, float to);
    Routine SetBWEffectCor(float from, float to);

    BW& _bw;
    float _beforeValue = 0;
    RoutineHandle _fade;
};

}  // namespace Purrbit
