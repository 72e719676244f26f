// The run cat's senses. It turns the contacts of its collider into events, chosen by the other object's tag, and moves
// nothing itself.
#pragma once

#include <functional>
#include <string>

#include "framework/db/db_entity_id.h"
#include "game/play/definitions/enemys_names.h"
#include "game/play/menu/icon_names.h"
#include "game/play/tutorial/tutorial_part_types.h"
#include "game/shell/purrbit.h"
#include "platform/physics/contact_listener.h"
#include "platform/runtime/event.h"
#include "platform/scene/component.h"

namespace Purrbit {

class EnemyClassic;
class FlyRewardsController;

class Character final : public Component, public IContactListener {
public:
    /// The cat has landed on the planet.
    Event<> OnEndJump;
    /// It has met something springy, such as a mummy's head.
    Event<> OnMym;
    /// A trampoline.
    Event<> OnBatut;
    /// Thin ice.
    Event<> OnDobriy;
    /// The surroundings of a pumpkin, and the pumpkin itself.
    Event<> OnTikvaScaner;
    Event<> OnTikva;
    /// It is close above the ground.
    Event<> OnAnimationJumpTrigger;
    /// With the anchor of the death animation, and the killer's kind.
    Event<SceneObject&, EnemysNames> OnDeath;
    Event<EnemysNames> OnDeathSound;
    /// In every physics step that the living cat spends near a thing that can be heard.
    Event<EnemysNames> OnEnemySound;
    Event<TutorialPartTypes> OnOpenTutorialPartInfo;
    Event<IconNames> OnOpenIcon;

    /// These have one handler each, or none.
    std::function<void()> OnTakeFish;
    std::function<void(EnemysNames)> OnEnemyInfoTrigger;
    std::function<void(EnemysNames)> OnTutorEnemyInfoTrigger;

    void Inject(FlyRewardsController& flyRewardsController) { _flyRewardsController = &flyRewardsController; }

    void SetCatLive() { _catIsLive = true; }
    /// Scoring enemies leave the cat alone until the next `SetCatLive`: for a level that is already won.
    void Spare() { _catIsLive = false; }
    void SetCurrentId(const DbEntityId& id);

    /// These play the part of the enemy that last killed the cat in a way of its own, unless it is gone.
    void EnemyAnim();
    void EnemyAnimNoSkin();
    void EnemyBob();

private:
    void OnCollisionEnter(Collider& other) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    void TouchGiftBag(SceneObject& bag);
    void TouchEnemy(SceneObject& object);
    void DieBy(EnemyClassic& enemy);
    void TouchIcon(SceneObject& object);

    FlyRewardsController* _flyRewardsController = nullptr;
    Handle<EnemyClassic> _enemyClassic;
    std::string _charid;
    bool _catIsLive = false;
};

}  // namespace Purrbit
