#include "game/play/tutorial/run_game_tutorial_controller.h"

#include "framework/ui/screens/i_screen_manager.h"
#include "game/play/control/game_control.h"
#include "game/play/model/i_run_game_model.h"
#include "game/screens/main/hand_widget.h"
#include "game/screens/main/main_screen.h"
#include "platform/assets/localization.h"

namespace Purrbit {
namespace {

/// The first level of the first planet ends by itself at this fish.
constexpr int FishToEndFirstLevel = 4;

}  // namespace

void RunGameTutorialController::Initialize() {
    _gameControl.OneTapClose.Subscribe(this, &RunGameTutorialController::OneTapClose);
    _gameControl.TwoTapClose.Subscribe(this, &RunGameTutorialController::TwoTapClose);
    _gameControl.TutorialEnd.Subscribe(this, &RunGameTutorialController::HideFinger);
    _gameControl.OnPause.Subscribe(this, &RunGameTutorialController::Pause);
    _gameControl.FishReceived.Subscribe(this, &RunGameTutorialController::CountFish);
    _gameControl.CloseTouch.Subscribe(this, &RunGameTutorialController::HideFinger);
    _gameControl.ClearTutorialText = [this] {
        _dontClear = false;
        ClearText();
    };
    _gameControl.OnOpenTutorialPartInfo.Subscribe(this, [this](bool oneTap) { ShowFinger(oneTap); });
    _gameControl.OnOpenTutorialPartInfoWithText.Subscribe(this, &RunGameTutorialController::OpenHint);
    _model.PlanetChanged.Subscribe(this, [this](const DbEntityId&) { _currentFishNumber = 0; });
}

void RunGameTutorialController::OpenHint(TutorialPartTypes type) {
    switch (type) {
        case TutorialPartTypes::OneTapSeqWithText:
            _partOne = true;
            ShowText(OneJumpTerm);
            ShowFinger(true);
            Pause();
            break;
        case TutorialPartTypes::TwoTapSeqWithText:
            ShowText(TwoJumpTerm);
            ShowFinger(false);
            Pause();
            break;
        case TutorialPartTypes::TwoTapPause:
            ShowFinger(false);
            Pause();
            break;
        case TutorialPartTypes::PalkaText:
            _noTakeFish = true;
            ShowText(JumpTreeTerm);
            ShowFinger(true);
            Pause();
            _dontClear = true;
            break;
        case TutorialPartTypes::SawText:
            _noTakeFish = true;
            ShowText(JumpSawTerm);
            ShowFinger(false);
            Pause();
            _dontClear = true;
            break;
        default: break;
    }
}

void RunGameTutorialController::OneTapClose() {
    if (_noTakeFish) ClearText();
    if (_textOn) {
        _textOn = false;
        if (_partOne && !_noTakeFish) ShowText(TakeOllJumpTerm);
    }
    Resume();
    HideFinger();
}

void RunGameTutorialController::TwoTapClose() {
    if (_textOn) {
        ClearText();
        _textOn = false;
        _partOne = false;
    }
    Resume();
    HideFinger();
}

void RunGameTutorialController::CountFish() {
    if (_model.CurrentPlanetIndex() != 0 || _model.CurrentLevel() != 1) return;
    // A fish that lands after a death, in the menu or once the level is won is paid, but must not end a level that
    // is no longer being played.
    if (!_gameControl.IsLevelInPlay()) return;
    if (++_currentFishNumber != FishToEndFirstLevel) return;
    ClearText();
    _gameControl.NextLevelAuto();
}

void RunGameTutorialController::Pause() {
    _textOn = true;
    _gameControl.StopPlanet();
}

void RunGameTutorialController::Resume() {
    // Only a planet that a hint has stopped starts again. A hint stays pending until the tutorial is complete, and a
    // player who has bought the next planet before then must not find each of its levels slowed by the first jump.
    if (_gameControl.PlanetSpeed() == 0) _gameControl.StartPlanet();
}

void RunGameTutorialController::ShowFinger(bool oneTap) {
    MainScreen* mainScreen = _screens.GetFromStack<MainScreen>();
    if (!mainScreen) return;
    oneTap ? mainScreen->TutorialHand().OneTapSeq() : mainScreen->TutorialHand().TwoTapSeq();
}

void RunGameTutorialController::HideFinger() {
    if (MainScreen* mainScreen = _screens.GetFromStack<MainScreen>()) mainScreen->TutorialHand().DisableFinger();
}

void RunGameTutorialController::ShowText(std::string_view term) {
    if (MainScreen* mainScreen = _screens.GetFromStack<MainScreen>()) {
        mainScreen->SetTutorialText(true, Localization::Translate(term));
    }
}

void RunGameTutorialController::ClearText() {
    if (_dontClear) return;
    if (MainScreen* mainScreen = _screens.GetFromStack<MainScreen>()) mainScreen->SetTutorialText(false, "");
}

}  // namespace Purrbit
