// Teaches the controls on the opening levels: follows the game control's tutorial events, shows the main screen's
// finger and hint text, and holds the planet until the player has done as asked. It also ends the very first level
// after four fish.
#pragma once

#include <string_view>

#include "game/play/tutorial/tutorial_part_types.h"
#include "platform/container/contracts.h"
#include "platform/runtime/handle.h"

namespace Quorvel {
class IScreenManager;
}

namespace Purrbit {

class GameControl;
class IRunGameModel;

class RunGameTutorialController final : public Tracked, public IInitializable {
public:
    // The hints' terms.
    static constexpr std::string_view OneJumpTerm = "Tutorial/taptojump";
    static constexpr std::string_view TwoJumpTerm = "Tutorial/doubletap";
    /// The stick's ("palka").
    static constexpr std::string_view JumpTreeTerm = "Tutorial/jumppalka";
    static constexpr std::string_view JumpSawTerm = "Tutorial/sawtext";
    static constexpr std::string_view TakeOllJumpTerm = "Tutorial/takeallfishs";

    RunGameTutorialController(GameControl& gameControl, IScreenManager& screens, IRunGameModel& model)
        : _gameControl(gameControl), _screens(screens), _model(model) {}

    void Initialize() override;

private:
    void OpenHint(TutorialPartTypes type);
    void OneTapClose();
    void TwoTapClose();
    void CountFish();
    void Pause();
    void Resume();

    void ShowFinger(bool oneTap);
    void HideFinger();
    void ShowText(std::string_view term);
    void ClearText();

    GameControl& _gameControl;
    IScreenManager& _screens;
    IRunGameModel& _model;

    /// Counted on the first level, over all its tries.
    int _currentFishNumber = 0;
    /// A hint has stopped the planet.
    bool _textOn = false;
    /// The tap-to-jump hint is open.
    bool _partOne = false;
    /// An obstacle's hint has been shown, so the time for "take all the fish" is over.
    bool _noTakeFish = false;
    /// The text stays until the level ends or the cat dies.
    bool _dontClear = false;
};

}  // namespace Purrbit
