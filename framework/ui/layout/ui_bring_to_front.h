// Puts its object over its siblings whenever it is enabled.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/scene/scene_object.h"

namespace Quorvel {

class UIBringToFront final : public Component {
private:
    void OnEnable() override { Object().SetAsLastSibling(); }
};

}  // namespace Quorvel
