/*
 * Checks how the container builds objects from their constructor and Inject parameters, and how
 * scopes tie containers to the life of the engine and its scenes. Small pets, riders and services
 * serve as the bound types. The wiring tests use bare containers, with or without a parent, while
 * the scope test registers a project template and a scene, runs one frame, stops the engine and
 * compares a shared trace of events.
 */
#include "platform/container/container.h"

#include "platform/scene/scene_manager.h"
#include "platform/scene/scope.h"
#include "tests/support/engine_test.h"

namespace Platform {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

using ContainerTest = Testing::EngineTest;
using Trace = std::vector<std::string>;

enum class Side { Left, Right };

struct IPet {
    virtual ~IPet() = default;
    virtual std::string Sound() const = 0;
};

struct Cat final : Tracked, IPet {
    using Interfaces = InterfaceList<InterfaceList<IPet>>;
    std::string Sound() const override { return "meow"; }
};

struct Dog final : IPet {
    std::string Sound() const override { return "woof"; }
};

struct Bowl {
    int fish = 0;
};

// Has one parameter for each way of asking: a reference, an optional pointer, a list of all
// matches, an instance by enum id, one by name, and the container itself.
struct Home {
    Home(const Cat& cat, Dog* dog, std::vector<IPet*> pets, Keyed<Bowl, Side::Right> right,
         Keyed<Bowl, Named("spare")> spare, Container& container)
        : cat(cat), dog(dog), pets(std::move(pets)), right(right), spare(spare), container(container) {}

    const Cat& cat;
    Dog* dog;
    std::vector<IPet*> pets;
    Bowl& right;
    Bowl& spare;
    Container& container;
};

TEST_F(ContainerTest, ResolvesEveryKindOfParameterAcrossScopes) {
    Bowl left, right, spare;
    Container parent;
    parent.Bind<Cat>().AsSelfAndInterfaces();
    parent.BindInstance(left).WithId(Side::Left);
    parent.BindInstance(right).WithId(Side::Right);
    Container child(&parent);
    child.Bind<Dog>().As<IPet>();
    child.BindInstance(spare).WithId("spare");
    child.Bind<Home>();

    const Home& home = child.Resolve<Home>();

    // One Cat serves both its own type and its interface, so the two lookups give the same
    // address.
    EXPECT_EQ(&home.cat, &parent.Resolve<IPet>());
    // Dog is bound only as IPet, so a request for Dog itself finds nothing, and a pointer
    // parameter turns that into null instead of an error.
    EXPECT_EQ(home.dog, nullptr);
    ASSERT_EQ(home.pets.size(), 2U);
    // A list gathers from both containers, the parent's pets first.
    EXPECT_EQ(home.pets[0]->Sound() + home.pets[1]->Sound(), "meowwoof");
    EXPECT_EQ(&home.right, &right);
    EXPECT_EQ(&home.spare, &spare);
    EXPECT_EQ(&home.container, &child);
    // For a single object the nearest container wins, so the parent's Cat does not make this
    // ambiguous.
    EXPECT_EQ(child.Resolve<IPet>().Sound(), "woof");
    EXPECT_EQ(child.TryResolve(typeid(Cat)), &home.cat);
    // Lookups go from child to parent, never down.
    EXPECT_EQ(parent.TryResolve<Home>(), nullptr);
}

struct Hen;

struct Egg {
    explicit Egg(Hen&) {}
};

struct Hen {
    explicit Hen(Egg&) {}
};

// The same container is used throughout, so a failed resolve must leave it able to take more
// bindings and try again. First Egg is unbound, then Hen and Egg need each other, and last two
// pets in one container compete for a single request.
TEST_F(ContainerTest, WiringErrorsNameTheChain) {
    Container container;
    container.Bind<Hen>();
    EXPECT_THAT([&] { container.Resolve<Hen>(); }, ThrowsMessage<StateError>(HasSubstr("(Hen -> Egg)")));

    container.Bind<Egg>();
    EXPECT_THAT([&] { container.Resolve<Hen>(); }, ThrowsMessage<StateError>(HasSubstr("(Hen -> Egg -> Hen)")));

    container.Bind<Cat>().AsInterfaces();
    container.Bind<Dog>().As<IPet>();
    EXPECT_THAT([&] { container.Resolve<IPet>(); }, ThrowsMessage<StateError>(HasSubstr("Several")));
}

struct Rider;

struct Horse {
    // Runs after construction, which is what allows the circle: Rider needs a Horse to be built,
    // while Horse learns of its Rider later. No Bowl is bound in the test, so that parameter has
    // to be a pointer.
    void Inject(Rider& injected, Bowl* optional) {
        rider = &injected;
        bowl = optional;
    }

