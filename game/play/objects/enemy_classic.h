// The scoring enemy: it kills the cat that touches it, and earns a point when it crosses the scoring line.
#pragma once

#include <string>

#include "game/play/definitions/enemys_names.h"
#include "game/shell/purrbit.h"
#include "platform/physics/contact_listener.h"
#include "platform/runtime/event.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace Platform {
class Animator;
class Skeleton;
}  // namespace Platform

namespace Purrbit {

class Enemy : public Component {};

class EnemyClassic final : public Enemy, public IContactListener {
public:
    struct References {
        EnemysNames enemyName;
        /// The root of the level object.
        SceneObject& parentTransform;
        /// The visible body, with its skeleton and the animator that plays its part in the cat's death.
        SceneObject& skin;
        Skeleton& skeletonAnimator;
        Animator& catDeathAnimation;
        /// The effect of a hit, if it has one.
        Template deathAnimation;
        /// Only an angry ghost has one.
        Handle<SceneObject> handTransform;
    };

    /// It has reached the removal zone.
    Event<> Death;
    /// It has reached the scoring line.
    Event<> Points;

    explicit EnemyClassic(References references) : _scene(std::move(references)) {}

    EnemysNames ReturnName() const { return _scene.enemyName; }
    bool HasHand() const { return static_cast<bool>(_scene.handTransform); }
    SceneObject& ReturnHandTransform() const { return *_scene.handTransform; }

    /// Shows the effect of a hit, once.
    void DeathAnimation();
    /// Turns the level object to the top of the planet, where the cat is.
    void ToZero();
    void Bob();

    /// The id of the cat that it is to be shown with.
    void SetSkinId(std::string skinId) { _skinId = std::move(skinId); }
    void SetSkin();
    void CatDeathAnimation();
    void CatDeathAnimationNoSkin();

private:
    void OnTriggerEnter(Collider& other) override;

    References _scene;
    std::string _skinId;
    bool _animStart = false;
};

}  // namespace Purrbit
