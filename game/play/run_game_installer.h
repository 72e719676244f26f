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
    };

    explicit RunGameInstaller(References references) : _scene(std::move(references)) {}

private:
    void OnInstallBindings() override;
    void OnInitialize() override;
    void OnDispose() override {}

    References _scene;
};

}  // namespace Purrbit
