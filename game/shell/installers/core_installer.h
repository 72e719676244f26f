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

class CoreInstaller final : public BaseInstaller<CoreInstaller> {
public:
    struct References {
        Camera& uiCamera;

        // The views of the run

        // The windows

        // The views of the cat store and the home room

        // The tables
    };

    /// The core scene's container, while that scene is loaded.
    static Handle<Container> S();

    explicit CoreInstaller(References references) : _references(std::move(references)) {}

private:
    void OnInstallBindings() override;
    void OnInitialize() override;
    void OnDispose() override {}
    void OnApplicationPause(bool paused) override;

    void BindViews(Container& container) const;
    static void BindScreens(Container& container);

    References _references;
};

}  // namespace Purrbit
