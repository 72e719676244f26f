/*
 * Drives the whole application frame by frame and reads its state from the live scenes. `Launch`
 * builds a fresh application, listens to its log, runs the caller's script and starts it; `Close`
 * undoes this and is also called by `Launch` and the destructor, so at most one run exists at a
 * time. Running frames, and whatever is built on that, needs an open run, because `_run` is used
 * unchecked. The clock, folders and collected log lines outlive a run, so a second launch finds
 * what the first one saved.
 */
#include "tests/game/shell/startup_test.h"

#include "framework/client/finance/i_finance_model.h"
#include "framework/client/game_states/game_state_machine.h"
#include "game/play/run_game_state.h"
#include "platform/device/device.h"
#include "platform/device/input.h"
#include "platform/runtime/type_name.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scope.h"
#include "platform/ui/input/ui_input.h"

namespace Purrbit::Testing {
namespace {

/// Normal play logs it when the device has no account.
bool IsExpected(const LogEntry& entry) {
    // The whole message has to match, spelling included; the same failure with another reason
    // still counts as an error.
    return entry.message == "OnAuthentificationFailed(NoAccount)";
}

}  // namespace

StartupTest::~StartupTest() {
    // Closing here, while the members still exist, matters because the log listener writes to
    // `_lines` and `_errors`.
    Close();
}

void StartupTest::Launch(AppOptions options, const std::function<void()>& script, std::optional<Vector2Int> screen) {
    Close();
    if (options.dataFolder.empty()) options.dataFolder = DataFolder();
    if (options.cloudFolder.empty()) options.cloudFolder = CloudFolder();
    _run = std::make_unique<Application>(options, Machine{.clock = _clock, .size = screen});
    // Connected before the script and `Start`, so that errors logged during start-up are caught
    // too.
    _logTap = _run->GetEngine().GetLogger().Tap.Subscribe([this](const LogEntry& entry) {
        _lines.push_back(entry.message);
        if (entry.level >= LogLevel::Error && !IsExpected(entry)) _errors.push_back(entry.message);
    });
    // The application already exists, so the services can be told how to answer, but start-up has
    // not yet asked them anything.
    if (script) script();
    _run->Start();
}

void StartupTest::Close() {
    if (!_run) return;
    // The listener stays connected while the application closes, so errors of the shutdown are
    // recorded. It is disconnected before the application, which owns the logger, is destroyed.
    _run->Close();
    _logTap.Disconnect();
    _run.reset();
}

void StartupTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        _clock.Advance(VirtualClock::Frame);
        _run->Update();
    }
}

void StartupTest::RunSeconds(double seconds) {
    // Rounded up, so a time shorter than one frame still runs one.
    RunFrames(static_cast<int>(std::ceil(seconds / ToSeconds(VirtualClock::Frame))));
}

void StartupTest::RunUntil(const std::function<bool()>& condition, std::string_view what, double limit) {
    // The condition is tested before each frame, so one that already holds costs no time. A game
    // that asks to quit ends the wait at once instead of running to the limit.
    for (double waited = 0; !condition(); waited += ToSeconds(VirtualClock::Frame)) {
        if (waited > limit || GetEngine().IsQuitRequested())
            throw StateError(fmt::format("No {} after {} seconds.", what, waited));
        RunFrames();
    }
}

void StartupTest::Click(std::string_view name) {
    std::vector<PressableButton> found;
    std::ranges::copy_if(UiInput::PressableButtons(), std::back_inserter(found),
                         [name](const PressableButton& button) { return button.path.ends_with(name); });
    // No match and several matches both raise an error, so a click never lands on an arbitrary
    // button. A longer tail of the path tells equal names apart.
    if (found.size() != 1) throw StateError(fmt::format("{} buttons end with '{}'.", found.size(), name));
    Input::PressPointer(found[0].center);
    // Press and release fall in different frames, so the game sees the button held before it is
    // let go.
    RunFrames();
    Input::ReleasePointer(found[0].center);
    RunFrames();
}

bool StartupTest::CanPress(std::string_view name) const {
    return std::ranges::any_of(UiInput::PressableButtons(),
                               [name](const PressableButton& button) { return button.path.ends_with(name); });
}

bool IsShown(std::string_view root, std::string_view path) {
    std::vector<Scene*> scenes = Scenes().Loaded();
    scenes.push_back(&Scenes().Surviving());
    for (Scene* scene : scenes) {
        for (SceneObject* object : scene->RootObjects()) {
            // Several roots may share the name; an inactive or incomplete one does not end the
            // search.
            if (object->Name() != root) continue;
            const SceneObject* found = path.empty() ? object : object->Find(path);
            if (found && found->IsActiveInHierarchy()) return true;
        }
    }
    return false;
}

void StartupTest::Accept() {
    RunUntil([this] { return CanPress("btConfirm"); }, "consent window");
    Click("btConfirm");
}

Container* RunScope() {
    for (Scene* scene : Scenes().Loaded()) {
        for (Scope* scope : scene->FindComponents<Scope>(Search::IncludeInactive)) {
            // The run scene is recognised by its container being able to give a `RunGameState`,
            // not by the scene's name.
            if (scope->GetContainer().TryResolve<RunGameState>()) return &scope->GetContainer();
        }
    }
    return nullptr;
}

std::string GameState() {
    // Gives an empty name both before a state machine is bound and while it has no current state,
    // so `RunUntil` can poll this from the first frame.
    auto* machine = Scope::Project().TryResolve<IGameStateMachine>();
    const auto type = machine ? machine->CurrentStateType() : std::nullopt;
    return type ? ShortTypeName(*type) : "";
}

std::vector<std::string> StartupTest::SaveFiles(std::filesystem::path dataFolder) const {
    std::vector<std::string> names;
    const auto saves = (dataFolder.empty() ? DataFolder() : dataFolder) / "Data";
    // A folder that was never written counts as no files; iterating over it would raise an error.
    // The order of the names is not defined.
    if (!std::filesystem::exists(saves)) return names;
    for (const auto& entry : std::filesystem::directory_iterator(saves)) names.push_back(entry.path().filename());
    return names;
}

void StartupTest::PlaySignedInUntilAPause(const std::string& user, double fish,
                                          const std::function<void()>& beforePause) {
    Launch({.user = user});
    Accept();
    RunUntilTheRun();
    Scope::Project().Resolve<IFinanceModel>().SetSoft(fish);
    if (beforePause) beforePause();
    // No frame runs after this, so a caller that needs one has to run it before closing.
    Device::SetInBackground(true);
}

}  // namespace Purrbit::Testing
