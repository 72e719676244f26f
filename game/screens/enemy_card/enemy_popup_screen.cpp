#include "game/screens/enemy_card/enemy_popup_screen.h"

#include "framework/client/core/core_model.h"
#include "framework/client/profile/i_player_profile_service.h"
#include "framework/core/enums/enums.h"
#include "game/play/cat/character.h"
#include "game/play/definitions/enemy_info_definitions.h"
#include "game/play/model/i_run_game_model.h"
#include "game/play/state/run_state_controller.h"
#include "game/screens/enemy_card/enemy_popup_info_view.h"
#include "game/services/analytics/analytic_events.h"
#include "game/shell/game_progress.h"
#include "game/shell/history/history_model.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {

EnemyPopupScreen::EnemyPopupScreen(EnemyPopupInfoView& view, EnemyInfoDefinitions& cards, Character& character,
                                   RunStateController& runState, ICoreModel& coreModel, IRunGameModel& runModel,
                                   IHistoryModel& history, IPlayerProfileService& profile, AnalyticEvents& analytics)
    : _view(view),
      _cards(cards),
      _character(character),
      _runState(runState),
      _coreModel(coreModel),
      _runModel(runModel),
      _history(history),
      _profile(profile),
      _analytics(analytics) {
    _view.CloseClick.Subscribe(this, [this] { GoBack(); });
}

void EnemyPopupScreen::Initialize() {
    // The card is the one listener of both.
    _character.OnEnemyInfoTrigger = [this](EnemysNames kind) { EnemyInfoTrigger(kind); };
    _character.OnTutorEnemyInfoTrigger = [this](EnemysNames kind) { SetTutorialPopup(kind); };
}

void EnemyPopupScreen::EnemyInfoTrigger(EnemysNames kind) {
    if (kind != EnemysNames::None && !_history.WasEnemyViewed(kind)) SetPopupInfo(kind);
}

void EnemyPopupScreen::SetTutorialPopup(EnemysNames kind) {
    if (!_coreModel.IsTagEnabled(GameProgress::TutorialComplete)) EnemyInfoTrigger(kind);
}

void EnemyPopupScreen::SetPopupInfo(EnemysNames kind) {
    // A card that opened in the step of a death would bring a dead cat back into play, and a second trigger would mark
    // a kind seen under the card of another.
    if (_runState.CurrentState() != RunStateType::Play) return;
    const EnemyInfoDefinition* info = _cards.GetEnemyInfo(kind);
    if (!info) {
        Log::Warning("[EnemyPopupScreen] No card for {}", Enums::ToString(kind));
        return;
    }
    _view.SetInfo(*info);
    // Before the card shows, so that a card which was up when the game closed is not shown again.
    _history.ViewEnemy(kind);
    _profile.Save();
    Screens().ShowAsync<EnemyPopupScreen>().Forget();
    SendTutorialAnalytics();
}

void EnemyPopupScreen::SendTutorialAnalytics() {
    if (_coreModel.TutorialEnemiesPopupCount() == 0) _analytics.TutorialBegin();
    _analytics.TutorialFirstEnemy(_runModel.DeathCount());
    if (_coreModel.TutorialEnemiesPopupCount() == 2) _coreModel.SetFirstEnemyDeathCount(_runModel.DeathCount());
}

Task<> EnemyPopupScreen::ShowAsync() {
    if (const EnemyInfoBgDefinition* background = _cards.GetBgInfo(_runModel.CurrentPlanetId())) {
        _view.SetBg(*background);
    } else {
        Log::Warning("[EnemyPopupScreen] No card background for planet {}", _runModel.CurrentPlanetId().ToString());
    }
    _view.Object().SetActive(true);
    _runState.SetCurrentState(RunStateType::OneActionHappens);
    co_return;
}

Task<> EnemyPopupScreen::HideAsync() {
    // Only the card's own stop gives way to play: a death or a window since then keeps its state.
    if (_runState.CurrentState() == RunStateType::OneActionHappens) _runState.SetCurrentState(RunStateType::Play);
    _view.Object().SetActive(false);
    co_return;
}

}  // namespace Purrbit
