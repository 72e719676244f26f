#include "game/screens/cat_store/cats_store_screen.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/client/finance/i_finance_processor.h"
#include "framework/client/finance/prices/prices.h"
#include "framework/client/profile/i_player_profile_service.h"
#include "game/play/definitions/cat_definitions.h"
#include "game/play/model/i_run_game_model.h"
#include "game/screens/cat_store/cat_store_run.h"
#include "game/screens/cat_store/cat_store_view.h"
#include "game/services/adverts/advertisement_manager_extensions.h"
#include "game/services/analytics/analytic_events.h"
#include "game/shell/cats/cats_model.h"
#include "platform/assets/localization.h"

namespace Purrbit {
namespace {

/// The rig's controller in which a cat stands still, when it has one.
constexpr std::string_view StoreController = "Store";

/// The store's slots: before the cat shown, the cat shown, after it.
constexpr int LeftSlot = 1;
constexpr int MiddleSlot = 2;
constexpr int RightSlot = 3;

}  // namespace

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

    _whileShown.Add(Screens().AfterScreenShown.Subscribe([this](std::type_index) { UpdateCatsVisibility(); }));
    _whileShown.Add(Screens().AfterScreenHidden.Subscribe([this](std::type_index) { UpdateCatsVisibility(); }));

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

    _view.SetIndicatorsState(_adverts.CanShowRewardAd());
    _whileShown.Add(_adverts.RewardAdReady.Subscribe([this](bool ready) { _view.SetIndicatorsState(ready); }));

    _view.Object().SetActive(true);
    _view.Show();
    SetInfo();
    SetSprites();
    _view.SetSelectorAlpha(false, _visibleCatIndex);
    SetCurrentButtons();
    _run.ShowColour();
    co_return;
}

Task<> CatsStoreScreen::HideAsync() {
    _finance.RemoveResourceChanged(GameResourceId::SoftCurrency(), this);
    _whileShown.Clear();
    _view.SetIndicatorsState(false);

    _view.Object().SetActive(false);
    _view.Hide();
    // Nothing that was under way when the store closed may keep it from taking taps when it shows again.
    _moving = false;

    _run.Resume(_catsModel.CurrentCat() != _prevCurrentCat);
    _prevCurrentCat = DbEntityId::Empty();
    _run.RestoreColour();
    co_return;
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
    return ((index % count) + count) % count;
}

void CatsStoreScreen::TurnPage(bool right) {
    if (IsBusy()) return;
    const int step = right ? 1 : -1;
    _run.PlayButtonClick();
    SetNewCat(_view.GetNewItemIndex(), Wrap(_visibleCatIndex + 2 * step));
    _view.SetSelectorAlpha(true, _visibleCatIndex);
    _visibleCatIndex = Wrap(_visibleCatIndex + step);
    _view.SetSelectorAlpha(false, _visibleCatIndex);

    _view.SetDuplicateInfo(Localization::Translate(VisibleCatDef().infoKey));
    _view.MoveSetItemInfo(right ? -1 : 1);
    SetDuplicateButtons();
    _view.CatMoving(right);
}

void CatsStoreScreen::SetStandardState() {
    _moving = false;
    SetCurrentButtons();
    SetInfo();
    _view.SetStoreItemInfoToStartPositions();
}

void CatsStoreScreen::SetInfo() {
    _view.SetCurrentInfo(Localization::Translate(VisibleCatDef().infoKey));
}

void CatsStoreScreen::SetSprites() {
    SetNewCat(LeftSlot, Wrap(_visibleCatIndex - 1));
    SetNewCat(RightSlot, Wrap(_visibleCatIndex + 1));
    SetNewCat(MiddleSlot, _visibleCatIndex);
}

void CatsStoreScreen::SetNewCat(int slot, int catIndex) {
    const CatDefinition& cat = CatAt(catIndex);
    const CatStorage& record = _catsModel.GetCat(cat.id);
    Asset<AnimatorController> controller = cat.animatorController;
    if (const Rig* rig = cat.sceletonData.rig.get()) {
        const auto store = std::ranges::find(rig->controllers, StoreController,
                                             [](const auto& candidate) -> std::string_view { return candidate->name; });
        if (store != rig->controllers.end()) controller = *store;
    }
    _view.SetNewCat(slot, record.state, cat.sceletonData, std::move(controller), cat.id.ToString());
}

void CatsStoreScreen::SetCurrentButtons() {
    SetButtons(false);
}

void CatsStoreScreen::SetDuplicateButtons() {
    SetButtons(true);
}

