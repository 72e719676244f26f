/*
 * Starts a small game the way a real one starts: a scene with an entry point brings up the project
 * scope, whose installer binds the modules and then initializes the client. On that base the tests
 * follow game states from their declaration to the factory, scenes through the loader, and the
 * queue of asynchronous initializers. The project scope outlives the scenes, while a state bound
 * by a scene's installer can be had only as long as that scene is loaded. Templates and scenes
 * must be registered before the first scene is loaded.
 */
#include "framework/assets/assets_module.h"
#include "framework/client/game_states/game_state_declaration.h"
#include "framework/client/game_states/game_state_machine.h"
#include "framework/client/game_states/scene_loader.h"
#include "framework/client/profile/player_profile_model.h"
#include "framework/client/startup/app_events_listener.h"
#include "framework/client/startup/async_initializable_helper.h"
#include "framework/client/startup/base_installer.h"
#include "framework/client/startup/entry_point.h"
#include "framework/client/startup/system_environment.h"
#include "framework/ui/ui_module.h"
#include "platform/runtime/type_name.h"
#include "platform/scene/scene_manager.h"
#include "tests/framework/client/client_test.h"

namespace Quorvel::Testing {
namespace {

using namespace ::testing;
using namespace ClientModuleExtensions;

// Entering and leaving end at once, so a change of state never keeps a test waiting.
struct IdleState : IGameState, IEnterState, Tracked {
    Task<> OnEnterAsync(CancellationToken) override { co_return; }
    Task<> OnExitAsync(CancellationToken) override { co_return; }
};
struct AbstractState : IdleState {
    virtual void Unfinished() = 0;
};
struct FirstState : IdleState {};
struct HeirState final : FirstState {};
struct LevelState final : IdleState {};
struct NoState final : Tracked {};

// One class for each case of the binding: marked but abstract, marked, heir of a marked class
// without a mark of its own, not marked, and marked without being a game state.
void DeclareStates(Module& module) {
    DeclareGameState<AbstractState>(module, "Arcade.AbstractState").Mark(BindToRootInstaller{});
    DeclareGameState<FirstState>(module, "Arcade.FirstState").Mark(BindToRootInstaller{});
    DeclareGameState<HeirState>(module, "Arcade.HeirState").Base<FirstState>();
    DeclareGameState<LevelState>(module, "Arcade.LevelState");
    module.Class<NoState>("Arcade.NoState").Mark(BindToRootInstaller{});
}

class ArcadeInstaller final : public BaseInstaller<ArcadeInstaller> {
    void OnInstallBindings() override {
        Container& container = AssetsModuleExtensions::InstallAssetsModule(GetContainer());
        InstallClientModule(UIModuleExtensions::InstallUIModule(container));
        container.Bind<CoreConfig>();
        container.Bind<DeviceClock>().As<ITimeCheatPrevention>();
        BindNewComponent<AppEventsListener>(container).Eager();
    }
    // Result() throws the error of a failed start here, where a dropped task would hide it.
    void OnInitialize() override { InitializeClientAsync(GetContainer()).Result(); }
    void OnDispose() override {}
};

class LevelInstaller final : public BaseInstaller<LevelInstaller> {
    void OnInstallBindings() override { GetContainer().Bind<LevelState>(); }
    // Makes the scene's container known to the state factory; the binding above is in this
    // container and not in the project's.
    void OnInitialize() override { ResolveGameStates(GetContainer()); }
    void OnDispose() override {}
};

struct ProgressLog final : IProgress<float> {
    std::vector<float> values;

    void Report(float value) override { values.push_back(value); }
};

class StartUpTest : public ClientTest {
protected:
    StartUpTest() {
        Types::Register("Arcade", DeclareStates);
        // The entry point needs this template to build the project, so it is registered before the
        // load at the end.
        Templates::Register(Scope::ProjectTemplate, [](SceneObject& root) { root.AddComponent<ArcadeInstaller>(); });
        Scenes().Register("Start", [](Scene& scene) { scene.CreateObject("Entry").AddComponent<EntryPoint>(); });
        Scenes().Register("Empty", [](Scene&) {});
        Scenes().Register("UiScene", [](Scene&) {});
        Scenes().Register("Level", [](Scene& scene) { Scope::AddTo(scene).AddComponent<LevelInstaller>(); });
        // Subscribed before the first load, which is why each list of loads begins with "Start"
        // until a test clears it. A "+" marks a scene that was added to those already loaded.
        Scenes().SceneLoaded.Subscribe(&Scenes(), [this](Scene& scene, LoadMode mode) {
            loads.push_back((mode == LoadMode::Additive ? "+" : "") + scene.Name());
        });
        Scenes().Load("Start");
    }

