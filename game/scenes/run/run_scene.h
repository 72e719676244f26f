// The scene of the run: the camera, the planet with its scenery, the cat, and the controllers that play on them.
//
//     Run                 the scene's root, at the planet's centre
//       Planet            slides between planets
//         Turning         `_enemyParent`: the planet's picture and the level's objects, and nothing else
//         Flag            the checkpoint's, turned about the centre
//       Enemy system      mirrored on a backward level: the scoring line and the removal zone
//       Ground            what the cat stands on
//       Head / Cat        the cat
#pragma once

#include "game/scenes/run/cat.h"
#include "game/scenes/run/run_audio.h"
#include "game/scenes/run/scenery.h"
#include "platform/scene/scene.h"

namespace Purrbit {

class CheckPointController;
class FlyRewardsController;
class GameControl;
class SceneRootObject;

/// Half the height of the run's view, in world units.
inline constexpr float RunViewSize = 9;

/// Where the two fixed zones stand, in degrees from the cat the way that the planet carries a forward level's objects.
/// The removal zone is well clear of the spot at the bottom where objects appear.
inline constexpr float ScoringLineDegrees = 12;
inline constexpr float RemovalZoneDegrees = 120;

/// What a backward level mirrors: the scoring line and the removal zone.
struct EnemySystem {
    SceneObject& object;
    SceneObject& scoringLine;
    SceneObject& removalZone;
};

/// On a new child of `parent`, which stands at the planet's centre.
EnemySystem AddEnemySystem(SceneObject& parent);

struct RunWorld {
    Camera& camera;
    SceneRootObject& root;
    Scenery scenery;
    SceneObject& ground;
    EnemySystem enemySystem;
    CatParts cat;
    RunAudioParts audio;
    FlyRewardsController& flyRewards;
    SpriteRenderer& checkPointFlag;
    CheckPointController& checkPoint;
    GameControl& gameControl;
};

/// The run's world in a scene that is being built, without the scope that injects it.
RunWorld BuildRunWorld(Scene& scene);

/// `coreScene` names the loaded scene whose container holds the views and the models.
void BuildRunScene(Scene& scene, const std::string& coreScene);

}  // namespace Purrbit
