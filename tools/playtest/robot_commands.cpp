// The players that need no script. The monkey presses anything and then has to find its way back to play; autoplay
// plays to win, by watching the planet and what it brings towards the cat.
#include <random>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "game/play/model/i_run_game_model.h"
#include "platform/device/device.h"
#include "platform/device/notification_center.h"
#include "platform/device/screen.h"
#include "platform/runtime/time.h"
#include "platform/services/advert_service.h"
#include "platform/ui/input/ui_input.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/game_lookup.h"
#include "tools/playtest/robot.h"

namespace Purrbit {
namespace {

using Json = Playtest::Json;
using namespace Robot;

/// A tap is two frames: the pointer goes down, then up.
const double FrameSeconds = ToSeconds(VirtualClock::Frame);
const double TapSeconds = 2 * FrameSeconds;

/// After each stretch of the monkey, back presses and closing buttons have this long to bring play within reach.
constexpr double RecoverySeconds = 90;
constexpr double RecoveryStepSeconds = 0.5;
/// Every so much of its own time the monkey must find play again, so that a state with no way out is caught near
/// the deeds that led to it.
constexpr double StretchSeconds = 60;
/// The longest sleep of a monkey's pause.
constexpr double MonkeySleepSeconds = 3 * 3600;

/// Autoplay's time for each level, deaths and windows included.
constexpr double SecondsPerLevel = 120;
/// A run can start from here: the menu's play button or the restart button can be pressed, or a level is in play with
/// its planet turning.
bool IsPlayInReach() {
    if (Adverts().Showing()) return false;
    if (IsPressable("btPlayGame") || IsPressable("btRestart")) return true;
    const std::optional<RunView> run = ReadRun();
    return run && run->levelRunning && !IsStanding(*run);
}

/// The menu shows a planet still to be bought; the open ones come before it.
bool IsClosedPlanetShown() {
    const IRunGameModel* model = FindService<IRunGameModel>();
    return model && !model->Planets().empty() && !model->CurrentPlanet().isOpen;
}

/// What the monkey checks between its deeds: no new error line, a game that has not quit, and all that the player
/// had still there.
class MonkeyWatch {
public:
    explicit MonkeyWatch(Playtest& playtest) : _playtest(playtest), _errorsBefore(playtest.ErrorLines().size()) {}

