#include "game/play/effects/button_animations_component.h"

#include "platform/tween/transform_tweens.h"
#include "platform/ui/controls/button.h"

namespace Purrbit {

void ButtonAnimationsComponent::OnEnable() {
    // Each enabling replaces the last connection, so that a button shown many times shakes once a click.
    _clicks = _scene.button.Clicked.Subscribe([this] { ShakeScale(); });
}

void ButtonAnimationsComponent::ShakeScale() {
    if (_shake.IsActive() || !_scene.button.IsInteractable()) return;
    Tweens::Kill(_scene.buttonRect);
    _shake = Tweens::PunchScale(_scene.buttonRect, _scene.punchPower, _scene.durationsShake, 0, 0.1f).SetUnscaled();
}

void ButtonAnimationsComponent::OpenButton() {
    // Of two tweens of the scale the later writes last, so a shake under way gives way to it.
    _shake = Tweens::Scale(_scene.buttonRect, Vector3(1), _scene.timeOpen)
                 .From(Vector3(0))
                 .SetEase(_scene.easeOpen)
                 .SetUnscaled();
}

void ButtonAnimationsComponent::InInvisible() {
    _scene.button.SetInteractable(false);
    // A killed shake is over: the flag is the tween's being active.
    Tweens::Kill(_scene.buttonRect);
    Tweens::Scale(_scene.buttonRect, Vector3(0), _scene.durationVisible).SetEase(_scene.inInvisible).SetUnscaled();
}

void ButtonAnimationsComponent::OutInvisible() {
    Tweens::Kill(_scene.buttonRect);
    Tweens::Scale(_scene.buttonRect, Vector3(1), _scene.durationVisible)
        .SetEase(_scene.outInvisible)
        .SetUnscaled()
        .OnComplete(this, [this] { _scene.button.SetInteractable(true); });
}

void ButtonAnimationsComponent::SetScale(bool open) {
    _scene.buttonRect.SetLocalScale(open ? 1.0f : 0.0f);
}

}  // namespace Purrbit
