// One cat figure of the store's carousel: its slide and scale, its cage and cover, its moods, and the cage's opening.
// Everything here moves in real time, since the run stands still while the store shows.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/animation/rig.h"
#include "platform/runtime/event.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace Platform {
class Animator;
struct AnimatorController;
class RectTransform;
class SkeletonGraphic;
class SpriteImage;
}  // namespace Platform

namespace Purrbit {

enum class CatInShopAnimationsState { Happy, Sad, Idle, Hope };

class StoreItem final : public Component {
public:
    struct References {
        /// The slot: what moves and scales.
        RectTransform& parentTransform;
        SceneObject& cletka;
        SpriteImage& dowmPartCageImage;
        SpriteImage& topPartCageImage;
        /// Opaque while the cat is covered.
        SpriteImage& closeCat;
        SkeletonGraphic& skeleton;
        Animator& animator;
        /// The sparkle of the opening; there may be none.
        SceneObject* open = nullptr;
    };

    static constexpr float MoveSeconds = 0.5f;
    static constexpr float BigScale = 1.5f;

    /// A slide has ended.
    Event<> OnEndCatMove;
    /// The cage has opened.
    Event<> OnEndOpenCat;

    explicit StoreItem(References references) : _scene(references) {}

    RectTransform& Slot() const { return _scene.parentTransform; }
    bool IsCaged() const { return _cletkaState; }
    bool IsOpening() const { return _opening; }

    void Move(float x);
    void SetToStartPosition(Vector2 position);
    /// Stops the slide where it is, without `OnEndCatMove`.
    void StopMove() { _moveSequence.Kill(); }

    void SetSkeletonData(const SkeletonData& data);
    void SetAnimatorController(Asset<AnimatorController> controller);
    /// Grows to 1.5 or shrinks to 1 from the other size; the big one stands in front.
    void SetScale(bool big);
    void SetScaleTwo();
    void SetScaleOne();

    void SetAnimatorTrigger(CatInShopAnimationsState mood);
    void SetActiveCletka(bool caged);
    void SetUnActiveCletka();
    void SetClose(bool closed);

    void Open();
    /// The cover fades away; the cage stays.
    void OpenClose();
    void StopPartycle();
    /// An opening cut short: the cage's halves go back and the figure stands uncaged, as if it had ended, but without
    /// `OnEndOpenCat`.
    void ResetOpening();

private:
    Routine OpenRoutine();
    void PlaceHalves(float t, float angle, float offset);

    References _scene;
    Tween _moveSequence;
    Color _cageColor = Color::White();
    bool _cletkaState = false;
    bool _opening = false;
};

}  // namespace Purrbit
