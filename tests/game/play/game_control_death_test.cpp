#include "tests/game/play/game_control_fixture.h"

namespace Purrbit::Testing {
namespace {

class DeathTest : public GameControlTest {
protected:
    /// Those of a later planet, which have checkpoints of their own only every five levels.
    DeathTest() : GameControlTest(Levels(12, 60, 31)) {}

    bool CountdownAsked() {
        const std::vector<std::string> errors = TakeErrors();
        for (const std::string& error : errors) EXPECT_THAT(error, HasSubstr("CountdownScreen"));
        return !errors.empty();
    }
};

TEST_F(DeathTest, ARevivalIsOfferedOnlyWhenThereIsProgressToLose) {
    struct Case {
        int level;
        int checkPoint;
        bool revival;
        bool flag;
    };
    const std::vector<Case> cases{
        {1, 1, false, false}, {6, 6, false, true}, {11, 11, false, true},
        {9, 9, false, true},  {3, 1, true, false}, {8, 6, true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("level {}, checkpoint {}", test.level, test.checkPoint));
        PlayAt(test.level, test.checkPoint);
        heardUiStates.clear();
        Die();
        EXPECT_EQ(CountdownAsked(), test.revival);
        EXPECT_EQ(flag.IsEnabled(), test.flag);
        EXPECT_FALSE(mesh.IsEnabled() && test.revival) << "the dead cat is hidden while the player chooses";
        if (test.revival) {
            EXPECT_EQ(State(), RunStateType::WaitDeathChoice);
            EXPECT_TRUE(heardUiStates.empty());
        } else {
            EXPECT_EQ(State(), RunStateType::DeathRespawn);
            EXPECT_THAT(heardUiStates, ElementsAre(GameControl::GameUIState::NeedReplay));
            EXPECT_TRUE(mesh.IsEnabled()) << "the cat puffs back in beside the restart button";
        }
        EXPECT_TRUE(LevelObjects().empty());
        RunSeconds(0.3);
    }
}

TEST_F(DeathTest, EveryDeathCountsSavesAndClosesTheTutorialButOnlyTheFirstOfALife) {
    PlayAt(8, 6);
    int closed = 0;
    int cleared = 0;
    const Connection close = control.CloseTouch.Subscribe([&] { ++closed; });
    control.ClearTutorialText = [&] { ++cleared; };
    tutor1.SetActive(true);
    JumpHigh();
    const int saves = Saves();

    character.OnDeath.Raise(lose, EnemysNames::WoodStick);
    character.OnDeath.Raise(lose, EnemysNames::Saw);
    EXPECT_EQ(model.DeathCount(), 1);
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(tutor1.IsActiveSelf());
    EXPECT_FALSE(control.IsFly());
    EXPECT_EQ(body.VerticalVelocity(), 0);
    EXPECT_EQ(State(), RunStateType::WaitDeathChoice);
    EXPECT_EQ(mesh.SortingOrder(), CatJumpAndDeath::NormalSortingOrder) << "not behind the saw";
}

TEST_F(DeathTest, EachKillerHasItsOwnDeath) {
    // Each leaves a mark of its own at once: the cat drawn behind the saw, swallowed by the bush, in the trap or the
    // zombie's hand, or the ghost's hand let go of its ghost; a fall tumbles and is heard soon after.
    const std::vector<std::pair<EnemysNames, std::function<bool(SceneObject&)>>> cases{
        {EnemysNames::Saw, [this](SceneObject&) { return mesh.SortingOrder() == 0; }},
        {EnemysNames::AngryBush, [this](SceneObject&) { return !mesh.IsEnabled(); }},
        {EnemysNames::Trap, [this](SceneObject&) { return mesh.SortingOrder() == 6; }},
        {EnemysNames::AngryGhost, [](SceneObject& killer) { return killer.Parent() == nullptr; }},
        {EnemysNames::ZombieHand, [this](SceneObject&) { return mesh.SortingOrder() == 8; }},
        {EnemysNames::Rocket, [this](SceneObject&) { return picture.LocalRotation() != 0 && fallSound.IsPlaying(); }},
    };
    for (const auto& [kind, marked] : cases) {
        PlayAt(3, 1);
        SceneObject& ghost = root.CreateChild("Ghost");
        SceneObject& killer = ghost.CreateChild("Killer");
        const Handle<SceneObject> ghostLeft = ghost;
        const Handle<SceneObject> killerLeft = killer;
        character.OnDeath.Raise(killer, kind);
        if (kind == EnemysNames::Rocket) RunSeconds(0.25);
        EXPECT_TRUE(marked(killer)) << boost::describe::enum_to_string(kind, "?");
        if (killerLeft) killerLeft->Destroy();
        if (ghostLeft) ghostLeft->Destroy();
    }
}

TEST_F(DeathTest, DecliningSlidesBackToTheCheckpointWithItsFlag) {
    PlayAt(8, 6);
    Die();
    CountdownAsked();
    Calls().clear();
    control.SkipRevival();
    EXPECT_THAT(Calls(), Contains("no_revival[level=1.8]"));
    EXPECT_EQ(Planet().progress, 6);
    EXPECT_EQ(State(), RunStateType::WaitMove);

    RunSeconds(0.15);
    EXPECT_GT(planet.Position().x, 0) << "backwards, to the right";
    EXPECT_LT(flagTurn.Position().x, 0) << "the flag rides in with the old planet";
    EXPECT_TRUE(cat.IsWithin(planet));
    RunSeconds(0.25);
    EXPECT_TRUE(cat.IsWithin(duplicate)) << "handed over halfway";
    EXPECT_TRUE(mesh.IsEnabled());

    FinishSlide();
    EXPECT_EQ(model.CurrentLevel(), 6);
    EXPECT_EQ(cat.Parent(), &head);
    EXPECT_EQ(flagTurn.Position(), Vector3(0));
    EXPECT_THAT(Calls(), Contains("level_start[level=1.6]"));
    EXPECT_FALSE(Sounds(nextLevelSound, "planet_next"));
}

TEST_F(DeathTest, BelowLevelSixTheFallBackHasNoFlagToMove) {
    PlayAt(3, 1);
    flagTurn.SetLocalPosition({0, 0, 0});
    Die();
    CountdownAsked();
    control.SkipRevival();
    RunSeconds(0.2);
    EXPECT_EQ(flagTurn.Position(), Vector3(0));
    EXPECT_FALSE(flag.IsEnabled());
    FinishSlide();
    EXPECT_EQ(model.CurrentLevel(), 1);
}

TEST_F(DeathTest, APaidRevivalPlaysTheSameLevelAgain) {
    PlayAt(8, 6);
    Die();
    CountdownAsked();
    bool jumpedBack = false;
    const Connection jump = catAnimations.EndAnimation.Subscribe([&] { jumpedBack = true; });
    control.RevivalBuyFish();
    EXPECT_THAT(Calls(), Contains("pay_revival[level=1.8]"));
    EXPECT_FALSE(flag.IsEnabled());

    Calls().clear();
    RunUntil([&] { return jumpedBack; });
    RunFrames();
    EXPECT_EQ(State(), RunStateType::Play);
    EXPECT_EQ(model.CurrentLevel(), 8);
    EXPECT_THAT(Calls(), Contains("level_start[level=1.8]"));
    EXPECT_EQ(LevelObjects().size(), 1u) << "from its first object";
}

TEST_F(DeathTest, AnAdvertisementRevivesWhenWatchedAndFallsBackWhenNot) {
    PlayAt(8, 6);
    Die();
    bool jumpedBack = false;
    const Connection jump = catAnimations.EndAnimation.Subscribe([&] { jumpedBack = true; });
    control.AdsCallback(true);
    EXPECT_THAT(Calls(), Contains("rewarded_ads[placement=Revival]"));
    RunUntil([&] { return jumpedBack; });

    PlayAt(8, 6);
    Die();
    Calls().clear();
    control.AdsCallback(false);
    EXPECT_THAT(Calls(), Contains("no_revival[level=1.8]"));
    EXPECT_EQ(State(), RunStateType::WaitMove);
    FinishSlide();

    Calls().clear();
    flag.SetEnabled(true);
    control.AdsCallback(true);
    EXPECT_TRUE(Calls().empty()) << "a late answer only hides the flag";
    EXPECT_FALSE(flag.IsEnabled());
    CountdownAsked();
}

TEST_F(DeathTest, TheRestartButtonPlaysTheLevelAgain) {
    PlayAt(6, 6);
    Die();
    Calls().clear();
    control.Replay();
    RunFrames();
    EXPECT_THAT(Calls(), Contains("level_restart[level=1.6]"));
    EXPECT_EQ(State(), RunStateType::Play);
    EXPECT_EQ(control.UIState(), GameControl::GameUIState::RunGame);
    RunSeconds(2.5);
    EXPECT_FALSE(flag.IsEnabled()) << "the flag has turned away";
}

TEST_F(DeathTest, TheMenuButtonGoesBackToTheCheckpointAndZoomsOut) {
    PlayAt(8, 6);
    Calls().clear();
    control.OpenStartMenu();
    RunFrames();
    EXPECT_EQ(Planet().progress, 6);
    EXPECT_THAT(Calls(), IsSupersetOf({"CameraToMenu", "TryOpenPlanets"}));
    EXPECT_EQ(control.UIState(), GameControl::GameUIState::WaitToPlay);
    EXPECT_TRUE(LevelObjects().empty());
    const float angle = control.PlanetAngle();
    RunSeconds(1);
    EXPECT_EQ(LevelObjects().size(), 0u) << "nothing spawns any more";
    EXPECT_NE(control.PlanetAngle(), angle) << "the menu camera, which would stop it, is not built here";
}

TEST_F(DeathTest, TheCatSurvivesTheLevelObjectThatCarriedIt) {
    PlayAt(3, 1);
    SceneObject& hand = *LevelObjects().front();
    cat.SetParent(&hand);
    character.OnDeath.Raise(hand, EnemysNames::ZombieHand);
    catAnimations.EndLoseAnimation.Raise();
    RunFrames(2);
    CountdownAsked();
    EXPECT_EQ(cat.Parent(), &head);
    EXPECT_TRUE(body.IsAlive());
    EXPECT_TRUE(LevelObjects().empty());
}

}  // namespace
}  // namespace Purrbit::Testing
