/*
 * Swings the element from rest to one side, then endlessly between both sides; a flag bars a
 * second start until the pause.
 */
#include "game/play/effects/shake_component.h"

#include "platform/tween/transform_tweens.h"

namespace Purrbit {

void ShakeComponent::Rotatin() {
    if (_rotation) return;
    _rotation = true;
    // Half the time for half the way: 25 degrees here, then 50 per swing.
    Tweens::LocalRotate(_scene.rectTransform, -_scene.angleRotation, _scene.shakeTime / 2)
        .OnComplete(this, &ShakeComponent::RotateLoop);
}

void ShakeComponent::RotateLoop() {
    Tweens::LocalRotate(_scene.rectTransform, _scene.angleRotation, _scene.shakeTime)
        .SetEase(_scene.ease)
        .SetLoops(Tween::Endless, LoopType::Yoyo);
}

void ShakeComponent::PauseAnimation() {
    _rotation = false;
    Tweens::Kill(_scene.rectTransform);
    _scene.rectTransform.SetLocalRotation(0);
}

}  // namespace Purrbit
