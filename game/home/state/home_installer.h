// Fills the home scene's container, and puts the room to sleep until the home state is entered. The views that its
// mediators drive are bound by the core scene, whose container this one sees.
#pragma once

#include <vector>

#include "framework/client/startup/base_installer.h"
#include "game/shell/purrbit.h"

namespace Platform {
class Camera;
}

namespace Purrbit {

class ItemObject;
class SceneRootObject;

class HomeInstaller final : public BaseInstaller<HomeInstaller> {
public:
    struct References {
        Camera& mainCamera;
        SceneRootObject& sceneRootObject;
        /// One for each room item that the room can show.
        std::vector<ItemObject*> upgradableTemplates;
    };

    explicit HomeInstaller(References references) : _scene(std::move(references)) {}

private:
    void OnInstallBindings() override;
    void OnInitialize() override;
    /// Disposing the container saves the profile, through the items controller.
    void OnDispose() override {}

    References _scene;
};

}  // namespace Purrbit