    template <class T>
    static T& Get() {
        return Scope::Project().Resolve<T>();
    }

    std::vector<std::string> loads;
};

TEST_F(StartUpTest, EntryPointBringsUpTheProjectWhichOutlivesItsScene) {
    const std::string name = "[<color=#FFFFFF>ArcadeInstaller</color>] ";
    ASSERT_THAT(LogLines(), SizeIs(Ge(3U)));
    EXPECT_THAT(std::span(LogLines()).first(3),
                ElementsAre("EntryPoint: Awake", name + "InstallBindings", name + "Initialize"));
    EXPECT_EQ(GetEngine().GetLogger().Filter(), LogLevel::Warning);
    EXPECT_EQ(GetEngine().TargetFrameRate(), 60);

    std::vector<bool> pauses;
    const Connection listening =
        Get<AppEventsListener>().ApplicationPause.Subscribe([&pauses](bool paused) { pauses.push_back(paused); });
    // Unloads "Start" and with it the entry point; the listener belongs to the project and still
    // hears the pauses.
    Scenes().Load("Empty");
    GetEngine().SetPaused(true);
    GetEngine().SetPaused(false);
    EXPECT_THAT(pauses, ElementsAre(true, false));

    StopEngine();
    EXPECT_THAT(LogLines(), Contains(name + "Dispose"));
}

TEST_F(StartUpTest, OnlyMarkedConcreteStatesAreBoundInTheProject) {
    auto& factory = Get<IStateFactory<IGameState>>();
    EXPECT_NE(factory.Create(typeid(FirstState)), nullptr);
    // Has no mark itself and is bound through that of its base, FirstState.
    EXPECT_NE(factory.Create(typeid(HeirState)), nullptr);
    EXPECT_EQ(factory.Create(typeid(LevelState)), nullptr);
    EXPECT_EQ(factory.Create(typeid(AbstractState)), nullptr);
    EXPECT_EQ(factory.Create(typeid(NoState)), nullptr);

    Scope::Project().Bind<NoState>();
    // A type that is not bound gives null, as above. Now it is bound and found, but it is no
    // IGameState, and that is an error.
    EXPECT_THROW(factory.Create(typeid(NoState)), CastError);
}

TEST_F(StartUpTest, StateOfASceneIsFoundWhileItsSceneIsLoaded) {
    Scenes().Load("Level");
    Await(Get<IGameStateMachine>().EnterAsync<LevelState>());
    EXPECT_TRUE(Get<IGameStateMachine>().IsActive<LevelState>());

    Scenes().Load("Empty");
    // The container of "Level" went with its scene, so the factory has to have let go of it.
    EXPECT_EQ(Get<IStateFactory<IGameState>>().Create(typeid(LevelState)), nullptr);
}

TEST_F(StartUpTest, ScenesLoadBehindTheEmptyAndUiScenesWithEqualSharesOfTheProgress) {
    ProgressLog progress;
    Await(Get<ISceneLoader>().LoadSceneAsync("Level", &progress, {}));
    // "Start" is the fixture's own load. "Empty" then clears the old scene away, "UiScene"
    // replaces it, and "Level" is added on top.
    EXPECT_THAT(loads, ElementsAre("Start", "Empty", "UiScene", "+Level"));
    // Two scenes have half each: 0 to 0.5 for the first and 0.5 to 1 for the second, so 0.5 is
    // reported twice.
    EXPECT_THAT(progress.values, ElementsAre(0, 0.5f, 0.5f, 1));
    EXPECT_THAT(LogLines(), Contains("Loading scenes: UiScene, Level"));

    loads.clear();
    // Without a UI scene "Level" is the first of the load and replaces "Empty", hence no "+".
    Get<CoreConfig>().uiSceneName.clear();
    Await(Get<ISceneLoader>().LoadSceneAsync("Level", nullptr, {}));
    EXPECT_THAT(loads, ElementsAre("Empty", "Level"));
}

TEST_F(StartUpTest, SceneLoadIsRefusedWithoutNamesAndStopsWhenCancelled) {
    auto& loader = Get<ISceneLoader>();
    EXPECT_THROW(loader.LoadSceneAsync("", nullptr, {}).Forget(), ArgumentError);
    // The call itself returns; the error waits in the task until Result() is asked for.
    const Task<> refused = loader.LoadScenesAsync({}, nullptr, {});
    EXPECT_THROW(refused.Result(), ArgumentError);

    CancellationSource source;
    const Task<> loading = loader.LoadSceneAsync("Level", nullptr, source.Token());
    // Lets the load get as far as the empty scene. The cancellation then keeps "UiScene" and
    // "Level" from being loaded.
    RunFrames();
    source.Cancel();
    EXPECT_THROW(Await(loading), CancelledError);
    EXPECT_THAT(loads, ElementsAre("Start", "Empty"));
}

/// The names of the concrete classes, in the order in which the container gives them.
template <class Contract>
std::vector<std::string> ClassesOf(Container& container) {
    std::vector<std::string> classes;
    // typeid of the object, not of the pointer, names the class behind the contract.
    for (Contract* item : container.ResolveAll<Contract>()) classes.push_back(ShortTypeName(typeid(*item)));
    return classes;
}

TEST_F(StartUpTest, ModuleBindsTheStartUpQueueAndTheSegmentsInOrderAndIgnoresTheToken) {
    Container& project = Scope::Project();
    EXPECT_THAT(ClassesOf<IAsyncInitializable>(project),
                ElementsAre("SoundService", "BankItemViewFactory", "FinanceProcessor"));
    EXPECT_THAT(ClassesOf<IPlayerProfileModel>(project), ElementsAre("FinanceModel", "CoreModel"));

    auto& factory = dynamic_cast<ContainerGameStateFactory&>(Get<IStateFactory<IGameState>>());
    // Takes the project from the factory, so that the state can be found again only if the next
    // initialization adds it back.
    factory.RemoveContainer(project);
    EXPECT_EQ(factory.Create(typeid(FirstState)), nullptr);

    CancellationSource cancelled;
    // Cancelled before the call, yet the initialization runs to its end.
    cancelled.Cancel();
    Await(InitializeClientAsync(project, cancelled.Token()));
    EXPECT_EQ(factory.Create(typeid(FirstState)), &Get<FirstState>()) << "the token is not used";
}

TEST_F(StartUpTest, OnlyWarningsOfTheTweensBecomeErrors) {
    EXPECT_FALSE(SystemEnvironment::OnWillTweenLog(LogLevel::Warning, "full"));
    EXPECT_TRUE(SystemEnvironment::OnWillTweenLog(LogLevel::Error, "broken"));
    // The warning is held back (false) and logged as an error instead. The error goes on its own
    // way (true) and is not logged a second time, so "full" is the only entry.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("full")));
}

// Started by the queue but finished by the test through its task source, so the test decides how
// long each step takes.
struct Step final : IAsyncInitializable, Tracked {
    TaskSource<> end;
    int starts = 0;

