// Fills the run scene's container, and puts the scene to sleep until the run state is entered.
#pragma once

#include "framework/client/startup/base_installer.h"
#include "game/play/revival/list_definition.h"

namespace Platform {
class Camera;
}

namespace Purrbit {

class SceneRootObject;

class RunGameInstaller final : public BaseInstaller<RunGameInstaller> {
public:
    struct References {
        Camera& mainCamera;
        SceneRootObject& sceneRootObject;
        /// Fish, one entry for each planet: what a revival costs, and what one by advertisement pays.
        ListDefinition respawnCost{};
        ListDefinition bonusValues{};
    };

    explicit RunGameInstaller(References references) : _scene(std::move(references)) {}

private:
    void OnInstallBindings() override;
    void OnInitialize() override;
    void OnDispose() override {}

    References _scene;
};

}  // namespace Purrbit
