/*
 * Carries out what the player does with the cat shown: choose it, buy it with fish, earn it with
 * advertisements or uncover it. The tap handlers check IsBusy and the cat's state in the model,
 * not which button was visible. Payments and advertisements answer later, when the store may be
 * closed or show another cat, so their continuations carry the cat's id and compare it with
 * VisibleCatId before touching the view.
 */
#include <algorithm>

#include "framework/client/finance/i_finance_processor.h"
#include "framework/client/finance/prices/prices.h"
#include "framework/client/profile/i_player_profile_service.h"
#include "game/play/definitions/cat_definitions.h"
#include "game/screens/cat_store/cat_store_run.h"
#include "game/screens/cat_store/cat_store_view.h"
#include "game/screens/cat_store/cats_store_screen.h"
#include "game/services/adverts/advertisement_manager_extensions.h"
#include "game/services/analytics/analytic_events.h"
#include "game/shell/cats/cats_model.h"

namespace Purrbit {

void CatsStoreScreen::ChoiceChar() {
    if (IsBusy()) return;
    const DbEntityId& id = VisibleCatId();
    if (_catsModel.GetCat(id).state != StoreItemState::Open) return;
    // The model changes first, because SetCurrentButtons reads the current cat from it for the
    // status text and the choice mark.
    _catsModel.SetCurrentCat(id);
    _profile.Save();
    SetInfo();
    SetCurrentButtons();
    SetCatHappy();
    _run.DressCat();
}

void CatsStoreScreen::BuyChar() {
    if (IsBusy()) return;
    const CatDefinition& cat = VisibleCatDef();
    // An owned cat is never paid for again.
    if (_catsModel.GetCat(cat.id).state == StoreItemState::Open) return;
    // Too few fish leads to the bank and ends the attempt; the player has to tap again after
    // topping up.
    if (!_finance.IsEnough(SoftCurrencyPrice(cat.coast))) {
        OpenBank();
        return;
    }
    _analytics.BuyAnimal(cat.id.ToString(), PaymentType::Soft);
    BuyCharAsync(cat.id, cat.coast).Forget();
}

// The id comes by value, so the coroutine owns it across the wait. The cat opens only if
// ProcessAsync returns normally; an exception skips the rest.
Task<> CatsStoreScreen::BuyCharAsync(DbEntityId id, int price) {
    co_await _finance.ProcessAsync(SoftCurrencyPrice(price));
    AfterBuyCharacter(id);
}

// Paging is not blocked while the payment runs, so the player may have moved on to another cat.
// The bought one is then opened and saved, but neither chosen nor animated.
void CatsStoreScreen::AfterBuyCharacter(const DbEntityId& id) {
    if (IsShown() && id == VisibleCatId()) {
        OpenAndChoose(id);
        return;
    }
    // Paid for while the store was away: the cat is the player's all the same.
    _catsModel.OpenCat(id);
    _profile.Save();
}

// The id must be that of the cat shown, since the panel and the view's OpenCat work on the middle
// figure.
void CatsStoreScreen::OpenAndChoose(const DbEntityId& id) {
    _catsModel.OpenCat(id);
    _catsModel.SetCurrentCat(id);
    _profile.Save();
    _run.PlayOpenCatAudio();
    SetInfo();
    SetCurrentButtons();
    _run.DressCat();
    _view.OpenCat();
}

void CatsStoreScreen::WatchAds() {
    if (IsBusy()) return;
    const CatDefinition& cat = VisibleCatDef();
    const StoreItemState state = _catsModel.GetCat(cat.id).state;
    if (state == StoreItemState::Open || state == StoreItemState::Invisible || cat.adsCost == 0) return;
    _analytics.RewardedAdsWatch(AdsRewardType::CatPurchase);
    // Set before the call, so that an answer given at once clears the flag instead of being
    // overwritten by it.
    _waitingForAdvert = true;
    // The callback holds its own copy of the id and a handle, which it tests in case the screen
    // has gone by then.
    AdvertisementManagerExtensions::ShowRewardAd(_adverts,
                                                 [screen = Handle<CatsStoreScreen>(*this), id = cat.id](bool finished) {
                                                     if (screen) screen->AdsCallback(id, finished);
                                                 });
}

void CatsStoreScreen::AdsCallback(const DbEntityId& id, bool finished) {
    _waitingForAdvert = false;
    if (finished) {
        _catsModel.ReportAdsViewed(id, 1);
        CatStorage& record = _catsModel.GetCat(id);
        const auto cat = std::ranges::find(_cats.CatSkins(), id, &CatDefinition::id);
        // With an adsCost of 3, a record that now reads 3 earns the cat, while 2 only changes the
        // text to "2/3". The state is tested because a fish payment begun earlier may have opened
        // the cat in the meantime.
        const bool earned =
            cat != _cats.CatSkins().end() && record.adsViewed >= cat->adsCost && record.state != StoreItemState::Open;
        if (earned) {
            AfterBuyCharacter(id);
            _analytics.BuyAnimal(id.ToString(), PaymentType::RewardedAds);
        } else if (IsShown() && id == VisibleCatId()) {
            _view.SetCurrentAdsNumber(AdsText(record, VisibleCatDef()));
        }
    }
    // The hold on time is renewed whether or not the advertisement was finished, but not after
    // closing, when HideAsync has already resumed the run.
    if (IsShown()) _run.StopTime();
}

void CatsStoreScreen::WatchAdsOpenCloseScreen() {
    if (IsBusy()) return;
    const DbEntityId& id = VisibleCatId();
    // Only a covered cat has a cover to lose; an owned one must not turn back into one for sale.
    if (_catsModel.GetCat(id).state != StoreItemState::Invisible) return;
    _analytics.RewardedAdsWatch(AdsRewardType::OpenScreen);
    _waitingForAdvert = true;
    AdvertisementManagerExtensions::ShowRewardAd(_adverts,
                                                 [screen = Handle<CatsStoreScreen>(*this), id](bool finished) {
                                                     if (screen) screen->AdsCallbackOpenScreen(id, finished);
                                                 });
}

void CatsStoreScreen::AdsCallbackOpenScreen(const DbEntityId& id, bool finished) {
    _waitingForAdvert = false;
    // The state is read again because time has passed since the tap; a cat no longer covered is
    // left as it is.
    if (finished && _catsModel.GetCat(id).state == StoreItemState::Invisible) {
        _catsModel.SetCatVisible(id);
        _profile.Save();
        if (IsShown() && id == VisibleCatId()) {
            OpenCatCloseScreen();
            SetCurrentButtons();
        }
    }
    if (IsShown()) _run.StopTime();
}

void CatsStoreScreen::OpenBank() {
    _run.OpenBank();
}

void CatsStoreScreen::SetCatHappy() {
    _view.SetCatHappy();
}

void CatsStoreScreen::OpenCatCloseScreen() {
    _view.OpenCatCloseScreen();
}

}  // namespace Purrbit
