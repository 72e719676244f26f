// The shipped game on a virtual clock, and the hands and eyes of a player. Commands are built from these.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/application.h"
#include "platform/runtime/errors.h"
#include "tools/playtest/frame_meter.h"

namespace Purrbit {

struct PlaytestOptions {
    AppOptions app;
    uint32_t seed = 1;
    std::optional<Vector2Int> size;
    std::optional<DateTime> utc;
    /// Draws every frame, and not only those of `shot`.
    bool render = false;
    /// A plain profile that becomes the local save before the start.
    std::filesystem::path profile;
    /// Mail is refused, as on a device without a mail client.
    bool noMailClient = false;
};

/// The game is not as the script expects, or the script is wrong.
struct PlaytestFailure : Error {
    using Error::Error;
};

class Playtest final : public Tracked {
public:
    using Json = nlohmann::ordered_json;

    /// The game has not started yet: see `Application::Start`.
    Playtest(const PlaytestOptions& options, std::ostream& output);

    Application& GetApplication() { return _application; }
    VirtualClock& Clock() { return _clock; }
    FrameMeter& Meter() { return _meter; }
    /// That of the game's random numbers, for a player's own.
    uint32_t Seed() const { return _seed; }

    /// In the background, and after the game has quit, the time passes without frames.
    void RunFrames(int64_t count = 1);
    void RunSeconds(double seconds);
    /// False when `condition` has not come to hold within `limit` seconds.
    bool RunUntil(const std::function<bool()>& condition, double limit);

    /// A frame with the pointer down, and one in which it goes up.
    void Tap(Vector2 screenPoint);
    /// Taps the topmost pressable button whose path ends with `name`; fails when there is none.
    void Click(std::string_view name);
    void PressBack();
    /// Fails while the game is in the background, or after it has quit.
    void RequireForeground();

    /// Keys are printed in the order of adding. `read` must work at any moment, before start-up too.
    void AddStateKey(std::string key, std::function<Json()> read);
    Json State() const;
    /// Fails for an unknown key.
    Json State(std::string_view key) const;

    /// Error lines for which `isExpected` holds are part of normal play, and are not counted.
    void Tolerate(std::function<bool(const LogEntry&)> isExpected) { _tolerated.push_back(std::move(isExpected)); }
    const std::vector<std::string>& ErrorLines() const { return _errorLines; }

    /// One line of output.
    void Print(const Json& json);

    /// Runs after each frame's update: for what a state key must see as it happens.
    void WatchFrames(std::function<void()> watch) { _watches.push_back(std::move(watch)); }

private:
    struct StateKey {
        std::string key;
        std::function<Json()> read;
    };

    void RunFrame();
    void NoteLogEntry(const LogEntry& entry);

    std::ostream& _output;
    bool _render;
    uint32_t _seed;
    VirtualClock _clock;
    FrameMeter _meter;
    std::vector<StateKey> _stateKeys;
    std::vector<std::function<bool(const LogEntry&)>> _tolerated;
    std::vector<std::string> _errorLines;
    std::vector<std::function<void()>> _watches;
    Application _application;
};

}  // namespace Purrbit
