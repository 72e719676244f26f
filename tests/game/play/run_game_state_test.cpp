/*
 * Loads the run scene over a project container built from the real modules and checks that
 * entering and leaving its state wakes and sleeps the scene's root and camera. The project
 * template and the scene's builder are registered first, since loading the scene and resolving the
 * state machine depend on them. A second check reads the scene's own container for the revival
 * prices.
 */
#include "game/play/run_game_state.h"

#include "framework/assets/assets_module.h"
#include "framework/client/client_module.h"
#include "framework/client/game_states/game_state_machine.h"
#include "framework/client/profile/profile_initializer.h"
#include "framework/ui/ui_module.h"
#include "game/play/revival/respawn_cost_returner.h"
#include "game/scenes/run/run_scene.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/runtime/errors.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scope.h"
#include "tests/framework/economy/device_clock.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace Purrbit::Testing {
namespace {

using namespace ::testing;

// Lets a test write its bindings as a lambda, which is called with the container that this
// installer serves.
struct LambdaInstaller final : Installer {
    explicit LambdaInstaller(std::function<void(Container&)> install) : install(std::move(install)) {}
    void InstallBindings() override { install(GetContainer()); }
    std::function<void(Container&)> install;
};

class RunGameStateTest : public Platform::Testing::EngineTest {
protected:
    RunGameStateTest() {
        // The data folder is set before any module is installed, so whatever they write goes to
        // this test's temporary folder.
        Device::SetDataFolder(data.Path());
        Templates::Register(Scope::ProjectTemplate, [](SceneObject& root) {
            root.AddComponent<LambdaInstaller>([](Container& container) {
                container.Bind<EconomyTesting::DeviceClock>().AsInterfaces();
                // The calls run from the inside out: assets first, then the interface, then the
                // client module, each handing the container on to the next.
                ClientModuleExtensions::InstallClientModule(
                    UIModuleExtensions::InstallUIModule(AssetsModuleExtensions::InstallAssetsModule(container)));
            });
        });
        Scenes().Register("Run", [](Scene& scene) { BuildRunScene(scene, ""); });
        scene = &Scenes().Load("Run");
        RunFrames();
    }

    SceneObject& Root() const { return *scene->Find("Run"); }
    SceneObject& Camera() const { return *scene->Find("RunCamera"); }
    IGameStateMachine& Machine() const { return Scope::Project().Resolve<IGameStateMachine>(); }

    const Platform::Testing::TempFolder data;
    Scene* scene = nullptr;
};

TEST_F(RunGameStateTest, TheRunSceneSleepsUntilItsStateIsEnteredAndAgainWhenItIsLeft) {
    EXPECT_FALSE(Root().IsActiveSelf());
    EXPECT_FALSE(Camera().IsActiveSelf());

    Await(Machine().EnterAsync<RunGameState>());
    EXPECT_TRUE(Root().IsActiveSelf());
    EXPECT_TRUE(Camera().IsActiveSelf());

    // The exit is called on the state itself, so the scene has to fall asleep without another
    // state being entered.
    Await(Machine().CurrentState()->OnExitAsync({}));
    EXPECT_FALSE(Root().IsActiveSelf());
    EXPECT_FALSE(Camera().IsActiveSelf());
}

TEST_F(RunGameStateTest, TheRevivalPricesAreOneForTheWholeRun) {
    // The root is still asleep here, so the scope is found only with inactive objects included.
    Container& run = scene->FindComponents<Scope>(Search::IncludeInactive).front()->GetContainer();
    RespawnCostReturner& costs = run.Resolve<RespawnCostReturner>();
    // Equal addresses show that the container hands out one shared object and not a new one for
    // each request.
    EXPECT_EQ(&run.Resolve<RespawnCostReturner>(), &costs);
    EXPECT_THROW(costs.ReturnRespawnCost(), IndexError) << "the run scene's tables are still empty";
}

}  // namespace
}  // namespace Purrbit::Testing
