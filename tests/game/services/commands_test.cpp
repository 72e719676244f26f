/*
 * Checks how commands and initializeable services report their outcomes, who keeps them alive
 * meanwhile, and what happens when a wait is cancelled or a command released. ScriptedService and
 * ScriptedCommand take their outcomes from a queue, and the tests pass them to ExecuteAsync,
 * ToCommand, StartServiceAsync, CommandChain and the decorators. Answers come either from inside
 * the call or later, because both orders have to work. Many tests end by looking for leftover
 * subscribers, since a handler that stays behind could be called for an object that is gone.
 */
#include <deque>

#include "game/services/commands/action_command.h"
#include "game/services/commands/command_chain.h"
#include "game/services/commands/command_extensions.h"
#include "game/services/commands/initialization_decorator.h"
#include "game/services/commands/initializeable_extensions.h"
#include "game/services/commands/task_command.h"
#include "platform/runtime/tasks.h"
#include "platform/runtime/time.h"
#include "tests/support/engine_test.h"

namespace Purrbit {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A service that answers each `Initialize` with the next outcome of its script, at once or some frames later, and
/// never when the script has run out.
class ScriptedService final : public Tracked, public IInitializeable {
public:
    // Taken from the front, one for each Initialize.
    std::deque<bool> outcomes;
    /// In real seconds; 0 answers from inside `Initialize`.
    float answerAfter = 0;
    // Also counts calls that get no answer, so attempts can be counted when the script is empty.
    int initializeCalls = 0;
    bool initialized = false;

    bool IsInitialized() const override { return initialized; }

    void Initialize() override {
        ++initializeCalls;
        if (outcomes.empty()) return;
        // The outcome is fixed when Initialize is called and not when the answer is due, so
        // overlapping calls keep their order: with {false, true}, the first call gets false and
        // the second true.
        const bool outcome = outcomes.front();
        // Removed before reporting, because a listener may call Initialize again from inside
        // Report and has to find the next outcome.
        outcomes.pop_front();
        answerAfter > 0 ? Answer(*this, outcome, answerAfter).Forget() : Report(outcome);
    }

private:
    // Holds a plain reference across the delay, so the service has to exist until the answer is
    // due. Tests that end a wait early run on past that moment before the service goes.
    static Task<> Answer(ScriptedService& self, bool outcome, float seconds) {
        co_await Tasks::DelayReal(seconds);
        self.Report(outcome);
    }

    void Report(bool outcome) {
        // Set before the event is raised, so that listeners already see the new state. A later
        // failure does not take back an earlier success.
        initialized |= outcome;
        Initialized.Raise(outcome);
    }
};

/// A command that reports the next outcome of its script when it is told to.
class ScriptedCommand final : public ICommand<bool> {
public:
    // With atOnce false, Execute just counts, and the test decides when to call Report.
    explicit ScriptedCommand(std::deque<bool> outcomes, bool atOnce = true)
        : _outcomes(std::move(outcomes)), _atOnce(atOnce) {}

    int executions = 0;
    bool released = false;

    void Execute() override {
        ++executions;
        if (_atOnce) Report();
    }

    // Records the call and still runs the interface's own Release.
    void Release() override {
        released = true;
        ICommand::Release();
    }

