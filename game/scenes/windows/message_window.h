// The view of the message window, on a canvas of its own.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {

class CommonWindowView;

CommonWindowView& BuildMessageWindow(SceneObject& parent);

}  // namespace Purrbit
