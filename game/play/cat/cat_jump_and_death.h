// How the run cat's picture moves when physics does not move it: the jumps onto a planet, and the six deaths. Tweens
// run in scaled time, and waits in real time.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/runtime/event.h"
#include "platform/runtime/math.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace Platform {
class Animator;
class ParticleSystem;
class Renderer;
}  // namespace Platform

namespace Purrbit {

class Character;
class IRunGameModel;

class CatJumpAndDeath final : public Component {
public:
    /// The cat's, while no death has changed it.
    static constexpr int NormalSortingOrder = 7;

    struct References {
        /// The picture, which the tweens move, and the body under which it hangs.
        SceneObject& cat;
        SceneObject& catParent;
        Animator& catAnimator;
        Renderer& renderer;
        /// What a closed planet has switched off, and has carried away.
        SceneObject& catVisibleObject;
        SceneObject& catHeadParent;
        SceneObject& startPoint;
        /// Its place in the world is where the plain fall goes, counted from the body.
        SceneObject& loseGameJumpPosition;
        ParticleSystem& puffEffectParticleSystem;
        /// Flying wool.
        ParticleSystem& sherstEffectParticleSystem;
        Character& character;

        float jumpPower = 2;
        float duration = 1;
        Ease ease = Ease::Unset;

        float jumpPowerLose = 2;
        float durationLose = 1;
        float durationLoseWait = 1;
        Ease loseEasing = Ease::Unset;

        float durationTrapDeath = 1.6f;
        float durationHandDeath = 2.4f;
    };

    /// The end of `Jump`.
    Event<> EndAnimation;
    /// The end of `JumpToMenuPlanet`.
    Event<> EndJumpAnimation;
    /// The end of any death.
    Event<> EndLoseAnimation;

    explicit CatJumpAndDeath(References references) : _scene(references) {}
    /// The current level's speed tells which way the level runs, as the game control's own speed would once refreshed.
    void Inject(IRunGameModel& model) { _model = &model; }

    /// Back onto the planet after a revival.
    void Jump();
    void JumpToMenuPlanet();
    void SetToSrartPosition();
    void SetToSrartPositionMenu();

    /// The plain death: the cat falls off the planet.
    void LoseJump();
    void SawDeath(Vector3 saw);
    /// An angry bush eats the cat.
    void KustDeath(Vector3 bush);
    void TrapDeath(Vector3 trap);
    void Ghost(SceneObject& hand);
    void ZombieHand(SceneObject& enemy);

    /// Stops what moves the picture, and puts it back on the body.
    void SetToZero();
    void KillTween();
    void EnabledCat();
    /// Stops every tween of the cat and of the ghost's hand, and gives the cat its full size.
    void St();

    /// Completes a death.
    void Com();
    /// Hides the cat.
    void OnComlet();
    void DestroyGhost();

private:
    void LateUpdate() override;

    bool RunsBackward();
    void JumpHome(const Event<>& end);
    Routine BeEaten();
    Routine CompleteAfter(float realSeconds);

    References _scene;
    IRunGameModel* _model = nullptr;
    /// The angry ghost's hand.
    Handle<SceneObject> _catTransform;
    RoutineHandle _routine;
    /// The picture follows the zombie hand without becoming its child, so that it cannot be destroyed with it.
    Handle<SceneObject> _carrier;
    Vector3 _placeOnCarrier{0};
};

}  // namespace Purrbit
