// Showing an advertisement with exactly one answer. When none is ready the answer is false, before the call returns.
// The manager keeps the handler until then, so one whose object can end sooner holds it by a `Handle`.
#pragma once

#include "game/services/adverts/advertisement_manager.h"

namespace Purrbit::AdvertisementManagerExtensions {

/// True only when it was watched to its end.
void ShowRewardAd(IAdvertisementManager& manager, std::function<void(bool)> handler);
/// True as soon as it is on screen.
void ShowInterstitial(IAdvertisementManager& manager, std::function<void(bool)> handler);
void ShowBanner(IAdvertisementManager& manager, std::function<void(bool)> handler);

}  // namespace Purrbit::AdvertisementManagerExtensions
