/*
 * Shows a pointing finger that taps in an endless loop, once or twice per round. Both variants go
 * through `Loop`, which replaces the tapping under way, so one sequence at a time moves the hand.
 */
#include "game/screens/main/hand_widget.h"

#include "platform/tween/transform_tweens.h"
#include "platform/ui/graphics/sprite_image.h"
#include "platform/ui/rect_transform.h"

namespace Purrbit {
namespace {

constexpr float TwoTapDuration = 0.22f;
constexpr float PauseSeconds = 0.65f;
constexpr float Elasticity = 0.1f;

}  // namespace

void HandWidget::EnableFinger() {
    _references.handTransform.Object().SetLocalScale(1);
    _references.sprite.SetEnabled(true);
}

void HandWidget::DisableFinger() {
    PauseSeq();
    _references.sprite.SetEnabled(false);
}

void HandWidget::OneTapSeq() {
    Loop(1, _references.durationsShake);
}

void HandWidget::TwoTapSeq() {
    // A round lasts 1.09 seconds: two taps of 0.22 and the pause of 0.65.
    Loop(2, TwoTapDuration);
}

void HandWidget::Loop(int taps, float tapDuration) {
    EnableFinger();
    // Killed before the scale is reset, or the old sequence could change it again.
    _mySequence.Kill();
    SceneObject& hand = _references.handTransform.Object();
    // The killed tapping may have left the finger swollen.
    hand.SetLocalScale(1);
    _mySequence = Tweens::NewSequence(*this);
    for (int tap = 0; tap < taps; ++tap) {
        _mySequence.Append(Tweens::PunchScale(hand, _references.punchPower, tapDuration, 0, Elasticity));
    }
    // The pause is part of the sequence, so it separates every round from the next.
    _mySequence.AppendInterval(PauseSeconds);
    _mySequence.SetLoops(Tween::Endless).SetUnscaled();
}

}  // namespace Purrbit
