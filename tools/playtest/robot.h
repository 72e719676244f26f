// The hands and eyes that playtest's robots share: finding and pressing buttons as a player sees them, and the pilot
// that plays a running level by watching what the planet brings towards the cat.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/input/ui_input.h"
#include "tools/playtest/game_lookup.h"
#include "tools/playtest/playtest.h"

namespace Purrbit::Robot {

/// Nothing to press and no level in play for this long: the screen wants a tap, as a panel that closes on one.
inline constexpr double IdleSeconds = 2;
inline constexpr double IdleStepSeconds = 0.1;

/// The windows' own ways out, the first that can be pressed first: an advertisement, an enemy's card, any window,
/// the revival declined, the restart and the menu's play button.
inline constexpr std::array WayOutButtons{"btCloseAdvert",  "btGotIt",   "btClose",
                                          "btLoseProgress", "btRestart", "btPlayGame"};

/// The topmost pressable button whose last name passes `isWanted`.
std::optional<PressableButton> FindButton(const std::function<bool(std::string_view)>& isWanted);
bool ClickIfPressable(Playtest& playtest, std::string_view name);
bool IsPressable(std::string_view name);
bool IsQuit(Playtest& playtest);
/// Its refusal closes the game, so the robots always accept it.
bool AcceptConsent(Playtest& playtest);
/// Fails on an error line since `errorsBefore`, and once the game has quit.
void CheckHealth(Playtest& playtest, size_t errorsBefore);
/// Where a tap means the planet: the main screen's tap area, or the middle of the window.
Vector2 PlanetTapPoint();
void TapScreen(Playtest& playtest);
/// The planet waits for a tap: a hint of the tutorial has stopped it, or time.
bool IsStanding(const RunView& run);

/// What play may never take from a player: fish below zero, or a cat, a room item or an open planet once seen.
class Holdings {
public:
    /// Fails, naming what is gone, when `state` holds less than the most seen so far. Keys that are null, as while
    /// the profile loads, say nothing.
    void Note(const Playtest::Json& state);

private:
    std::set<std::string> _cats;
    std::set<std::string> _roomItems;
    std::set<std::string> _planets;
};

/// Plays a level that is in play: jumps what comes, and boosts over what it would land on.
class Pilot {
public:
    /// Answers whether to tap now; `now` is in seconds of the robot's own.
    bool WantsTap(const RunView& run, double now);
    void Tapped(double now);

private:
    double _jumpedAt = -1e9;
    double _lastTap = -1e9;
    std::optional<double> _stoppedSince;
    std::optional<double> _boostSince;
    bool _jumpedWhileStanding = false;
    bool _boosted = false;
};

}  // namespace Purrbit::Robot
