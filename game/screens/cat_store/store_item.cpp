/*
 * Plays one store figure's slides, scaling, moods and cage, on tweens and a routine that run in
 * unscaled time. `_cletkaState` ties them together: `SetActiveCletka` sets it, a finished or cut
 * opening clears it, and the mood switch reads it to turn a caged cat's idle into sadness. `Open`
 * starts `OpenRoutine`, which throws the cage's halves apart through `PlaceHalves`, puts them back
 * hidden and raises `OnEndOpenCat`. `ResetOpening` reaches the same resting state from the middle,
 * with `_opening` telling it whether there is anything to undo.
 */
#include "game/screens/cat_store/store_item.h"

#include <stdexcept>

#include "platform/animation/animator.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/runtime/random.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/graphics/sprite_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"

namespace Purrbit {
namespace {

constexpr float HappyPause = 0.1f;
/// The opening lasts half a second.
constexpr float OpenPerSecond = 2;
/// How far the halves fly apart, in canvas units at the figure's scale.
constexpr float Spread = 100;
constexpr float Lift = 250;
constexpr std::string_view HappyTag = "Happy";

}  // namespace

void StoreItem::Move(float x) {
    // The former slide goes first, so that two tweens never pull at the slot together; the killed
    // one does not raise `OnEndCatMove`.
    _moveSequence.Kill();
    _moveSequence = Tweens::AnchoredMoveX(_scene.parentTransform, x, MoveSeconds)
                        .SetEase(Ease::Linear)
                        .SetUnscaled()
                        .OnComplete(this, [this] { OnEndCatMove.Raise(); });
}

void StoreItem::SetToStartPosition(Vector2 position) {
    _scene.parentTransform.SetAnchoredPosition(position);
}

void StoreItem::SetSkeletonData(const SkeletonData& data) {
    _scene.skeleton.SetData(data);
}

void StoreItem::SetAnimatorController(Asset<AnimatorController> controller) {
    _scene.animator.SetController(std::move(controller));
}

void StoreItem::SetScale(bool big) {
    SceneObject& slot = _scene.parentTransform.Object();
    const Vector3 position = slot.LocalPosition();
    slot.SetLocalPosition({position.x, position.y, big ? -10.0f : 0.0f});
    // The figure in the middle is drawn over its neighbours.
    if (big) slot.SetSiblingIndex(static_cast<int>(slot.Parent()->Children().size()) - 1);
    // `From` starts at the opposite size whatever the slot's present scale: growing runs from 1 to
    // 1.5, shrinking from 1.5 to 1.
    const float from = big ? 1 : BigScale;
    const float to = big ? BigScale : 1;
    Tweens::Scale(slot, Vector3(to), MoveSeconds).From(Vector3(from)).SetEase(Ease::Linear).SetUnscaled();
}

void StoreItem::SetScaleTwo() {
    // A scale tween still running would overwrite the size set here on its next step.
    Tweens::Kill(_scene.parentTransform.Object());
    _scene.parentTransform.Object().SetLocalScale(BigScale);
}

void StoreItem::SetScaleOne() {
    Tweens::Kill(_scene.parentTransform.Object());
    _scene.parentTransform.Object().SetLocalScale(1);
}

// The cage bends the request: `Idle` plays as `Sad` in a cage, and `Hope` is dropped outside one.
// `Happy` is not triggered again while its tagged state plays. Every named mood returns, so only a
// value outside the enum reaches the throw.
void StoreItem::SetAnimatorTrigger(CatInShopAnimationsState mood) {
    Animator& animator = _scene.animator;
    switch (mood) {
        case CatInShopAnimationsState::Happy:
            if (animator.StateTag() != HappyTag) animator.SetTrigger("Happy");
            return;
        case CatInShopAnimationsState::Sad: animator.SetTrigger("Sad"); return;
        case CatInShopAnimationsState::Idle: animator.SetTrigger(_cletkaState ? "Sad" : "Idle"); return;
        case CatInShopAnimationsState::Hope:
            if (_cletkaState) animator.SetTrigger("Hope");
            return;
    }
    throw std::out_of_range("state");
}

void StoreItem::SetActiveCletka(bool caged) {
    // The flag comes before the trigger, since `Idle` is resolved through it.
    _cletkaState = caged;
    SetAnimatorTrigger(caged ? CatInShopAnimationsState::Sad : CatInShopAnimationsState::Idle);
    _scene.cletka.SetActive(caged);
}

// Hides the cage object alone; `IsCaged` keeps its answer, and `Idle` is still read through it.
void StoreItem::SetUnActiveCletka() {
    _scene.cletka.SetActive(false);
}

void StoreItem::SetClose(bool closed) {
    // Ends a fade begun by `OpenClose`, which would otherwise go on changing the alpha.
    Tweens::Kill(_scene.closeCat);
    _scene.closeCat.SetAlpha(closed ? 1 : 0);
}

void StoreItem::Open() {
    _opening = true;
    StartRoutine(OpenRoutine());
}

void StoreItem::OpenClose() {
    SetAnimatorTrigger(CatInShopAnimationsState::Idle);
    Tweens::Tint(_scene.closeCat, Color::White().WithAlpha(0), MoveSeconds).SetEase(Ease::Linear).SetUnscaled();
}

void StoreItem::StopPartycle() {
    if (_scene.open) _scene.open->SetActive(false);
}

void StoreItem::ResetOpening() {
    if (!_opening) return;
    _opening = false;
    StopAllRoutines();
    PlaceHalves(0, 0, 0);
    _scene.dowmPartCageImage.SetColor(_cageColor.WithAlpha(1));
    _scene.topPartCageImage.SetColor(_cageColor.WithAlpha(1));
    _scene.cletka.SetActive(false);
    _cletkaState = false;
    StopPartycle();
}

// Mirrors the halves about their rest at zero. With t 0.5 and offset 2 the lower one stands at
// (100, -125) and the upper at (-100, 125), each turned by half the angle in opposite directions.
// A t of 0 puts both back.
void StoreItem::PlaceHalves(float t, float angle, float offset) {
    SceneObject& lower = _scene.dowmPartCageImage.Object();
    SceneObject& upper = _scene.topPartCageImage.Object();
    lower.SetLocalRotation(t * angle);
    lower.SetLocalPosition(t * offset * Spread, -t * Lift);
    upper.SetLocalPosition(-t * offset * Spread, t * Lift);
    upper.SetLocalRotation(-t * angle);
}

Routine StoreItem::OpenRoutine() {
    // A cat that was bought from under its cover is seen at once.
    SetClose(false);
    SetAnimatorTrigger(CatInShopAnimationsState::Happy);
    co_yield Wait::RealSeconds(HappyPause);

    if (_scene.open) _scene.open->SetActive(true);
    // Taken before the fade, as each frame builds its colour from this one and changes only the
    // alpha.
    _cageColor = _scene.dowmPartCageImage.GetColor();
    const auto angle = static_cast<float>(Random::Range(150, 250));
    const auto offset = static_cast<float>(Random::Range(1, 4));
    // At 60 frames a second t grows by about 0.033 a frame, so the flight takes some thirty
    // frames.
    for (float t = 0; t < 1; t += Time::UnscaledDelta() * OpenPerSecond) {
        PlaceHalves(t, angle, offset);
        _scene.dowmPartCageImage.SetColor(_cageColor.WithAlpha(1 - t));
        _scene.topPartCageImage.SetColor(_cageColor.WithAlpha(1 - t));
        co_yield Wait::Frame();
    }

    PlaceHalves(0, 0, 0);
    _scene.dowmPartCageImage.SetColor(_cageColor.WithAlpha(1));
    _scene.topPartCageImage.SetColor(_cageColor.WithAlpha(1));
    _scene.cletka.SetActive(false);
    _cletkaState = false;
    // The state is settled before the event, so a listener finds the figure neither caged nor
    // opening.
    _opening = false;
    StopPartycle();
    OnEndOpenCat.Raise();
}

}  // namespace Purrbit
