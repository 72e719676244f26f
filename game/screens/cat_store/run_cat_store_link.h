// The run as the cat store sees it: the run's state, its game control, sounds, cat and gray effect, and the bank
// window, which is named by its class so that the store need not know it.
//
//     container.Bind<RunCatStoreLink<BankScreen>>().AsInterfaces();
#pragma once

#include "framework/ui/screens/i_screen_manager.h"
#include "game/play/audio/audio_manager.h"
#include "game/play/cat/character_skin_control.h"
#include "game/play/control/game_control.h"
#include "game/play/scenery/black_white_effect.h"
#include "game/play/state/run_state_controller.h"
#include "game/screens/cat_store/cat_store_run.h"
#include "platform/container/contracts.h"

namespace Purrbit {

template <class TBank>
class RunCatStoreLink final : public ICatStoreRun {
public:
    using Interfaces = InterfaceList<ICatStoreRun>;

    RunCatStoreLink(BlackWhiteEffect& blackWhite, GameControl& gameControl, RunStateController& runState,
                    IScreenManager& screens, AudioManager& audio, CharacterSkinControl& skin)
        : _blackWhite(blackWhite),
          _gameControl(gameControl),
          _runState(runState),
          _screens(screens),
          _audio(audio),
          _skin(skin) {}

    void StopTime() override { _runState.SetCurrentState(RunStateType::OneActionHappens); }

    void Resume(bool catChanged) override {
        if (_runState.PreviousState() == RunStateType::Play && catChanged) {
            _gameControl.RestartLevel();
        } else {
            _runState.SetBeforeState();
        }
    }

    void PlayButtonClick() override { _audio.PlayButtonClick(); }
    void PlayOpenCatAudio() override { _audio.PlayOpenCatAudio(); }
    void DressCat() override { _skin.SetCatSkin(); }
    void ShowColour() override { _blackWhite.SetWhite(); }
    void RestoreColour() override { _blackWhite.SetBefore(); }
    void OpenBank() override { _screens.ShowAsync<TBank>().Forget(); }

private:
    BlackWhiteEffect& _blackWhite;
    GameControl& _gameControl;
    RunStateController& _runState;
    IScreenManager& _screens;
    AudioManager& _audio;
    CharacterSkinControl& _skin;
};

}  // namespace Purrbit
