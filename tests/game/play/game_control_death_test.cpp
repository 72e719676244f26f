/*
 * Follows a death from the killer's event to each way out of it: a paid or watched revival, a
 * refusal that slides back to the checkpoint, the restart button and the menu. Each test puts the
 * cat on a level with a chosen checkpoint, raises the death, and then calls on the game control
 * what the screens would call. The results are read from the run state, the model, the scene
 * objects and the analytics events. Levels above their checkpoint lead to a choice, levels equal
 * to it go straight to the restart.
 */
#include "tests/game/play/game_control_fixture.h"

namespace Purrbit::Testing {
namespace {

class DeathTest : public GameControlTest {
protected:
    /// Those of a later planet, which have checkpoints of their own only every five levels.
    DeathTest() : GameControlTest(Levels(12, 60, 31)) {}

    // Tells from the errors whether the countdown was requested: the fixture does not register
    // that screen, so a request leaves an error that names it. An error about something else fails
    // the test. Some tests ignore the result and call this just to take the expected errors.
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
    // The revival depends on the level being above its checkpoint, the flag on the checkpoint
    // being past the first. So level 3 from checkpoint 1 offers a revival without a flag, level 9
    // from checkpoint 9 a flag without a revival, and level 8 from checkpoint 6 both.
    const std::vector<Case> cases{
        {1, 1, false, false}, {6, 6, false, true}, {11, 11, false, true},
        {9, 9, false, true},  {3, 1, true, false}, {8, 6, true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("level {}, checkpoint {}", test.level, test.checkPoint));
        PlayAt(test.level, test.checkPoint);
        // Starting the level may report states too, and the check below wants the death's alone.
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
    // The cat has to be in the air when it dies, or the checks for no flight and no vertical speed
    // would prove nothing.
    JumpHigh();
    const int saves = Saves();

    character.OnDeath.Raise(lose, EnemysNames::WoodStick);
    // A saw would set the sorting order to 0, so the order shows below which of the two deaths was
    // played.
    character.OnDeath.Raise(lose, EnemysNames::Saw);
    EXPECT_EQ(model.DeathCount(), 1);
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(tutor1.IsActiveSelf());
    EXPECT_FALSE(control.IsFly());
    EXPECT_EQ(body.VerticalVelocity(), 0);
    EXPECT_EQ(State(), RunStateType::WaitDeathChoice);
    EXPECT_NE(mesh.SortingOrder(), 0) << "the saw's death, which draws the cat behind it, does not follow";
}

TEST_F(DeathTest, EachKillerHasItsOwnDeath) {
    struct Case {
        EnemysNames kind;
        /// Where the cat is drawn: behind a saw, in a trap, in a zombie hand, or as always.
        int sortingOrder;
        /// The plain death, which throws the cat off the planet with a cry.
        bool falls;
        // The picture's scale 0.3 seconds after the death. Just x and y are compared, so the
        // trap's z of 0 plays no part.
        Vector3 scale;
    };
    constexpr int Normal = CatJumpAndDeath::NormalSortingOrder;
    const std::vector<Case> cases{
        {EnemysNames::Saw, 0, false, Vector3(1)},        {EnemysNames::AngryBush, Normal, false, Vector3(0.7f)},
        {EnemysNames::Trap, 6, false, {0.7f, 0.8f, 0}},  {EnemysNames::AngryGhost, Normal, false, Vector3(1)},
        {EnemysNames::ZombieHand, 8, false, Vector3(1)}, {EnemysNames::Rocket, Normal, true, Vector3(1)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(boost::describe::enum_to_string(test.kind, "?"));
        PlayAt(3, 1);
        // The cat's picture is shared by all the cases. Without this reset the bush's scale of
        // 0.7, for example, would carry over into the cases after it.
        mesh.SetSortingOrder(Normal);
        picture.SetLocalScale(Vector3(1));
        picture.SetLocalRotation(0);
        // The killer sits under a parent, as a ghost's hand does, so that the test can tell the
        // hand leaving from the whole ghost going.
        SceneObject& ghost = root.CreateChild("Ghost");
        SceneObject& killer = ghost.CreateChild("Killer");
        // The ghost may be destroyed by the death, which would leave the plain reference dangling;
        // the handle then gives null.
        const Handle<SceneObject> ghostLeft(ghost);
        character.OnDeath.Raise(killer, test.kind);
        RunSeconds(0.3);
        EXPECT_EQ(mesh.SortingOrder(), test.sortingOrder);
        EXPECT_NEAR(picture.LocalScale().x, test.scale.x, 0.01f);
        EXPECT_NEAR(picture.LocalScale().y, test.scale.y, 0.01f);
        // The whole list is compared, so for the rocket the fall must be the one sound playing,
        // with no other beside it.
        EXPECT_EQ(Sounding() == std::vector<std::string>{"cat_fall"}, test.falls) << "the fall is heard";
        if (test.falls) EXPECT_NE(picture.LocalRotation(), 0) << "the falling cat turns";
        const bool carried = test.kind == EnemysNames::AngryGhost;
        EXPECT_EQ(killer.Parent() == nullptr, carried) << "only the ghost's hand leaves it, to carry the cat away";
        EXPECT_EQ(ghostLeft.Get() == nullptr, carried);
        killer.Destroy();
        if (SceneObject* left = ghostLeft.Get()) left->Destroy();
    }
}

TEST_F(DeathTest, DecliningSlidesBackToTheCheckpointWithItsFlag) {
    PlayAt(8, 6);
    Die();
    CountdownAsked();
    Forget();
    control.SkipRevival();
    EXPECT_THAT(Heard(), Contains(LevelEvent("no_revival", 1, 8)));
    // The progress already stands at the checkpoint here, before the slide has run; the model's
    // current level is checked once it has ended.
    EXPECT_EQ(Planet().progress, 6);
    EXPECT_EQ(State(), RunStateType::WaitMove);

    RunSeconds(0.15);
    EXPECT_GT(planet.Position().x, 0) << "backwards, to the right";
    EXPECT_LT(flagTurn.Position().x, 0) << "the flag rides in with the old planet";
    EXPECT_TRUE(cat.IsWithin(planet));
    // Together with the wait above this is 0.4 seconds into the slide, by when the cat has changed
    // from the old planet to the duplicate.
    RunSeconds(0.25);
    EXPECT_TRUE(cat.IsWithin(duplicate)) << "handed over halfway";
    EXPECT_TRUE(mesh.IsEnabled());

    FinishSlide();
    EXPECT_EQ(model.CurrentLevel(), 6);
    EXPECT_EQ(cat.Parent(), &head);
    EXPECT_EQ(flagTurn.Position(), Vector3(0));
    EXPECT_THAT(Heard(), Contains(LevelEvent("level_start", 1, 6)));
    EXPECT_FALSE(nextLevelSound.Clip()) << "no sound of a new planet on the way back";
}

TEST_F(DeathTest, BelowLevelSixTheFallBackHasNoFlagToMove) {
    PlayAt(3, 1);
    // Gives the flag a known place, so that any shift during the slide would be seen.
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
    control.RevivalBuyFish();
    EXPECT_THAT(Heard(), Contains(LevelEvent("pay_revival", 1, 8)));
    EXPECT_FALSE(flag.IsEnabled());

    Forget();
    RunUntil([this] { return State() == RunStateType::Play; });
    EXPECT_EQ(picture.LocalPosition(), Vector3(0)) << "the cat's jump back onto the planet plays the level";
    EXPECT_TRUE(mesh.IsEnabled()) << "the revived cat shows again";
    EXPECT_EQ(State(), RunStateType::Play);
    EXPECT_EQ(model.CurrentLevel(), 8);
    EXPECT_THAT(Heard(), Contains(LevelEvent("level_start", 1, 8)));
    // Levels gives a level two objects, at 0 and 30 degrees. A single one here means that the
    // level began anew instead of going on from where the cat died.
    EXPECT_EQ(LevelObjects().size(), 1u) << "from its first object";
}

TEST_F(DeathTest, AnAdvertisementRevivesWhenWatchedAndFallsBackWhenNot) {
    PlayAt(8, 6);
    Die();
    control.AdsCallback(true);
    EXPECT_THAT(Heard(), Contains(StartsWith("rewarded_ads ")));
    RunUntil([this] { return State() == RunStateType::Play; });
    EXPECT_EQ(picture.LocalPosition(), Vector3(0)) << "the cat has jumped back";
    EXPECT_TRUE(mesh.IsEnabled());

    PlayAt(8, 6);
    Die();
    Forget();
    control.AdsCallback(false);
    EXPECT_THAT(Heard(), Contains(LevelEvent("no_revival", 1, 8)));
    EXPECT_EQ(State(), RunStateType::WaitMove);
    FinishSlide();

    Forget();
    // Shown by hand, because the flag has to be visible for the late answer to have something to
    // hide.
    flag.SetEnabled(true);
    control.AdsCallback(true);
    EXPECT_TRUE(Heard().empty()) << "a late answer only hides the flag";
    EXPECT_FALSE(flag.IsEnabled());
    // Takes the errors left by both deaths above, which were answered without reading the
    // countdown request.
    CountdownAsked();
}

TEST_F(DeathTest, TheRestartButtonPlaysTheLevelAgain) {
    // Level and checkpoint are equal, so the death offers no revival and leads to the restart
    // button.
    PlayAt(6, 6);
    Die();
    Forget();
    control.Replay();
    RunFrames();
    EXPECT_THAT(Heard(), Contains(LevelEvent("level_restart", 1, 6)));
    EXPECT_EQ(State(), RunStateType::Play);
    EXPECT_EQ(control.UIState(), GameControl::GameUIState::RunGame);
    // Longer than the 2.1 seconds by which the checkpoint tests find the flag hidden.
    RunSeconds(2.5);
    EXPECT_FALSE(flag.IsEnabled()) << "the flag has turned away";
}

TEST_F(DeathTest, TheMenuButtonGoesBackToTheCheckpointAndZoomsOut) {
    PlayAt(8, 6);
    Forget();
    control.OpenStartMenu();
    RunFrames();
    EXPECT_EQ(Planet().progress, 6);
    EXPECT_TRUE(model.IsPlanetOpened(1)) << "the menu opens the planets that the progress has earned";
    EXPECT_EQ(control.UIState(), GameControl::GameUIState::WaitToPlay);
    EXPECT_TRUE(LevelObjects().empty());
    EXPECT_EQ(State(), RunStateType::WaitMove) << "while the camera zooms out";
    RunSeconds(1);
    EXPECT_GT(worldCamera.OrthographicSize(), RunSize);
    EXPECT_EQ(State(), RunStateType::Menu);
    EXPECT_EQ(LevelObjects().size(), 0u) << "nothing spawns any more";
}

TEST_F(DeathTest, TheCatSurvivesTheLevelObjectThatCarriedIt) {
    PlayAt(3, 1);
    SceneObject& hand = *LevelObjects().front();
    // Puts the cat where a zombie hand would hold it. Level objects are cleared after the death,
    // and a cat still parented to one would be destroyed along with it.
    cat.SetParent(&hand);
    // Die is not used here, because it names another object as the killer and this test needs the
    // hand itself.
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
