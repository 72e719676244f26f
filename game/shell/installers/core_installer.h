// Fills the core scene's container, which the run's and the home room's containers see: the views, the windows, the
// tables and the profile's models. It also tells the pause handlers of a pause.
#pragma once

#include "framework/client/startup/base_installer.h"
#include "game/scenes/home/home_scene.h"
#include "game/shell/purrbit.h"
#include "platform/assets/asset.h"

namespace Platform {
class Camera;
}

namespace Quorvel {
class IAPPurchaseStatusView;
}

namespace Purrbit {

class BankOfferView;
class BankView;
class CatDefinitions;
class CommonWindowView;
class HistoryView;
class NoteView;
class PlanetDefinitions;
class RateUsView;
class SettingsView;

/// The windows that the run and the home room open, each on a canvas of its own.
struct CoreWindows {
    CommonWindowView& message;
    BankView& bank;
    BankOfferView& bankOffer;
    SettingsView& settings;
    RateUsView& rateUs;
    NoteView& notes;
    HistoryView& history;
    IAPPurchaseStatusView& purchaseResult;
};

class CoreInstaller final : public BaseInstaller<CoreInstaller> {
public:
    struct References {
        Camera& uiCamera;
        CoreWindows windows;
        HomeViews homeViews;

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
