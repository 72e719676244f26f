/*
 * Moves the cat's picture with tweens and timed routines, home onto a planet or through one of its
 * deaths. Both jumps place and show the picture first, then share JumpHome and differ in the event
 * raised at the end. Every death ends in EndLoseAnimation: the saw, trap, ghost and zombie hand
 * get there through Com, while the plain fall and the bush raise it themselves. Deaths can leave
 * the picture turned, shrunk, moved or hidden, and SetToZero, St and EnabledCat each undo a part
 * of that.
 */
#include "game/play/cat/cat_jump_and_death.h"

#include "game/play/cat/character.h"
#include "game/play/definitions/level_definition.h"
#include "game/play/model/i_run_game_model.h"
#include "platform/animation/animator.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/runtime/random.h"
#include "platform/tween/transform_tweens.h"

namespace Purrbit {
namespace {

/// Whole degrees, the last one excluded, to which the falling cat turns.
constexpr int LeastFallTurn = 60;
constexpr int FallTurnsBeyond = 160;

/// The saw draws the cat behind it, and spins it more than eleven times.
constexpr int BehindTheSaw = 0;
constexpr float SawMoveSeconds = 0.3f;
constexpr float SawTurn = 4000;
constexpr float SawTurnSeconds = 2.5f;

constexpr float BushFirstBite = 0.1f;
constexpr float BushChewing = 1.7f;
constexpr Vector3 BittenSize{0.7f};
constexpr float BittenSeconds = 0.16f;
constexpr float BushTilt = 20;
constexpr float BushTiltSeconds = 0.15f;

constexpr int InTheTrap = 6;
constexpr Vector3 AboveTheTrap{0, 0.3f, 0};
constexpr Vector3 SqueezedByTheTrap{0.7f, 0.8f, 0};

constexpr float ToTheHandSeconds = 0.15f;
constexpr float BesideTheHand = 2;
/// Off screen, to the side from which the level came.
constexpr float GhostGoesTo = 9;
constexpr float GhostSeconds = 2;
constexpr float GhostFloatsAt = 3.6f;
constexpr float GhostFloatSeconds = 0.25f;

constexpr int InTheZombieHand = 8;
constexpr Vector3 BesideTheZombie{0.25f, 0, 0};

}  // namespace

// Without a model the level counts as running forward.
bool CatJumpAndDeath::RunsBackward() {
    return _model && _model->CurrentLevelModel().speedMain < 0;
}

void CatJumpAndDeath::SetToSrartPosition() {
    Vector3 start = _scene.startPoint.Position();
    // The start point is laid out for a forward level, so a backward one mirrors it: a start at x
    // -4 becomes 4.
    if (RunsBackward()) start.x = -start.x;
    _scene.cat.SetPosition(start);
    EnabledCat();
}

// Unlike the start in a run, this one ignores the level's direction and never mirrors the point.
void CatJumpAndDeath::SetToSrartPositionMenu() {
    Vector3 head = _scene.catHeadParent.LocalPosition();
    head.x = 0;
    _scene.catHeadParent.SetLocalPosition(head);
    _scene.catVisibleObject.SetActive(true);
    _scene.cat.SetPosition(_scene.startPoint.Position());
    EnabledCat();
}

void CatJumpAndDeath::Jump() {
    // A death has hidden the cat, and may have left it anywhere.
    SetToSrartPosition();
    JumpHome(EndAnimation);
}

void CatJumpAndDeath::JumpToMenuPlanet() {
    // A move onto a closed planet has switched the cat off.
    SetToSrartPositionMenu();
    JumpHome(EndJumpAnimation);
}

// The target is the local zero, which is the body's own place. The event is captured by reference
// and has to outlive the tween; both callers pass a member of this component.
void CatJumpAndDeath::JumpHome(const Event<>& end) {
    Tweens::LocalJump(_scene.cat, Vector3(0), _scene.jumpPower, _scene.duration)
        .SetEase(_scene.ease)
        .OnComplete(this, [&end] { end.Raise(); });
}

void CatJumpAndDeath::LoseJump() {
    // The point's place in the world is taken as a place under the body, as the fall has always been aimed.
    const Tween jump =
        Tweens::LocalJump(_scene.cat, _scene.loseGameJumpPosition.Position(), _scene.jumpPowerLose, _scene.durationLose)
            .SetEase(_scene.loseEasing);
    const auto turn = static_cast<float>(Random::Range(LeastFallTurn, FallTurnsBeyond));
    // The turn decides when the death ends, so durationLoseWait counts and not durationLose. A
    // jump that is still under way is killed, or it would go on moving the cat after the event.
    Tweens::LocalRotate(_scene.cat, turn, _scene.durationLoseWait).OnComplete(this, [this, jump] {
        jump.Kill();
        EndLoseAnimation.Raise();
    });
}

void CatJumpAndDeath::SawDeath(Vector3 saw) {
    _scene.renderer.SetSortingOrder(BehindTheSaw);
    Tweens::Move(_scene.cat, saw, SawMoveSeconds);
    // 4000 degrees is eleven full turns and 40 degrees, so the mode has to count full turns or
    // nearly all the spin would be lost. The turn also outlasts the move, 2.5 seconds against 0.3,
    // and so it completes the death.
    Tweens::LocalRotate(_scene.cat, SawTurn, SawTurnSeconds, RotateMode::FullTurns)
        .SetEase(Ease::Linear)
        .OnComplete(this, &CatJumpAndDeath::Com);
}

void CatJumpAndDeath::KustDeath(Vector3 bush) {
    _scene.character.EnemyBob();
    // The routine ends this death, after 0.1 and 1.7 real seconds, and not the tweens. Its handle
    // is kept so that KillTween can stop it before it raises the event.
    _routine = StartRoutine(BeEaten());
    Tweens::Scale(_scene.cat, BittenSize, BittenSeconds).OnComplete(this, &CatJumpAndDeath::OnComlet);
    // A bush left of zero tilts the cat by 20 degrees, and one at zero or to the right by -20.
    Tweens::LocalRotate(_scene.cat, bush.x < 0 ? BushTilt : -BushTilt, BushTiltSeconds);
}

Routine CatJumpAndDeath::BeEaten() {
    OnComlet();
    co_yield Wait::RealSeconds(BushFirstBite);
    // Whatever becomes of the bush, the death has to end.
    RunGuarded([this] { _scene.character.EnemyAnim(); });
    co_yield Wait::RealSeconds(BushChewing);
    EndLoseAnimation.Raise();
}

void CatJumpAndDeath::TrapDeath(Vector3 trap) {
    _scene.character.EnemyAnimNoSkin();
    _scene.puffEffectParticleSystem.Play();
    _scene.renderer.SetSortingOrder(InTheTrap);
    _scene.cat.SetPosition(trap + AboveTheTrap);
    // The squeezed size stays after the death has completed, until St sets the scale back to 1.
    _scene.cat.SetLocalScale(SqueezedByTheTrap);
    _scene.catAnimator.SetTrigger("Fly");
    StartRoutine(CompleteAfter(_scene.durationTrapDeath));
}

void CatJumpAndDeath::Ghost(SceneObject& hand) {
    _catTransform = hand;
    // Read before the hand is detached, because afterwards the hand no longer leads to its ghost.
    // Detaching comes before the destruction so that the hand does not go with its parent.
    SceneObject* ghost = hand.Parent();
    hand.SetParent(nullptr);
    // The ghost goes, but never with the cat in it.
    if (ghost && !_scene.cat.IsWithin(*ghost)) ghost->Destroy();

    const Vector3 at = hand.Position();
    Tweens::Move(_scene.cat, {at.x - BesideTheHand, at.y, at.z}, ToTheHandSeconds);
    const float endX = RunsBackward() ? GhostGoesTo : -GhostGoesTo;
    Tweens::MoveX(_scene.cat, endX, GhostSeconds).OnComplete(this, &CatJumpAndDeath::Com);
    // An endless loop never completes, so the sideways move is what ends the death. The floating
    // itself goes on until the cat's tweens are killed.
    Tweens::MoveY(_scene.cat, GhostFloatsAt, GhostFloatSeconds)
        .SetLoops(Tween::Endless, LoopType::Yoyo)
        .SetEase(_scene.ease);
    Tweens::MoveX(hand, endX, GhostSeconds).OnComplete(this, &CatJumpAndDeath::DestroyGhost);
    Tweens::MoveY(hand, GhostFloatsAt, GhostFloatSeconds).SetLoops(Tween::Endless, LoopType::Yoyo).SetEase(_scene.ease);
}

void CatJumpAndDeath::DestroyGhost() {
    // The handle is empty if the hand is already gone. A hand that still has the cat under it is
    // spared, since destroying it would take the cat along.
    if (SceneObject* hand = _catTransform.Get(); hand && !_scene.cat.IsWithin(*hand)) hand->Destroy();
}

void CatJumpAndDeath::ZombieHand(SceneObject& enemy) {
    _scene.sherstEffectParticleSystem.Play();
    _scene.renderer.SetSortingOrder(InTheZombieHand);
    _scene.cat.SetPosition(enemy.Position() - BesideTheZombie);
    _carrier = enemy;
    // The place is kept in the hand's own space, so LateUpdate can carry the cat along as the hand
    // moves or turns. With the hand at x 2 the cat starts at 1.75.
    _placeOnCarrier = enemy.InverseTransformPoint(_scene.cat.Position());
    _scene.character.EnemyAnimNoSkin();
    _scene.catAnimator.SetTrigger("Fly");
    StartRoutine(CompleteAfter(_scene.durationHandDeath));
}

void CatJumpAndDeath::LateUpdate() {
    if (const SceneObject* carrier = _carrier.Get()) _scene.cat.SetPosition(carrier->TransformPoint(_placeOnCarrier));
}

Routine CatJumpAndDeath::CompleteAfter(float realSeconds) {
    co_yield Wait::RealSeconds(realSeconds);
    Com();
}

void CatJumpAndDeath::Com() {
    // Let go first, or the next LateUpdate would put the cat back on the hand.
    _carrier = nullptr;
    if (_scene.cat.Parent() != &_scene.catParent) _scene.cat.SetParent(&_scene.catParent);
    _scene.renderer.SetEnabled(false);
    _scene.renderer.SetSortingOrder(NormalSortingOrder);
    // Raised last, so that a handler finds the cat hidden, back under its body and in its normal
    // order, and whatever it then changes is not undone here.
    EndLoseAnimation.Raise();
}

void CatJumpAndDeath::OnComlet() {
    _scene.renderer.SetEnabled(false);
}

void CatJumpAndDeath::SetToZero() {
    // Tweens have to stop before the reset, or the next step of one would overwrite the rotation
    // and place set here.
    KillTween();
    _carrier = nullptr;
    _scene.cat.SetLocalRotation(0);
    _scene.cat.SetLocalPosition(Vector3(0));
}

void CatJumpAndDeath::KillTween() {
    // Without this a bush death that was cut short would still raise EndLoseAnimation later.
    _routine.Stop();
    Tweens::Kill(_scene.cat);
    _scene.renderer.SetSortingOrder(NormalSortingOrder);
}

void CatJumpAndDeath::EnabledCat() {
    _scene.renderer.SetEnabled(true);
}

void CatJumpAndDeath::St() {
    Tweens::Kill(_scene.cat);
    Tweens::Kill(_scene.catParent);
    if (const SceneObject* hand = _catTransform.Get()) Tweens::Kill(*hand);
    _scene.catParent.SetLocalScale(1);
    _scene.cat.SetLocalScale(1);
}

}  // namespace Purrbit
