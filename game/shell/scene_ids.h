// The ids under which installers bind the cameras and the scenes' roots: `Keyed<Camera, GameCameraType::UI>`.
#pragma once

namespace Purrbit {

enum class GameCameraType { Home, RunGame, UI };

enum class SceneType { Home, RunGame };

}  // namespace Purrbit
