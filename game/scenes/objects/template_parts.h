// The pieces of which the level templates are made, shared by the files that register each planet's.
//
// Everything here stands under a template's root, which is the planet's centre; `GroundRadius` above it is the cat's
// ground. Things face left, toward the cat.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/play/definitions/enemys_names.h"
#include "platform/scene/template.h"

namespace Platform {
class Animator;
class SkeletonRenderer;
}  // namespace Platform

namespace Purrbit::TemplateParts {

/// Sorting orders: all in front of the planet, and behind the cat.
namespace ObjectOrder {
enum : int { Enemy = 3, Pickup = 5, Effect = 10 };
}

/// The height of a fish's middle above the ground, where a walking cat takes it.
inline constexpr float FishLowHeight = 0.45f;
/// Where a jump from the ground takes the cat's feet at its highest, so that a fish there is met on the way.
inline constexpr float FishHighHeight = 2.1f;

/// Puts an object at that many degrees along the planet, the positive way being where the planet brings things from,
/// and at that height above the ground.
SceneObject& Place(SceneObject& root, std::string name, float degrees, float height = 0);

/// The thing itself, on the ground above the root, with the tag by which the cat knows it.
SceneObject& AddBody(SceneObject& root, const char* tag);

/// Lets the removal zone take away a thing that scores nothing.
void AddRemoval(SceneObject& where, SceneObject& root);

/// A ground spot under the root that carries only the removal, for things whose body may leave or vanish.
void AddBaseRemoval(SceneObject& root);

/// Tells the run's audio that the cat is near a thing of that kind. Only for kinds that have a sound of their own.
void AddHearing(SceneObject& root, EnemysNames kind, float height = 0);

struct Picture {
    SceneObject& object;
    SkeletonRenderer& skeleton;
    Animator& animator;
};

Picture AddPicture(SceneObject& parent, std::string_view rig, int order, std::string skin = {});

/// The effect of a hit in one of the looks of its rig. It plays on while time stands still.
Template RegisterHitEffect(std::string name, std::string skin);

/// A scoring enemy: what it kills with is a little smaller than its picture.
struct EnemyLook {
    EnemysNames kind;
    std::string_view rig;
    /// In world units, standing on the ground.
    Vector2 killer;
    /// Whether the run's audio has a sound for it near the cat.
    bool heard = true;
    /// Anything more that the enemy holds, given its root, its body and its picture. It gives back the hand that holds
    /// the dying cat, if the enemy has one.
    std::function<SceneObject*(SceneObject&, SceneObject&, const Picture&)> more;
};

void RegisterEnemy(EnemyLook look, const Template& hitEffect);

/// Something that harms nobody and plays its "Action" once, as the cat passes through it.
struct PropLook {
    EnemysNames kind;
    std::string_view rig;
    /// In world units, standing on the ground.
    Vector2 size;
};

void RegisterProp(const PropLook& look);

/// A level fish with that look. It is its own root, for it leaves the arc when it is taken.
SceneObject& AddFish(SceneObject& root, std::string name, float degrees, float height, std::string skin = "Fish");

/// One fish of a planet's look, on the ground or at the height of a jump, as a template of its own.
void RegisterSingleFish(EnemysNames kind, std::string skin, float height, bool heard = false);

}  // namespace Purrbit::TemplateParts

namespace Purrbit {

// The templates of each planet's own things, and of the pick-ups that any level may hold.
void RegisterDarkTemplates();
void RegisterWinterTemplates();
void RegisterDesertTemplates();
void RegisterPickupTemplates();

}  // namespace Purrbit
