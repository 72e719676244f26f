// The cat store's view: a shop under an awning, with the cats on their cushions and the panel that tells of the cat in
// the middle.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {

class CatStoreView;

/// On a canvas of its own, a new child of `parent`. It starts hidden.
CatStoreView& BuildCatStoreView(SceneObject& parent);

}  // namespace Purrbit
