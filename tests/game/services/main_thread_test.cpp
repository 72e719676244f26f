/*
 * Checks how work from other threads reaches the main thread, how routines run on one lasting
 * manager, and how settings get to the disk. Relay lives on a scene object and TickedRelay in a
 * container; both take actions through Enqueue from whichever thread calls it and run them when a
 * frame passes. The tests therefore queue, run frames, and only then read what was heard.
 */
#include <atomic>
#include <map>
#include <thread>

#include "game/services/main_thread/behaviour_instance.h"
#include "game/services/main_thread/behaviour_instancer.h"
#include "game/services/main_thread/preferences_wrapper.h"
#include "game/services/main_thread/routine_manager.h"
#include "game/services/main_thread/tickable_instance.h"
#include "platform/container/container.h"
#include "platform/device/preferences.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_manager.h"
#include "tests/support/data_folder_test.h"

namespace Purrbit {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A service whose answers come from other threads, and which notes them down on the main thread.
class Relay final : public BehaviourInstance {
public:
    // Needs no lock, because the queued actions that write it and the tests that read it are both
    // on the main thread.
    std::vector<int> heard;

    std::function<void(int)> Callback() {
        return OnMainThread([this](int value) { heard.push_back(value); });
    }
};

class TickedRelay final : public TickableInstance {
public:
    std::vector<int> heard;
};

using MainThreadTest = Platform::Testing::EngineTest;

TEST_F(MainThreadTest, ActionsFromAWorkerRunInTheNextFrameInOrder) {
    Relay& relay = SceneObject::Create("Relay").AddComponent<Relay>();
    // The callback is made on the main thread, before the worker starts. Joining at once means the
    // worker is done by the first check, so the empty list shows that the actions wait for a frame
    // and not for the thread.
    std::jthread([&relay, callback = relay.Callback()] {
        callback(1);
        relay.Enqueue([&relay] { relay.heard.push_back(2); });
    }).join();
    EXPECT_THAT(relay.heard, IsEmpty());

    RunFrames();
    EXPECT_THAT(relay.heard, ElementsAre(1, 2));
}

TEST_F(MainThreadTest, ActionsNeverOverlapWhileWorkersEnqueueDuringTheDrain) {
    constexpr int Workers = 4;
    constexpr int PerWorker = 200;
    Relay& relay = SceneObject::Create("Relay").AddComponent<Relay>();
    std::atomic<bool> running = false;
    std::atomic<int> overlaps = 0;
    // Keyed by value for an action and by its negative for the follow-up, which is why the values
    // start at 1: zero has no separate negative.
    std::map<int, int64_t> frames;
    // Each action of a worker queues another from the main thread, which runs in the same drain.
    const auto action = [&](int value) {
        // The value is copied into the action, since the parameter is gone by the time the queue
        // runs it; the rest is captured by reference and lives until the test ends.
        return [&, value] {
            if (running.exchange(true)) ++overlaps;
            relay.heard.push_back(value);
            frames[value] = Time::Frame();
            relay.Enqueue([&, value] { frames[-value] = Time::Frame(); });
            running = false;
        };
    };

    std::vector<std::jthread> workers;
    for (int worker = 0; worker < Workers; ++worker) {
        workers.emplace_back([&relay, &action, worker] {
            for (int i = 0; i < PerWorker; ++i) relay.Enqueue(action(worker * PerWorker + i + 1));
        });
    }
    while (frames.size() < 2 * Workers * PerWorker) RunFrames();
    // The loop ended at two entries per action, 2 * 4 * 200 = 1600, so the workers have nothing
    // left to enqueue. Clearing the vector joins them.
    workers.clear();

    EXPECT_EQ(overlaps, 0);
    for (const int value : relay.heard) EXPECT_EQ(frames[-value], frames[value]) << value;
    // Order is promised within one worker, not between workers. Worker 1, for instance, owns the
    // values 201 to 400, and these must come out ascending.
    for (int worker = 0; worker < Workers; ++worker) {
        std::vector<int> own;
        std::ranges::copy_if(relay.heard, std::back_inserter(own), [worker](int value) {
            return value > worker * PerWorker && value <= (worker + 1) * PerWorker;
        });
        EXPECT_TRUE(std::ranges::is_sorted(own)) << worker;
    }
}

TEST_F(MainThreadTest, AnActionThatThrowsLeavesTheRestForTheNextFrame) {
    Relay& relay = SceneObject::Create("Relay").AddComponent<Relay>();
    relay.Enqueue([&relay] { relay.heard.push_back(1); });
    relay.Enqueue([] { throw StateError("broken"); });
    relay.Enqueue([&relay] { relay.heard.push_back(3); });

    RunFrames();
    // The throw ends this frame's drain. The action that threw is not run again, and the third one
    // stays queued until the next frame.
    EXPECT_THAT(relay.heard, ElementsAre(1));
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
    RunFrames();
    EXPECT_THAT(relay.heard, ElementsAre(1, 3));
}

TEST_F(MainThreadTest, ACallbackAfterItsServiceIsGoneDoesNothing) {
    SceneObject& object = SceneObject::Create("Relay");
    const std::function<void(int)> callback = object.AddComponent<Relay>().Callback();
    object.Destroy();
    RunFrames();

    // There is no value to compare: the late call and the frame after it only have to get through
    // without reaching the destroyed Relay.
    std::jthread(callback, 1).join();
    RunFrames();
}

TEST_F(MainThreadTest, ContainerTicksTheQueueOfAPlainService) {
    Container container;
    container.Bind<TickedRelay>().AsSelfAndInterfaces();
    container.Initialize();
    TickedRelay& relay = container.Resolve<TickedRelay>();

    std::jthread([&relay] { relay.Enqueue([&relay] { relay.heard.push_back(1); }); }).join();
    // The inner action is queued while the queue is being drained, and still arrives within the
    // single frame below.
    relay.Enqueue([&relay] { relay.Enqueue([&relay] { relay.heard.push_back(2); }); });
    RunFrames();
    EXPECT_THAT(relay.heard, ElementsAre(1, 2));
}

// Never ends by itself and writes through the reference after each wait, so the counter has to
// live for as long as frames resume the routine.
Routine CountFrames(int& frames) {
    while (true) {
        co_yield Wait::Frame();
        ++frames;
    }
}

Routine FailAfterAFrame() {
    // Waits first so that the exception comes out of a later frame and not out of the start of the
    // routine.
    co_yield Wait::Frame();
    throw StateError("broken");
}

TEST_F(MainThreadTest, RoutineManagerIsOneSurvivingObjectAndOutlivesAFailingRoutine) {
    Scenes().Register("Other", [](Scene&) {});
    IRoutineManager& manager = RoutineManager::Instance();
    EXPECT_EQ(&RoutineManager::Instance(), &manager);

    int frames = 0;
    const RoutineHandle counting = manager.StartRoutine(CountFrames(frames));
    manager.StartRoutine(FailAfterAFrame());
    Scenes().Load("Other");
    RunFrames(3);

    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
    // All three frames were counted, although a scene was loaded and the other routine failed in
    // the meantime.
    EXPECT_EQ(frames, 3);
    EXPECT_TRUE(counting.IsRunning());
    auto& component = dynamic_cast<RoutineManager&>(manager);
    EXPECT_EQ(component.Object().Name(), "RoutineManager");
    EXPECT_EQ(&BehaviourInstancer::SingleInstance<RoutineManager>(), &component);
}

using PreferencesWrapperTest = Platform::Testing::DataFolderTest;

TEST_F(PreferencesWrapperTest, SettingsReachTheDiskAtOnceAndBoolsAreInts) {
    IGameSettings& settings = PreferencesWrapper::Instance();
    EXPECT_EQ(&PreferencesWrapper::Instance(), &settings);
    // Asked twice with opposite defaults, which shows that a missing key gives back the caller's
    // default and no fixed value.
    EXPECT_TRUE(settings.GetBool("IsFacebookFirstLaunch", true));
    EXPECT_FALSE(settings.GetBool("IsFacebookFirstLaunch", false));
    EXPECT_EQ(settings.GetString("name", "none"), "none");

    settings.SetBool("IsFacebookFirstLaunch", false);
    settings.SetString("name", "Marcus");
    settings.SetInt("count", 7);
    // Another reader of the file sees them before any pause or quit.
    const Preferences onDisk(Folder().Path() / "preferences.json");
    // False is stored as 0; the default of -1 would reveal a key that never reached the file.
    EXPECT_EQ(onDisk.GetInt("IsFacebookFirstLaunch", -1), 0);
    EXPECT_EQ(onDisk.GetString("name"), "Marcus");
    EXPECT_EQ(onDisk.GetInt("count"), 7);

    Restart();
    IGameSettings& again = PreferencesWrapper::Instance();
    EXPECT_FALSE(again.GetBool("IsFacebookFirstLaunch", true));
    EXPECT_EQ(again.GetInt("count", 0), 7);
}

}  // namespace
}  // namespace Purrbit
