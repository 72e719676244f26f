// Proving a level: win it once with the pilot and keep the frames of its taps, then play it again from the same start
// by those taps alone, one of them moved, or by none. The game is the same run after run on the virtual clock, so a
// replay that differs from its recording differs only by what was moved.
#include <nlohmann/json.hpp>

#include "platform/device/input.h"
#include "platform/runtime/files.h"
#include "platform/runtime/time.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/robot.h"

namespace Purrbit {
namespace {

using Json = Playtest::Json;
using namespace Robot;

/// Longer than any level, with every window that it opens.
constexpr double AttemptSeconds = 180;
/// The menu before the level, and its windows.
constexpr double StartSeconds = 30;

/// The frames in which a level goes on: it is in play, time runs and the planet turns. While the planet stands for a
/// hint of the tutorial, nothing moves but the cat, so a tap then is timed from the one before it in that stop, or from
/// the stop's start, and the wait changes nothing after it. Windows and cards, which stop time, count not at all.
struct LevelClock {
    int64_t frame = 0;
    /// Frames of the current stop; 0 while the planet turns.
    int64_t standing = 0;
    /// Frames of the current stop since its last tap.
    int64_t sinceTap = 0;

    void Count() {
        const std::optional<RunView> run = ReadRun();
        if (!run || !run->levelRunning || Time::Scale() == 0) return;
        if (run->speed != 0 || run->isBoost) {
            ++frame;
            standing = 0;
            sinceTap = 0;
        } else {
            ++standing;
            ++sinceTap;
        }
    }
};

struct Tap {
    int64_t frame = 0;
    /// Where the planet stood, for the reader.
    float angle = 0;
    /// For a tap while the planet stands: the frames since the stop began, or since the tap before it in the stop.
    std::optional<int64_t> wait;
};

enum class Outcome { Won, Lost, Stuck };

struct Attempt {
    Outcome outcome = Outcome::Stuck;
    int64_t frames = 0;
    std::vector<Tap> taps;
    int64_t fish = 0;
};

std::string_view OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Won: return "won";
        case Outcome::Lost: return "lost";
        case Outcome::Stuck: return "stuck";
    }
    return "?";
}

/// Given the level's clock and the seconds since the command began, answers whether to tap now.
using TapRule = std::function<bool(const LevelClock&, double)>;

/// Starts the level that the menu offers, or takes the one in play, and plays it to a win, a death, or the limit.
/// Taps land on the tap area, as a thumb's do.
Attempt PlayLevel(Playtest& playtest, const TapRule& wantsTap) {
    const size_t errorsBefore = playtest.ErrorLines().size();
    double spent = 0;
    const auto runFrame = [&](LevelClock& clock) {
        playtest.RunFrames();
        spent += ToSeconds(VirtualClock::Frame);
        clock.Count();
    };

    LevelClock clock;
    for (;; spent += IdleStepSeconds) {
        CheckHealth(playtest, errorsBefore);
        const std::optional<RunView> run = ReadRun();
        if (run && run->levelRunning) break;
        if (spent > StartSeconds) throw PlaytestFailure("No level came into play.");
        if (!AcceptConsent(playtest) && !ClickIfPressable(playtest, "btCloseAdvert") &&
            !ClickIfPressable(playtest, "btClose") && !ClickIfPressable(playtest, "btPlayGame")) {
            playtest.RunSeconds(IdleStepSeconds);
        }
    }

    const Json planet = playtest.State("planet");
    const Json level = playtest.State("level");
    const Json deaths = playtest.State("deaths");
    const Json fish = playtest.State("fish");
    Attempt attempt;
    for (const double start = spent; spent - start < AttemptSeconds;) {
        CheckHealth(playtest, errorsBefore);
        if (playtest.State("deaths") != deaths) {
            attempt.outcome = Outcome::Lost;
            break;
        }
        if (playtest.State("planet") != planet || playtest.State("level") != level) {
            attempt.outcome = Outcome::Won;
            break;
        }
        if (AcceptConsent(playtest) || ClickIfPressable(playtest, "btCloseAdvert") ||
            ClickIfPressable(playtest, "btGotIt") || ClickIfPressable(playtest, "btClose")) {
            spent += 2 * ToSeconds(VirtualClock::Frame);
            continue;
        }
        const std::optional<RunView> run = ReadRun();
        if (run && run->levelRunning && Time::Scale() != 0 && wantsTap(clock, spent)) {
            attempt.taps.push_back(
                {clock.frame, run->angle, clock.standing > 0 ? std::optional(clock.sinceTap) : std::nullopt});
            clock.sinceTap = 0;
            const Vector2 point = PlanetTapPoint();
            playtest.RequireForeground();
            Input::PressPointer(point);
            runFrame(clock);
            Input::ReleasePointer(point);
            runFrame(clock);
        } else {
            runFrame(clock);
        }
    }
    attempt.frames = clock.frame;
    attempt.fish = playtest.State("fish").get<int64_t>() - fish.get<int64_t>();
    return attempt;
}