    Task<> InitializeAsync(CancellationToken) override {
        ++starts;
        return end.GetTask();
    }
};

using StartUpQueueTest = EngineTest;

TEST_F(StartUpQueueTest, RunsEachOnceInTurnAndDropsThoseBehindAFailure) {
    using namespace AsyncInitializableHelper;
    // Declared before the containers, which are given references to these steps and not copies.
    Step first, failing, behind, late;
    Container project;
    for (Step* step : {&first, &failing, &behind}) project.BindInstance(*step).As<IAsyncInitializable>();
    Container scene(&project);
    scene.BindInstance(late).As<IAsyncInitializable>();

    QueueAsyncInitializers(project);
    // Queued a second time on purpose: each step must still start only once.
    QueueAsyncInitializers(project);
    const Task<> run = InitializeAsync();
    // Joins the queue while the run still waits for the first step.
    QueueAsyncInitializers(scene);
    EXPECT_EQ(failing.starts, 0);
    first.end.SetResult();
    // Ends the run: "behind" was waiting in it and is dropped for good, as its count of 0 below
    // shows, while "late" stays for the next run.
    failing.end.SetError(std::make_exception_ptr(StateError("no")));
    EXPECT_THROW(run.Result(), StateError);
    EXPECT_EQ(late.starts, 0);

    // Set before the run, so that the step is complete as soon as it starts and Result() has
    // nothing to wait for.
    late.end.SetResult();
    InitializeAsync().Result();
    EXPECT_THAT(std::vector({first.starts, failing.starts, behind.starts, late.starts}), ElementsAre(1, 1, 0, 1));
    EXPECT_THAT(LogLines(), Contains("InitializeAsync: Step"));
}

}  // namespace
}  // namespace Quorvel::Testing
