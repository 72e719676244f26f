/*
 * The public functions differ only in the readiness test, the event and the method they hand to
 * Show, which either refuses at once or subscribes the handler and starts the showing.
 */
#include "game/services/adverts/advertisement_manager_extensions.h"

#include "game/services/subscribe_once.h"

namespace Purrbit::AdvertisementManagerExtensions {
namespace {

// `show` points to a virtual method, so the call reaches the override of the service in use.
// `shown` must belong to the same manager.
void Show(IAdvertisementManager& manager, bool canShow, Event<bool>& shown, void (IAdvertisementManager::*show)(),
          std::function<void(bool)> handler) {
    // A refusal leaves the event untouched, so no handler stays behind to catch a later showing's
    // answer.
    if (!canShow) {
        if (handler) handler(false);
        return;
    }
    // Before the show: a service may answer before it returns.
    SubscribeOnce(shown, std::move(handler));
    (manager.*show)();
}

}  // namespace

void ShowRewardAd(IAdvertisementManager& manager, std::function<void(bool)> handler) {
    Show(manager, manager.CanShowRewardAd(), manager.RewardAdShown, &IAdvertisementManager::ShowRewardAd,
         std::move(handler));
}

void ShowInterstitial(IAdvertisementManager& manager, std::function<void(bool)> handler) {
    Show(manager, manager.CanShowInterstitial(), manager.InterstitialShown, &IAdvertisementManager::ShowInterstitial,
         std::move(handler));
}

void ShowBanner(IAdvertisementManager& manager, std::function<void(bool)> handler) {
    Show(manager, manager.CanShowBanner(), manager.BannerShown, &IAdvertisementManager::ShowBanner, std::move(handler));
}

}  // namespace Purrbit::AdvertisementManagerExtensions
