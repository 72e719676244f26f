/*
 * Checks the card that introduces an enemy the first time the cat meets its kind. Meet calls the
 * character's trigger callback directly, without a trigger in the level, and runs a frame in which
 * the card can open. The kind is recorded as seen and saved within the callback, while the card,
 * the stopped time and the changed state are checked after the frame. Close presses the card's
 * button, which ends the stop.
 */
#include "game/shell/game_progress.h"
#include "platform/assets/localization.h"
#include "platform/device/input.h"
#include "tests/game/play/run_screens_test.h"

namespace Purrbit::Testing {
namespace {

class EnemyCardTest : public RunScreensTest {
protected:
    // Both conditions are needed: the screen must be on the stack and its view switched on.
    bool CardShows() const { return screens.IsInStack<EnemyPopupScreen>() && cardView.Object().IsActiveSelf(); }
    void Meet(EnemysNames kind) {
        character.OnEnemyInfoTrigger(kind);
        RunFrames();
    }
    void Close() { Press(*cardView.Object().Find("Card/btGotIt")->GetComponent<Button>()); }
    std::string Header() const { return cardView.Object().Find("Card/txtHeader")->GetComponent<Label>()->Text(); }
};

TEST_F(EnemyCardTest, AnUnseenKindStopsTheRunOnceAndIsRecordedAndSavedBeforeItShows) {
    Play();
    const int saves = Saves();
    character.OnEnemyInfoTrigger(EnemysNames::Saw);
    // Checked before a frame has run. The record and the save are already made when the callback
    // returns, so they do not depend on the player closing the card.
    EXPECT_TRUE(seen.WasEnemyViewed(EnemysNames::Saw));
    EXPECT_EQ(Saves(), saves + 1);
    RunFrames();
    EXPECT_TRUE(CardShows());
    EXPECT_EQ(Header(), Localization::Translate(cards.GetEnemyInfo(EnemysNames::Saw)->nameKey));
    EXPECT_EQ(State(), RunStateType::OneActionHappens);
    EXPECT_EQ(Time::Scale(), 0);

    Input::PressBack();
    RunFrames(2);
    EXPECT_TRUE(CardShows()) << "the back key does not close it";
    Close();
    EXPECT_FALSE(CardShows());
    EXPECT_EQ(State(), RunStateType::Play);
    EXPECT_EQ(Time::Scale(), 1);

    // Seen, or a trigger that has fired already.
    Meet(EnemysNames::Saw);
    // None is what the character reports when a trigger is entered for the second time, so it must
    // neither open a card nor save.
    Meet(EnemysNames::None);
    EXPECT_FALSE(CardShows());
    EXPECT_EQ(Saves(), saves + 1);
}

TEST_F(EnemyCardTest, ATutorialCardShowsOnlyUntilTheTutorialIsComplete) {
    Play();
    Core().EnableTag(GameProgress::TutorialComplete, true);
    character.OnTutorEnemyInfoTrigger(EnemysNames::Bush);
    RunFrames();
    EXPECT_FALSE(CardShows());
    EXPECT_FALSE(seen.WasEnemyViewed(EnemysNames::Bush));
    Meet(EnemysNames::Trap);
    EXPECT_TRUE(CardShows()) << "an ordinary card shows at any time";
    Close();

    Core().EnableTag(GameProgress::TutorialComplete, false);
    // The card can show now because the meeting ignored above did not mark Bush as seen.
    character.OnTutorEnemyInfoTrigger(EnemysNames::Bush);
    RunFrames();
    EXPECT_TRUE(CardShows());
}

TEST_F(EnemyCardTest, ACardShowsOnlyInPlayAndIsNotMarkedSeenOtherwise) {
    for (const RunStateType state : {RunStateType::Menu, RunStateType::WaitMove, RunStateType::WaitDeathChoice,
                                     RunStateType::OneActionHappens, RunStateType::DeathRespawn}) {
        SCOPED_TRACE(boost::describe::enum_to_string(state, "?"));
        runState.SetCurrentState(state);
        // The same kind is used for all the states. One wrong record would make the later passes
        // succeed for the wrong reason, so every pass also checks that Saw is still unseen.
        Meet(EnemysNames::Saw);
        EXPECT_FALSE(CardShows());
        EXPECT_FALSE(seen.WasEnemyViewed(EnemysNames::Saw)) << "it waits for the next meeting";
        EXPECT_EQ(State(), state);
    }

    // A trigger in the step of a death would bring the dead cat back into play.
    Play();
    // The death and the trigger come without a frame between them, as two contacts of one physics
    // step would.
    character.OnDeath.Raise(lose, EnemysNames::WoodStick);
    character.OnEnemyInfoTrigger(EnemysNames::Saw);
    RunFrames();
    EXPECT_FALSE(CardShows());
    EXPECT_NE(State(), RunStateType::Play);
    // Follows the death to either of its outcomes, the countdown or the respawn, to catch a card
    // that would put Play back later.
    RunUntil([this] { return screens.IsInStack<CountdownScreen>() || State() == RunStateType::DeathRespawn; });
    EXPECT_NE(State(), RunStateType::Play);
}

TEST_F(EnemyCardTest, TwoTriggersInOneStepShowAndRecordOnlyTheFirst) {
    Play();
    character.OnEnemyInfoTrigger(EnemysNames::Saw);
    character.OnEnemyInfoTrigger(EnemysNames::Trap);
    RunFrames();
    EXPECT_EQ(Header(), Localization::Translate(cards.GetEnemyInfo(EnemysNames::Saw)->nameKey));
    // A second kind must not be recorded while the first card takes its place, or its own card
    // would never be shown. Meeting it again after the close proves that it still can be.
    EXPECT_FALSE(seen.WasEnemyViewed(EnemysNames::Trap)) << "it has not been shown";
    Close();
    Meet(EnemysNames::Trap);
    EXPECT_TRUE(CardShows());
}

TEST_F(EnemyCardTest, ClosingGivesBackPlayOnlyFromTheCardsOwnStop) {
    Play();
    Meet(EnemysNames::Saw);
    // Something that has happened under the card has chosen the state since.
    runState.SetCurrentState(RunStateType::WaitMove);
    Close();
    EXPECT_FALSE(CardShows());
    EXPECT_EQ(State(), RunStateType::WaitMove);
}

TEST_F(EnemyCardTest, AKindWithoutARowIsLoggedAndSkipped) {
    Play();
    // The test needs a kind that has no row in the table, so a row added for TakeGiftBag would
    // stop it here.
    ASSERT_EQ(cards.GetEnemyInfo(EnemysNames::TakeGiftBag), nullptr);
    Meet(EnemysNames::TakeGiftBag);
    EXPECT_FALSE(CardShows());
    EXPECT_FALSE(seen.WasEnemyViewed(EnemysNames::TakeGiftBag));
    EXPECT_EQ(State(), RunStateType::Play);
    EXPECT_THAT(LogLines(), Contains(AllOf(HasSubstr("EnemyPopupScreen"), HasSubstr("TakeGiftBag"))));
    Meet(EnemysNames::Saw);
    EXPECT_TRUE(CardShows());
}

TEST_F(EnemyCardTest, TheFirstCardBeginsTheTutorialAndTheSecondReportsTheDeathsSoFar) {
    PlayAt(8, 6);
    DieOnce();
    // Pays for the revival, so that the run is back in Play with one death on its count.
    GiveFish(30);
    Press(*countdownView.Object().Find("Panel/btPayFish")->GetComponent<Button>());
    RunUntil([this] { return State() == RunStateType::Play; });
    // Drops the events of the death and the revival, which would otherwise be mixed with those of
    // the cards.
    Forget();

    Meet(EnemysNames::Saw);
    EXPECT_THAT(Heard(), ElementsAre("tutorial_begin"));
    Close();
    Forget();
    Meet(EnemysNames::Trap);
    EXPECT_THAT(Heard(), ElementsAre(R"(tutorial_first_enemy {"deathCount":"1"})"));
    EXPECT_EQ(Core().FirstEnemyDeathCount(), 1);
    Close();
    Forget();
    Meet(EnemysNames::Bush);
    // The tutorial reports end with the second card; a third new kind is shown without an event.
    EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace
}  // namespace Purrbit::Testing
