#include "app/window_loop.h"

#include <csignal>
#include <cstdlib>
#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/device/child_process.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/time.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/controls/button.h"
#include "tests/support/temp_folder.h"

/// The message bus, which SDL opens for a desktop window, keeps a buffer until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

namespace Purrbit {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

constexpr auto Patience = 60s;

/// Runs an X server of its own, whose screen is 800 by 800.
class WindowLoopTest : public ::testing::Test {
protected:
    WindowLoopTest() {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) throw IoError("There is no pipe.");
        _server.emplace(
            std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", "800x800x24"});
        close(ends[1]);
        std::string number;
        std::ifstream(fmt::format("/dev/fd/{}", ends[0])) >> number;
        close(ends[0]);
        setenv("DISPLAY", (":" + number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        _run.emplace(AppOptions{.dataFolder = _folder.Path()}, Machine{.clock = _clock, .display = Display::Desktop});
    }

    ~WindowLoopTest() override {
        _run.reset();
        _server->Terminate();
        _server->Wait(Patience);
    }

    /// Runs the real loop, and the script in its second frame, until the game quits.
    void Play(const std::string& script) {
        std::optional<ChildProcess> player;
        Engine& engine = _run->GetEngine();
        const Connection everyFrame = engine.On(FramePhase::Update, [&] {
            if (Time::Frame() == 2) player.emplace(std::vector<std::string>{"sh", "-c", script});
            if (Time::Real() > ToSeconds(Patience)) engine.RequestQuit();
        });
        RunWindowLoop(*_run);
        EXPECT_EQ(player->Wait(Patience), 0);
    }

private:
    TempFolder _folder;
    SystemClock _clock;
    std::optional<ChildProcess> _server;
    std::optional<Application> _run;
};

TEST_F(WindowLoopTest, ClickReachesAButtonInAResizedWindowAndEscapeIsBack) {
    EXPECT_EQ(Screen::Size(), Vector2Int(405, 720));
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    int clicks = 0;
    auto& button = RectTransform::Create(canvas, "btCorner", {200, 200}, {100, -100}, Anchors::TopLeft);
    const Connection onClick = button.Object().AddComponent<Button>().Clicked.Subscribe([&] { ++clicks; });
    const Connection onBack = Engine::Current().On(FramePhase::Update, [] {
        if (Input::IsBackHeld()) Engine::Current().RequestQuit();
    });

    // At 600 by 640 the game's area spans x from 120 to 480, and the button the first 66 pixels of that; at 405 by 720
    // the area is the whole window, and the button its first 75 pixels. Of the clicks in each size, one is on the
    // button. The resizes come in quick succession with the clicks, so that one is now and then read in the same frame
    // as the clicks that follow it.
    const std::string resizes =
        "windowsize --sync 600 640 mousemove 30 30 click 1 mousemove 150 30 click 1 mousemove 150 610 click 1 "
        "windowsize --sync 405 720 mousemove 150 30 click 1 mousemove 30 30 click 1 ";
    constexpr int Rounds = 4;
    std::string script = "xdotool search --name '^Purrbit$' windowmove --sync 0 0 windowfocus --sync ";
    for (int round = 0; round < Rounds; ++round) script += resizes;
    Play(script + "windowsize --sync 600 640 key Escape");
    EXPECT_EQ(Screen::Viewport(), Rect::FromSize({120, 0}, {360, 640}));
    EXPECT_EQ(clicks, 2 * Rounds);
    EXPECT_LT(Time::Real(), ToSeconds(Patience));
}

TEST_F(WindowLoopTest, HidingPausesShowingResumesAndASignalPausesThenQuits) {
    std::vector<std::string> heard;
    Engine& engine = Engine::Current();
    const Connection onQuit = engine.Quitting.Subscribe([&] { heard.emplace_back("quit"); });
    const Connection onPause =
        engine.PauseChanged.Subscribe([&](bool paused) { heard.emplace_back(paused ? "pause" : "resume"); });
    const Connection onFocus = engine.FocusChanged.Subscribe([](bool focused) {
        if (focused) std::raise(SIGTERM);
    });

    Play("xdotool search --name '^Purrbit$' windowunmap --sync sleep 0.3 windowmap");
    EXPECT_THAT(heard, ElementsAre("pause", "resume", "pause", "quit"));
}

}  // namespace
}  // namespace Purrbit