    // Needs an outcome left in the script, as front() on an empty deque is undefined. The outcome
    // is removed before raising, because a listener may execute the command again from inside the
    // event.
    void Report() {
        const bool outcome = _outcomes.front();
        _outcomes.pop_front();
        Executed.Raise(outcome);
    }

private:
    std::deque<bool> _outcomes;
    bool _atOnce;
};

Task<> WaitASecond(CancellationToken token) {
    co_await Tasks::DelayReal(1, token);
}

// Fails a frame after its start, when the command is already waiting for the task.
Task<> FailAfterAFrame(CancellationToken token) {
    co_await Tasks::NextFrame(token);
    throw IoError("no disk");
}

using CommandsTest = Platform::Testing::EngineTest;

TEST_F(CommandsTest, ExecuteAsyncRepeatsUntilSuccessAndASuccessAtOnceWaitsNoFrame) {
    // Two failures and a success make three executions, all before ExecuteAsync returns, as no
    // frame is run before the check.
    const auto atOnce = std::make_shared<ScriptedCommand>(std::deque{false, false, true});
    const Task<> quick = CommandExtensions::ExecuteAsync(atOnce, {});
    EXPECT_TRUE(quick.IsCompleted());
    EXPECT_EQ(atOnce->executions, 3);

    auto later = std::make_shared<ScriptedCommand>(std::deque{false, true}, false);
    const Task<> slow = CommandExtensions::ExecuteAsync(later, {});
    // The failure makes ExecuteAsync execute the command again, so the next Report answers the
    // second execution and completes the task.
    later->Report();
    EXPECT_FALSE(slow.IsCompleted());
    later->Report();
    EXPECT_TRUE(slow.IsCompleted());
    EXPECT_EQ(later->executions, 2);
    // Waiting for a command does not release it; that stays with its holder.
    EXPECT_FALSE(later->released);
}

TEST_F(CommandsTest, SingleExecutionGivesTheFirstResultUnlessItsWaitIsCalledOff) {
    struct Counting final : ICommand<std::optional<int>> {
        int executions = 0;
        void Execute() override { ++executions; }
    };
    const auto command = std::make_shared<Counting>();
    // With a result type named, ExecuteAsync executes once and completes with the first result,
    // where the form above repeats until true. The empty optional is a result like others, so the
    // 7 that follows is ignored.
    const Task<std::optional<int>> answered = CommandExtensions::ExecuteAsync<std::optional<int>>(command, {});
    command->Executed.Raise(std::nullopt);
    command->Executed.Raise(7);
    EXPECT_EQ(answered.Result(), std::nullopt);

    CancellationSource cancellation;
    const Task<std::optional<int>> calledOff =
        CommandExtensions::ExecuteAsync<std::optional<int>>(command, cancellation.Token());
    // The wait ends inside Cancel, without a frame, and takes its handler off the command.
    cancellation.Cancel();
    EXPECT_EQ(calledOff.Status(), TaskStatus::Cancelled);
    command->Executed.Raise(7);
    // One execution for each of the two waits; neither repeats.
    EXPECT_EQ(command->executions, 2);
    EXPECT_FALSE(command->Executed.HasSubscribers());
}

TEST_F(CommandsTest, AnAnswerAfterACancelledWaitReachesNothingThatIsGone) {
    CancellationSource cancellation;
    Task<> waiting;
    auto service = std::make_unique<ScriptedService>();
    service->outcomes = {true};
    service->answerAfter = 1;
    {
        // The command outlives its creator, and the wait that is called off.
        waiting = CommandExtensions::ExecuteAsync(InitializeableExtensions::ToCommand(*service), cancellation.Token());
    }
    // Half of the service's one-second delay, so the wait is cancelled while the answer is still
    // under way.
    RunSeconds(0.5);
    cancellation.Cancel();
    RunFrames();
    EXPECT_EQ(waiting.Status(), TaskStatus::Cancelled);

    // Carries the clock past the answer at one second. The service is initialized by it, which
    // shows that the answer did come and found no subscriber.
    RunSeconds(1);
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_FALSE(service->Initialized.HasSubscribers());
}

TEST_F(CommandsTest, ACommandOfAServiceInitialisesItAgainAndTheHelperDoesNot) {
    ScriptedService service;
    service.outcomes = {true, true};
    // Makes the difference visible: the command calls Initialize regardless, while the helper sees
    // the flag and reports true without a call, which leaves initializeCalls at 1.
    service.initialized = true;
    std::vector<bool> heard;

    CommandPtr<bool> command = InitializeableExtensions::ToCommand(service);
    CommandExtensions::OnExecuted(*command, [&](bool success) { heard.push_back(success); }).Execute();
    InitializeableExtensions::Initialize(service, [&](bool success) { heard.push_back(success); });
    // An empty callback is accepted.
    InitializeableExtensions::Initialize(service, {});

    EXPECT_THAT(heard, ElementsAre(true, true));
    EXPECT_EQ(service.initializeCalls, 1);
    EXPECT_FALSE(service.Initialized.HasSubscribers());

    // Executions that overlap hear the first answer once, and the next one not at all.
    service.outcomes = {false, true};
    service.answerAfter = 1;
    // A lasting subscription, because a handler given to OnExecuted hears one result. Had the
    // earlier one stayed, the answer below would be recorded twice.
    const Connection listening = command->Executed.Subscribe([&](bool success) { heard.push_back(success); });
    command->Execute();
    command->Execute();
    // Both answers are due after one second. The first, false, is heard; the second, true, finds
    // the command no longer listening, though both executions reached the service.
    RunSeconds(1.1);
    EXPECT_THAT(heard, ElementsAre(true, true, false));
    EXPECT_EQ(service.initializeCalls, 3);
}

TEST_F(CommandsTest, ServiceStartGivesUpAfterThreeSlowAttemptsAndTakesALateAnswer) {
    // An attempt lasts at most 5 seconds. Answers after 1 second with {false, true} give 1 + 1 = 2
    // seconds and two attempts; three failures give 3 seconds. An answer after 7 seconds misses
    // the first attempt's limit but arrives 2 seconds into the second, so the start takes 7. With
    // an empty script the attempts run out after 3 * 5 = 15 seconds.
    struct Case {
        std::deque<bool> outcomes;
        float answerAfter;
        bool started;
        double seconds;
        int attempts;
    };
    // A late answer to the first attempt comes during the second, and ends it; the second answer is not heard.
    for (const Case& test : {Case{{false, true}, 1, true, 2, 2}, Case{{true, true}, 7, true, 7, 2},
                             Case{{false, false, false}, 1, false, 3, 3}, Case{{}, 0, false, 15, 3}}) {
        ScriptedService service;
        service.outcomes = test.outcomes;
        service.answerAfter = test.answerAfter;
        // Real time, as the service's delay is measured in it too.
        const double start = Time::Real();
        const Task<bool> starting = InitializeableExtensions::StartServiceAsync(service, "ScriptedService", {});
        EXPECT_EQ(Await(starting), test.started);
        EXPECT_NEAR(Time::Real() - start, test.seconds, 0.05);
        EXPECT_EQ(service.initializeCalls, test.attempts);
        EXPECT_EQ(LogLines().back(), test.started ? "ScriptedService"
                                                  : "ScriptedService did not start in 3 attempts of 5 seconds; the "
                                                    "game goes on without it.");
        // Lets answers still under way arrive before the service is destroyed. In the case of 7
        // seconds, the second attempt began at 5 and answers at 12, which is 5 seconds after the
        // start has ended.
        RunSeconds(10);
    }
}

TEST_F(CommandsTest, ServiceStartEndsWithItsToken) {
    ScriptedService service;
    CancellationSource cancellation;
    const Task<bool> starting =
        InitializeableExtensions::StartServiceAsync(service, "ScriptedService", cancellation.Token());
    // The unanswered first attempt ends at 5 seconds, so the token is cancelled one second into
    // the second, and no third follows.
    RunSeconds(6);
    cancellation.Cancel();
    RunFrames();
    EXPECT_EQ(starting.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(service.initializeCalls, 2);
}

TEST_F(CommandsTest, ChainReportsItsProgressAndKeepsWhatFollowsAFailure) {
    std::vector<std::string> heard;
    ConnectionSet subscriptions;
    // Records progress as total/complete and the final outcome in one list, so their order is
    // checked as well.
    const auto listen = [&heard, &subscriptions](CommandChain& chain) {
        subscriptions.Add(chain.ProgressChanged.Subscribe(
            [&heard](int total, int complete) { heard.push_back(fmt::format("{}/{}", total, complete)); }));
        CommandExtensions::OnExecuted<bool>(chain,
                                            [&heard](bool success) { heard.push_back(success ? "ok" : "failed"); });
    };
    const auto empty = std::make_shared<CommandChain>();
    listen(*empty);
    empty->Execute();
    // An empty chain succeeds at once. Taking the list with exchange empties it for the next run.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("0/0", "ok"));

    int ran = 0;
    const auto first = std::make_shared<ActionCommand>([&ran] { ++ran; });
    const auto second = std::make_shared<ScriptedCommand>(std::deque{false, true});
    const auto third = std::make_shared<ScriptedCommand>(std::deque{true});
    const auto chain = std::make_shared<CommandChain>(CommandChain::Queue{first, second, third});
    listen(*chain);
    chain->Execute();
    // The first command completes and the second fails, so progress stops at 3/1 and the third is
    // not executed.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("3/0", "3/1", "failed"));
    // The failed command leaves the queue together with the completed one, although its script
    // still holds a success.
    EXPECT_THAT(std::vector(chain->begin(), chain->end()), ElementsAre(third));

    // An action command without a function counts as a success.
    chain->Add(std::make_shared<ActionCommand>(nullptr));
    // Progress subscriptions last, so without this each step would be recorded twice in the second
    // run. The OnExecuted handler was used up by the first run and is added again by listen.
    subscriptions.Clear();
    listen(*chain);
    chain->Execute();
    // The total is counted anew from what is left: the third command and the added one.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("2/0", "2/1", "2/2", "ok"));
    EXPECT_EQ(ran, 1);
}

TEST_F(CommandsTest, ChainUnderWayOutlivesItsCreatorAndReleaseGivesUpTheRest) {
    const auto slow = std::make_shared<ScriptedCommand>(std::deque{true}, false);
    const auto queued = std::make_shared<ScriptedCommand>(std::deque{true});
    std::vector<bool> heard;
    {
        const auto chain = std::make_shared<CommandChain>(CommandChain::Queue{slow, queued});
        CommandExtensions::OnExecuted<bool>(*chain, [&heard](bool success) { heard.push_back(success); }).Execute();
    }
    // The block has dropped its pointer to the chain, so the chain has to be kept alive while its
    // first command is under way. This success makes it execute the queued command and then
    // report.
    slow->Report();
    EXPECT_THAT(heard, ElementsAre(true));
    EXPECT_EQ(queued->executions, 1);

    const auto kept = std::make_shared<ScriptedCommand>(std::deque{true});
    const auto released = std::make_shared<CommandChain>(CommandChain::Queue{kept});
    CommandExtensions::OnExecuted<bool>(*released, [&heard](bool success) { heard.push_back(success); });
    released->Release();
    // A released chain stays silent when executed, unlike an empty one, which reports success. The
    // list therefore still holds the one result from the first chain.
    released->Execute();
    EXPECT_THAT(heard, ElementsAre(true));
    EXPECT_TRUE(kept->released);
    EXPECT_EQ(kept->executions, 0);
}

TEST_F(CommandsTest, TaskCommandFailsOnErrorOrCancellationAndIsSilentOnceReleased) {
    std::vector<std::string> heard;
    // Adds the listener before releasing or executing, so an outcome reported from inside either
    // call would be recorded.
    const auto run = [&heard](TaskCommand::Function function, bool releaseFirst) {
        const auto command = std::make_shared<TaskCommand>(std::move(function));
        CommandExtensions::OnExecuted<bool>(*command,
                                            [&heard](bool success) { heard.push_back(success ? "ok" : "failed"); });
        if (releaseFirst) command->Release();
        command->Execute();
        return command;
    };

    const auto succeeding = run(WaitASecond, false);
    RunSeconds(1.1);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("ok"));

    // The returned pointer is dropped at once, so the command has to last until its task has
    // failed. The error is logged, and listeners hear just the failure.
    run(FailAfterAFrame, false);
    RunFrames(2);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("failed"));
    EXPECT_THAT(TakeErrors(), ElementsAre("no disk"));

