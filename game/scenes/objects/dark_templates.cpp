// The Dark planet's things: ghosts, a zombie's hand, a pumpkin and its candy, and bony fish.
#include "game/play/objects/action_anim.h"
#include "game/play/objects/tags.h"
#include "game/scenes/objects/geometry.h"
#include "game/scenes/objects/template_parts.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"

namespace Purrbit {
namespace {

using namespace TemplateParts;

/// Where the angry ghost's hand reaches out, in front of it: the cat is held there while it dies.
constexpr Vector2 GhostHandPlace{-0.8f, 0.55f};
/// How far ahead of the pumpkin it wakes to the cat coming.
constexpr float PumpkinScanWidth = 2.4f;

/// The angry ghost's claw, a thing of its own beside the ghost, where the cat dies.
SceneObject* AddGhostHand(SceneObject&, SceneObject& body, const Picture&) {
    SceneObject& hand = body.CreateChild("Hand");
    hand.SetLocalPosition(GhostHandPlace.x, GhostHandPlace.y);
    AddPicture(hand, "angry_ghost_hand", ObjectOrder::Enemy + 1);
    return &hand;
}

/// Wakes the pumpkin's face when the cat comes near.
SceneObject* AddPumpkinScanner(SceneObject&, SceneObject& body, const Picture& picture) {
    SceneObject& scanner = body.CreateChild("Scanner");
    scanner.SetTag(Tags::PumpkinScanner);
    scanner.SetLocalPosition(-PumpkinScanWidth / 2, 0);
    scanner.AddComponent<Collider>(ColliderShape::Box({PumpkinScanWidth, 2}, {0, 1}), ColliderKind::Trigger);
    scanner.AddComponent<ActionAnim>(picture.animator);
    return nullptr;
}

}  // namespace

void RegisterDarkTemplates() {
    const Template fire = RegisterHitEffect("HitEffectFire", "Fire");
    // It laughs and rolls over as the cat passes through it.
    RegisterProp({EnemysNames::KindGhost, "kind_ghost", {1.1f, 1.2f}});
    RegisterEnemy({EnemysNames::AngryGhost, "angry_ghost", {1.1f, 1.1f}, true, AddGhostHand}, fire);
    RegisterEnemy({EnemysNames::ZombieHand, "zombie_hand", {0.6f, 0.85f}}, fire);
    RegisterEnemy({EnemysNames::Pumpkin, "pumpkin", {0.9f, 0.8f}, false, AddPumpkinScanner}, fire);
    RegisterSingleFish(EnemysNames::BonesFish, "BonesFish", FishLowHeight, true);
    RegisterSingleFish(EnemysNames::BonesFishUp, "BonesFish", FishHighHeight);
}

}  // namespace Purrbit
