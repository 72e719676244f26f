/*
 * Drives the main screen's arrows across the planets and checks what each move does to the model,
 * the greyness, the tablet, the play button, the cat, the titles and the save count. A test
 * presses a button or calls planetChange directly, then runs frames until the move reports its
 * end, since the model changes at once and the picture follows later. The current language is
 * global, so the tests that change it put English back through a local guard.
 */
#include "game/play/scenery/bw.h"
#include "game/screens/main/main_screen_view.h"
#include "game/shell/game_progress.h"
#include "platform/assets/localization.h"
#include "platform/ui/graphics/label.h"
#include "tests/game/play/run_screens_test.h"

namespace Purrbit::Testing {
namespace {

class PlanetSwitchingTest : public RunScreensTest {
protected:
    /// As entering the run leaves it.
    PlanetSwitchingTest() {
        ShowMainScreen();
        planetChange.Starting();
    }

    void FinishMove() {
        // ReturnStateMove is true at rest and false while a move runs. With no move under way this
        // wait proves nothing, so a test that must know a move began asserts false first.
        RunUntil([this] { return planetChange.ReturnStateMove(); });
        RunFrames();
    }

    // Inactive objects are searched too, so the value can be read while the effect is switched
    // off. The tests expect 1 on a closed planet and 0 on an open one.
    float Gray() const { return root.GetComponentInChildren<BW>(Search::IncludeInactive)->Intensity(); }

