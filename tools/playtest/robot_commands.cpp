// The players that need no script. The monkey presses anything and then has to find its way back to play; autoplay
// plays to win, by watching the planet and what it brings towards the cat.
#include <random>

#include <nlohmann/json.hpp>

#include "game/shell/consent/gdpr_view.h"
#include "platform/device/device.h"
#include "platform/device/notification_center.h"
#include "platform/device/screen.h"
#include "platform/runtime/time.h"
#include "platform/services/advert_service.h"
#include "platform/ui/input/ui_input.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/game_lookup.h"

namespace Purrbit {
namespace {

using Json = Playtest::Json;

/// A tap is two frames: the pointer goes down, then up.
const double FrameSeconds = ToSeconds(VirtualClock::Frame);
const double TapSeconds = 2 * FrameSeconds;

/// After the monkey, back presses and closing buttons have this long to bring play within reach.
constexpr double RecoverySeconds = 90;
constexpr double RecoveryStepSeconds = 0.5;
/// The longest sleep of a monkey's pause.
constexpr double MonkeySleepSeconds = 3 * 3600;

/// Autoplay's time for each level, deaths and windows included.
constexpr double SecondsPerLevel = 120;
/// A jump lasts two thirds of a second: the cat is highest when the thing to jump arrives.
constexpr float JumpLeadSeconds = 0.3f;
constexpr double FlightSeconds = 2.0 / 3;
/// A boost turns the planet 49 degrees more, so that the cat lands past what it would land on, or too near.
constexpr float LandingDangerBefore = 10;
/// After a landing, the next thing must be this far off in time, so that a jump clears it.
constexpr float JumpAgainSeconds = 0.3f;
constexpr float BoostSpeed = 140;
constexpr float BoostSeconds = 0.35f;
/// A planet or a time that stands this long waits for a tap: a hint of the tutorial.
constexpr double StoppedSeconds = 0.5;
/// Below this, the cat is never high enough for a boost.
constexpr double EarliestBoostSeconds = 0.12;
/// Nothing to press and no level in play for this long: the screen wants a tap, as a panel that closes on one.
constexpr double IdleSeconds = 2;
constexpr double IdleStepSeconds = 0.1;

/// The windows' own ways out, the first that can be pressed first: an advertisement, an enemy's card, any window,
/// the revival declined, the restart and the menu's play button.
constexpr std::array AutoplayButtons{"btCloseAdvert",  "btGotIt",   "btClose",
                                     "btLoseProgress", "btRestart", "btPlayGame"};

std::string_view LastName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

/// The topmost button of that name that can be pressed now.
std::optional<PressableButton> FindButton(const std::function<bool(std::string_view)>& isWanted) {
    std::optional<PressableButton> found;
    for (PressableButton& button : UiInput::PressableButtons()) {
        if (isWanted(LastName(button.path))) found = std::move(button);
    }
    return found;
}

bool ClickIfPressable(Playtest& playtest, std::string_view name) {
    const auto button = FindButton([name](std::string_view each) { return each == name; });
    if (button) playtest.Tap(button->center);
    return button.has_value();
}

bool IsPressable(std::string_view name) {
    return FindButton([name](std::string_view each) { return each == name; }).has_value();
}

bool IsQuit(Playtest& playtest) {
    return playtest.GetApplication().GetEngine().IsQuitRequested();
}

/// Its refusal closes the game, so the robots always accept it.
bool AcceptConsent(Playtest& playtest) {
    return FindComponent<GDPRView>() && ClickIfPressable(playtest, "btConfirm");
}

/// Fails on an error line since `errorsBefore`, and once the game has quit.
void CheckHealth(Playtest& playtest, size_t errorsBefore) {
    const std::vector<std::string>& errors = playtest.ErrorLines();
    if (errors.size() > errorsBefore) throw PlaytestFailure(fmt::format("An error was logged: {}", errors.back()));
    if (IsQuit(playtest)) throw PlaytestFailure("The game has quit.");
}

/// Taps where it means the planet: the main screen's tap area, or the middle of the window.
void TapScreen(Playtest& playtest) {
    if (!ClickIfPressable(playtest, "TapArea")) playtest.Tap(Screen::FromWindowFraction({0.5f, 0.5f}));
}

/// The planet waits for a tap: a hint of the tutorial has stopped it, or time.
bool IsStanding(const RunView& run) {
    return run.levelRunning && (run.speed == 0 || Time::Scale() == 0);
}

/// A run can start from here: the menu's play button or the restart button can be pressed, or a level is in play with
/// its planet turning.
bool IsPlayInReach() {
    if (Adverts().Showing()) return false;
    if (IsPressable("btPlayGame") || IsPressable("btRestart")) return true;
    const std::optional<RunView> run = ReadRun();
    return run && run->levelRunning && !IsStanding(*run);
}

/// What a player does to get out of anything: accept the consent, click a closing button, tap a planet that waits
/// for it, or press back.
void BringPlayBack(Playtest& playtest, size_t errorsBefore) {
    for (double spent = 0;; spent += RecoveryStepSeconds) {
        if (!IsQuit(playtest)) Device::SetInBackground(false);
        CheckHealth(playtest, errorsBefore);
        if (IsPlayInReach()) return;
        if (spent >= RecoverySeconds) {
            throw PlaytestFailure(fmt::format(
                "Play is out of reach: {} seconds of back presses and closing buttons brought back neither btPlayGame, "
                "nor btRestart, nor a level with a turning planet.",
                RecoverySeconds));
        }
        const auto close = FindButton([](std::string_view name) { return name.starts_with("btClose"); });
        const std::optional<RunView> run = ReadRun();
        if (AcceptConsent(playtest)) {
        } else if (close) {
            playtest.Tap(close->center);
        } else if (run && IsStanding(*run)) {
            TapScreen(playtest);
        } else if (!Adverts().Showing()) {
            playtest.PressBack();
        }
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
    const size_t errorsBefore = playtest.ErrorLines().size();
    for (double spent = 0; spent < seconds;) {
        CheckHealth(playtest, errorsBefore);
        spent += MonkeyStep(playtest, random);
    }
    BringPlayBack(playtest, errorsBefore);
}

/// Plays a level that is in play: jumps what comes, and boosts over what it would land on.
class Pilot {
public:
    /// Answers whether to tap now.
    bool WantsTap(const RunView& run, double now) {
        if (!run.airborne) _boosted = false;
        if (run.isBoost && !_boostSince) _boostSince = now;
        if (!run.isBoost) _boostSince.reset();
        if (IsStanding(run)) {
            // A hint stops the planet, or time, until a tap on the ground; when that jump leaves it standing, the hint
            // wants the boost too, as soon as the cat is high enough for one.
            if (!_stoppedSince) {
                _stoppedSince = now;
                _jumpedWhileStanding = false;
            }
            if (run.airborne) {
                return _jumpedWhileStanding && !_boosted && run.isFly && now - _jumpedAt >= EarliestBoostSeconds;
            }
            const bool due = now - *_stoppedSince >= StoppedSeconds && now - _lastTap >= StoppedSeconds;
            if (due) {
                _jumpedAt = now;
                _jumpedWhileStanding = true;
            }
            return due;
        }
        _stoppedSince.reset();

        const std::vector<float>& angles = run.threats;
        const float speed = std::abs(run.speed);
        const float boostLeft = _boostSince ? std::max(0.0f, BoostSeconds - static_cast<float>(now - *_boostSince)) : 0;
        if (!run.airborne) {
            const float lead = Turn(speed, boostLeft, JumpLeadSeconds);
            const bool due = std::ranges::any_of(angles, [lead](float ahead) { return ahead > 0 && ahead <= lead; });
            if (due) _jumpedAt = now;
            return due;
        }
        if (_boosted || !run.isFly) return false;
        // The game refuses a boost below its height, and then the next frame asks again.
        if (now - _jumpedAt < EarliestBoostSeconds) return false;
        const float landingIn = static_cast<float>(std::max(0.0, _jumpedAt + FlightSeconds - now));
        // A boost turns the planet for its whole time, on the ground too, so it brings what follows on faster.
        return LandsBadly(angles, speed, boostLeft, landingIn) && !LandsBadly(angles, speed, BoostSeconds, landingIn);
    }

    void Tapped(double now) {
        _lastTap = now;
        const std::optional<RunView> run = ReadRun();
        if (run && run->airborne && run->isBoost) {
            _boosted = true;
            _boostSince = now;
        }
    }

private:
    /// Degrees turned in `seconds` at `speed`, with a boost that has `boostLeft` seconds to run.
    static float Turn(float speed, float boostLeft, float seconds) {
        return speed * seconds + BoostSpeed * std::min(seconds, boostLeft);
    }

    /// Whether the cat, landing in `landingIn` seconds, comes down on something, or too soon before the next thing to
    /// jump it.
    static bool LandsBadly(const std::vector<float>& angles, float speed, float boostLeft, float landingIn) {
        const float landing = Turn(speed, boostLeft, landingIn);
        const float jumpable = Turn(speed, boostLeft, landingIn + JumpAgainSeconds);
        return std::ranges::any_of(angles, [&](float ahead) {
            return ahead > 0 && ahead > landing - LandingDangerBefore && ahead < jumpable;
        });
    }

    double _jumpedAt = -1e9;
    double _lastTap = -1e9;
    std::optional<double> _stoppedSince;
    std::optional<double> _boostSince;
    bool _jumpedWhileStanding = false;
    bool _boosted = false;
};

/// A level is won when its planet's level rises above the highest that it has reached, or play moves on to another
/// planet. Falling back to a checkpoint and winning the same levels again wins nothing new.
class WinCounter {
public:
    explicit WinCounter(Playtest& playtest) : _playtest(playtest) { Note(); }

    int Wins() const { return _wins; }
    int Deaths() const { return _deaths; }

    void Note() {
        const Json planet = _playtest.State("planet");
        const Json level = _playtest.State("level");
        const Json deaths = _playtest.State("deaths");
        if (planet.is_null() || !level.is_number()) return;
        if (deaths.is_number() && _lastDeaths && deaths.get<int>() > *_lastDeaths)
            _deaths += deaths.get<int>() - *_lastDeaths;
        if (deaths.is_number()) _lastDeaths = deaths.get<int>();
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
    std::optional<int> _lastDeaths;
    int _wins = 0;
    int _deaths = 0;
};

void Autoplay(Playtest& playtest, const Arguments& arguments) {
    const int levels = static_cast<int>(arguments.Number(0, 1000));
    const double limit = SecondsPerLevel * std::max(levels, 1);
    const size_t errorsBefore = playtest.ErrorLines().size();
    WinCounter counter(playtest);
    Pilot pilot;
    double idle = 0;
    for (double spent = 0; counter.Wins() < levels;) {
        CheckHealth(playtest, errorsBefore);
        playtest.RequireForeground();
        if (spent > limit) {
            throw PlaytestFailure(fmt::format("Won {} of {} levels in {} seconds.", counter.Wins(), levels, limit));
        }
        const std::optional<RunView> run = ReadRun(true);
        if (AcceptConsent(playtest) ||
            std::ranges::any_of(AutoplayButtons, [&](const char* name) { return ClickIfPressable(playtest, name); })) {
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
        counter.Note();
    }
}

}  // namespace

Commands RobotCommands() {
    return {
        {"autoplay LEVELS",
         "Win that many levels by taps alone, getting through consent, menu, tutorial hints, cards, gifts and "
         "advertisements: it jumps what comes towards the cat and boosts over what it would land on. Fail on an error "
         "line, or after 120 seconds a level",
         Autoplay},
        {"monkey SECONDS",
         "Seeded random taps, buttons, back key and pauses with sleeps of up to 3 hours, the consent always accepted. "
         "Fail on an error line, or when play can no longer be reached: within 90 seconds afterwards, back presses, "
         "the "
         "btClose buttons and taps on a planet that waits for one must make btPlayGame or btRestart pressable, or "
         "leave a level with a turning planet",
         Monkey},
    };
}

}  // namespace Purrbit
