// What playtest reads of the run: the game control and the cat.
#include "tools/playtest/game_lookup.h"

#include <array>

#include "game/play/cat/character.h"
#include "game/play/control/game_control.h"
#include "game/play/definitions/planet_definitions.h"
#include "game/play/objects/enemy_classic.h"
#include "game/play/objects/tags.h"
#include "game/play/state/run_state_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/runtime/type_name.h"

namespace Purrbit {
namespace {

/// A plain bush only opens its mouth, and the cat walks through it.
constexpr std::array ThreatTags{Tags::Enemy, Tags::Hazard, Tags::ThinIce, Tags::Pumpkin};
/// Farther from the planet's centre is the spare planet, or a level object still sliding in.
constexpr float PlanetReach = 6;
/// Nearer to it, an object stands for the whole level object, whose rotation tells where it is.
constexpr float RootReach = 0.5f;

const GameControl* FindGameControl() {
    return FindComponent<GameControl>();
}

std::string_view UIStateName(GameControl::GameUIState state) {
    switch (state) {
        case GameControl::GameUIState::WaitToPlay: return "WaitToPlay";
        case GameControl::GameUIState::RunGame: return "RunGame";
        case GameControl::GameUIState::NeedReplay: return "NeedReplay";
    }
    return "?";
}

bool IsAirborne(const GameControl& control) {
    if (control.IsFly()) return true;
    // A body that rests has exactly 0.
    const Character* cat = FindComponent<Character>();
    const RigidBody* body = cat ? cat->Object().GetComponent<RigidBody>() : nullptr;
    return body && body->VerticalVelocity() != 0;
}

float Wrapped(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180) return degrees - 360;
    if (degrees <= -180) return degrees + 360;
    return degrees;
}

std::vector<float> ThreatAngles(const GameControl& control) {
    std::vector<float> angles;
    for (const Collider* collider : FindComponents<Collider>()) {
        const SceneObject& object = collider->Object();
        if (std::ranges::find(ThreatTags, object.Tag()) == ThreatTags.end()) continue;
        const Vector2 position(object.Position());
        const float distance = glm::length(position);
        if (distance > PlanetReach) continue;
        // The cat stands at the top, and a turn is counter-clockwise.
        const float around =
            distance > RootReach ? glm::degrees(std::atan2(-position.x, position.y)) : object.Rotation();
        angles.push_back(Wrapped(-around * control.Direction()));
    }
    return angles;
}

}  // namespace

std::optional<RunView> ReadRun(bool withThreats) {
    const GameControl* control = FindGameControl();
    if (!control) return std::nullopt;
    const RunStateController* run = FindService<RunStateController>();
    return RunView{
        .uiState = UIStateName(control->UIState()),
        .angle = control->PlanetAngle(),
        .speed = control->PlanetSpeed(),
        .isBoost = control->IsBoost(),
        .isFly = control->IsFly(),
        .airborne = IsAirborne(*control),
        .levelRunning =
            control->UIState() == GameControl::GameUIState::RunGame && run && run->CurrentState() == RunStateType::Play,
        .threats = withThreats ? ThreatAngles(*control) : std::vector<float>(),
    };
}

bool IsLevelPlayable(const PlanetDefinition& planet, int level) {
    const std::vector<LevelDefinition>& levels = planet.planetLevelsDefinition.levels;
    if (level < 1 || level > static_cast<int>(levels.size())) return false;
    return std::ranges::any_of(levels[level - 1].enemys, [](const EnemyDefinition& placed) {
        return placed.enemy && placed.enemy.Holds<EnemyClassic>();
    });
}

}  // namespace Purrbit
