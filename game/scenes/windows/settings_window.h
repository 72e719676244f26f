// The view of the settings window, on a canvas of its own.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {

class SettingsView;

SettingsView& BuildSettingsWindow(SceneObject& parent);

}  // namespace Purrbit
