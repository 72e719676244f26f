#include "game/scenes/objects/level_templates.h"

#include <fmt/format.h>

#include "framework/core/enums/enums.h"
#include "game/play/definitions/enemys_names.h"
#include "game/play/menu/icon_names.h"
#include "game/play/objects/death_animation_component.h"
#include "game/play/objects/death_component.h"
#include "game/play/objects/enemy_classic.h"
#include "game/play/objects/enemy_sound_component.h"
#include "game/play/objects/kust_component.h"
#include "game/play/objects/open_icon_component.h"
#include "game/play/objects/tags.h"
#include "game/play/objects/tutorial_part_component.h"
#include "game/play/pickups/fish_mover_component.h"
#include "game/play/tutorial/tutorial_part_types.h"
#include "game/scenes/objects/geometry.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton_renderer.h"
#include "platform/physics/collider.h"
#include "platform/scene/template.h"

namespace Purrbit {
namespace {

using RunGeometry::GroundRadius;

/// Sorting orders: all in front of the planet, and behind the cat.
namespace ObjectOrder {
enum : int { Enemy = 3, Pickup = 5, Effect = 10 };
}

/// The box through which a thing is removed: it spans the heights that the removal zone spans.
constexpr Vector2 RemovalSize{0.2f, 3.3f};
/// Taller than any jump or boost takes the cat, so that no tutorial step can be jumped over.
constexpr float TutorialHeight = 8;
/// How far around a thing the cat hears it.
constexpr float HearingRadius = 1.6f;

constexpr float FishRadius = 0.3f;
/// The height of a fish's middle above the ground, where a walking cat takes it.
constexpr float FishLowHeight = 0.45f;
/// Seconds in the air of a jump from the ground and of a boosted one, and the speed at which they leave it.
constexpr float JumpSpeed = 13;
constexpr float JumpSeconds = 2 * JumpSpeed / RunGeometry::Gravity;
/// Degrees a second of a level at its usual speed.
constexpr float LevelSpeed = 60;

/// Puts an object at that many degrees along the planet, the positive way being where the planet brings things from,
/// and at that height above the ground.
SceneObject& Place(SceneObject& root, std::string name, float degrees, float height = 0) {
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

/// Lets the removal zone take away a thing that scores nothing.
void AddRemoval(SceneObject& where, SceneObject& root) {
    SceneObject& removal = where.CreateChild("Removal");
    removal.AddComponent<Collider>(ColliderShape::Box(RemovalSize, {0, RemovalSize.y / 2}), ColliderKind::Trigger);
    removal.AddComponent<DeathComponent>(root);
}

void AddHearing(SceneObject& root, EnemysNames kind) {
    SceneObject& hearing = root.CreateChild("Hearing");
    hearing.SetLocalPosition(0, GroundRadius);
    hearing.AddComponent<Collider>(ColliderShape::Circle(HearingRadius, {0, HearingRadius / 2}), ColliderKind::Trigger);
    hearing.AddComponent<EnemySoundComponent>(kind);
}

struct Picture {
    SceneObject& object;
    SkeletonRenderer& skeleton;
    Animator& animator;
};

Picture AddPicture(SceneObject& parent, std::string_view rig, int order, std::string skin = {}) {
    SceneObject& object = parent.CreateChild("Skin");
    const SkeletonData data = SkeletonData::Get(rig, std::move(skin));
    auto& skeleton = object.AddComponent<SkeletonRenderer>(data, order);
    auto& animator = object.AddComponent<Animator>(data.rig->GetController());
    return {object, skeleton, animator};
}

/// The effect of a hit. It plays on while time stands still.
Template RegisterHitEffect() {
    return Templates::Register("HitEffect", [](SceneObject& root) {
        const Picture picture = AddPicture(root, "hit_effect", ObjectOrder::Effect, "Stars");
        picture.animator.SetUnscaled(true);
        root.AddComponent<DeathAnimationComponent>(picture.animator);
    });
}

/// A scoring enemy: what it kills with is a little smaller than its picture.
struct EnemyLook {
    EnemysNames kind;
    std::string_view rig;
    /// In world units, standing on the ground.
    Vector2 killer;
    bool useDeath = true;
};

void RegisterEnemy(const EnemyLook& look, const Template& hitEffect) {
    Templates::Register(Enums::ToString(look.kind), [look, hitEffect](SceneObject& root) {
        SceneObject& body = AddBody(root, Tags::Enemy);
        body.AddComponent<Collider>(ColliderShape::Box(look.killer, {0, look.killer.y / 2}), ColliderKind::Trigger);
        const Picture picture = AddPicture(body, look.rig, ObjectOrder::Enemy);
        body.AddComponent<EnemyClassic>({
            .enemyName = look.kind,
            .parentTransform = root,
            .skin = picture.object,
            .skeletonAnimator = picture.skeleton,
            .catDeathAnimation = picture.animator,
            .deathAnimation = look.useDeath ? hitEffect : Template{},
        });
        AddHearing(root, look.kind);
    });
}

/// A bush that only opens its mouth: it harms nobody.
void RegisterBush() {
    Templates::Register("Bush", [](SceneObject& root) {
        SceneObject& body = AddBody(root, Tags::Bush);
        body.AddComponent<Collider>(ColliderShape::Box({1.1f, 0.8f}, {0, 0.4f}), ColliderKind::Trigger);
        const Picture picture = AddPicture(body, "bush", ObjectOrder::Enemy);
        SceneObject& mouth = body.CreateChild("Mouth");
        mouth.SetLocalPosition(0, 0.35f);
        body.AddComponent<KustComponent>({.parent = root, .mouthPosition = mouth, .animator = picture.animator});
        AddRemoval(body, root);
        AddHearing(root, EnemysNames::Bush);
    });
}

/// An invisible wall at the cat that sets off a step of the tutorial, and vanishes when touched.
void RegisterTutorialPart(TutorialPartTypes type) {
    Templates::Register(Enums::ToString(type), [type](SceneObject& root) {
        SceneObject& body = AddBody(root, Tags::TutorialPart);
        body.AddComponent<Collider>(ColliderShape::Box({0.2f, TutorialHeight}, {0, TutorialHeight / 2}),
                                    ColliderKind::Trigger);
        body.AddComponent<TutorialPartComponent>(type);
        SceneObject& stay = root.CreateChild("Base");
        stay.SetLocalPosition(0, GroundRadius);
        AddRemoval(stay, root);
    });
}

/// A pick-up that unlocks a button of the main screen.
void RegisterIcon(IconNames icon, std::string_view skin) {
    Templates::Register(fmt::format("Icon{}", skin), [icon, skin](SceneObject& root) {
        SceneObject& body = AddBody(root, Tags::Icon);
        body.SetLocalPosition(0, GroundRadius + 0.6f);
        body.AddComponent<Collider>(ColliderShape::Circle(0.45f), ColliderKind::Trigger);
        body.AddComponent<OpenIconComponent>(icon);
        AddPicture(body, "unlock_icon", ObjectOrder::Pickup, std::string(skin));
        SceneObject& stay = root.CreateChild("Base");
        stay.SetLocalPosition(0, GroundRadius);
        AddRemoval(stay, root);
    });
}

/// A fish at that place. It is its own root, for it leaves the arc when it is taken.
void AddFish(SceneObject& root, int number, float degrees, float height) {
    SceneObject& fish = Place(root, fmt::format("Fish{}", number), degrees, height);
    fish.SetTag(Tags::Fish);
    fish.AddComponent<Collider>(ColliderShape::Circle(FishRadius), ColliderKind::Trigger);
    fish.AddComponent<FishMoverComponent>(fish);
    AddPicture(fish, "fish", ObjectOrder::Pickup, "Fish");
}

/// Fish along the way of a jump that leaves the ground at the arc's start, at a level's usual speed. `stretch` is how
/// much further a boost carries the cat.
void RegisterJumpArc(std::string name, int count, float stretch) {
    Templates::Register(std::move(name), [count, stretch](SceneObject& root) {
        const float flightDegrees = JumpSeconds * LevelSpeed * stretch;
        float last = 0;
        for (int i = 0; i < count; ++i) {
            const float share = (i + 1.0f) / (count + 1.0f);
            const float seconds = share * JumpSeconds;
            const float height = JumpSpeed * seconds - RunGeometry::Gravity * seconds * seconds / 2;
            last = share * flightDegrees;
            AddFish(root, i + 1, last, height + FishLowHeight);
        }
        AddRemoval(Place(root, "Tail", last), root);
    });
}

/// Fish in a row on the ground, where the cat walks into them.
void RegisterGroundRow(std::string name, int count, float gapDegrees) {
    Templates::Register(std::move(name), [count, gapDegrees](SceneObject& root) {
        for (int i = 0; i < count; ++i) AddFish(root, i + 1, static_cast<float>(i) * gapDegrees, FishLowHeight);
        AddRemoval(Place(root, "Tail", static_cast<float>(std::max(count - 1, 0)) * gapDegrees), root);
    });
}

}  // namespace

void RegisterLevelTemplates() {
    const Template hitEffect = RegisterHitEffect();
    for (const EnemyLook& look : {
             EnemyLook{EnemysNames::WoodStick, "wood_stick", {0.5f, 0.9f}},
             EnemyLook{EnemysNames::WoodenStake, "wooden_stake", {0.75f, 1.0f}},
             EnemyLook{EnemysNames::Saw, "saw", {0.8f, 1.3f}},
             EnemyLook{EnemysNames::AngryBush, "angry_bush", {1.1f, 0.9f}},
             EnemyLook{EnemysNames::Trap, "trap", {0.6f, 0.4f}},
         }) {
        RegisterEnemy(look, hitEffect);
    }
    RegisterBush();
    for (const TutorialPartTypes type :
         {TutorialPartTypes::OneTapSeq, TutorialPartTypes::TwoTapSeq, TutorialPartTypes::CloudOneTap,
          TutorialPartTypes::CloudTwoTap, TutorialPartTypes::Pause, TutorialPartTypes::OneTapSeqWithText,
          TutorialPartTypes::TwoTapSeqWithText, TutorialPartTypes::PalkaText}) {
        RegisterTutorialPart(type);
    }
    RegisterIcon(IconNames::Menu, "Menu");
    RegisterIcon(IconNames::Note, "Note");
    RegisterIcon(IconNames::Shop, "Shop");
    RegisterIcon(IconNames::Reward, "Reward");
    RegisterJumpArc("FishSmall", 4, 1);
    RegisterJumpArc("FishLong", 6, 89 / 40.0f);
    RegisterGroundRow("FishGround", 4, 9);
    // What a list of arcs that must start with none starts with.
    RegisterGroundRow("Empty", 0, 0);
}

}  // namespace Purrbit
