#include "platform/ui/controls/button.h"
#include "tests/game/play/run_screens_test.h"

namespace Purrbit::Testing {
namespace {

class BoughtPlanetTest : public RunScreensTest {
protected:
    static constexpr float SecondSpeed = 80;

    // The second planet has a faster level after its first, for the first one to end in.
    BoughtPlanetTest()
        : RunScreensTest(Levels(12), {Level(101, 60, {{ScoringEnemy(), 0}, {Harmless(), 30}}),
                                      Level(102, SecondSpeed, {{ScoringEnemy(), 0}})}) {
        ShowMainScreen();
    }

    /// From the first planet's menu: to the closed one on its right, and its tablet's button.
    void BuySecondPlanet() {
        GiveFish(100);
        Press("rightButton");
        RunUntil([this] { return planetChange.ReturnStateMove() && model.CurrentPlanetIndex() == 1; });
        RunSeconds(0.5);
        Press(*tabletView.Object().Find("Tablet/TabletTwo/button")->GetComponent<Button>());
        RunUntil([this] { return Shows("btPlayGame"); });
        ASSERT_TRUE(model.IsPlanetOpened(1));
    }
};

TEST_F(BoughtPlanetTest, TheFirstLevelOfABoughtPlanetWonInTheAirEndsAtTheLanding) {
    BuySecondPlanet();
    Press("btPlayGame");
    RunFrames();
    ASSERT_EQ(State(), RunStateType::Play);

    // Near the top of the jump.
    Tap();
    RunSeconds(0.3);
    Score();
    EXPECT_EQ(State(), RunStateType::Play) << "the slide waits for the landing";
    RunSeconds(0.5);
    ASSERT_FALSE(control.IsFly()) << "the cat that came back with the bought planet lands on it";
    EXPECT_EQ(State(), RunStateType::WaitMove);
    FinishSlide();
    EXPECT_EQ(model.CurrentPlanetIndex(), 1);
    EXPECT_EQ(model.CurrentLevel(), 2);
    EXPECT_EQ(control.PlanetSpeed(), SecondSpeed);
}

}  // namespace
}  // namespace Purrbit::Testing
