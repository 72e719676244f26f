// The views that the run puts over its main screen, on screens of several shapes: the revival's countdown and the
// checkpoint leave the level's title and the main screen's buttons in view, and the checkpoint's words have a panel.
#include "game/scenes/screens/main_screen_builder.h"
#include "game/scenes/screens/run_windows_builder.h"
#include "game/screens/checkpoint/checkpoint_view.h"
#include "game/screens/countdown/countdown_view.h"
#include "game/screens/main/main_screen_view.h"
#include "platform/device/screen.h"
#include "platform/ui/controls/button.h"
#include "tests/game/screens/screens_fixture.h"

namespace Purrbit::Testing {
namespace {

/// Of the first object below `root` with that name.
Rect Bounds(const SceneObject& root, std::string_view name) {
    for (const RectTransform* rect : root.GetComponentsInChildren<RectTransform>(Search::IncludeInactive)) {
        if (rect->Object().Name() == name) return rect->WorldBounds();
    }
    throw Error(fmt::format("No {} below {}", name, root.Name()));
}

class OverlaysLayoutTest : public ScreensTest, public WithParamInterface<Vector2Int> {
protected:
    OverlaysLayoutTest() {
        ShowEveryButton(main, GameControl::GameUIState::RunGame);
        main.SetLevel("Level 30");
        RunFrames();
    }

    /// What of the main screen shows during play, each by the name of an object below its view.
    std::vector<std::pair<std::string, Rect>> Heads() const {
        std::vector<std::pair<std::string, Rect>> heads;
        for (const char* name : {"txtLevel", "btOpenStartMenu", "btOpenBank", "Progress", "Gift", "btOpenNote",
                                 "btOpenCatStore", "btClick", "btBetterOffer"}) {
            heads.emplace_back(name, Bounds(main.Object(), name));
        }
        return heads;
    }

    /// Before the views, which fit themselves to the screen as they are built.
    const struct ScreenOfTheTest {
        explicit ScreenOfTheTest(Vector2Int size) { Screen::SetSize(size); }
        ~ScreenOfTheTest() { Screen::SetSize(Screen::DefaultSize); }
    } screenOfTheTest{GetParam()};
    MainScreenView& main = AddMainScreenViews(core).main;
};

TEST_P(OverlaysLayoutTest, TheCountdownsSadCatLeavesTheTitleInView) {
    CountdownView& countdown = AddCountdownView(core);
    countdown.Object().SetActive(true);
    RunSeconds(1);
    const Rect peek = Bounds(countdown.Object(), "ui_peek_sad");
    EXPECT_FALSE(Overlap(peek, Bounds(main.Object(), "txtLevel")));
    EXPECT_TRUE(Bounds(countdown.Object(), "btLoseProgress").min.y >
                RectTransform::Of(countdown.Object()).WorldBounds().min.y)
        << "the way out stays on the screen below the panel";
}

TEST_P(OverlaysLayoutTest, TheCheckpointHangsItsBuntingBelowTheTitleAndPutsItsWordsOnAPanel) {
    CheckpointView& checkpoint = AddCheckpointView(core);
    checkpoint.Object().SetActive(true);
    RunSeconds(1);
    for (const char* part : {"ui_bunting", "ui_checkpoint_banner"}) {
        for (const auto& [name, head] : Heads()) {
            EXPECT_FALSE(Overlap(Bounds(checkpoint.Object(), part), head)) << part << " covers " << name;
        }
    }
    const Rect words = Bounds(checkpoint.Object(), "Text");
    const Rect panel = Bounds(checkpoint.Object(), "ui_panel");
    EXPECT_TRUE(panel.Contains(words.min) && panel.Contains(words.max)) << "the sentence stands on its panel";
}

// The three shapes of the look's checks, and both ends of the band between 16:9 and 3:4 where the canvas matches half
// its width and half its height, and is lowest at the squat end.
INSTANTIATE_TEST_SUITE_P(Screens, OverlaysLayoutTest,
                         Values(Vector2Int{540, 960}, Vector2Int{450, 1000}, Vector2Int{768, 1024},
                                Vector2Int{576, 960}, Vector2Int{656, 960}),
                         [](const TestParamInfo<Vector2Int>& info) {
                             return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

}  // namespace
}  // namespace Purrbit::Testing
