// Makes its object survive scene loads.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/scene/scene_object.h"

namespace Quorvel {

class DontDestroyObject final : public Component {
private:
    void Awake() override { Object().KeepAcrossScenes(); }
};

}  // namespace Quorvel
