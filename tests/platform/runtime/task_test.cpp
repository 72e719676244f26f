/*
 * Drives coroutine tasks through hand-counted frames and checks when waiters resume, what becomes
 * of failures, and how cancellation and owner death end a wait. Then and FailAfter wrap a task in
 * a second coroutine, so a test sees the moment of resumption or gets an error at a chosen point.
 * Worker supplies member coroutines tied to an object's life. Expected numbers follow from the
 * frames run, so adding a frame or reordering calls changes them.
 */
#include "platform/runtime/scope_exit.h"
#include "platform/runtime/tasks.h"
#include "platform/runtime/time.h"
#include "tests/support/engine_test.h"

namespace Platform {
namespace {

using ::testing::ElementsAre;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

using TaskTest = Testing::EngineTest;

Task<> Then(Task<> task, std::function<void()> action) {
    co_await task;
    action();
}

Task<int> FailAfter(Task<> task, std::string message) {
    co_await task;
    throw Error(message);
}

TEST_F(TaskTest, WaitersResumeAtOnceInOrderAndMayDestroyTheSignal) {
    auto signal = std::make_unique<TaskSource<>>();
    std::string calls;
    Then(Tasks::Completed(), [&] { calls += "eager "; }).Forget();
    Then(signal->GetTask(), [&] {
        // Destroys the source while its SetResult is still resuming waiters; the second waiter
        // must resume all the same.
        signal.reset();
        calls += "first ";
    }).Forget();
    Then(signal->GetTask(), [&] { calls += "second"; }).Forget();

    signal->SetResult();

    EXPECT_EQ(calls, "eager first second");
}

TEST_F(TaskTest, FrameWaitBegunBeforeTheTaskStepStillTakesAFrame) {
    // A frame wait counts frames and not seconds, so stopped time must not hold it up.
    Time::SetScale(0);
    int64_t resumedIn = 0;
    Connection update = GetEngine().On(FramePhase::Update, [&] {
        // Without this, the handler in frame 2 would begin another wait and leave 3 in resumedIn.
        update.Disconnect();
        // Begun in frame 1 ahead of that frame's task step; ending in that step would give 1
        // instead of 2.
        Then(Tasks::NextFrame(), [&] { resumedIn = Time::Frame(); }).Forget();
    });

    RunFrames(3);

    EXPECT_EQ(resumedIn, 2);
}

TEST_F(TaskTest, OnlyRealDelaysRunWhileTimeIsStopped) {
    const Task<> scaled = Tasks::Delay(0.5f);
    const Task<> real = Tasks::DelayReal(0.5f);
    Time::SetScale(0);

    // Half a second is 30 frames here, so frame 29 is the last one in which the real delay is
    // still pending.
    RunFrames(29);
    EXPECT_FALSE(real.IsCompleted());
    RunFrames(1);
    EXPECT_TRUE(real.IsCompleted());

    // The scaled delay gained nothing in the 30 stopped frames. At double speed its 0.5 s take
    // 0.25 s, or 15 frames.
    Time::SetScale(2);
    RunFrames(14);
    EXPECT_FALSE(scaled.IsCompleted());
    RunFrames(1);
    EXPECT_TRUE(scaled.IsCompleted());
}

TEST_F(TaskTest, ConditionWaitsTestAtOnceThenOnceAFrameAndNoticeACancelledToken) {
    int readyTests = 0;
    const Task<> ready = Tasks::WaitUntil([&] { return ++readyTests > 0; });
    EXPECT_TRUE(ready.IsCompleted());

    bool busy = true;
    int busyTests = 0;
    const Task<> waiting = Tasks::WaitWhile([&] {
        ++busyTests;
        return busy;
    });
    CancellationSource source;
    const Task<> called = Tasks::WaitUntil([] { return false; }, source.Token());
    EXPECT_FALSE(waiting.IsCompleted());

    RunFrames(3);
    source.Cancel();
    busy = false;
    // One test in the call itself plus one in each of three frames makes 4; the next frame sees
    // busy cleared and makes the fifth.
    EXPECT_EQ(busyTests, 4);
    RunFrames();

    EXPECT_EQ(readyTests, 1);
    EXPECT_EQ(busyTests, 5);
    EXPECT_EQ(waiting.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(called.Status(), TaskStatus::Cancelled);
    // A cancelled token wins even over a condition that already holds.
    EXPECT_EQ(Tasks::WaitUntil([] { return true; }, source.Token()).Status(), TaskStatus::Cancelled);
}

TEST_F(TaskTest, OnlyAFailureThatNobodyAwaitsIsLogged) {
    CancellationSource source;
    FailAfter(Tasks::NextFrame(), "unseen").Forget();
    // The cancelled delay throws at the co_await, so the Error is never reached, and a
    // cancellation is not logged.
    FailAfter(Tasks::Delay(1, source.Token()), "cancelled first").Forget();
    source.Cancel();

    // Await receives this error, which is why it stays out of the log, unlike "unseen".
    EXPECT_THROW(Await(FailAfter(Tasks::NextFrame(), "seen")), Error);

    EXPECT_THAT(TakeErrors(), ElementsAre("unseen"));
}

TEST_F(TaskTest, WhenAllKeepsInputOrderAndFailsOnlyAfterAllHaveEnded) {
    const TaskSource<int> slow;
    const auto results = Tasks::WhenAll<int>({slow.GetTask(), Tasks::FromResult(2)});
    // The first input has failed before WhenAll is called, yet the whole stays open until slow
    // ends.
    const auto failing = Tasks::WhenAll<int>({FailAfter(Tasks::Completed(), "early"), slow.GetTask()});
    EXPECT_FALSE(failing.IsCompleted());

    slow.SetResult(1);

    EXPECT_THAT(results.Result(), ElementsAre(1, 2));
    EXPECT_THAT([&] { failing.Result(); }, ThrowsMessage<Error>(StrEq("early")));
}

TEST_F(TaskTest, CancellingAWaitLeavesTheTaskRunning) {
    const TaskSource<int> work;
    CancellationSource source;
    const auto cancelled = Tasks::WithCancellation(work.GetTask(), source.Token());
    // Waits on the same work with an empty token, which shows that cancelling the other wait left
    // the work able to finish.
    const auto patient = Tasks::WithCancellation(work.GetTask(), {});

    source.Cancel();
    work.SetResult(5);

    EXPECT_EQ(cancelled.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(patient.Result(), 5);
}

// Owner of the coroutines under test. When it dies, a suspended one is unwound at once, while one
// that is running goes on to its next wait.
struct Worker final : Tracked {
    Task<> WaitForever(std::function<void()> onUnwind) {
        // Lives in the coroutine frame, so it also fires when the frame is destroyed in mid-wait.
        const ScopeExit unwinding(std::move(onUnwind));
        co_await Tasks::WaitWhile([this] { return busy; });
    }

    Task<> RunTwice(std::function<void()> action) {
        co_await Tasks::NextFrame();
        action();
        // Even a completed task is a stopping point: an owner destroyed by the first action
        // prevents the second.
        co_await Tasks::Completed();
        action();
    }

    bool busy = true;
};

TEST_F(TaskTest, SuspendedTaskEndsWithItsOwnerAndCancelsItsWaitersLater) {
    auto worker = std::make_unique<Worker>();
    bool unwound = false;
    const Task<> waiter = Then(worker->WaitForever([&] { unwound = true; }), [] { FAIL(); });

    worker.reset();
    EXPECT_TRUE(unwound);
    // Unwinding is immediate, but the waiter learns of it only in a later frame.
    EXPECT_FALSE(waiter.IsCompleted());

    RunFrames(2);
    EXPECT_EQ(waiter.Status(), TaskStatus::Cancelled);
}

TEST_F(TaskTest, TaskThatDestroysItsOwnerStopsAtItsNextWait) {
    auto worker = std::make_unique<Worker>();
    int calls = 0;
    const Task<> task = worker->RunTwice([&] {
        // The action lives in the running coroutine's frame, which has to survive this reset for
        // the next line to work.
        worker.reset();
        ++calls;
    });

    RunFrames(2);

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
}

TEST_F(TaskTest, ShutdownUnwindsTasksWhileTheInstancesTheyUseStillLive) {
    Worker worker;
    struct Service {};
    bool serviceWasThere = false;
    worker.WaitForever([&] { serviceWasThere = Engine::FindInstance<Service>() != nullptr; }).Forget();
    // Created after the wait began, so tearing things down in plain reverse order would destroy it
    // before the handler looks for it.
    Engine::Instance<Service>();

    // Replaces the running engine. The worker on the stack is still alive, so it is the shutdown
    // that unwinds its task.
    StartEngine();

    EXPECT_TRUE(serviceWasThere);
    EXPECT_EQ(Engine::FindInstance<Service>(), nullptr);
}

}  // namespace
}  // namespace Platform