    const auto released = run(WaitASecond, false);
    RunSeconds(0.5);
    // Releasing halfway through cancels the task, and the failure is heard within a frame instead
    // of at the end of the second.
    released->Release();
    RunFrames();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("failed"));

    // Released before it is executed, the command reports nothing, not even a failure, in more
    // time than the task would need.
    run(WaitASecond, true);
    RunSeconds(1.1);
    EXPECT_THAT(heard, IsEmpty());
}

/// Hears a service's outcome the other way round.
class Inverting final : public InitializationDecorator {
public:
    explicit Inverting(IInitializeable& target) : InitializationDecorator(target) {}

private:
    // The base class passes the outcome on to the decorator's own listeners, so changing the
    // argument changes what they hear.
    void OnInitialized(bool success) override { InitializationDecorator::OnInitialized(!success); }
};

// Adds nothing, so a test through it sees the base class's own behaviour.
class Passing final : public InitializationDecorator {
public:
    explicit Passing(IInitializeable& target) : InitializationDecorator(target) {}
};

TEST_F(CommandsTest, DecoratorHandsOnTheTargetsOutcomeAndIsNotCalledOnceGone) {
    ScriptedService service;
    service.outcomes = {true, false, true};
    std::vector<bool> heard;

    Passing passing(service);
    InitializeableExtensions::OnInitialized(passing, [&](bool success) { heard.push_back(success); }).Initialize();
    EXPECT_TRUE(passing.IsInitialized());

    Inverting inverting(service);
    InitializeableExtensions::OnInitialized(inverting, [&](bool success) { heard.push_back(success); }).Initialize();
    // The second answer was false, and Inverting turned it into true. Passing still exists at that
    // point, so a false relayed through it to the first handler would appear here too.
    EXPECT_THAT(heard, ElementsAre(true, true));

    service.answerAfter = 1;
    auto gone = std::make_unique<Passing>(service);
    gone->Initialize();
    // Destroys the decorator while the answer is a second away. The service lives on and does
    // answer, so the decorator has to have removed its handler when it was destroyed.
    gone.reset();
    RunSeconds(1.1);
    EXPECT_EQ(service.initializeCalls, 3);
    EXPECT_FALSE(service.Initialized.HasSubscribers());
}

}  // namespace
}  // namespace Purrbit