    void Check() {
        CheckHealth(_playtest, _errorsBefore);
        _holdings.Note(_playtest.State());
    }

private:
    Playtest& _playtest;
    size_t _errorsBefore;
    Holdings _holdings;
};

/// One step of what a player does to get out of anything, the first that the screen allows: accept the consent, click
/// a closing button, leave the home room's customisation and press its play button, turn the menu back from a closed
/// planet, wait out an advertisement, tap a planet that waits for a tap or a screen with nothing to press, or press
/// back.
void StepTowardsPlay(Playtest& playtest) {
    if (AcceptConsent(playtest)) return;
    if (const auto close = FindButton([](std::string_view name) { return name.starts_with("btClose"); })) {
        playtest.Tap(close->center);
        return;
    }
    if (ClickIfPressable(playtest, "btBack") || ClickIfPressable(playtest, "btPlay")) return;
    if (IsClosedPlanetShown() && ClickIfPressable(playtest, "leftButton")) return;
    // An advertisement ends by itself.
    if (Adverts().Showing()) return;
    const std::optional<RunView> run = ReadRun();
    if ((run && IsStanding(*run)) || UiInput::PressableButtons().empty()) {
        // With nothing to press, the screen asks for a tap, as a gift does before it opens.
        TapScreen(playtest);
        return;
    }
    playtest.PressBack();
}

/// Steps towards play until it is in reach, and fails when it is not within `RecoverySeconds`.
void BringPlayBack(Playtest& playtest, MonkeyWatch& watch) {
    for (double spent = 0;; spent += RecoveryStepSeconds) {
        if (!IsQuit(playtest)) Device::SetInBackground(false);
        watch.Check();
        if (IsPlayInReach()) return;
        if (spent >= RecoverySeconds) {
            std::vector<std::string> pressable;
            for (const PressableButton& button : UiInput::PressableButtons()) pressable.push_back(button.path);
            throw PlaytestFailure(fmt::format(
                "Play is out of reach: {} seconds of back presses and closing buttons brought back neither btPlayGame, "
                "nor btRestart, nor a level with a turning planet. Pressable: {}.",
                RecoverySeconds, pressable.empty() ? "nothing" : fmt::format("{}", fmt::join(pressable, ", "))));
        }
        StepTowardsPlay(playtest);
        playtest.RunSeconds(RecoveryStepSeconds);
    }
}

/// One random deed, and a random rest after it. Answers the seconds that it took.
double MonkeyStep(Playtest& playtest, std::mt19937& random) {
    if (AcceptConsent(playtest)) return TapSeconds;
    const auto chance = [&random](double from, double to) { return std::uniform_real_distribution(from, to)(random); };
    double spent = 0;
    const double deed = chance(0, 1);
    if (deed < 0.4) {
        playtest.Tap(Screen::FromWindowFraction({chance(0, 1), chance(0, 1)}));
        spent = TapSeconds;
    } else if (deed < 0.7) {
        const std::vector<PressableButton> buttons = UiInput::PressableButtons();
        if (!buttons.empty()) {
            playtest.Tap(buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(random)].center);
            spent = TapSeconds;
        }
    } else if (deed < 0.8) {
        playtest.PressBack();
        spent = FrameSeconds;
    } else if (deed < 0.85) {
        Device::SetInBackground(true);
        playtest.Clock().Skip(FromSeconds(chance(0, MonkeySleepSeconds)));
        Notifications().DeliverDue();
        Device::SetInBackground(false);
    }
    const double rest = chance(0, 1.5);
    playtest.RunSeconds(rest);
    return spent + rest;
}

void Monkey(Playtest& playtest, const Arguments& arguments) {
    const double seconds = arguments.Number(0);
    playtest.RequireForeground();
    // Each monkey of a script has a sequence of its own, and the same one at every run.
    std::seed_seq seeds{playtest.Seed(), static_cast<uint32_t>(Time::Frame())};
    std::mt19937 random(seeds);
    MonkeyWatch watch(playtest);
    double spent = 0;
    try {
        for (double stretch = 0; spent < seconds;) {
            watch.Check();
            const double step = MonkeyStep(playtest, random);
            spent += step;
            stretch += step;
            if (stretch >= StretchSeconds && spent < seconds) {
                BringPlayBack(playtest, watch);
                stretch = 0;
            }
        }
        BringPlayBack(playtest, watch);
    } catch (const PlaytestFailure& failure) {
        throw PlaytestFailure(
            fmt::format("Seed {}, after {:.1f} seconds of the monkey: {}", playtest.Seed(), spent, failure.what()));
    }
}

/// A level is won when its planet's level rises above the highest that it has reached, or play moves on to another
/// planet. Falling back to a checkpoint and winning the same levels again wins nothing new.
class WinCounter {
public:
    explicit WinCounter(Playtest& playtest) : _playtest(playtest) { Note(); }

    int Wins() const { return _wins; }

