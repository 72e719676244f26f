// Fills the project's container with what lives as long as the game, and starts the game up.
#pragma once

#include "framework/client/startup/base_installer.h"
#include "game/shell/start_game.h"
#include "platform/assets/asset.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Purrbit {

class ClientConfigHolder;

class RootInstaller final : public BaseInstaller<RootInstaller> {
public:
    struct References {
        GameOptions options;
        Asset<ClientConfigHolder> clientConfig;
        Template rtManager;
        Template gdpr;
        Template loadingView;
    };

    /// The project's container.
    static Container& S() { return Scope::Project(); }

    explicit RootInstaller(References references) : _references(std::move(references)) {}

private:
    void OnInstallBindings() override;
    void OnInitialize() override;
    void OnDispose() override { _cts.Cancel(); }

    Task<> InitializeAsync(CancellationToken token);

    References _references;
    /// Its token goes through the whole start-up.
    CancellationSource _cts;
};

}  // namespace Purrbit
