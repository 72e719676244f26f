#include "game/play/objects/tags.h"
#include "game/scenes/objects/geometry.h"
#include "game/scenes/run/run_scene.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {
namespace {

/// The zones reach from the ground to as high as a level object reaches.
constexpr Vector2 ZoneSize{0.05f, 3.3f};

SceneObject& AddZone(SceneObject& parent, const char* tag, float degrees) {
    SceneObject& zone = parent.CreateChild(tag);
    zone.SetTag(tag);
    zone.SetLocalRotation(degrees);
    zone.AddComponent<Collider>(ColliderShape::Box(ZoneSize, {0, RunGeometry::GroundRadius + ZoneSize.y / 2}),
                                ColliderKind::Zone);
    return zone;
}

}  // namespace

EnemySystem AddEnemySystem(SceneObject& parent) {
    // Not under the planet, whose picture turns: the zones stand still, and only their side changes with a level's way.
    SceneObject& system = parent.CreateChild("Enemy system");
    return {
        .object = system,
        .scoringLine = AddZone(system, Tags::ScoringLine, ScoringLineDegrees),
        .removalZone = AddZone(system, Tags::RemovalZone, RemovalZoneDegrees),
    };
}

}  // namespace Purrbit