    void Note() {
        const Json planet = _playtest.State("planet");
        const Json level = _playtest.State("level");
        if (planet.is_null() || !level.is_number()) return;
        if (!_planet.is_null() && planet != _planet) {
            ++_wins;
            _highest = level.get<int>();
        } else if (!_highest || level.get<int>() > *_highest) {
            if (_highest) _wins += level.get<int>() - *_highest;
            _highest = level.get<int>();
        }
        _planet = planet;
    }

private:
    Playtest& _playtest;
    Json _planet;
    std::optional<int> _highest;
    int _wins = 0;
};

/// The tablet of a closed planet holds the button that buys it.
bool BuyPlanetIfClosed(Playtest& playtest) {
    const IRunGameModel* model = FindService<IRunGameModel>();
    if (!model || model->Planets().empty() || model->CurrentPlanet().isOpen) return false;
    for (const PressableButton& button : UiInput::PressableButtons()) {
        if (button.path.ends_with("TabletTwo/button")) {
            playtest.Tap(button.center);
            return true;
        }
    }
    return false;
}

/// In the menu, on a planet that has no level to play: the last of the campaign, or one still to be written.
bool IsCampaignOver() {
    const IRunGameModel* model = FindService<IRunGameModel>();
    const std::optional<RunView> run = ReadRun();
    if (!model || model->Planets().empty() || !run || run->uiState != "WaitToPlay") return false;
    return !IsLevelPlayable(model->CurrentPlanetDef(), model->CurrentLevel());
}

void Autoplay(Playtest& playtest, const Arguments& arguments) {
    const bool all = arguments.words.at(0) == "all";
    const int levels = all ? std::numeric_limits<int>::max() : static_cast<int>(arguments.Number(0, 1000));
    const size_t errorsBefore = playtest.ErrorLines().size();
    WinCounter counter(playtest);
    Robot::Pilot pilot;
    double idle = 0;
    double lastWin = 0;
    for (double spent = 0; counter.Wins() < levels;) {
        CheckHealth(playtest, errorsBefore);
        playtest.RequireForeground();
        if (spent - lastWin > SecondsPerLevel) {
            throw PlaytestFailure(
                fmt::format("Won {} levels; the next was not won within {} seconds.", counter.Wins(), SecondsPerLevel));
        }
        if (all && IsCampaignOver()) return;
        const std::optional<RunView> run = ReadRun(true);
        if (AcceptConsent(playtest) || BuyPlanetIfClosed(playtest) ||
            std::ranges::any_of(WayOutButtons, [&](const char* name) { return ClickIfPressable(playtest, name); })) {
            spent += TapSeconds;
            idle = 0;
        } else if (run && run->levelRunning) {
            idle = 0;
            if (pilot.WantsTap(*run, spent)) {
                TapScreen(playtest);
                pilot.Tapped(spent);
                spent += TapSeconds;
            } else {
                playtest.RunFrames();
                spent += FrameSeconds;
            }
        } else if (idle >= IdleSeconds) {
            TapScreen(playtest);
            spent += TapSeconds;
            idle = 0;
        } else {
            playtest.RunSeconds(IdleStepSeconds);
            spent += IdleStepSeconds;
            idle += IdleStepSeconds;
        }
        const int winsBefore = counter.Wins();
        counter.Note();
        if (counter.Wins() > winsBefore) lastWin = spent;
    }
}

}  // namespace

Commands RobotCommands() {
    return {
        {"autoplay LEVELS",
         "Win that many levels by taps alone, or with \"all\" every level there is, getting through consent, menu, "
         "tutorial hints, cards, gifts, advertisements and the buying of the next planet: it jumps what comes "
         "towards the cat and boosts over what it would land on. Fail on an error line, or when a level is not won "
         "within 120 seconds",
         Autoplay},
        {"monkey SECONDS",
         "Seeded random taps, buttons, back key and pauses with sleeps of up to 3 hours, the consent always accepted. "
         "Fail on an error line, on fish below zero, on an owned cat, room item or open planet gone, or when play "
         "can no longer be reached: after each minute and at the end, within 90 seconds, back presses, the btClose "
         "buttons, the home room's btBack and btPlay, the menu's leftButton on a closed planet, and taps on a "
         "waiting planet or on a screen with nothing to press must make btPlayGame or btRestart pressable, or leave "
         "a level with a turning planet",
         Monkey},
    };
}

}  // namespace Purrbit
