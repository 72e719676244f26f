/*
 * Turns taps into jumps and boosts, ends a jump on landing, and handles the trampoline, the
 * bounce, thin ice and the tutorial's steps. A tap on the ground sets the cat's vertical velocity;
 * a tap in flight may add a short boost. The flag _isFly ties the parts together: Jump sets it,
 * JumpEnd clears it, and a slide to the next level that is due starts from there. The tutorial's
 * steps set _tutorEnum, which tells a jump or a boost that it has a hint to close.
 */
#include <boost/describe/enum_to_string.hpp>

#include "framework/client/core/core_model.h"
#include "game/play/audio/audio_manager.h"
#include "game/play/audio/enemy_audio_manager.h"
#include "game/play/control/game_control.h"
#include "game/play/definitions/enemys_names.h"
#include "game/play/state/run_state_controller.h"
#include "game/shell/game_progress.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigid_body.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/log.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {
namespace {

constexpr float JumpSpeed = 13;
/// The cat must be this high above the ground for a boost.
constexpr float BoostDistance = 1.2f;
/// A landing this soon after a jump is the take-off.
constexpr double MinJumpTimeSec = 0.1;
// The speed-up lasts this long after each start, whether a tap, a trampoline or the spawn of a
// level started it.
constexpr float BoostSeconds = 0.35f;
constexpr float TrampolineSpeed = 19.5f;
constexpr float BounceSpeed = 10.400001f;

}  // namespace

void GameControl::OnClickScreen() {
    if (!IsPlaying()) return;
    if (_isFly) {
        BoostInAir();
    } else {
        Jump();
    }
}

// Starts the flight and allows one boost in it. While _tutorEnum is PartOne, a jump also closes
// the one-tap hint.
void GameControl::Jump() {
    if (_tutorEnum == TutorEnum::PartOne) {
        HideHints();
        OneTapClose.Raise();
    }
    _audio->PlayMyawAudio();
    // The velocity is set, not added to, so that each jump starts at the same speed whatever the
    // cat was doing before.
    _scene.characterRigidbody.SetVerticalVelocity(JumpSpeed);
    _isFly = true;
    _canSpeedUp = true;
    _scene.animator.SetTrigger("JumpStart");
    // JumpEnd measures from this moment to tell the contact of the take-off from a real landing.
    _startJumpTime = Time::Real();
}

void GameControl::BoostInAir() {
    // The boost is used up until the next Jump allows it again.
    if (!_canSpeedUp) return;
    const float height =
        glm::distance(_scene.lowCheckDistancePoint.Position(), _scene.highCheckDistancePoint.Position());
    // A tap too close to the ground leaves _canSpeedUp as it is, so a later tap in the same flight
    // can still boost. At a height of 1.0 nothing happens; at 1.5 the boost starts.
    if (height <= BoostDistance) return;

    if (!IsTutorialComplete() && _tutorEnum == TutorEnum::PartTwo) {
        HideHints();
        TwoTapClose.Raise();
    }
    StartBoost();
    _canSpeedUp = false;
    // Once StartAnimationJumpTrigger has begun the landing animation, a late boost changes the
    // speed but doesn't interrupt that animation.
    if (!_triggerJumpAnim) _scene.animator.SetTrigger("SpeedBoost");
}

void GameControl::StartBoost() {
    // A boost that is still running goes on, and the first to end ends them all.
    _planetBost = StartRoutine(PlanetBoostSpeed());
}

Routine GameControl::PlanetBoostSpeed() {
    if (!IsPlaying()) co_return;
    _isBoost = true;
    co_yield Wait::Seconds(BoostSeconds);
    _isBoost = false;
}

