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
#include "game/scenes/objects/template_parts.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton_renderer.h"
#include "platform/physics/collider.h"
#include "platform/scene/template.h"

namespace Purrbit {
namespace {

using namespace TemplateParts;

/// Taller than any jump or boost takes the cat, so that no tutorial step can be jumped over.
constexpr float TutorialHeight = 8;
/// Seconds in the air of a jump from the ground and of a boosted one, and the speed at which they leave it.
constexpr float JumpSpeed = 13;
constexpr float JumpSeconds = 2 * JumpSpeed / RunGeometry::Gravity;
/// Degrees a second of a level at its usual speed.
constexpr float LevelSpeed = 60;
/// A thing appears half a turn ahead of the cat, and the removal zone lies a third of a turn behind it: a part more
/// than a sixth of a turn past the thing's start would cross the zone as it appears, and take the thing away at once.
constexpr float FurthestRemoval = 40;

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
        AddBaseRemoval(root);
    });
}

/// A pick-up that unlocks a button of the main screen.
void RegisterIcon(IconNames icon, std::string_view skin) {
    Templates::Register(fmt::format("Icon{}", skin), [icon, skin](SceneObject& root) {
        SceneObject& body = AddBody(root, Tags::Icon);
        body.SetLocalPosition(0, RunGeometry::GroundRadius + 0.6f);
        body.AddComponent<Collider>(ColliderShape::Circle(0.45f), ColliderKind::Trigger);
        body.AddComponent<OpenIconComponent>(icon);
        AddPicture(body, "unlock_icon", ObjectOrder::Pickup, std::string(skin));
        AddBaseRemoval(root);
    });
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
            AddFish(root, fmt::format("Fish{}", i + 1), last, height + FishLowHeight);
        }
        AddRemoval(Place(root, "Tail", std::min(last, FurthestRemoval)), root);
    });
}

/// Fish in a row on the ground, where the cat walks into them.
void RegisterGroundRow(std::string name, int count, float gapDegrees) {
    Templates::Register(std::move(name), [count, gapDegrees](SceneObject& root) {
        for (int i = 0; i < count; ++i)
            AddFish(root, fmt::format("Fish{}", i + 1), static_cast<float>(i) * gapDegrees, FishLowHeight);
        AddRemoval(Place(root, "Tail", static_cast<float>(std::max(count - 1, 0)) * gapDegrees), root);
    });
}

}  // namespace

void RegisterLevelTemplates() {
    const Template hitEffect = RegisterHitEffect("HitEffect", "Stars");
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
    RegisterDarkTemplates();
    RegisterWinterTemplates();
    RegisterDesertTemplates();
    RegisterPickupTemplates();
}

}  // namespace Purrbit
