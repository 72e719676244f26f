/*
 * Drives a state machine through transitions whose steps the tests can hold open: states return
 * unfinished tasks from their enter or exit hooks, and a test completes them to see how far the
 * machine has got. The fixture is also the factory, handing out its own state objects by type, and
 * it logs the machine's events. The log therefore shows the order of steps, while IsActive shows
 * which state is current in between.
 */
#include <map>

#include "framework/states/base_state_machine.h"
#include "tests/support/engine_test.h"

namespace Quorvel {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::StartsWith;
using ::testing::ThrowsMessage;

struct Mood : Tracked {};

struct Asleep : Mood, IEnterState, IExitState {
    // Leaving this state waits until a test completes or fails this source.
    TaskSource<> woken;

    Task<> OnEnterAsync(CancellationToken) override { return Tasks::Completed(); }
    Task<> OnExitAsync(CancellationToken) override { return woken.GetTask(); }
};

struct Awake : Mood, IEnterState {
    // Entering stays unfinished until a test completes this source, which holds back the "after"
    // event.
    TaskSource<> up;

    Task<> OnEnterAsync(CancellationToken) override { return up.GetTask(); }
};

struct Eating : Mood, IPayloadedState<int> {
    int bites = 0;

    Task<> OnEnterAsync(int payload, CancellationToken) override {
        bites = payload;
        co_return;
    }
};

class StateMachineTest : public Testing::EngineTest, IStateFactory<Mood> {
protected:
    StateMachineTest() {
        // A null previous state marks the first transition, logged as "first" instead of "before".
        machine.OnBeforeStateChanged.Subscribe(
            &machine, [](Mood* from, Mood&, const std::any&) { Log::Info(from ? "before" : "first"); });
        machine.OnAfterStateChanged.Subscribe(&machine, [](Mood*, Mood&, const std::any& payload) {
            Log::Info("after {}", payload.has_value() ? std::any_cast<int>(payload) : 0);
        });
    }

    // Indexing the map yields null for an erased type, which is how a test stands in for a missing
    // state.
    Mood* Create(std::type_index type) override { return states[type]; }

    Asleep asleep;
    Awake awake;
    Eating eating;
    std::map<std::type_index, Mood*> states{
        {typeid(Asleep), &asleep}, {typeid(Awake), &awake}, {typeid(Eating), &eating}};
    // Declared after the states, so it is destroyed before them.
    BaseStateMachine<Mood> machine{*this};
};

TEST_F(StateMachineTest, WaitsAFrameThenLeavesThenEnters) {
    machine.EnterAsync<Asleep>().Forget();
    // Two requests before the first frame lead to only one logged transition, and until that frame
    // there is no current state.
    machine.EnterAsync<Asleep>().Forget();
    EXPECT_EQ(machine.CurrentState(), nullptr);
    RunFrames();
    EXPECT_THAT(LogLines(), ElementsAre("[Mood] Change state n/a -> Asleep", "first", "after 0"));

    const Task<> waking = machine.EnterAsync<Awake>();
    RunFrames();
    // Index 3 follows the three lines of the first transition. The exit of Asleep is still
    // pending, so Asleep remains current.
    EXPECT_EQ(LogLines().at(3), "[Mood] Change state Asleep -> Awake");
    EXPECT_TRUE(machine.IsActive<Asleep>());
    // No frame is run after this, so the machine has to go on within SetResult: Awake becomes
    // current at once, though its entry is unfinished.
    asleep.woken.SetResult();
    EXPECT_TRUE(machine.IsActive<Awake>());
    EXPECT_EQ(LogLines().back(), "before");
    awake.up.SetResult();
    EXPECT_TRUE(waking.IsCompleted());
    // The member function matches the exact type of the state and rejects its base, while the
    // extension accepts an interface the state implements.
    EXPECT_FALSE(machine.IsActive<Mood>());
    EXPECT_TRUE(StateMachineExtensions::IsActive<IEnterState>(machine));

    Await(machine.EnterAsync<Eating>(3));
    EXPECT_EQ(eating.bites, 3);
    EXPECT_EQ(LogLines().back(), "after 3");
}

TEST_F(StateMachineTest, AMissingStateOrACancelledTokenChangesNothing) {
    CancellationSource source;
    const Task<> cancelled = machine.EnterAsync<Asleep>(source.Token());
    // Cancelled during the wait for the first frame, so neither a state nor a log line may result.
    source.Cancel();
    EXPECT_THROW(Await(cancelled), CancelledError);

    states.erase(typeid(Awake));
    EXPECT_THAT([&] { Await(machine.EnterAsync<Awake>()); },
                ThrowsMessage<StateException>(AllOf(StartsWith("Cannot find game state Quorvel"), EndsWith("Awake!"))));
    EXPECT_FALSE(machine.CurrentStateType());
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(StateMachineTest, AFailureIsNotRolledBack) {
    // Answers a request for Eating with a state that takes no payload. The mismatch is found only
    // after that state has become current, so it stays current despite the error.
    states[typeid(Eating)] = &asleep;
    EXPECT_THAT([&] { Await(machine.EnterAsync<Eating>(3)); },
                ThrowsMessage<StateException>(EndsWith("Asleep mut be instance of IPayloadedState<int>!")));
    EXPECT_TRUE(machine.IsActive<Asleep>());

    // The exit fails after "before" is logged but before the switch, so Asleep is still current
    // and the error reaches the caller.
    asleep.woken.SetError(std::make_exception_ptr(IoError("stuck")));
    EXPECT_THROW(Await(machine.EnterAsync<Awake>()), IoError);
    EXPECT_TRUE(machine.IsActive<Asleep>());
    EXPECT_EQ(LogLines().back(), "before");
}

}  // namespace
}  // namespace Quorvel