void GameControl::JumpEnd() {
    // With a jump at 10.00 s, a contact at 10.05 s is ignored and the cat stays in flight; one at
    // 10.60 s ends the jump.
    if (Time::Real() - _startJumpTime < MinJumpTimeSec) return;
    if (_runState->CurrentState() == RunStateType::Menu) {
        Log::Info(boost::describe::enum_to_string(_runState->CurrentState(), "?"));
        _scene.animator.SetTrigger("Idle");
    }
    _triggerJumpAnim = false;
    // This must come before SlideIfDue, which does nothing while the cat flies. Routines that wait
    // for the landing watch the same flag.
    _isFly = false;
    SlideIfDue();
}

void GameControl::StartAnimationJumpTrigger() {
    // The landing animation belongs to the way down; a cat that passes the trigger while rising
    // keeps its jump animation.
    if (!IsFalling()) return;
    _triggerJumpAnim = true;
    _scene.animator.SetTrigger("JumpEnd");
}

// Throws the cat up harder than a jump does and starts the boost itself. It therefore takes away
// the boost by tap, so that the two don't add up in one flight.
void GameControl::Trumpline() {
    _scene.characterRigidbody.SetVerticalVelocity(TrampolineSpeed);
    StartBoost();
    _canSpeedUp = false;
}

void GameControl::CharacterOnOnMym() {
    // A cat that is rising keeps its speed: at 13 nothing changes, while at -6 or at 0 it is sent
    // up at about 10.4.
    if (_scene.characterRigidbody.VerticalVelocity() <= 0) _scene.characterRigidbody.SetVerticalVelocity(BounceSpeed);
}

void GameControl::ThinkIce() {
    // Only a falling cat breaks the ice, so jumping up through it does no harm.
    if (!IsFalling()) return;
    _enemyAudio->PlayDeathSound(EnemysNames::ThinIce);
    Death(Object(), EnemysNames::ThinIce);
}

bool GameControl::IsFalling() const {
    return _scene.characterRigidbody.VerticalVelocity() < 0;
}

bool GameControl::IsTutorialComplete() const {
    return _coreModel->IsTagEnabled(GameProgress::TutorialComplete);
}

void GameControl::TutorialPart(TutorialPartTypes type) {
    // Once the tutorial is complete its triggers are ignored, including the one that pauses.
    if (IsTutorialComplete()) return;
    // Cases that show a hint for a tap also set _tutorEnum, so that the matching tap closes it.
    // The others only raise events, and an unknown type throws.
    switch (type) {
        case TutorialPartTypes::OneTapSeq: OnOpenTutorialPartInfo.Raise(true); break;
        case TutorialPartTypes::TwoTapSeq:
            OnOpenTutorialPartInfo.Raise(false);
            OnOpenTutorialPartInfoWithText.Raise(TutorialPartTypes::SawText);
            break;
        case TutorialPartTypes::CloudOneTap:
            _tutorEnum = TutorEnum::PartOne;
            _scene.tutor1part.SetActive(true);
            break;
        case TutorialPartTypes::CloudTwoTap:
            _tutorEnum = TutorEnum::PartTwo;
            _scene.tutor2part.SetActive(true);
            break;
        case TutorialPartTypes::Pause: OnPause.Raise(); break;
        case TutorialPartTypes::OneTapSeqWithText:
            _tutorEnum = TutorEnum::PartOne;
            OnOpenTutorialPartInfoWithText.Raise(type);
            break;
        case TutorialPartTypes::TwoTapSeqWithText:
            _tutorEnum = TutorEnum::PartTwo;
            OnOpenTutorialPartInfoWithText.Raise(type);
            break;
        case TutorialPartTypes::PalkaText: OnOpenTutorialPartInfoWithText.Raise(type); break;
        default:
            throw ArgumentError(fmt::format("type is out of range: {}", boost::describe::enum_to_string(type, "?")));
    }
}

void GameControl::HideHints() {
    _scene.tutor1part.SetActive(false);
    _scene.tutor2part.SetActive(false);
}

void GameControl::CloseTutorial() {
    HideHints();
    // The callback may be unset, so it is tested before the call.
    if (ClearTutorialText) ClearTutorialText();
    CloseTouch.Raise();
}

}  // namespace Purrbit
