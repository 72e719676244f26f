/*
 * Drives the game frame by frame on a virtual clock. Waiting and input both end in RunFrame, which
 * moves the clock, updates the game, runs the watches, draws if asked and closes the application
 * once a quit is requested. The state is a list of keys with readers that run when asked, so a
 * value is as fresh as the call. Logged errors gather in _errorLines from construction on, unless
 * a tolerated pattern accepts them.
 */
#include "tools/playtest/playtest.h"

#include <ostream>

#include <nlohmann/json.hpp>

#include "platform/device/input.h"
#include "platform/device/recorded_apps.h"
#include "platform/render/graphics.h"
#include "platform/ui/input/ui_input.h"

namespace Purrbit {
namespace {

VirtualClock ClockAt(std::optional<DateTime> utc) {
    VirtualClock clock;
    if (utc) clock.SetUtc(*utc);
    return clock;
}

int64_t FramesIn(double seconds) {
    // Rounds up, so that a wait is not cut short: the time of two and a half frames becomes 3, and
    // 0 stays 0.
    return static_cast<int64_t>(std::ceil(seconds / ToSeconds(VirtualClock::Frame)));
}

}  // namespace

Playtest::Playtest(const PlaytestOptions& options, std::ostream& output)
    : _output(output),
      _render(options.render),
      _seed(options.seed),
      _clock(ClockAt(options.utc)),
      _application(options.app,
                   {.clock = _clock, .seed = options.seed, .display = Display::Offscreen, .size = options.size}) {
    _application.GetEngine().GetLogger().Tap.Subscribe(this, &Playtest::NoteLogEntry);
    Engine::Instance<RecordedApps>().hasMailClient = !options.noMailClient;
    Engine::Instance<RecordedApps>().Recorded.Subscribe(
        this, [this](std::string_view kind, std::string_view text) { Print({{kind, text}}); });
}

void Playtest::RunFrames(int64_t count) {
    for (; count > 0; --count) RunFrame();
}

void Playtest::RunSeconds(double seconds) {
    RunFrames(FramesIn(seconds));
}

bool Playtest::RunUntil(const std::function<bool()>& condition, double limit) {
    // Tested before each frame and once after the last: a limit of two frames gives up to three
    // tests, and a limit of 0 gives one test and no frame.
    for (int64_t framesLeft = FramesIn(limit); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        RunFrame();
    }
    return true;
}

void Playtest::Tap(Vector2 screenPoint) {
    RequireForeground();
    Input::PressPointer(screenPoint);
    // Press and release get a frame each, so that the game can see the pointer down before it goes
    // up.
    RunFrame();
    Input::ReleasePointer(screenPoint);
    RunFrame();
}

void Playtest::Click(std::string_view name) {
    std::optional<Vector2> center;
    for (const PressableButton& button : UiInput::PressableButtons()) {
        // There is no break, so the last match wins. The name is the end of a path: Play fits
        // Menu/Play and Menu/AutoPlay alike.
        if (button.path.ends_with(name)) center = button.center;
    }
    if (!center) throw PlaytestFailure(fmt::format("The button '{}' is missing, hidden or covered.", name));
    Tap(*center);
}

void Playtest::PressBack() {
    RequireForeground();
    Input::PressBack();
    RunFrame();
}

void Playtest::AddStateKey(std::string key, std::function<Json()> read) {
    _stateKeys.push_back({std::move(key), std::move(read)});
}

Playtest::Json Playtest::State() const {
    Json state = Json::object();
    // Of two entries with the same key the later one wins here, but the lookup by key takes the
    // first, so keys must be unique.
    for (const StateKey& entry : _stateKeys) state[entry.key] = entry.read();
    return state;
}

Playtest::Json Playtest::State(std::string_view key) const {
    const auto entry = std::ranges::find(_stateKeys, key, &StateKey::key);
    if (entry == _stateKeys.end()) throw PlaytestFailure(fmt::format("The state has no key '{}'.", key));
    return entry->read();
}

void Playtest::Print(const Json& json) {
    // Flushed, so that whoever reads the lines sees each one at once.
    _output << json.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
}

void Playtest::RunFrame() {
    Engine& engine = _application.GetEngine();
    _clock.Advance(VirtualClock::Frame);
    const auto updateStart = FrameMeter::Now();
    if (!_application.Update()) {
        // A signal asks for the quit between frames; closing is done once.
        if (engine.IsQuitRequested()) _application.Close();
        return;
    }
    // Recorded before the watches run, so that their own work is not counted as the game's.
    _meter.AddUpdate(updateStart);
    for (const auto& watch : _watches) watch();

    if (_render) {
        const auto renderStart = FrameMeter::Now();
        engine.Draw();
        Graphics::Finish();
        _meter.AddRender(renderStart, Graphics::DrawCalls());
    }
    if (engine.IsQuitRequested()) _application.Close();
}

void Playtest::RequireForeground() {
    if (_application.GetEngine().IsPaused()) throw PlaytestFailure("The game is in the background, or has quit.");
}

void Playtest::NoteLogEntry(const LogEntry& entry) {
    if (entry.level < LogLevel::Error) return;
    // With no patterns added none_of is true, so each error is kept.
    if (std::ranges::none_of(_tolerated, [&entry](const auto& isExpected) { return isExpected(entry); })) {
        _errorLines.push_back(entry.message);
    }
}

}  // namespace Purrbit