Json ToJson(const Attempt& attempt) {
    Json taps = Json::array();
    for (const Tap& tap : attempt.taps) {
        Json entry{{"frame", tap.frame}, {"angle", std::round(static_cast<double>(tap.angle) * 10) / 10}};
        if (tap.wait) entry["wait"] = *tap.wait;
        taps.push_back(std::move(entry));
    }
    return {{"outcome", OutcomeName(attempt.outcome)},
            {"frames", attempt.frames},
            {"fish", attempt.fish},
            {"taps", std::move(taps)}};
}

std::vector<Tap> ReadTaps(const std::string& path) {
    std::vector<Tap> taps;
    const Json recording = Json::parse(Files::ReadText(path));
    for (const Json& entry : recording.at("taps")) {
        Tap tap{.frame = entry.at("frame").get<int64_t>()};
        if (entry.contains("wait")) tap.wait = entry.at("wait").get<int64_t>();
        taps.push_back(tap);
    }
    return taps;
}

void Record(Playtest& playtest, const Arguments& arguments) {
    Pilot pilot;
    bool tapped = false;
    const Attempt attempt = PlayLevel(playtest, [&pilot, &tapped](const LevelClock&, double now) {
        // The pilot learns what its tap did once it has landed.
        if (tapped) pilot.Tapped(now);
        const std::optional<RunView> run = ReadRun(true);
        tapped = run && pilot.WantsTap(*run, now);
        return tapped;
    });
    const Json result = ToJson(attempt);
    playtest.Print({{"record", result}});
    if (attempt.outcome != Outcome::Won) {
        throw PlaytestFailure(fmt::format("The pilot did not win the level: it {}.", OutcomeName(attempt.outcome)));
    }
    Files::Write(arguments.words.at(0), result.dump(2) + "\n");
}

/// "none", or the tap's index and the frames by which it moves, negative for earlier.
struct Change {
    bool noTaps = false;
    std::optional<size_t> tap;
    int64_t shift = 0;
};

Change ParseChange(const Arguments& arguments) {
    const auto usage = [] { return PlaytestFailure("Write: replay FILE, replay FILE none, or replay FILE TAP SHIFT"); };
    if (arguments.words.size() == 1) return {};
    if (arguments.words.size() == 2 && arguments.words[1] == "none") return {.noTaps = true};
    if (arguments.words.size() != 3) throw usage();
    try {
        return {.tap = static_cast<size_t>(std::stoul(arguments.words[1])), .shift = std::stoll(arguments.words[2])};
    } catch (const std::logic_error&) {
        throw usage();
    }
}

void Replay(Playtest& playtest, const Arguments& arguments) {
    const Change change = ParseChange(arguments);
    std::vector<Tap> taps = change.noTaps ? std::vector<Tap>() : ReadTaps(arguments.words.at(0));
    if (change.tap) {
        if (*change.tap >= taps.size()) throw PlaytestFailure(fmt::format("There are {} taps.", taps.size()));
        Tap& moved = taps[*change.tap];
        if (moved.wait) {
            moved.wait = std::max<int64_t>(1, *moved.wait + change.shift);
        } else {
            moved.frame = std::max<int64_t>(0, moved.frame + change.shift);
        }
    }
    size_t next = 0;
    const Attempt attempt = PlayLevel(playtest, [&taps, &next](const LevelClock& clock, double) {
        if (next >= taps.size()) return false;
        const Tap& tap = taps[next];
        const bool due = tap.wait ? clock.standing > 0 && clock.frame >= tap.frame && clock.sinceTap >= *tap.wait
                                  : clock.frame >= tap.frame;
        if (due) ++next;
        return due;
    });
    Json result = ToJson(attempt);
    result.erase("taps");
    result["tapped"] = next;
    playtest.Print({{"replay", result}});
}

}  // namespace

Commands ProofCommands() {
    return {
        {"record FILE",
         "Win the level that is in play, or that the menu starts, with the pilot of autoplay, and write the frames of "
         "its taps to FILE. Frames count while the level goes on; those in which the planet stands for a hint are "
         "counted apart. Fail unless it wins",
         Record},
        {"replay FILE [TAP] [SHIFT]",
         "Play that level from its start by the taps of FILE alone, with tap TAP (from 0) moved by SHIFT frames, or "
         "by no tap at all with \"none\", and print how it ended: won, lost or stuck",
         Replay},
    };
}

}  // namespace Purrbit