void CatsStoreScreen::SetButtons(bool duplicate) {
    SetStatusText(duplicate);
    const CatDefinition& cat = VisibleCatDef();
    const CatStorage& record = _catsModel.GetCat(cat.id);
    const auto activate = [this, duplicate](PayButtonsStates state) {
        duplicate ? _view.ActivateDuplicateButtons(state) : _view.ActivateCurrentButtons(state);
    };
    const auto fishCost = [this, duplicate](std::string text) {
        duplicate ? _view.SetDuplicateFishCost(std::move(text)) : _view.SetCurrentFishCost(std::move(text));
    };

    switch (record.state) {
        case StoreItemState::Open: {
            activate(PayButtonsStates::Choice);
            const bool current = record.id == _catsModel.CurrentCat();
            duplicate ? _view.SetDuplicateChoice(current) : _view.SetCurrentChoice(current);
            return;
        }
        case StoreItemState::Invisible: activate(PayButtonsStates::OpenCloth); return;
        default: break;
    }
    fishCost(fmt::format("{}", cat.coast));
    if (cat.adsCost == 0) {
        activate(PayButtonsStates::OnlyFish);
        return;
    }
    activate(PayButtonsStates::FishAndAds);
    duplicate ? _view.SetDuplicateAdsNumber(AdsText(record, cat)) : _view.SetCurrentAdsNumber(AdsText(record, cat));
}

void CatsStoreScreen::SetStatusText(bool duplicate) {
    const CatStorage& record = _catsModel.GetCat(VisibleCatId());
    std::string text;
    if (record.id == _catsModel.CurrentCat()) {
        text = " ";
    } else if (record.state == StoreItemState::Invisible) {
        text = Localization::Translate(OpenScreen);
    } else if (record.state == StoreItemState::Open) {
        text = Localization::Translate(Choose);
    } else {
        text = Localization::Translate(LetOut);
    }
    duplicate ? _view.SetDuplicateStatus(std::move(text)) : _view.SetCurrentStatus(std::move(text));
}

std::string CatsStoreScreen::AdsText(const CatStorage& record, const CatDefinition& cat) const {
    return fmt::format("{}/{}", record.adsViewed, cat.adsCost);
}

void CatsStoreScreen::ChoiceChar() {
    if (IsBusy()) return;
    const DbEntityId& id = VisibleCatId();
    if (_catsModel.GetCat(id).state != StoreItemState::Open) return;
    _catsModel.SetCurrentCat(id);
    _profile.Save();
    SetInfo();
    SetCurrentButtons();
    _view.SetCatHappy();
    _run.DressCat();
}

void CatsStoreScreen::BuyChar() {
    if (IsBusy()) return;
    const CatDefinition& cat = VisibleCatDef();
    // An owned cat is never paid for again.
    if (_catsModel.GetCat(cat.id).state == StoreItemState::Open) return;
    if (!_finance.IsEnough(SoftCurrencyPrice(cat.coast))) {
        OpenBank();
        return;
    }
    _analytics.BuyAnimal(cat.id.ToString(), PaymentType::Soft);
    BuyCharAsync(cat.id, cat.coast).Forget();
}

Task<> CatsStoreScreen::BuyCharAsync(DbEntityId id, int price) {
    co_await _finance.ProcessAsync(SoftCurrencyPrice(price));
    AfterBuyCharacter(id);
}

void CatsStoreScreen::AfterBuyCharacter(const DbEntityId& id) {
    if (IsShown() && id == VisibleCatId()) {
        OpenAndChoose(id);
        return;
    }
    // Paid for while the store was away: the cat is the player's all the same.
    _catsModel.OpenCat(id);
    _profile.Save();
}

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
    _waitingForAdvert = true;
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
        const bool earned =
            cat != _cats.CatSkins().end() && record.adsViewed >= cat->adsCost && record.state != StoreItemState::Open;
        if (earned) {
            AfterBuyCharacter(id);
            _analytics.BuyAnimal(id.ToString(), PaymentType::RewardedAds);
        } else if (IsShown() && id == VisibleCatId()) {
            _view.SetCurrentAdsNumber(AdsText(record, VisibleCatDef()));
        }
    }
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
    if (finished && _catsModel.GetCat(id).state == StoreItemState::Invisible) {
        _catsModel.SetCatVisible(id);
        _profile.Save();
        if (IsShown() && id == VisibleCatId()) {
            _view.OpenCatCloseScreen();
            SetCurrentButtons();
        }
    }
    if (IsShown()) _run.StopTime();
}

void CatsStoreScreen::OpenBank() {
    _run.OpenBank();
}

void CatsStoreScreen::UpdateCatsVisibility() {
    const bool onTop = Screens().TopScreen() == this;
    _view.SetActiveCages(onTop);
    // The bank may have granted the cat shown meanwhile.
    if (onTop && !_moving) SetCurrentButtons();
}

void CatsStoreScreen::FinanceDataOnResourceChanged(const GameResourceId&, double amount) {
    _view.SetFish(static_cast<int>(amount));
}

}  // namespace Purrbit
