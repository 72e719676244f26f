// The shop's popup that tells how a purchase went, on a canvas of its own.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/scene/scene_object.h"

namespace Quorvel {
class IAPPurchaseStatusView;
}

namespace Purrbit {

IAPPurchaseStatusView& BuildPurchaseResultWindow(SceneObject& parent);

}  // namespace Purrbit
