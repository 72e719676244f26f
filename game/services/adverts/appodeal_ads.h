// The game's advertisement service. It keeps one interstitial and one rewarded advertisement loaded, and retries a
// failed load after a growing pause. It never loads a banner.
#pragma once

#include "game/services/adverts/ads_config.h"
#include "game/services/adverts/advertisement_manager.h"
#include "game/services/main_thread/behaviour_instance.h"
#include "platform/container/contracts.h"
#include "platform/services/advert_service.h"

namespace Purrbit {

class AppodealAds final : public BehaviourInstance, public IAdvertisementManager {
public:
    using Interfaces = InterfaceList<IAdvertisementManager>;

    /// The longest pause before a load.
    static constexpr int MaxSecondsWait = 5;

    void Inject(const AdsConfig& config) { _config = config; }

    bool IsInitialized() const override { return _isInitialized; }
    /// Succeeds before it returns.
    void Initialize() override;

    bool CanShowRewardAd() const override { return Adverts().CanShow(AdvertKind::Rewarded); }
    void ShowRewardAd() override { Adverts().Show(AdvertKind::Rewarded); }

    bool CanShowInterstitial() const override { return Adverts().CanShow(AdvertKind::Interstitial); }
    void ShowInterstitial() override { Adverts().Show(AdvertKind::Interstitial); }

    bool CanShowBanner() const override { return Adverts().CanShow(AdvertKind::Banner); }
    void ShowBanner() override { Adverts().Show(AdvertKind::Banner); }
    void HideBanner() override {}

private:
    /// One kind of advertisement, and how its loading stands.
    struct Slot {
        AdvertKind kind;
        /// As the log calls it.
        std::string_view name;
        Event<bool>& ready;
        Event<bool>& shown;
        bool isLoading = false;
        int failuresInARow = 0;
    };

    void Cache(Slot& slot);
    Routine CacheRoutine(Slot& slot);
    Routine DoubleCheckAdReady(Slot& slot);
    void OnNews(Slot& slot, AdvertNews news);
    static void EndLoad(Slot& slot, bool loaded);

    AdsConfig _config;
    bool _isInitialized = false;
    Slot _rewarded{AdvertKind::Rewarded, "RewardedVideo", RewardAdReady, RewardAdShown};
    Slot _interstitial{AdvertKind::Interstitial, "Interstitial", InterstitialReady, InterstitialShown};
};

}  // namespace Purrbit
