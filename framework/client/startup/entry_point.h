// Starts the game: placed in the first scene, it brings up the project's container, and with it the root installer.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/scene/component.h"

namespace Quorvel {

class EntryPoint final : public Component {
private:
    void Awake() override;
};

}  // namespace Quorvel
