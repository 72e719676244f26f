/*
 * Sorts the cat's contacts into those that merely raise an event and those that also act on the
 * object met, such as destroying a helper or marking a gift bag as taken. A scoring enemy passes
 * through TouchEnemy to DieBy, which raises OnDeathSound and then OnDeath. The live flag ties this
 * together: it starts false, SetCatLive has to set it before scoring enemies can kill or nearby
 * things are heard, and DieBy clears it. The enemy that takes part in a death is remembered for
 * the calls that animate it.
 */
#include "game/play/cat/character.h"

#include <fmt/format.h>

#include "game/play/objects/batut.h"
#include "game/play/objects/enemy_classic.h"
#include "game/play/objects/enemy_info_helper.h"
#include "game/play/objects/enemy_sound_component.h"
#include "game/play/objects/kust_component.h"
#include "game/play/objects/open_icon_component.h"
#include "game/play/objects/tags.h"
#include "game/play/objects/tutorial_part_component.h"
#include "game/play/pickups/fly_rewards_controller.h"
#include "game/play/pickups/gift_component.h"
#include "platform/runtime/errors.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {
namespace {

/// What a tag promises, the template has to bring.
template <class T>
T& Require(const SceneObject& object, std::string_view what) {
    // A missing component is an error in the content, so it throws with the object's path and tag
    // instead of passing over the contact.
    if (T* component = object.GetComponent<T>()) return *component;
    throw ContentError(fmt::format("{} is tagged \"{}\" but has no {}", object.Path(), object.Tag(), what));
}

template <class... Args>
void Call(const std::function<void(Args...)>& handler, Args... args) {
    // Calling an empty std::function throws, so a handler that was not set is skipped.
    if (handler) handler(args...);
}

}  // namespace

void Character::SetCurrentId(const DbEntityId& id) {
    // Kept as text for the angry bush, which is given it as its skin id once it has eaten the cat.
    _charid = id.ToString();
}

void Character::EnemyAnim() {
    // The handle yields null once the enemy is destroyed, and then nothing is animated.
    if (EnemyClassic* enemy = _enemyClassic.Get()) enemy->CatDeathAnimation();
}

void Character::EnemyAnimNoSkin() {
    if (EnemyClassic* enemy = _enemyClassic.Get()) enemy->CatDeathAnimationNoSkin();
}

void Character::EnemyBob() {
    if (EnemyClassic* enemy = _enemyClassic.Get()) enemy->Bob();
}

void Character::OnCollisionEnter(Collider& other) {
    SceneObject& object = other.Object();
    const std::string& tag = object.Tag();
    if (tag == Tags::Planet) {
        OnEndJump.Raise();
    } else if (tag == Tags::Bouncer) {
        OnMym.Raise();
    } else if (tag == Tags::GiftBag) {
        TouchGiftBag(object);
    }
}

void Character::TouchGiftBag(SceneObject& bag) {
    auto& gift = Require<GiftComponent>(bag, "gift bag");
    // A bag can be touched again after it has paid, and later touches end here.
    if (gift.IsTake()) return;
    if (!_flyRewardsController) throw StateError("The cat has no flying rewards to pay a gift bag with");
    // Marked first: whatever happens to the payment, a bag never pays twice.
    gift.SetIsTake(true);
    _flyRewardsController->StartSpawnFishFromGiftBag(bag);
}

void Character::OnTriggerEnter(Collider& other) {
    SceneObject& object = other.Object();
    const std::string& tag = object.Tag();
    if (tag == Tags::Helper) {
        object.Destroy();
    } else if (tag == Tags::Fish) {
        Call(OnTakeFish);
    } else if (tag == Tags::JumpEnd) {
        OnAnimationJumpTrigger.Raise();
    } else if (tag == Tags::ThinIce) {
        OnDobriy.Raise();
    } else if (tag == Tags::Enemy) {
        TouchEnemy(object);
    } else if (tag == Tags::Hazard) {
        OnDeath.Raise(Object(), EnemysNames::WoodStick);
    } else if (tag == Tags::Bush) {
        auto& bush = Require<KustComponent>(object, "bush");
        bush.ReturmMouthPosition();
        bush.ReturnRotation();
    } else if (tag == Tags::Trampoline) {
        Require<Batut>(object, "trampoline").SetT();
        OnBatut.Raise();
    } else if (tag == Tags::PumpkinScanner) {
        OnTikvaScaner.Raise();
    } else if (tag == Tags::Pumpkin) {
        OnTikva.Raise();
    } else if (tag == Tags::EnemyInfo) {
        Call(OnEnemyInfoTrigger, Require<EnemyInfoHelper>(object, "enemy card trigger").GetID());
    } else if (tag == Tags::TutorialEnemyInfo) {
        Call(OnTutorEnemyInfoTrigger, Require<EnemyInfoHelper>(object, "enemy card trigger").GetID());
    } else if (tag == Tags::TutorialPart) {
        // The trigger goes at the end of the frame, so it is still there to be read.
        object.Destroy();
        OnOpenTutorialPartInfo.Raise(Require<TutorialPartComponent>(object, "tutorial part").GetPartType());
    } else if (tag == Tags::Icon) {
        TouchIcon(object);
    }
}

