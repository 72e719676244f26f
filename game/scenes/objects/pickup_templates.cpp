// The pick-ups that any planet's levels may hold, and the invisible triggers that show an enemy's card.
#include <array>

#include <fmt/format.h>

#include "framework/core/enums/enums.h"
#include "game/play/objects/death_component.h"
#include "game/play/objects/enemy_info_helper.h"
#include "game/play/objects/tags.h"
#include "game/play/pickups/history_part_moving.h"
#include "game/play/pickups/openable_pickup.h"
#include "game/scenes/objects/geometry.h"
#include "game/scenes/objects/template_parts.h"
#include "platform/animation/skeleton_renderer.h"
#include "platform/assets/sprites.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"

namespace Purrbit {
namespace {

using namespace TemplateParts;

/// Flight progress a second of a pick-up that flies to the counter.
constexpr float PickupSpeed = 2;
constexpr float PickupRadius = 0.35f;
/// A story note floats where a walking cat takes it.
constexpr float NoteHeight = 0.6f;
/// As tall as a tutorial step: no jump passes over the card's trigger.
constexpr float InfoHeight = 8;

/// The kinds that have no card: the Up fish are their fish at a jump's height, the others are parts or states.
constexpr std::array WithoutCard{EnemysNames::BonesFishUp, EnemysNames::ColdFishUp,      EnemysNames::EgyptFishUp,
                                 EnemysNames::TakeGiftBag, EnemysNames::MummyAction,     EnemysNames::InfoObj,
                                 EnemysNames::OpenObj,     EnemysNames::TutorialNewFish, EnemysNames::None};

SceneObject& AddFloating(SceneObject& root, float height) {
    SceneObject& body = root.CreateChild("Body");
    body.SetLocalPosition(0, RunGeometry::GroundRadius + height);
    return body;
}

/// A piece of the story. The run hides one that the player has already found.
void RegisterHistoryPart() {
    Templates::Register("HistoryPart", [](SceneObject& root) {
        SceneObject& body = AddFloating(root, NoteHeight);
        auto& collider = body.AddComponent<Collider>(ColliderShape::Circle(PickupRadius), ColliderKind::Trigger);
        const Picture picture = AddPicture(body, "story_note", ObjectOrder::Pickup);
        body.AddComponent<HistoryPartMoving>({.parent = body, .collider = collider, .sprite = picture.skeleton});
        AddBaseRemoval(root);
    });
}

/// A candy in its closed look, one of three; opened, it takes one of its three open looks.
void RegisterCandy() {
    Templates::Register("Candy", [](SceneObject& root) {
        SceneObject& body = AddFloating(root, FishLowHeight);
        body.AddComponent<Collider>(ColliderShape::Circle(PickupRadius), ColliderKind::Trigger);
        auto& renderer = body.CreateChild("Skin").AddComponent<SpriteRenderer>(Sprite{}, ObjectOrder::Pickup);
        const auto looks = [](std::string_view prefix) {
            std::vector<Sprite> sprites;
            for (int i = 1; i <= 3; ++i) sprites.push_back(Sprites::Get(fmt::format("{}{}", prefix, i)));
            return sprites;
        };
        auto& skin = body.AddComponent<CandySkinChange>(
            {.spriteRenderer = renderer, .sprites = looks("pickup_candy_"), .dark = looks("pickup_candy_closed_")});
        body.AddComponent<CandyMove>(OpenablePickup::Route{.parent = body, .point = {}, .speed = PickupSpeed}, skin)
            .SetCloseState();
        AddBaseRemoval(root);
    });
}

/// The tutorial's fish that waits to be opened, shown closed until then.
void RegisterTutorialNewFish() {
    Templates::Register("TutorialNewFish", [](SceneObject& root) {
        SceneObject& body = AddFloating(root, FishLowHeight);
        body.AddComponent<Collider>(ColliderShape::Circle(PickupRadius), ColliderKind::Trigger);
        auto& renderer = body.CreateChild("Skin").AddComponent<SpriteRenderer>(Sprites::Get("pickup_fish_tutorial"),
                                                                               ObjectOrder::Pickup);
        body.AddComponent<FishMoving>(OpenablePickup::Route{.parent = body, .point = {}, .speed = PickupSpeed},
                                      renderer, Sprites::Get("pickup_fish_closed"))
            .SetCloseState();
        AddBaseRemoval(root);
    });
}

/// An invisible wall at the cat that shows the card of a kind the first time it is touched.
void RegisterInfoTrigger(EnemysNames kind) {
    Templates::Register(fmt::format("Info{}", Enums::ToString(kind)), [kind](SceneObject& root) {
        SceneObject& body = AddBody(root, Tags::EnemyInfo);
        body.AddComponent<Collider>(ColliderShape::Box({0.2f, InfoHeight}, {0, InfoHeight / 2}), ColliderKind::Trigger);
        body.AddComponent<EnemyInfoHelper>(kind);
        AddBaseRemoval(root);
    });
}

}  // namespace

void RegisterPickupTemplates() {
    RegisterSingleFish(EnemysNames::Fish, "Fish", FishLowHeight);
    RegisterSingleFish(EnemysNames::TutorialFish, "TutorialFish", FishLowHeight);
    RegisterTutorialNewFish();
    RegisterHistoryPart();
    RegisterCandy();
    for (const auto& member : Enums::TypeOf<EnemysNames>().Members()) {
        const auto kind = static_cast<EnemysNames>(member.value);
        if (std::ranges::find(WithoutCard, kind) == WithoutCard.end()) RegisterInfoTrigger(kind);
    }
}

}  // namespace Purrbit
