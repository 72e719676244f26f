// The contract of the advertisement service. To show one and hear how it went, see `AdvertisementManagerExtensions`.
//
// All events are raised on the main thread. A "ready" event carries the present state, and may repeat it. The "show"
// operations do not test readiness.
#pragma once

#include "game/services/commands/initializeable.h"

namespace Purrbit {

class IAdvertisementManager : public IInitializeable {
public:
    /// The showing has ended: true when it was watched to its end.
    Event<bool> RewardAdShown;
    Event<bool> RewardAdReady;
    /// True when it comes on screen and again when it closes; false when it fails or expires.
    Event<bool> InterstitialShown;
    Event<bool> InterstitialReady;
    Event<bool> BannerShown;
    Event<bool> BannerReady;

    virtual bool CanShowRewardAd() const = 0;
    virtual void ShowRewardAd() = 0;

    virtual bool CanShowInterstitial() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool CanShowBanner() const = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace Purrbit