void Character::OnTriggerStay(Collider& other) {
    // Silent from death until the next SetCatLive, so no near sound is asked for while the cat
    // dies.
    if (!_catIsLive) return;
    if (const auto* sound = other.Object().GetComponentInChildren<EnemySoundComponent>()) {
        OnEnemySound.Raise(sound->ReturnName());
    }
}

void Character::TouchEnemy(SceneObject& object) {
    if (EnemyClassic* enemy = object.GetComponent<EnemyClassic>()) {
        // A dead or spared cat passes through scoring enemies without any effect.
        if (_catIsLive) DieBy(*enemy);
    } else {
        // A hazard that scores nothing kills whether or not the cat is alive: the game control counts one death a life.
        OnDeath.Raise(Object(), EnemysNames::WoodenStake);
    }
}

void Character::DieBy(EnemyClassic& enemy) {
    const EnemysNames kind = enemy.ReturnName();
    // Checked first, so that a ghost without its hand fails before the cat has died of it.
    if (kind == EnemysNames::AngryGhost && !enemy.HasHand()) {
        throw ContentError(fmt::format("{} is an angry ghost without a hand", enemy.Object().Path()));
    }
    // The anchor is what the death is played around: the ghost's hand for an angry ghost, the
    // enemy for the saw, trap, bush and zombie hand. Other kinds ignore it and pass the cat's own
    // object.
    SceneObject& anchor = kind == EnemysNames::AngryGhost ? enemy.ReturnHandTransform() : enemy.Object();
    const bool animatesTheCat =
        kind == EnemysNames::AngryBush || kind == EnemysNames::Trap || kind == EnemysNames::ZombieHand;

    // Cleared before any event goes out, so that a second enemy touched during this death cannot
    // kill again.
    _catIsLive = false;
    enemy.DeathAnimation();
    OnDeathSound.Raise(kind);
    // Set before OnDeath, so that a handler which starts the death at once finds the right enemy
    // through EnemyAnim or EnemyBob. For other kinds the handle keeps its former value.
    if (animatesTheCat) _enemyClassic = enemy;

    switch (kind) {
        case EnemysNames::Saw:
        case EnemysNames::Trap:
        case EnemysNames::ZombieHand:
        case EnemysNames::AngryGhost: OnDeath.Raise(anchor, kind); break;
        case EnemysNames::AngryBush: {
            // A handler of OnDeath may destroy the bush, so it is held by a handle and checked
            // again before the skin is set.
            const Handle<EnemyClassic> bush = enemy;
            enemy.ToZero();
            OnDeath.Raise(anchor, kind);
            // Only now, so that whatever the death shows at once still wears the bush's own skin.
            if (bush) bush->SetSkinId(_charid);
            break;
        }
        default: OnDeath.Raise(Object(), kind); break;
    }
}

void Character::TouchIcon(SceneObject& object) {
    // Inactive children are searched too, so an icon that is switched off still counts and is not
    // reported as missing.
    const auto* icon = object.GetComponentInChildren<OpenIconComponent>(Search::IncludeInactive);
    if (!icon) throw ContentError(fmt::format("{} is tagged \"{}\" but has no icon", object.Path(), object.Tag()));
    // Copied out before the event, so the check below does not depend on what the handlers did to
    // the object.
    const IconNames name = icon->Icon();
    OnOpenIcon.Raise(name);
    // The others stay: they fly off by themselves.
    if (name == IconNames::Menu || name == IconNames::Reward) object.Destroy();
}

}  // namespace Purrbit
