#include "tools/playtest/robot.h"

#include <ranges>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "game/shell/consent/gdpr_view.h"
#include "platform/device/screen.h"
#include "platform/runtime/time.h"

namespace Purrbit::Robot {
namespace {

/// A jump lasts two thirds of a second: the cat is highest when the thing to jump arrives.
constexpr float JumpLeadSeconds = 0.34f;
constexpr double FlightSeconds = 2.0 / 3;
/// A boost turns the planet 49 degrees more, so that the cat lands past what it would land on, or too near.
constexpr float LandingDangerBefore = 10;
/// After a landing, the next thing must be this far off in time, so that a jump clears it.
constexpr float JumpAgainSeconds = 0.3f;
constexpr float BoostSpeed = 140;
constexpr float BoostSeconds = 0.35f;
/// A planet or a time that stands this long waits for a tap: a hint of the tutorial.
constexpr double StoppedSeconds = 0.5;
const double FrameSeconds = ToSeconds(VirtualClock::Frame);
/// The game takes a boost from about an eighth of a second into a jump, when the cat is high enough. The pilot's boost
/// comes well after that, so that a jump a little late, or a boost a little early, is still taken.
constexpr double BoostAfterJumpSeconds = 0.2;
/// Nearer the ground than this, in seconds before the landing, a boost sweeps what comes into the falling cat.
constexpr float LatestBoostSeconds = 0.2f;

std::string_view LastName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

/// Degrees turned in `seconds` at `speed`, with a boost that has `boostLeft` seconds to run.
float Turn(float speed, float boostLeft, float seconds) {
    return speed * seconds + BoostSpeed * std::min(seconds, boostLeft);
}

/// How far, in degrees, the cat landing in `landingIn` seconds comes down from the nearest trouble: something it
/// lands on, or the next thing to jump coming too soon after the landing for a jump to clear it. Negative in trouble.
float LandingMargin(const std::vector<float>& angles, float speed, float boostLeft, float landingIn) {
    const float landing = Turn(speed, boostLeft, landingIn);
    const float jumpable = Turn(speed, boostLeft, landingIn + JumpAgainSeconds);
    float margin = std::numeric_limits<float>::max();
    for (const float ahead : angles) {
        if (ahead <= 0) continue;
        const float behind = landing - LandingDangerBefore - ahead;
        margin = std::min(margin, behind >= 0 ? behind : std::max(behind, ahead - jumpable));
    }
    return margin;
}

/// The ids of a key that lists them: a JSON array, or one word of ids joined by commas. None for null.
std::optional<std::vector<std::string>> IdsOf(const Playtest::Json& value) {
    std::vector<std::string> ids;
    if (value.is_array()) {
        for (const auto& id : value) ids.push_back(id.get<std::string>());
    } else if (value.is_string()) {
        for (const auto part : std::views::split(value.get_ref<const std::string&>(), ',')) {
            if (!part.empty()) ids.emplace_back(part.begin(), part.end());
        }
    } else {
        return std::nullopt;
    }
    return ids;
}

/// Adds what `key` holds now to `most`; fails when something of `most` is missing from it.
void Keep(const Playtest::Json& state, const char* key, std::string_view what, std::set<std::string>& most) {
    const auto now = IdsOf(state.value(key, Playtest::Json()));
    if (!now) return;
    for (const std::string& id : most) {
        if (std::ranges::find(*now, id) == now->end()) {
            throw PlaytestFailure(
                fmt::format("The {} {} is lost; {} has held {}.", what, id, key, fmt::join(most, ",")));
        }
    }
    most.insert(now->begin(), now->end());
}

}  // namespace

void Holdings::Note(const Playtest::Json& state) {
    const Playtest::Json fish = state.value("fish", Playtest::Json());
    if (fish.is_number() && fish.get<int64_t>() < 0)
        throw PlaytestFailure(fmt::format("The fish are {}.", fish.dump()));
    Keep(state, "ownedCats", "cat", _cats);
    Keep(state, "roomOwned", "room item", _roomItems);
    Keep(state, "openPlanets", "planet", _planets);
}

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

bool AcceptConsent(Playtest& playtest) {
    return FindComponent<GDPRView>() && ClickIfPressable(playtest, "btConfirm");
}

void CheckHealth(Playtest& playtest, size_t errorsBefore) {
    const std::vector<std::string>& errors = playtest.ErrorLines();
    if (errors.size() > errorsBefore) throw PlaytestFailure(fmt::format("An error was logged: {}", errors.back()));
    if (IsQuit(playtest)) throw PlaytestFailure("The game has quit.");
}

Vector2 PlanetTapPoint() {
    const auto area = FindButton([](std::string_view name) { return name == "TapArea"; });
    return area ? area->center : Screen::FromWindowFraction({0.5f, 0.5f});
}

void TapScreen(Playtest& playtest) {
    playtest.Tap(PlanetTapPoint());
}

bool IsStanding(const RunView& run) {
    return run.levelRunning && (run.speed == 0 || Time::Scale() == 0);
}

bool Pilot::WantsTap(const RunView& run, double now) {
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
            return _jumpedWhileStanding && !_boosted && run.isFly && now - _jumpedAt >= BoostAfterJumpSeconds;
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
    if (now - _jumpedAt < BoostAfterJumpSeconds) return false;
    const float landingIn = static_cast<float>(std::max(0.0, _jumpedAt + FlightSeconds - now));
    // A boost turns the planet for its whole time, on the ground too, so it brings what follows on faster.
    if (LandingMargin(angles, speed, boostLeft, landingIn) >= 0) return false;
    // Of this frame's boost and the next one's, the one that lands the cat farther from trouble.
    const float boostNow = LandingMargin(angles, speed, BoostSeconds, landingIn);
    if (landingIn < LatestBoostSeconds) return false;
    const float nextFrame = landingIn - static_cast<float>(FrameSeconds);
    const float later = nextFrame < LatestBoostSeconds ? -std::numeric_limits<float>::max()
                                                       : LandingMargin(angles, speed, BoostSeconds, nextFrame);
    return boostNow >= 0 && boostNow >= later;
}

void Pilot::Tapped(double now) {
    _lastTap = now;
    const std::optional<RunView> run = ReadRun();
    if (run && run->airborne && run->isBoost) {
        _boosted = true;
        _boostSince = now;
    }
}

}  // namespace Purrbit::Robot
