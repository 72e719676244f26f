/*
 * Puts level objects together from shared parts and registers them as templates. Each Register
 * function stores a callback that builds the object tree under the root it is given, so the
 * callback keeps its own copies of the settings and must leave them intact for the next use.
 * Heights are counted from the ground, GroundRadius above the root, and the colliders made here
 * are triggers. A hit effect has to be registered before the enemies that take it.
 */
#include "game/scenes/objects/template_parts.h"

#include "framework/core/enums/enums.h"
#include "game/play/objects/action_anim.h"
#include "game/play/objects/death_animation_component.h"
#include "game/play/objects/death_component.h"
#include "game/play/objects/enemy_classic.h"
#include "game/play/objects/enemy_sound_component.h"
#include "game/play/objects/tags.h"
#include "game/play/pickups/fish_mover_component.h"
#include "game/scenes/objects/geometry.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton_renderer.h"
#include "platform/physics/collider.h"

namespace Purrbit::TemplateParts {
namespace {

using RunGeometry::GroundRadius;

/// The box through which a thing is removed: it spans the heights that the removal zone spans.
constexpr Vector2 RemovalSize{0.2f, 3.3f};
/// How far around a thing the cat hears it.
constexpr float HearingRadius = 1.6f;
constexpr float FishRadius = 0.3f;

}  // namespace

SceneObject& Place(SceneObject& root, std::string name, float degrees, float height) {
    SceneObject& pivot = root.CreateChild(name + " pivot");
    pivot.SetLocalRotation(-degrees);
    SceneObject& object = pivot.CreateChild(std::move(name));
    object.SetLocalPosition(0, GroundRadius + height);
    return object;
}

SceneObject& AddBody(SceneObject& root, const char* tag) {
    SceneObject& body = root.CreateChild("Body");
    body.SetLocalPosition(0, GroundRadius);
    body.SetTag(tag);
    return body;
}

// The box rises from the origin of `where`, which must therefore stand on the ground for it to
// span 3.7 to 3.7 + 3.3 = 7 from the centre. The component is given the root, not `where`, as what
// is removed is the whole thing.
void AddRemoval(SceneObject& where, SceneObject& root) {
    SceneObject& removal = where.CreateChild("Removal");
    removal.AddComponent<Collider>(ColliderShape::Box(RemovalSize, {0, RemovalSize.y / 2}), ColliderKind::Trigger);
    removal.AddComponent<DeathComponent>(root);
}

// For things whose body floats or may fly off: the box hangs on a child of its own, so it stays on
// the ground whatever the body does.
void AddBaseRemoval(SceneObject& root) {
    SceneObject& stay = root.CreateChild("Base");
    stay.SetLocalPosition(0, GroundRadius);
    AddRemoval(stay, root);
}

void AddHearing(SceneObject& root, EnemysNames kind, float height) {
    SceneObject& hearing = root.CreateChild("Hearing");
    hearing.SetLocalPosition(0, GroundRadius + height);
    // The circle's middle is raised by half its radius, so it reaches 0.8 below the given height
    // and 2.4 above it.
    hearing.AddComponent<Collider>(ColliderShape::Circle(HearingRadius, {0, HearingRadius / 2}), ColliderKind::Trigger);
    hearing.AddComponent<EnemySoundComponent>(kind);
}

// Renderer and animator take their data from the same rig, and the skin only picks its look. The
// result lets the caller hand the animator or the skeleton to the components that drive them.
Picture AddPicture(SceneObject& parent, std::string_view rig, int order, std::string skin) {
    SceneObject& object = parent.CreateChild("Skin");
    const SkeletonData data = SkeletonData::Get(rig, std::move(skin));
    auto& skeleton = object.AddComponent<SkeletonRenderer>(data, order);
    auto& animator = object.AddComponent<Animator>(data.rig->GetController());
    return {object, skeleton, animator};
}

Template RegisterHitEffect(std::string name, std::string skin) {
    return Templates::Register(std::move(name), [skin = std::move(skin)](SceneObject& root) {
        const Picture picture = AddPicture(root, "hit_effect", ObjectOrder::Effect, skin);
        // Keeps the effect playing while the game's time is slowed or stopped.
        picture.animator.SetUnscaled(true);
        root.AddComponent<DeathAnimationComponent>(picture.animator);
    });
}

void RegisterEnemy(EnemyLook look, const Template& hitEffect) {
    const std::string name = Enums::ToString(look.kind);
    Templates::Register(name, [look = std::move(look), hitEffect](SceneObject& root) {
        SceneObject& body = AddBody(root, Tags::Enemy);
        // Raised by half its height so that the box stands on the ground: a killer 0.9 high covers
        // 0 to 0.9 above it.
        body.AddComponent<Collider>(ColliderShape::Box(look.killer, {0, look.killer.y / 2}), ColliderKind::Trigger);
        const Picture picture = AddPicture(body, look.rig, ObjectOrder::Enemy);
        // Runs after the picture, whose animator the extra part may need, and before EnemyClassic,
        // which takes the hand. It is null for an enemy without extras, and for extras that are no
        // hand, such as the pumpkin's scanner.
        SceneObject* hand = look.more ? look.more(root, body, picture) : nullptr;
        body.AddComponent<EnemyClassic>({
            .enemyName = look.kind,
            .parentTransform = root,
            .skin = picture.object,
            .skeletonAnimator = picture.skeleton,
            .catDeathAnimation = picture.animator,
            .deathAnimation = hitEffect,
            .handTransform = hand,
        });
        if (look.heard) AddHearing(root, look.kind);
    });
}

void RegisterProp(const PropLook& look) {
    Templates::Register(Enums::ToString(look.kind), [look](SceneObject& root) {
        // Built without AddBody, which would tag it. The body stands on the ground, so the removal
        // box can hang on it directly.
        SceneObject& body = root.CreateChild("Body");
        body.SetLocalPosition(0, GroundRadius);
        body.AddComponent<Collider>(ColliderShape::Box(look.size, {0, look.size.y / 2}), ColliderKind::Trigger);
        const Picture picture = AddPicture(body, look.rig, ObjectOrder::Enemy);
        body.AddComponent<ActionAnim>(picture.animator);
        AddRemoval(body, root);
        AddHearing(root, look.kind);
    });
}

SceneObject& AddFish(SceneObject& root, std::string name, float degrees, float height, std::string skin) {
    SceneObject& fish = Place(root, std::move(name), degrees, height);
    fish.SetTag(Tags::Fish);
    fish.AddComponent<Collider>(ColliderShape::Circle(FishRadius), ColliderKind::Trigger);
    // The mover gets this fish and not the root, so that each fish of an arc or a row moves by
    // itself.
    fish.AddComponent<FishMoverComponent>(fish);
    AddPicture(fish, "fish", ObjectOrder::Pickup, std::move(skin));
    return fish;
}

// Two kinds may share a skin and differ in height, as BonesFish and BonesFishUp do. The hearing
// circle is raised along with the fish.
void RegisterSingleFish(EnemysNames kind, std::string skin, float height, bool heard) {
    Templates::Register(Enums::ToString(kind), [kind, skin = std::move(skin), height, heard](SceneObject& root) {
        AddFish(root, "Fish", 0, height, skin);
        AddBaseRemoval(root);
        if (heard) AddHearing(root, kind, height);
    });
}

}  // namespace Purrbit::TemplateParts
