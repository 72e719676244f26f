// The game's settings, from content/config/client_config.json. Each section can be injected by its own type.
#pragma once

#include <string>

#include "framework/assets/base_holder.h"
#include "framework/client/core/core_config.h"
#include "game/services/adverts/ads_config.h"
#include "game/services/analytics/analytics_configs.h"
#include "game/shell/purrbit.h"
#include "platform/assets/asset.h"

namespace Platform {
class Container;
}

namespace Purrbit {

struct HomeConfig {
    std::string sceneName;
};

struct RunGameConfig {
    std::string sceneName;
};

struct ClientConfig {
    CoreConfig core;
    HomeConfig home;
    RunGameConfig runGame;
    AppMetricaConfig appMetrica;
    DevToDevConfig devToDev;
    AdsConfig ads;
    /// The trusted clock's time server. Empty counts as offline.
    std::string timeUrl;
};

class ClientConfigHolder final : public IBaseHolder<ClientConfig> {
public:
    static constexpr const char* AssetName = "ClientConfig";
    static constexpr std::string_view Folder = "config";
    static constexpr std::string_view Extension = ".json";

    static Asset<ClientConfigHolder> Load(const std::filesystem::path& file);

    explicit ClientConfigHolder(ClientConfig item) : _item(std::move(item)) {}

    const ClientConfig& Item() const override { return _item; }

    /// Binds the whole and each section. The holder must outlive the container.
    void BindSelf(Container& container) const;

private:
    ClientConfig _item;
};

}  // namespace Purrbit
