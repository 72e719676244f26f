/*
 * Opens and closes the store over the run and keeps it in step with fish, advertisements and other
 * screens meanwhile. ShowAsync remembers the current cat, holds the run and fills the view from
 * _visibleCatIndex, the index that the paging, panel and buying code share. HideAsync undoes this
 * and lets the run go on. Button subscriptions last as long as the screen, while those made in
 * ShowAsync must be dropped on hiding, or a second showing would double them.
 */
#include "game/screens/cat_store/cats_store_screen.h"

#include <algorithm>

#include "framework/client/finance/i_finance_processor.h"
#include "game/play/definitions/cat_definitions.h"
#include "game/play/model/i_run_game_model.h"
#include "game/screens/cat_store/cat_store_run.h"
#include "game/screens/cat_store/cat_store_view.h"
#include "game/services/adverts/advertisement_manager.h"
#include "game/services/analytics/analytic_events.h"
#include "game/shell/cats/cats_model.h"

namespace Purrbit {

CatsStoreScreen::CatsStoreScreen(CatStoreView& view, ICatStoreRun& run, IFinanceProcessor& finance,
                                 AnalyticEvents& analytics, const CatDefinitions& cats, ICatsModel& catsModel,
                                 IPlayerProfileService& profile, IRunGameModel& runModel,
                                 IAdvertisementManager& adverts)
    : _view(view),
      _run(run),
      _finance(finance),
      _analytics(analytics),
      _cats(cats),
      _catsModel(catsModel),
      _profile(profile),
      _runModel(runModel),
      _adverts(adverts) {
    // The view raises this at both ends of a movement, and IsBusy reads the copy to hold back cat
    // actions.
    _view.OnMovingChanged.Subscribe(this, [this](bool moving) { _moving = moving; });
    _view.CloseClick.Subscribe(this, &CatsStoreScreen::GoBack);
    _view.LeftClick.Subscribe(this, &CatsStoreScreen::LeftCharacter);
    _view.RightClick.Subscribe(this, &CatsStoreScreen::RightCharacter);
    _view.ChoiceClick.Subscribe(this, &CatsStoreScreen::ChoiceChar);
    _view.FishByClick.Subscribe(this, &CatsStoreScreen::BuyChar);
    _view.WatchAdsClick.Subscribe(this, &CatsStoreScreen::WatchAds);
    _view.WatchAdsClothClick.Subscribe(this, &CatsStoreScreen::WatchAdsOpenCloseScreen);
    _view.OpenBankClick.Subscribe(this, &CatsStoreScreen::OpenBank);
    _view.EndInfoMove.Subscribe(this, &CatsStoreScreen::SetStandardState);
}

Task<> CatsStoreScreen::ShowAsync() {
    _prevCurrentCat = _catsModel.CurrentCat();
    _analytics.OpenShop(_runModel.CurrentPlanetIndex() + 1, _runModel.CurrentLevel());

    _whileShown.Add(
        Screens().AfterScreenShown.Subscribe([this](std::type_index type) { ScreenManagerOnAfterScreenShown(type); }));
    _whileShown.Add(Screens().AfterScreenHidden.Subscribe(
        [this](std::type_index type) { ScreenManagerOnAfterScreenHidden(type); }));

    // The skeletons go in before SetSprites deals out the cats, and the dots must exist before
    // SetCharSelectors lights one.
    _view.SetSkeletonData(_cats.CatSkins());
    _view.SpawnCharactersSelectors(CatCount());

    // A current cat that has left the table is shown as the first one.
    const auto& skins = _cats.CatSkins();
    const auto found = std::ranges::find(skins, _prevCurrentCat, &CatDefinition::id);
    _visibleCatIndex = found == skins.end() ? 0 : static_cast<int>(found - skins.begin());

    _finance.AddResourceChanged(GameResourceId::SoftCurrency(), this, [this](const GameResourceId& id, double amount) {
        FinanceDataOnResourceChanged(id, amount);
    });
    _run.StopTime();

    // The first line takes the present state; the subscription follows later changes.
    _view.SetIndicatorsState(_adverts.CanShowRewardAd());
    _whileShown.Add(_adverts.RewardAdReady.Subscribe([this](bool ready) { OnRewardAdReady(ready); }));

    _view.Object().SetActive(true);
    _view.Show();
    SetInfo();
    SetSprites();
    SetCharSelectors();
    SetCurrentButtons();
    _run.ShowColour();
    co_return;
}

// _waitingForAdvert is left alone here: the advertisement may still be out, and its callback
// clears the flag.
Task<> CatsStoreScreen::HideAsync() {
    _finance.RemoveResourceChanged(GameResourceId::SoftCurrency(), this);
    _whileShown.Clear();
    _view.SetIndicatorsState(false);

    _view.Object().SetActive(false);
    _view.Hide();
    // Nothing that was under way when the store closed may keep it from taking taps when it shows again.
    _moving = false;

    // Compared before _prevCurrentCat is emptied. Entering with cat A and leaving with B passes
    // true; going from A to B and back to A passes false, so the run just continues.
    _run.Resume(_catsModel.CurrentCat() != _prevCurrentCat);
    _prevCurrentCat = DbEntityId::Empty();
    _run.RestoreColour();
    co_return;
}

void CatsStoreScreen::OnRewardAdReady(bool ready) {
    _view.SetIndicatorsState(ready);
}

void CatsStoreScreen::UpdateCatsVisibility() {
    // With the bank on top the cages go dark, and they return when it closes. The buttons wait
    // during a page turn, because _visibleCatIndex already names the coming cat while the current
    // panel still slides out with the old one.
    const bool onTop = Screens().TopScreen() == this;
    _view.SetActiveCages(onTop);
    // The bank may have granted the cat shown meanwhile.
    if (onTop && !_moving) SetCurrentButtons();
}

void CatsStoreScreen::FinanceDataOnResourceChanged(const GameResourceId&, double amount) {
    // The cast drops any fraction: 12.9 shows as 12.
    _view.SetFish(static_cast<int>(amount));
}

int CatsStoreScreen::CatCount() const {
    return static_cast<int>(_cats.CatSkins().size());
}

const CatDefinition& CatsStoreScreen::CatAt(int index) const {
    return _cats.CatSkins().at(static_cast<size_t>(index));
}

const DbEntityId& CatsStoreScreen::VisibleCatId() const {
    return VisibleCatDef().id;
}

int CatsStoreScreen::Wrap(int index) const {
    const int count = CatCount();
    // In C++ the remainder keeps the sign of the index, hence the added count. With 5 cats, -1
    // gives 4 and 6 gives 1. The table must not be empty, as a remainder by zero is undefined.
    return ((index % count) + count) % count;
}

}  // namespace Purrbit
