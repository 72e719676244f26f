// An advertisement service for development that shows nothing: a showing succeeds after three real seconds, and the
// next is ready three seconds after that.
#pragma once

#include "game/services/adverts/advertisement_manager.h"
#include "platform/container/contracts.h"
#include "platform/runtime/routine.h"

namespace Purrbit {

class FakeAds final : public Tracked, public IAdvertisementManager {
public:
    using Interfaces = InterfaceList<IAdvertisementManager>;

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;

    bool CanShowRewardAd() const override { return _rewarded.canShow; }
    void ShowRewardAd() override { Show(_rewarded); }

    bool CanShowInterstitial() const override { return _interstitial.canShow; }
    void ShowInterstitial() override { Show(_interstitial); }

    bool CanShowBanner() const override { return _banner.canShow; }
    void ShowBanner() override { Show(_banner); }
    void HideBanner() override {}

private:
    struct Slot {
        Event<bool>& ready;
        Event<bool>& shown;
        bool canShow = false;

        void SetCanShow(bool value);
    };

    void Show(Slot& slot);
    static Routine ShowRoutine(Handle<FakeAds> self, Slot& slot);

    bool _isInitialized = false;
    Slot _rewarded{RewardAdReady, RewardAdShown};
    Slot _interstitial{InterstitialReady, InterstitialShown};
    Slot _banner{BannerReady, BannerShown};
};

}  // namespace Purrbit