    Rider* rider = nullptr;
    Bowl* bowl = nullptr;
};

struct Rider {
    explicit Rider(Horse& horse) : horse(horse) {}
    Horse& horse;
};

TEST_F(ContainerTest, InjectionLetsObjectsReferToOneAnother) {
    Container container;
    container.Bind<Horse>();
    container.Bind<Rider>();

    Rider& rider = container.Resolve<Rider>();

    EXPECT_EQ(rider.horse.rider, &rider);
}

template <int Number>
struct Service final : IInitializable, ITickable, IDisposable {
    explicit Service(Trace& trace) : trace(trace) {}
    void Initialize() override { trace.push_back(fmt::format("initialize {}", Number)); }
    void Tick() override { trace.push_back(fmt::format("tick {}", Number)); }
    void Dispose() override { trace.push_back(fmt::format("dispose {}", Number)); }
    Trace& trace;
};

struct Lamp final : Component {
    void Inject(Trace& injected) { trace = &injected; }
    // Uses the trace at once, so Inject must have run before Awake.
    void Awake() override { trace->push_back("wake " + Object().Name()); }
    void OnDestroy() override { trace->push_back("destroy " + Object().Name()); }
    Trace* trace = nullptr;
};

struct LambdaInstaller final : Installer {
    explicit LambdaInstaller(std::function<void(Container&)> install) : install(std::move(install)) {}
    void InstallBindings() override { install(GetContainer()); }
    std::function<void(Container&)> install;
};

TEST_F(ContainerTest, ScopesComeUpAndGoDownInOrder) {
    // Lamps and services write here until they are destroyed, so the engine is stopped while this
    // local is alive.
    Trace trace;
    const Template lamp("ProjectLamp", [](SceneObject& root) { root.AddComponent<Lamp>(); });
    Templates::Register(Scope::ProjectTemplate, [&](SceneObject& root) {
        root.AddComponent<LambdaInstaller>([&](Container& container) {
            container.BindInstance(trace);
            container.Bind<Service<0>>().AsInterfaces();
            // Nothing asks for this Lamp; being eager is what gets it built, ahead of the
            // project's Initialize calls.
            BindFromTemplate<Lamp>(container, lamp).Eager();
        });
    });
    Scenes().Register("Room", [](Scene& scene) {
        scene.CreateObject("RoomLamp").AddComponent<Lamp>();
        Scope::AddTo(scene).AddComponent<LambdaInstaller>([](Container& container) {
            container.Bind<Service<1>>().AsInterfaces();
            container.Bind<Service<2>>().AsInterfaces();
        });
    });

    Scenes().Load("Room");
    RunFrames();
    StopEngine();

    // The project scope comes up and ticks before the scene, and the way down is the exact
    // reverse: services 2 and 1, the room's lamp, then service 0 and the project's lamp.
    EXPECT_THAT(trace, ElementsAre("wake ProjectLamp", "initialize 0", "wake RoomLamp", "initialize 1", "initialize 2",
                                   "tick 0", "tick 1", "tick 2", "dispose 2", "dispose 1", "destroy RoomLamp",
                                   "dispose 0", "destroy ProjectLamp"));
}

}  // namespace
}  // namespace Platform
