/*
 * Turns the enemy's trigger contacts into events, and plays its part in a hit through tweens,
 * animator triggers and a spawned effect. The zones are told apart by the other object's tag.
 * `SetSkinId` has to come before `SetSkin`, which otherwise has nothing to show.
 */
#include "game/play/objects/enemy_classic.h"

#include "game/play/objects/tags.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton.h"
#include "platform/tween/transform_tweens.h"

namespace Purrbit {
namespace {

constexpr float ToZeroSeconds = 0.25f;

constexpr Vector3 BobStrength{0.1f, 0.15f, 0.2f};
constexpr float BobSeconds = 0.25f;
constexpr int BobVibrato = 1;
constexpr float BobElasticity = 0;

}  // namespace

void EnemyClassic::DeathAnimation() {
    // Without an effect the flag stays unset; with one, it lets a single copy appear.
    if (!_scene.deathAnimation || _animStart) return;
    _animStart = true;
    SceneObject& effect = _scene.deathAnimation.Instantiate();
    effect.SetPosition(Object().Position());
    effect.SetRotation(0);
}

void EnemyClassic::ToZero() {
    Tweens::Rotate(_scene.parentTransform, 0, ToZeroSeconds, RotateMode::Shortest);
}

void EnemyClassic::Bob() {
    Tweens::PunchScale(_scene.skin, BobStrength, BobSeconds, BobVibrato, BobElasticity);
}

void EnemyClassic::SetSkin() {
    // Without a cat to show, the enemy keeps its own look.
    if (!_skinId.empty()) _scene.skeletonAnimator.SetSkin(_skinId);
}

void EnemyClassic::CatDeathAnimation() {
    SetSkin();
    CatDeathAnimationNoSkin();
}

void EnemyClassic::CatDeathAnimationNoSkin() {
    _scene.catDeathAnimation.SetTrigger("Attack");
}

void EnemyClassic::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.Object().Tag();
    if (tag == Tags::RemovalZone) {
        // Listeners are told before the level object is destroyed.
        Death.Raise();
        _scene.parentTransform.Destroy();
    } else if (tag == Tags::ScoringLine) {
        Points.Raise();
    }
}

}  // namespace Purrbit
