/*
 * Turns the object by one endless relative tween whose loops last a second, each adding
 * `_degPerSec` to the angle already reached.
 */
#include "framework/ui/controls/ui_rotate_it.h"

#include "platform/tween/transform_tweens.h"

namespace Quorvel {

void UIRotateIt::OnEnable() {
    Tweens::LocalRotateBy(Object(), _degPerSec, 1)
        .SetEase(Ease::Linear)
        .SetUnscaled()
        .SetLoops(Tween::Endless, LoopType::Incremental);
}

void UIRotateIt::OnDisable() {
    Tweens::Kill(Object());
}

}  // namespace Quorvel
