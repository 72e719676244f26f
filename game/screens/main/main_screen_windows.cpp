#include "framework/client/bank/bank_item_definition.h"
#include "framework/db/game_configs.h"
#include "game/play/state/run_state_controller.h"
#include "game/screens/bank/bank_offer_screen.h"
#include "game/screens/bank/bank_screen.h"
#include "game/screens/cat_store/cats_store_screen.h"
#include "game/screens/main/main_screen.h"
#include "game/screens/notes/note_screen.h"
#include "game/screens/settings/settings_screen.h"
#include "game/shell/offer_ids.h"

namespace Purrbit {

void MainScreen::ConnectWindowButtons() {
    // Nobody awaits a window: a failure to show one is logged.
    _view.SettingsClick.Subscribe(this, [this] { ShowAndWaitAsync<SettingsScreen>().Forget(); });
    _view.OpenBankClick.Subscribe(this, [this] { ShowAndWaitAsync<BankScreen>().Forget(); });
    _view.OpenNoteClick.Subscribe(this, [this] { ShowAndWaitAsync<NoteScreen>().Forget(); });
    _view.BetterOfferClick.Subscribe(this, [this] {
        const auto& offer = _gameConfigs.Get<BankItemDefinition>(OfferIds::BetterOffer);
        ShowAndWaitAsync<BankOfferScreen>(BankOfferArgs{&offer}).Forget();
    });
    _view.OpenCatStoreClick.Subscribe(this, [this] { OpenCatStoreAsync().Forget(); });
}

Task<> MainScreen::PauseForAsync(std::function<Task<>()> window) {
    if (_runState.IsBusy()) co_return;
    _runState.SetCurrentState(RunStateType::OneActionHappens);
    try {
        co_await window();
    } catch (...) {
        ResumeRun();
        throw;
    }
    ResumeRun();
}

Task<> MainScreen::OpenCatStoreAsync() {
    if (_runState.IsBusy()) co_return;
    _runState.SetCurrentState(RunStateType::OneActionHappens);
    // The store gives the run back when it hides; one that never showed cannot.
    try {
        co_await Screens().ShowAsync<CatsStoreScreen>();
    } catch (...) {
        ResumeRun();
        throw;
    }
    // A store that the manager cannot find is only logged.
    if (!Screens().IsInStack<CatsStoreScreen>()) ResumeRun();
}

void MainScreen::ResumeRun() {
    // Something that happened meanwhile has chosen the state, and keeps it.
    if (_runState.CurrentState() == RunStateType::OneActionHappens) _runState.SetBeforeState();
}

}  // namespace Purrbit
