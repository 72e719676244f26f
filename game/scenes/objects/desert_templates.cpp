// The Desert planet's things: obelisks, tumbleweeds, cacti, mummies, webs, scorpions, vases and the fish of the sands.
#include "game/play/objects/action_anim.h"
#include "game/play/objects/tags.h"
#include "game/scenes/objects/geometry.h"
#include "game/scenes/objects/template_parts.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"

namespace Purrbit {
namespace {

using namespace TemplateParts;

/// The top of the mummy's head, above what kills: a cat that falls onto it bounces off, and a running cat, which is
/// lower, passes under it.
constexpr Vector2 MummyHead{0.7f, 0.2f};
constexpr float MummyHeadHeight = 0.82f;

/// The mummy's head, a solid of its own that bounces the cat and dazes the mummy.
SceneObject* AddMummyHead(SceneObject& root, SceneObject&, const Picture& picture) {
    SceneObject& head = root.CreateChild("Head");
    head.SetLocalPosition(0, RunGeometry::GroundRadius + MummyHeadHeight);
    head.SetTag(Tags::Bouncer);
    head.AddComponent<Collider>(ColliderShape::Box(MummyHead, {0, MummyHead.y / 2}), ColliderKind::Solid);
    head.AddComponent<ActionAnim>(picture.animator);
    AddHearing(root, EnemysNames::MummyAction, MummyHeadHeight);
    return nullptr;
}

}  // namespace

void RegisterDesertTemplates() {
    const Template sand = RegisterHitEffect("HitEffectSand", "Sand");
    RegisterEnemy({EnemysNames::Obelisk, "obelisk", {0.55f, 1.05f}}, sand);
    RegisterEnemy({EnemysNames::Tumbleweed, "tumbleweed", {0.9f, 0.9f}}, sand);
    RegisterEnemy({EnemysNames::AngryCactus, "angry_cactus", {0.65f, 1.0f}}, sand);
    RegisterEnemy({EnemysNames::Mummy, "mummy", {0.5f, 0.55f}, true, AddMummyHead}, sand);
    RegisterEnemy({EnemysNames::Skorpion, "skorpion", {0.75f, 0.6f}}, sand);
    for (const PropLook& look : {
             PropLook{EnemysNames::Cactus, "cactus", {0.75f, 0.75f}},
             PropLook{EnemysNames::Spiderweb, "spiderweb", {1.0f, 0.95f}},
             PropLook{EnemysNames::Vase, "vase", {0.75f, 0.8f}},
         }) {
        RegisterProp(look);
    }
    RegisterSingleFish(EnemysNames::EgyptFish, "EgyptFish", FishLowHeight);
    RegisterSingleFish(EnemysNames::EgyptFishUp, "EgyptFish", FishHighHeight);
}

}  // namespace Purrbit
