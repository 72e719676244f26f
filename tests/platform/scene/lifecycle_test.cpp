/*
 * Records engine callbacks as strings in one shared trace and compares their order with the
 * expected one. A Probe on a scene object appends its object's name and the callback, then may
 * react by destroying, deactivating or throwing from inside that callback. Frames are run by hand,
 * and TakeTrace empties the record so that a later check sees just what followed. RoutineTest
 * builds on the same trace with coroutines that log numbered steps between their waits.
 */
#include "platform/runtime/tasks.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/template.h"
#include "tests/support/engine_test.h"

namespace Platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Trace = std::vector<std::string>;

/// Writes its callbacks down, and reacts to one of them.
struct Probe final : Component {
    explicit Probe(Trace& trace, std::string trigger = {}, std::function<void(Probe&)> reaction = {})
        : trace(trace), trigger(std::move(trigger)), reaction(std::move(reaction)) {}

    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool) override { Note("pause"); }

    void Note(const std::string& callback) {
        trace.push_back(Object().Name() + " " + callback);
        // The entry is written before the reaction runs, so a callback that throws or destroys its
        // object still shows in the trace.
        if (callback == trigger) reaction(*this);
    }

    // Refers to the fixture's trace, which therefore has to outlive the probe.
    Trace& trace;
    std::string trigger;
    std::function<void(Probe&)> reaction;
};

class LifecycleTest : public Testing::EngineTest {
protected:
    // Probes still alive write "disable" and "destroy" as the engine stops. That has to happen
    // here, because trace is gone by the time the base destructor runs.
    ~LifecycleTest() override { StopEngine(); }
    Trace TakeTrace() { return std::exchange(trace, {}); }

    Trace trace;
};

TEST_F(LifecycleTest, FrameRunsItsStepsInOrderAndAnExceptionEndsOneCallback) {
    auto& probe = SceneObject::Create("a").AddComponent<Probe>(trace, "update", [](Probe& self) {
        // Destruction waits for the end of the frame, which is why "a late" still follows, even
        // after the exception.
        self.Object().Destroy();
        throw Error("broken");
    });
    // The trace comes in as a parameter, which is copied into the coroutine frame. A capture would
    // live in the temporary lambda, which is gone when the routine resumes.
    probe.StartRoutine([](Trace* trace) -> Routine {
        co_yield Wait::Frame();
        trace->push_back("routine");
    }(&trace));
    const Task<> frame = Tasks::NextFrame();
    const Connection waiter = frame.OnCompleted([this] { trace.push_back("task"); });

    // The second frame shows that nothing more is called on the destroyed object.
    RunFrames(2);

    EXPECT_THAT(trace, ElementsAre("a awake", "a enable", "a start", "a update", "task", "routine", "a late",
                                   "a disable", "a destroy"));
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(LifecycleTest, AwakeRunsOnceAndMayDeactivateItsObject) {
    const Template source("a", [this](SceneObject& root) {
        // Deactivating in Awake holds back the object's own OnEnable and the child's Awake.
        // Building the template leaves no entries, as callbacks begin with Instantiate.
        root.AddComponent<Probe>(trace, "awake", [](Probe& self) { self.Object().SetActive(false); });
        root.CreateChild("b").AddComponent<Probe>(trace);
    });
    EXPECT_TRUE(source.Holds<Probe>());

    SceneObject& object = source.Instantiate();
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("a awake"));

    object.SetActive(true);
    // Awake is not repeated for "a", while "b" gets its first one now. Start is absent because it
    // waits for a frame.
    EXPECT_THAT(TakeTrace(), ElementsAre("a enable", "b awake", "b enable"));
}

TEST_F(LifecycleTest, DestructionTakesTheChildrenThatRemainAtTheEndOfTheFrame) {
    SceneObject& parent = SceneObject::Create("parent");
    const Handle<SceneObject> staying = parent.CreateChild("staying");
    const Handle<SceneObject> leaving = parent.CreateChild("leaving");
    const Handle<SceneObject> bystander = SceneObject::Create("bystander");
    const Handle<Probe> probe = staying->AddComponent<Probe>(trace, "destroy", [&](Probe& self) {
        // Destroys an object already being destroyed, which must do no harm, and then another one,
        // which must still go in this same frame.
        self.Object().Destroy();
        bystander->Destroy();
    });

    parent.Destroy();
    parent.Destroy();
    // The children are gathered at the end of the frame, so one moved out after Destroy is spared.
    leaving->SetParent(nullptr);
    EXPECT_EQ(staying->Path(), "parent/staying");
    RunFrames();

    EXPECT_FALSE(staying || probe || bystander);
    EXPECT_TRUE(leaving);
    // Of the four objects created, only "leaving" remains.
    EXPECT_EQ(Scenes().ObjectCount(), 1);
}