    std::string TabletText(std::string_view name) const {
        for (const Label* label : tabletView.Object().GetComponentsInChildren<Label>(Search::IncludeInactive)) {
            if (label->Object().Name() == name) return label->Text();
        }
        // Throwing with the name keeps a renamed label from passing as an empty text.
        throw Error(fmt::format("No label {} on the tablet", name));
    }
};

TEST_F(PlanetSwitchingTest, AClosedPlanetIsGreyWithItsPriceAndTheCatLeavesWithoutASave) {
    const Vector3 start = head.Position();
    // Saves are compared as a difference, so those made while the fixture was set up do not count.
    const int saves = Saves();

    // There is nothing to the left of the first planet.
    Press("leftButton");
    // At index 0 the left arrow starts nothing: the state is at rest straight after the press, and
    // the index neither wraps round nor drops to -1.
    EXPECT_TRUE(planetChange.ReturnStateMove());
    EXPECT_EQ(model.CurrentPlanetIndex(), 0);

    Press("rightButton");
    ASSERT_FALSE(planetChange.ReturnStateMove());
    EXPECT_EQ(model.CurrentPlanetIndex(), 1) << "the model changes at once";
    // Called directly while the move to planet 1 still runs. Had it been accepted, the index would
    // be back at 0 after the wait.
    planetChange.LeftMove();
    FinishMove();
    EXPECT_EQ(model.CurrentPlanetIndex(), 1) << "no second move while one runs";

    EXPECT_EQ(Gray(), 1);
    EXPECT_EQ(TabletText("txtInfoCount"), fmt::format("{} / 5", model.CalcTotalProgress()));
    EXPECT_EQ(TabletText("Caption"), "100") << "the price in fish";
    EXPECT_FALSE(Shows("btPlayGame"));
    EXPECT_FALSE(cat.IsActiveSelf()) << "the cat has gone with the open planet";
    EXPECT_EQ(Saves(), saves) << "a closed planet is not saved as the current one";

    Press("leftButton");
    FinishMove();
    EXPECT_EQ(model.CurrentPlanetIndex(), 0);
    EXPECT_EQ(Gray(), 0);
    EXPECT_TRUE(Shows("btPlayGame"));
    EXPECT_TRUE(cat.IsActiveSelf());
    EXPECT_EQ(head.Position(), start) << "the cat has come back with its planet";
    // Two moves give one save: none for reaching the closed planet, one for coming back to the
    // open one.
    EXPECT_EQ(Saves(), saves + 1);
}

TEST_F(PlanetSwitchingTest, NoMoveWhileTheCatIsInTheAir) {
    // The next planet is opened first, so a closed planet cannot be why the move is turned down.
    model.OpenPlanet(planets.AllPlanets()[1].id);
    Play();
    Tap();
    RunFrames();
    // Without a cat in the air the checks below would say nothing about jumping, so the test stops
    // here if the tap did not lift it.
    ASSERT_TRUE(control.IsFly());
    planetChange.RightMove();
    EXPECT_TRUE(planetChange.ReturnStateMove());
    EXPECT_EQ(model.CurrentPlanetIndex(), 0);
}

TEST_F(PlanetSwitchingTest, TheMenusTitleNamesTheLevelThatPlayStartsAndShowsOnlyOnAnOpenPlanetAtRest) {
    // The destructor also runs when an ASSERT leaves the test early, so Russian cannot leak into
    // the next test.
    struct BackToEnglish {
        ~BackToEnglish() { Localization::SetCurrentLanguage("English"); }
    } backToEnglish;
    const Label& title = views.main.LevelText();
    // A hidden title gives nullopt whatever text it still holds, so one comparison covers both
    // visibility and wording.
    const auto shown = [&title]() -> std::optional<std::string> {
        if (!title.IsEnabled()) return std::nullopt;
        return title.Text();
    };
    const auto level = [](int number) {
        // The term is translated at each call, so level(6) expects different words once the
        // language has changed.
        return std::optional(fmt::format("{} {}", Localization::Translate(MainScreen::LevelTerm), number));
    };

    // The save holds a level past the checkpoint, as a death leaves it: play starts at the checkpoint.
    model.SetCurrentLevelAndCheckPoint(6);
    while (model.CurrentLevel() < 8) model.CompleteCurrentLevel();
    // The level now stands at 8 and the checkpoint at 6, so a title taken from the current level
    // would read 8 and fail.
    control.Starting();
    EXPECT_EQ(shown(), level(6));
    Localization::SetCurrentLanguage("Russian");
    EXPECT_EQ(shown(), level(6)) << "in the new language";
    Localization::SetCurrentLanguage("English");

    // Each open planet at its own level, both ways; a move hides the title of the planet that leaves.
    model.OpenPlanet(planets.AllPlanets()[1].id);
    Press("rightButton");
    EXPECT_EQ(shown(), std::nullopt);
    FinishMove();
    EXPECT_EQ(shown(), level(1));
    Press("leftButton");
    FinishMove();
    EXPECT_EQ(shown(), level(6));

    Core().EnableTag(GameProgress::MapButton, true);
    Press("btPlayGame");
    FinishZoom();
    // Play has taken the model back from level 8 to the checkpoint's 6.
    EXPECT_EQ(model.CurrentLevel(), 6) << "the level that the title named";
    EXPECT_EQ(shown(), level(6));
    Press("btOpenStartMenu");
    FinishZoom();
    ASSERT_EQ(State(), RunStateType::Menu);
    EXPECT_EQ(shown(), level(6)) << "the menu from play";
}

TEST_F(PlanetSwitchingTest, AClosedPlanetHasNoTitleUntilItIsBoughtAndTheCatHasJumpedOntoIt) {
    const Label& title = views.main.LevelText();
    Press("rightButton");
    FinishMove();
    EXPECT_FALSE(title.IsEnabled());
    GiveFish(planets.AllPlanets()[1].fishOpenCoast);
    buyPlanet.TryBuyPlanet();
    // The title appears only after the cat's jump, which comes after the purchase, so a fixed time
    // is run here instead of waiting for a move to end.
    RunSeconds(3);
    EXPECT_TRUE(model.CurrentPlanet().isOpen);
    EXPECT_TRUE(title.IsEnabled());
    EXPECT_EQ(title.Text(), fmt::format("{} 1", Localization::Translate(MainScreen::LevelTerm)));
}

TEST_F(PlanetSwitchingTest, TheSeasonFollowsTheLanguage) {
    struct BackToEnglish {
        ~BackToEnglish() { Localization::SetCurrentLanguage("English"); }
    } backToEnglish;
    // The same label is read before and after the change of language with no screen reopened
    // between, so its text has to follow by itself.
    const Label& season = views.main.CurrentPanel().txtSeason;
    EXPECT_EQ(season.Text(), "Season " + planets.AllPlanets()[0].seasonNumber);
    Localization::SetCurrentLanguage("Russian");
    EXPECT_EQ(season.Text(), "Сезон " + planets.AllPlanets()[0].seasonNumber);
}

TEST_F(PlanetSwitchingTest, TheProgressPanelComesBackToWhereItStartedAfterTheArrows) {
    // Across the screen: the season's left edge and the gift's spot at the bar's end, where the fish fly.
    const auto where = [this] {
        return std::pair(RectTransform::Of(views.main.CurrentPanel().txtSeason.Object()).WorldBounds().min.x,
                         views.main.FishPanelPosition().x);
    };
    const auto start = where();
    model.OpenPlanet(planets.AllPlanets()[1].id);
    // The second round catches an offset that builds up with each trip or appears only once the
    // panel has already been moved.
    for (int round = 0; round < 2; ++round) {
        Press("rightButton");
        FinishMove();
        Press("leftButton");
        FinishMove();
        ASSERT_EQ(model.CurrentPlanetIndex(), 0);
        EXPECT_EQ(where(), start) << "after " << round + 1 << " rounds of the arrows";
    }
}

}  // namespace
}  // namespace Purrbit::Testing
