// The cat store: a window over the run in which the player pages through the cats, chooses an owned one, buys one for
// fish or for advertisements, or uncovers a hidden one with an advertisement. It saves the profile after each change
// of a cat. While it shows, time stands still.
#pragma once

#include <string>
#include <typeindex>

#include "framework/db/db_entity_id.h"
#include "framework/ui/screens/ui_screen.h"
#include "game/play/definitions/store_item_state.h"

namespace Quorvel {
class IFinanceProcessor;
class IPlayerProfileService;
struct GameResourceId;
}  // namespace Quorvel

namespace Purrbit {

class AnalyticEvents;
class CatDefinitions;
class CatStoreView;
class IAdvertisementManager;
class ICatStoreRun;
class ICatsModel;
class IRunGameModel;
struct CatDefinition;
struct CatStorage;

class CatsStoreScreen final : public UIScreen<> {
public:
    static constexpr std::string_view OpenScreen = "All/openScreen";
    static constexpr std::string_view Choose = "All/choose";
    static constexpr std::string_view LetOut = "All/letout";

    CatsStoreScreen(CatStoreView& view, ICatStoreRun& run, IFinanceProcessor& finance, AnalyticEvents& analytics,
                    const CatDefinitions& cats, ICatsModel& catsModel, IPlayerProfileService& profile,
                    IRunGameModel& runModel, IAdvertisementManager& adverts);

    ScreenStyle Style() const override { return ScreenStyle::HandleAndroidBackButton; }

    int VisibleCatIndex() const { return _visibleCatIndex; }
    /// A page turn or the cage's opening runs.
    bool IsMoving() const { return _moving; }
    /// An advertisement has been asked for and has not answered yet.
    bool IsWaitingForAdvert() const { return _waitingForAdvert; }

    void LeftCharacter() { TurnPage(false); }
    void RightCharacter() { TurnPage(true); }
    void ChoiceChar();
    void BuyChar();
    void WatchAds();
    void WatchAdsOpenCloseScreen();
    void OpenBank();

private:
    Task<> ShowAsync() override;
    Task<> HideAsync() override;
    void OnRewardAdReady(bool ready);
    void ScreenManagerOnAfterScreenShown(std::type_index) { UpdateCatsVisibility(); }
    void ScreenManagerOnAfterScreenHidden(std::type_index) { UpdateCatsVisibility(); }
    void UpdateCatsVisibility();
    void FinanceDataOnResourceChanged(const GameResourceId& id, double amount);

    bool IsShown() const { return State() == ScreenState::Showing || State() == ScreenState::Visible; }
    /// Cat actions wait while the carousel moves or an advertisement is out.
    bool IsBusy() const { return _moving || _waitingForAdvert; }
    int CatCount() const;
    const CatDefinition& CatAt(int index) const;
    const CatDefinition& VisibleCatDef() const { return CatAt(_visibleCatIndex); }
    const DbEntityId& VisibleCatId() const;
    /// Wraps both ways.
    int Wrap(int index) const;

    // cats_store_screen_paging.cpp

    void TurnPage(bool right);
    /// The cat two places beyond the one shown, which enters the carousel's spare slot.
    int GetNewCatIndex(bool right) const;
    /// The incoming panel: the text, the slide and the buttons of the cat that comes.
    void SetNewItemInfo(bool right);
    void SetStandardState();
    void SetInfo();
    void SetSprites();
    void SetNewCat(int slot, int catIndex);
    /// The dot of the cat shown is lit.
    void SetCharSelectors();

    // cats_store_screen_panels.cpp

    void SetCurrentButtons();
    void SetDuplicateButtons();
    void SetButtons(bool duplicate);
    void SetStatusText(bool duplicate);
    std::string AdsText(const CatStorage& record, const CatDefinition& cat) const;

    // cats_store_screen_buying.cpp

    void SetCatHappy();
    void OpenCatCloseScreen();
    Task<> BuyCharAsync(DbEntityId id, int price);
    void AfterBuyCharacter(const DbEntityId& id);
    /// The cat opens, runs and is saved; the store shows it leaving its cage.
    void OpenAndChoose(const DbEntityId& id);
    void AdsCallback(const DbEntityId& id, bool finished);
    void AdsCallbackOpenScreen(const DbEntityId& id, bool finished);

    CatStoreView& _view;
    ICatStoreRun& _run;
    IFinanceProcessor& _finance;
    AnalyticEvents& _analytics;
    const CatDefinitions& _cats;
    ICatsModel& _catsModel;
    IPlayerProfileService& _profile;
    IRunGameModel& _runModel;
    IAdvertisementManager& _adverts;

    ConnectionSet _whileShown;
    DbEntityId _prevCurrentCat;
    int _visibleCatIndex = 0;
    bool _moving = false;
    bool _waitingForAdvert = false;
};

}  // namespace Purrbit
