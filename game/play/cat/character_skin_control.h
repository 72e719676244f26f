// Dresses the run cat as the player's current cat.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/scene/component.h"

namespace Platform {
class Animator;
class AudioSource;
class ParticleSystem;
class Skeleton;
class TrailRenderer;
}  // namespace Platform

namespace Purrbit {

class Character;
class ICatsModel;

class CharacterSkinControl final : public Component {
public:
    // References, not owned parts: what they name must outlive this component.
    struct References {
        Character& character;
        Skeleton& skeletonAnimation;
        Animator& animator;
        TrailRenderer& trailRenderer;
        AudioSource& audioSourceMyaw;
        ParticleSystem& woolParticleSystem;
    };

    explicit CharacterSkinControl(References references) : _scene(references) {}
    // Keeps the address alone, so the model must outlive this component too; a second call
    // replaces the first.
    void Inject(ICatsModel& catsModel) { _catsModel = &catsModel; }

    void SetCatSkin();

private:
    References _scene;
    // Null until Inject, and SetCatSkin throws while it is.
    ICatsModel* _catsModel = nullptr;
};

}  // namespace Purrbit
