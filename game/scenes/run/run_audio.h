// Builds the run's two sound behaviours, with their sources and clips.
#pragma once

#include "game/shell/purrbit.h"

namespace Platform {
class SceneObject;
}

namespace Purrbit {

class AudioManager;
class EnemyAudioManager;

struct RunAudioParts {
    AudioManager& audioManager;
    EnemyAudioManager& enemyAudioManager;
};

RunAudioParts AddRunAudio(SceneObject& parent);

}  // namespace Purrbit
