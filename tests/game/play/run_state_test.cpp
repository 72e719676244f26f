/*
 * Drives a RunStateController directly and checks what follows from its state: the change
 * notifications, the remembered previous state, the time scale and the busy flag. The fixture
 * takes a screen manager from an installed UI module and subscribes a recorder before a test sets
 * its first state. Each test then moves the one controller through several states, so a step
 * starts from what the step before it left.
 */
#include <boost/describe/enum_to_string.hpp>

#include "framework/ui/screens/i_screen_manager.h"
#include "framework/ui/ui_module.h"
#include "game/play/state/run_state_controller.h"
#include "platform/runtime/time.h"
#include "tests/support/engine_test.h"

namespace Purrbit::RunStateTest {

using namespace ::testing;

class RunStateTest : public Platform::Testing::EngineTest {
protected:
    RunStateTest() {
        project.Initialize();
        changes = run.OnGameStateChange.Subscribe([this](RunStateType state) { heard.push_back(state); });
    }

    // Declaration order matters: project yields screens, and run is built on screens. Destruction
    // goes the other way, so the subscription ends before the list that its callback writes to.
    Container project;
    IScreenManager& screens = UIModuleExtensions::InstallUIModule(project).Resolve<IScreenManager>();
    RunStateController run{screens};
    std::vector<RunStateType> heard;
    Connection changes;
};

TEST_F(RunStateTest, StartsInTheMenuAndTellsEachRealChange) {
    EXPECT_EQ(run.CurrentState(), RunStateType::Menu);
    EXPECT_EQ(run.PreviousState(), RunStateType::Menu);

    run.SetCurrentState(RunStateType::Play);
    // Three calls give two notifications, because setting the state that already holds raises
    // none.
    run.SetCurrentState(RunStateType::Play);
    run.SetCurrentState(RunStateType::WaitMove);

    EXPECT_THAT(heard, ElementsAre(RunStateType::Play, RunStateType::WaitMove));
    EXPECT_EQ(run.PreviousState(), RunStateType::Play) << "the repeat of Play changed nothing";
    EXPECT_TRUE(TakeErrors().empty()) << "no main screen is open, and the change goes on without it";
}

TEST_F(RunStateTest, OnlyAWindowStopsTimeAndAnyOtherStateStartsItAgain) {
    for (RunStateType state : {RunStateType::Play, RunStateType::Menu, RunStateType::WaitMove,
                               RunStateType::WaitDeathChoice, RunStateType::DeathRespawn}) {
        // Each round stops time first, so the scale of 1 below comes from the state under test and
        // not from the round before.
        run.SetCurrentState(RunStateType::OneActionHappens);
        EXPECT_EQ(Time::Scale(), 0);
        run.SetCurrentState(state);
        EXPECT_EQ(Time::Scale(), 1) << boost::describe::enum_to_string(state, "?");
    }
}

TEST_F(RunStateTest, AWindowGivesBackTheStateItFoundButOnlyOneStepIsRemembered) {
    run.SetCurrentState(RunStateType::Play);
    run.SetCurrentState(RunStateType::OneActionHappens);

    run.SetBeforeState();
    EXPECT_EQ(run.CurrentState(), RunStateType::Play);
    EXPECT_EQ(Time::Scale(), 1);

    // The step back remembers the state it left: after the first call Play is current and
    // OneActionHappens is previous, so the second call swaps them again.
    run.SetBeforeState();
    EXPECT_EQ(run.CurrentState(), RunStateType::OneActionHappens) << "back to the window, not to the menu";
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(RunStateTest, WindowsWaitWhileATransitionAChoiceOrAnotherWindowIsUnderWay) {
    const std::vector<std::pair<RunStateType, bool>> cases{
        {RunStateType::Play, false},    {RunStateType::Menu, false},           {RunStateType::DeathRespawn, false},
        {RunStateType::WaitMove, true}, {RunStateType::WaitDeathChoice, true}, {RunStateType::OneActionHappens, true},
    };
    for (const auto& [state, busy] : cases) {
        run.SetCurrentState(state);
        EXPECT_EQ(run.IsBusy(), busy) << boost::describe::enum_to_string(state, "?");
    }
}

}  // namespace Purrbit::RunStateTest
