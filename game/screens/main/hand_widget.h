// The tutorial's finger, which taps once or twice, over and over, whatever the time scale.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/runtime/math.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace Platform {
class RectTransform;
class SpriteImage;
}  // namespace Platform

namespace Purrbit {

class HandWidget final : public Component {
public:
    struct References {
        RectTransform& handTransform;
        SpriteImage& sprite;
        Vector3 punchPower{0.5f};
        /// The seconds of a single tap.
        float durationsShake = 0.25f;
    };

    explicit HandWidget(References references) : _references(std::move(references)) {}

    void EnableFinger();
    void DisableFinger();
    /// Stops the tapping where it is.
    void PauseSeq() { _mySequence.Kill(); }
    /// Each shows the finger, and replaces the tapping that runs.
    void OneTapSeq();
    void TwoTapSeq();

private:
    void Loop(int taps, float tapDuration);

    References _references;
    TweenSequence _mySequence;
};

}  // namespace Purrbit
