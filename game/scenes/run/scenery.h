// The world of the run without what lives on it: the sky, all that floats in it, the planet and its duplicate. The
// pictures come from the planet table, when `PlanetChangeControl` dresses the scene.
#pragma once

// The planet changer's header uses events without including them.
#include "platform/runtime/event.h"
// clang-format off
#include "game/play/planets/planet_change_control.h"
// clang-format on

namespace Platform {
class Camera;
}

namespace Purrbit {

struct CatParts;

/// Sorting orders, from the back. All are negative: whatever has an order of 0 or more is in front of the planet.
namespace SceneryOrder {

enum : int {
    Sky = -30,
    Moon,
    Aurora,
    FarLayer,
    MiddleLayer,
    NearLayer,
    Horizon,
    Halo,
    Ground,
    Snow,
    Clouds,
    Flag,
    Planet
};

}  // namespace SceneryOrder

/// The art is drawn for a camera that looks there. The planet's centre is the origin.
inline constexpr Vector3 RunCameraPosition{0, 2.25f, -10};

struct Scenery {
    /// Its sprite is on a child of its transform. That child is the one to turn and to carry the level's objects, and
    /// starts without children. The planet has no collider.
    PlanetChangeControl::Planet planet;
    PlanetChangeControl::Planet duplicate;
    ParallaxController& parallax;
    BlackWhiteEffect& blackWhiteEffect;
    SetBackGroundComponents& sky;
    CloudController& clouds;
    PlanetChangeControl::Moon moon;
    SceneObject& winterPart;
};

/// Builds it below `parent`, which is at the origin and on the world's layer, and gives the camera its gray effect.
Scenery BuildScenery(SceneObject& parent, Camera& camera);

/// The behaviour that changes planets, on a new child of `parent`. `gift` is the skeleton in the reward window.
PlanetChangeControl& BuildPlanetChangeControl(SceneObject& parent, const Scenery& scenery, const CatParts& cat,
                                              SpriteRenderer& checkPointFlag, Skeleton& gift);

}  // namespace Purrbit
