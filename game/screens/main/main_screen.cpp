/*
 * Joins the view's clicks to the play loop, and the game's state back to the view. The constructor
 * wires the clicks once, while ShowAsync subscribes to the sources that change the display and
 * HideAsync drops them again. Two refreshes share the drawing: UpdateOpenedButtons follows the
 * progress tags, and UpdateDynamicItems follows purchases and the UI state. The start button
 * depends on both _canStart and the WaitToPlay state, so code that shows it has to respect both.
 */
#include "game/screens/main/main_screen.h"

#include <fmt/format.h>

#include "framework/client/bank/bank_item_definition.h"
#include "framework/client/bank/i_bank_item_controller.h"
#include "framework/client/core/core_model.h"
#include "framework/client/finance/i_finance_processor.h"
#include "framework/db/game_configs.h"
#include "game/play/menu/open_menu_controller.h"
#include "game/play/planets/planet_change_control.h"
#include "game/play/state/run_state_controller.h"
#include "game/screens/main/hide_button_in_game_widget.h"
#include "game/shell/game_progress.h"
#include "game/shell/offer_ids.h"
#include "platform/assets/localization.h"

namespace Purrbit {

MainScreen::MainScreen(MainScreenView& view, IFinanceProcessor& finance, IGameConfigs& gameConfigs,
                       RunStateController& runState, IBankItemController& bank, GameControl& gameControl,
                       PlanetChangeControl& planetChange, OpenMenuController& openMenu, ICoreModel& coreModel)
    : _view(view),
      _finance(finance),
      _gameConfigs(gameConfigs),
      _runState(runState),
      _bank(bank),
      _gameControl(gameControl),
      _planetChange(planetChange),
      _openMenu(openMenu),
      _coreModel(coreModel) {
    _view.OpenStartMenuClick.Subscribe(this, &MainScreen::OpenStartMenu);
    _view.PlayGameClick.Subscribe(this, &MainScreen::PlayGame);
    _view.RestartClick.Subscribe(this, [this] { _gameControl.Replay(); });
    _view.LeftMoveClick.Subscribe(this, [this] { _planetChange.LeftMove(); });
    _view.RightMoveClick.Subscribe(this, [this] { _planetChange.RightMove(); });
    _view.ScreenClick().Subscribe(this, [this] { _gameControl.OnClickScreen(); });
    ConnectWindowButtons();
}

Task<> MainScreen::ShowAsync() {
    _whileShown.Add(_bank.ItemPurchased.Subscribe([this](const BankItemDefinition&) { UpdateDynamicItems(); }));
    // A tag that turns on while the screen is up pops its button in, hence true; the first refresh
    // below passes false, so buttons unlocked earlier are simply there.
    _whileShown.Add(_coreModel.TagsChanged.Subscribe([this] { UpdateOpenedButtons(true); }));
    // It is called at once with the amount that there is.
    _finance.AddResourceChanged(GameResourceId::SoftCurrency(), this,
                                [this](const GameResourceId&, double amount) { _view.SetFish(amount); });
    _whileShown.Add(_gameControl.StateChanged.Subscribe([this](GameControl::GameUIState) { UpdateDynamicItems(); }));
    _whileShown.Add(_gameControl.FishReceived.Subscribe([this] { _view.PlayFishReceived(); }));
    _whileShown.Add(
        _planetChange.RewardAnimationChanged.Subscribe([this](bool visible, bool play, const std::string& skin) {
            if (visible) {
                _view.PlayRewardAnimation(play, skin);
            } else {
                _view.StopRewardAnimation();
            }
        }));

    // Changes made while the screen was hidden were not heard, so both refreshes run before the
    // view becomes active.
    UpdateOpenedButtons(false);
    UpdateDynamicItems();
    _view.Object().SetActive(true);
    co_return;
}

Task<> MainScreen::HideAsync() {
    // Without this, the next ShowAsync would add a second set of handlers beside the first. The
    // fish listener is not in the set and is removed by its own call.
    _whileShown.Clear();
    _finance.RemoveResourceChanged(GameResourceId::SoftCurrency(), this);
    _view.Object().SetActive(false);
    co_return;
}

void MainScreen::SetLevel(int level) {
    _view.SetLevel(fmt::format("{} {}", Localization::Translate(LevelTerm), level));
}

void MainScreen::SetActiveStartButton(bool on) {
    _canStart = on;
    // Outside WaitToPlay only _canStart is remembered; the button then appears with the
    // UpdateDynamicItems that finds the state back at WaitToPlay.
    _view.SetActiveStartButton(on && _gameControl.UIState() == GameControl::GameUIState::WaitToPlay);
}

void MainScreen::UpdateOpenedButtons(bool animate) {
    const auto on = [this](const ProgressTag& tag) { return _coreModel.IsTagEnabled(tag); };
    _view.OpenMenuButton(on(GameProgress::MapButton), animate);
    _view.OpenNoteButton(on(GameProgress::OpenNoteButton), animate);
    _view.OpenCatStoreButton(on(GameProgress::CatStoreButton), animate);
    _view.OpenDayBonusButton(on(GameProgress::DailyBonus));
    // The tag lifts only one of the offer's two reasons to be hidden, so a purchased offer stays
    // off the screen even with the tag on.
    _view.OpenBetterOffer(on(GameProgress::StarterPack));
}

void MainScreen::UpdateDynamicItems() {
    const auto& offer = _gameConfigs.Get<BankItemDefinition>(OfferIds::BetterOffer);
    // An offer that the bank will not show counts as purchased, whatever the bank's reason.
    _view.SetPackPurchased(!_bank.CanView(offer));
    // This turns the start button on in WaitToPlay without knowing _canStart, so the correction
    // below has to come after it.
    _view.SetButtonState(_gameControl.UIState());
    // A closed planet keeps its start button hidden, whatever the mode.
    if (!_canStart) _view.SetActiveStartButton(false);
}

void MainScreen::OpenStartMenu() {
    switch (_runState.CurrentState()) {
        case RunStateType::Menu:
        case RunStateType::WaitMove:
        case RunStateType::WaitDeathChoice:
        // The window gate holds this state while a window is open, so the menu cannot open
        // underneath one.
        case RunStateType::OneActionHappens: return;
        default: break;
    }
    if (_openMenu.ReturnMovingState()) return;
    // Undoes the Hide that PlayGame made when the level started.
    _view.HideButtonInGame().Show();
    _gameControl.OpenStartMenu();
}

void MainScreen::PlayGame() {
    // The checks come before Hide, so a refused click leaves the buttons on the screen.
    if (!_canStart || !_planetChange.ReturnStateMove() || _runState.CurrentState() != RunStateType::Menu) return;
    _view.HideButtonInGame().Hide();
    _gameControl.StartPlayLevel();
}

}  // namespace Purrbit
