// The Winter planet's things: canes, snowballs, gift bags, trampolines, thin ice and rifts, rockets and bombs, and
// frozen fish.
#include "game/play/objects/action_anim.h"
#include "game/play/objects/batut.h"
#include "game/play/objects/tags.h"
#include "game/play/pickups/gift_component.h"
#include "game/scenes/objects/geometry.h"
#include "game/scenes/objects/template_parts.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"

namespace Purrbit {
namespace {

using namespace TemplateParts;

/// The rocket takes off, and the bomb bursts, as it takes the cat: its rig's "Action".
SceneObject* AddGoingOff(SceneObject&, SceneObject& body, const Picture& picture) {
    body.AddComponent<ActionAnim>(picture.animator);
    return nullptr;
}

/// A sack that the cat lands on, and that pays its fish once.
void RegisterGiftBag() {
    Templates::Register("GiftBag", [](SceneObject& root) {
        SceneObject& body = AddBody(root, Tags::GiftBag);
        body.AddComponent<Collider>(ColliderShape::Box({0.9f, 0.8f}, {0, 0.4f}), ColliderKind::Solid);
        const Picture picture = AddPicture(body, "gift_bag", ObjectOrder::Enemy);
        body.AddComponent<GiftComponent>();
        body.AddComponent<ActionAnim>(picture.animator);
        AddBaseRemoval(root);
    });
}

/// The sack once emptied: a picture that the cat runs past.
void RegisterTakeGiftBag() {
    Templates::Register("TakeGiftBag", [](SceneObject& root) {
        SceneObject& body = root.CreateChild("Body");
        body.SetLocalPosition(0, RunGeometry::GroundRadius);
        AddPicture(body, "take_gift_bag", ObjectOrder::Enemy);
        AddRemoval(body, root);
    });
}

/// Throws the cat high when it runs onto it.
void RegisterTrampoline() {
    Templates::Register("Trampoline", [](SceneObject& root) {
        SceneObject& body = AddBody(root, Tags::Trampoline);
        body.AddComponent<Collider>(ColliderShape::Box({0.9f, 0.45f}, {0, 0.22f}), ColliderKind::Trigger);
        const Picture picture = AddPicture(body, "trampoline", ObjectOrder::Enemy);
        body.AddComponent<Batut>(picture.animator);
        AddRemoval(body, root);
        AddHearing(root, EnemysNames::Trampoline);
    });
}

/// Ice that breaks under a cat that falls onto it; a walking cat crosses it unharmed.
void RegisterThinIce() {
    Templates::Register("ThinIce", [](SceneObject& root) {
        SceneObject& body = AddBody(root, Tags::ThinIce);
        body.AddComponent<Collider>(ColliderShape::Box({1.25f, 0.3f}, {0, 0.15f}), ColliderKind::Trigger);
        AddPicture(body, "thin_ice", ObjectOrder::Enemy);
        AddRemoval(body, root);
        AddHearing(root, EnemysNames::ThinIce);
    });
}

}  // namespace

void RegisterWinterTemplates() {
    const Template snow = RegisterHitEffect("HitEffectSnow", "Snow");
    RegisterEnemy({EnemysNames::ChristmasStick, "christmas_stick", {0.5f, 0.9f}}, snow);
    RegisterEnemy({EnemysNames::Snowball, "snowball", {0.95f, 1.0f}}, snow);
    RegisterEnemy({EnemysNames::IceRift, "ice_rift", {0.9f, 0.45f}, false}, snow);
    RegisterEnemy({EnemysNames::Rocket, "rocket", {0.5f, 1.2f}, false, AddGoingOff}, snow);
    RegisterEnemy({EnemysNames::SmallBomb, "small_bomb", {0.6f, 0.75f}, true, AddGoingOff}, snow);
    RegisterGiftBag();
    RegisterTakeGiftBag();
    RegisterTrampoline();
    RegisterThinIce();
    RegisterSingleFish(EnemysNames::ColdFish, "ColdFish", FishLowHeight);
    RegisterSingleFish(EnemysNames::ColdFishUp, "ColdFish", FishHighHeight);
}

}  // namespace Purrbit
