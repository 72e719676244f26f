// Fills the core scene's container, which the run's and the home room's containers see: the views, the windows, the
// tables and the profile's models. It also tells the pause handlers of a pause.
#pragma once

#include "framework/client/startup/base_installer.h"
#include "game/shell/purrbit.h"
#include "platform/assets/asset.h"

namespace Platform {
class Camera;
}

namespace Purrbit {

class CatDefinitions;
class PlanetDefinitions;

class CoreInstaller final : public BaseInstaller<CoreInstaller> {
public:
    struct References {
        Camera& uiCamera;

        // The tables
        Asset<CatDefinitions> skinsStorage;
        Asset<PlanetDefinitions> planets;
    };

    /// The core scene's container, while that scene is loaded.
    static Handle<Container> S();

    explicit CoreInstaller(References references) : _references(std::move(references)) {}

private:
    void OnInstallBindings() override;
    void OnInitialize() override;
    void OnDispose() override {}
    void OnApplicationPause(bool paused) override;

    References _references;
};

}  // namespace Purrbit
