/*
 * Covers the helpers that run routines and tasks: how a routine reports its end or its exception,
 * how a delay is measured, and what an unobserved task logs. Routines and delays move on with
 * RunFrames, so the checks before and after a frame fix the moment at which something ends.
 */
#include "framework/engine/routines/routine_extensions.h"
#include "framework/engine/routines/task_ex.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace Quorvel {
namespace {

using ::testing::ElementsAre;

using RoutineHelpersTest = Testing::EngineTest;

Routine Pause() {
    co_yield Wait::Frame();
}

// Takes two frames, one inside the nested routine and one of its own, and then ends or throws.
Routine TwoWaits(bool fails) {
    co_yield Pause();
    co_yield Wait::Frame();
    if (fails) throw StateError("broke");
}

TEST_F(RoutineHelpersTest, ARoutineReportsItsEndOrItsErrorUnlessStopped) {
    auto& runner = SceneObject::Create("Runner").AddComponent<Component>();
    std::vector<std::string> heard;
    const auto onError = [&](const std::exception_ptr& error) { heard.push_back(MessageOf(error)); };
    const auto onComplete = [&] { heard.push_back("done"); };
    // The four runs differ in what is heard: the handler gets the error, the run without a handler
    // logs it, the third completes, and the stopped one stays silent. A failing run does not call
    // onComplete.
    RoutineExtensions::StartThrowingRoutine(runner, TwoWaits(true), onError, onComplete);
    RoutineExtensions::StartThrowingRoutine(runner, TwoWaits(true), {}, onComplete);
    RoutineExtensions::StartThrowingRoutine(runner, TwoWaits(false), onError, onComplete);
    RoutineExtensions::StartThrowingRoutine(runner, TwoWaits(false), onError, onComplete).Stop();

    RunFrames();
    EXPECT_TRUE(heard.empty());
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("broke", "done"));
    EXPECT_THAT(TakeErrors(), ElementsAre("broke"));
}

TEST_F(RoutineHelpersTest, DelayRunsWhileTimeStandsAndHonoursItsToken) {
    Time::SetScale(0);
    const Task<> delay = TaskEx::DelaySec(0.11f);
    // Ending on the seventh frame and not the sixth needs a frame of roughly 0.016 to 0.018
    // seconds.
    RunFrames(6);
    EXPECT_FALSE(delay.IsCompleted());
    RunFrames();
    EXPECT_TRUE(delay.IsCompleted());

    CancellationSource source;
    // Half a millisecond counts as no wait, so the task is finished without a frame. A cancelled
    // token takes precedence even over a negative delay.
    EXPECT_EQ(TaskEx::DelaySec(0.0005f, source.Token()).Status(), TaskStatus::Succeeded);
    source.Cancel();
    EXPECT_EQ(TaskEx::DelaySec(-1, source.Token()).Status(), TaskStatus::Cancelled);
}

TEST_F(RoutineHelpersTest, DoneLogsAFailureOnceAndNoCancellation) {
    {
        // The sources go out of scope before the log is read, so a second report made on their
        // destruction would be noticed too.
        const TaskSource<int> failing;
        const TaskSource<> cancelled;
        TaskEx::Done(failing.GetTask());
        TaskEx::Done(cancelled.GetTask());
        failing.SetError(std::make_exception_ptr(IoError("disk")));
        cancelled.Cancel();
    }
    EXPECT_THAT(TakeErrors(), ElementsAre("disk"));
}

}  // namespace
}  // namespace Quorvel
