/*
 * Pins how asynchronous waits end: by an event firing, a reset, a cancelled token, a result or an
 * error. Tasks are driven by hand through their sources, so each step can be checked between two
 * calls without real waiting. The same tasks are then followed through routines and through lists
 * of handlers.
 */
#include "framework/core/async/async_delegate_extensions.h"
#include "framework/core/async/async_event.h"
#include "framework/core/async/task_extensions.h"
#include "tests/support/engine_test.h"

namespace Quorvel {
namespace {

using AsyncTest = Testing::EngineTest;

TEST_F(AsyncTest, ResetCancelsOnlyPendingWaitsAndArmsTheEventAgain) {
    AsyncEvent event;
    const Task<> first = event.WaitAsync();
    Task<> retry;
    const Connection onEnd = first.OnCompleted([&] { retry = event.WaitAsync(); });
    // Cancelling the first wait runs its callback inside Reset, and that callback waits again. The
    // new wait must survive the Reset that caused it.
    event.Reset();
    EXPECT_EQ(first.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(retry.Status(), TaskStatus::Pending);

    event.FireEvent();
    event.FireEvent();
    EXPECT_TRUE(event.WaitAsync().IsCompleted());
    // Resetting a fired event arms it for new waits but cannot undo a wait that has already
    // succeeded.
    event.Reset();
    EXPECT_EQ(retry.Status(), TaskStatus::Succeeded);
    EXPECT_FALSE(event.WaitAsync().IsCompleted());
}

TEST_F(AsyncTest, TokenEndsOnlyItsOwnWaitAndWinsOverAFiredEvent) {
    AsyncEvent event;
    CancellationSource source;
    const Task<> cancelled = event.WaitAsync(source.Token());
    // This source is gone by the end of the statement, and its token must neither cancel nor break
    // the wait.
    const Task<> other = event.WaitAsync(CancellationSource().Token());
    source.Cancel();
    EXPECT_EQ(cancelled.Status(), TaskStatus::Cancelled);
    event.FireEvent();
    EXPECT_EQ(other.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(event.WaitAsync(source.Token()).Status(), TaskStatus::Cancelled);
}

TEST_F(AsyncTest, RoutineFollowsItsTaskToEachKindOfEnd) {
    const TaskSource<int> source;
    int result = 0;
    Routine routine = TaskExtensions::AsIEnumerator(source.GetTask(), [&](int value) { result = value; });
    EXPECT_TRUE(routine.Step() && routine.Step());
    source.SetResult(5);
    // The step that finds the result still returns true; only the one after it reports the end.
    EXPECT_TRUE(routine.Step() && result == 5);
    EXPECT_FALSE(routine.Step());

    const TaskSource<> failed, cancelled;
    failed.SetError(std::make_exception_ptr(IoError("disk")));
    cancelled.Cancel();
    // An error is rethrown from Step, while a cancelled task just ends the routine.
    EXPECT_THROW(TaskExtensions::AsIEnumerator(failed.GetTask()).Step(), IoError);
    EXPECT_FALSE(TaskExtensions::AsIEnumerator(cancelled.GetTask()).Step());
}

TEST_F(AsyncTest, FailedHandlerStopsASequenceButNotHandlersRunTogether) {
    std::vector<TaskSource<>> sources(3);
    sources[1].SetError(std::make_exception_ptr(IoError("disk")));
    std::string calls;
    AsyncDelegate<const std::string&> handlers;
    for (const auto& source : sources) {
        handlers.push_back([&calls, source](const std::string& mark) {
            calls += mark;
            return source.GetTask();
        });
    }

    const Task<> sequence = AsyncDelegateExtensions::WaitSequenceAsync(handlers, "s");
    const Task<> together = AsyncDelegateExtensions::WaitWhenAllAsync(handlers, "t");
    sources[0].SetResult();
    // The first "s" waits on source 0, then all three handlers add "t" at once. Completing source
    // 0 lets the sequence call its second handler, which fails, so the third is not called.
    EXPECT_EQ(calls, "sttts");
    EXPECT_THROW(sequence.Result(), IoError);
    // One handler has failed already, but the joint task holds the error back until source 2 is
    // done too.
    EXPECT_FALSE(together.IsCompleted());
    sources[2].SetResult();
    EXPECT_THROW(together.Result(), IoError);
}

}  // namespace
}  // namespace Quorvel