TEST_F(LifecycleTest, LoadingAloneSparesOnlyTheSurvivorsWhichHearOfAPauseLast) {
    Scenes().Register("First", [this](Scene& scene) {
        scene.CreateObject("doomed").AddComponent<Probe>(trace);
        // Marks itself as a survivor during Awake, so the Single load below removes "doomed" but
        // not this one.
        scene.CreateObject("kept").AddComponent<Probe>(trace, "awake",
                                                       [](Probe& self) { self.Object().KeepAcrossScenes(); });
    });
    Scenes().Register("Second", [this](Scene& scene) { scene.CreateObject("second").AddComponent<Probe>(trace); });
    Scenes().Register("Added", [this](Scene& scene) { scene.CreateObject("added").AddComponent<Probe>(trace); });
    Scenes().Load("First");
    std::vector<float> progress;

    Await(Scenes().LoadAsync("Second", LoadMode::Single, [&](float share) { progress.push_back(share); }));
    Await(Scenes().LoadAsync("Added", LoadMode::Additive));
    // A Single load of an unknown scene fails before it unloads anything: "added" and "second"
    // still hear the pause.
    EXPECT_THROW(Await(Scenes().LoadAsync("Missing", LoadMode::Single)), ContentError);
    trace.clear();
    GetEngine().SetPaused(true);

    EXPECT_THAT(progress, ElementsAre(0, 1));
    // The survivor comes last although it is the oldest object.
    EXPECT_THAT(trace, ElementsAre("added pause", "second pause", "kept pause"));
}

class RoutineTest : public LifecycleTest {
protected:
    // The first step runs inside StartRoutine. Steps 2 and 3 share a frame, because a condition
    // that already holds does not cost another one.
    Routine Steps(std::string name, std::function<void()> midway = [] {}) {
        trace.push_back(name + " 1");
        co_yield Wait::Frame();
        midway();
        trace.push_back(name + " 2");
        co_yield Wait::Until([] { return true; });
        trace.push_back(name + " 3");
    }

    Routine Around(Routine nested) {
        // Hands the nested routine over; "outer" follows in the same frame as its last step.
        co_yield std::move(nested);
        trace.push_back("outer");
    }

    Component& owner = SceneObject::Create("owner").AddComponent<Component>();
};

TEST_F(RoutineTest, NestedRoutineStartsAtOnceAndHandsBackInItsLastStep) {
    const RoutineHandle handle = owner.StartRoutine(Around(Steps("inner")));
    EXPECT_THAT(TakeTrace(), ElementsAre("inner 1"));

    // Disabling the component leaves its routines running, unlike deactivating its object.
    owner.SetEnabled(false);
    RunFrames();

    EXPECT_THAT(trace, ElementsAre("inner 2", "inner 3", "outer"));
    EXPECT_FALSE(handle.IsRunning());
    // Stopping a finished routine, or an empty handle as below, has to be harmless.
    handle.Stop();
    RoutineHandle().Stop();
}

TEST_F(RoutineTest, RoutineMayStopAllOfItsOwnerAndStartOneThatSurvives) {
    owner.StartRoutine(Around(Steps("restarter", [this] {
        // Stops the calling routine too, but its current step runs on to the next wait. Hence
        // "restarter 2" appears after "new 1", while "restarter 3" and "outer" never do.
        owner.StopAllRoutines();
        owner.StartRoutine(Steps("new"));
    })));
    owner.StartRoutine(Steps("stopped"));
    trace.clear();

    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("new 1", "restarter 2"));
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("new 2", "new 3"));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesForGood) {
    owner.StartRoutine(Steps("stopped"));
    trace.clear();

    owner.Object().SetActive(false);
    // Refused on an inactive object with one logged error; not even the first step runs.
    owner.StartRoutine(Steps("refused"));
    owner.Object().SetActive(true);
    RunFrames(2);

    EXPECT_THAT(trace, IsEmpty());
    EXPECT_EQ(TakeErrors().size(), 1U);
}

}  // namespace
}  // namespace Platform
