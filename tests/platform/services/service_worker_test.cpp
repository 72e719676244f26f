/*
 * Exercises the worker thread on which services answer: scripted replies, lockstep with frames,
 * throwing jobs and stopping. Note gathers statuses in an Inbox, and Answers first waits for the
 * jobs that are due, so no test has to guess how fast the thread is.
 */
#include "tests/platform/services/services_test.h"

namespace Platform::Testing {
namespace {

using ::testing::ElementsAre;
using enum ServiceStatus;

using ServiceWorkerTest = ServicesTest;

TEST_F(ServiceWorkerTest, ScriptedRepliesFailStallAndComeLate) {
    ReplyScript script;
    script.Queue({Reply::Late(2s), Reply::Stall(), Reply::Fail(Cancelled)});
    script.SetDefault(Reply::Fail());
    // Four replies are drawn from a queue of three, so the last is the default failure. The late
    // one falls due at 2 s, just after the first check, and the stalled one is still silent after
    // 60 s more.
    for (int i = 0; i < 4; ++i) Worker().Answer(script.Next(), Note());

    RunSeconds(1.9);
    EXPECT_THAT(Answers(), ElementsAre(Cancelled, Failed));
    RunSeconds(60);
    EXPECT_THAT(Answers(), ElementsAre(Ok));
}

TEST_F(ServiceWorkerTest, InLockstepASlowAnswerComesInTheNextFrameAndNoOther) {
    Device::SetLockstep(true);
    std::thread::id answeredOn;
    Worker().Post([&] {
        std::this_thread::sleep_for(20ms);
        answeredOn = std::this_thread::get_id();
    });
    // Twice the job's length passes, and still it has not run, because in lockstep the worker
    // waits for a frame.
    std::this_thread::sleep_for(40ms);
    EXPECT_EQ(answeredOn, std::thread::id());
    // The frame waits for the slow job, so its result can be read right afterwards.
    RunFrames();
    EXPECT_NE(answeredOn, std::thread::id());
    EXPECT_NE(answeredOn, std::this_thread::get_id());
}

TEST_F(ServiceWorkerTest, CallbackThatThrowsIsLoggedAndStopsNothing) {
    Worker().Post([] { throw Error("oops"); });
    Worker().Answer({}, Note());
    EXPECT_THAT(Answers(), ElementsAre(Ok));
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre("oops"));
}

TEST_F(ServiceWorkerTest, StopFinishesWhatIsDueAndNothingComesAfter) {
    std::vector<int> ran;
    // Keeps the worker busy, so the next job is still queued when Stop is called; being due, it
    // runs anyway.
    Worker().Post([] { std::this_thread::sleep_for(20ms); });
    Worker().Post([&] { ran.push_back(1); });
    // Not yet due at the stop, so it is dropped.
    Worker().Post([&] { ran.push_back(2); }, 1s);
    Worker().Stop(60s);
    Worker().Post([&] { ran.push_back(3); });
    RunSeconds(2);
    EXPECT_THAT(ran, ElementsAre(1));
}

}  // namespace
}  // namespace Platform::Testing
