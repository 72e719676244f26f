/*
 * Starts the whole game and checks the state in which the run is reached. Each test launches,
 * accepts the consent and waits for the run, then resolves objects from the run's container or
 * from the core one. RunScope() is null until the run scene exists, so it is dereferenced only
 * after the wait.
 */
#include "framework/client/finance/i_finance_model.h"
#include "framework/client/storage/save_game_utils.h"
#include "framework/ui/screens/i_screen_manager.h"
#include "game/play/cat/character.h"
#include "game/play/definitions/cat_definitions.h"
#include "game/play/model/i_run_game_model.h"
#include "game/play/revival/list_definition.h"
#include "game/play/revival/respawn_cost_returner.h"
#include "game/play/run_game_state.h"
#include "game/play/state/run_state_controller.h"
#include "game/screens/main/main_screen.h"
#include "game/shell/cats/cats_model.h"
#include "game/shell/installers/core_installer.h"
#include "platform/animation/animator.h"
#include "platform/runtime/errors.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scope.h"
#include "tests/game/shell/startup_test.h"

namespace Purrbit::Testing {
namespace {

TEST_F(StartupTest, TheRunSleepsUntilItsStateIsEnteredAndWakesInTheMenuOfTheCurrentPlanet) {
    Launch();
    Accept();
    // Stops once the run's container exists but its state has not been entered. In this gap the
    // run and its camera must still be hidden.
    RunUntil([] { return RunScope() != nullptr; }, "the run scene");
    EXPECT_FALSE(IsShown("Run"));
    EXPECT_FALSE(IsShown("RunCamera"));

    RunUntilTheRun();
    RunFrames();
    Container& run = *RunScope();
    EXPECT_TRUE(IsShown("Run"));
    EXPECT_TRUE(IsShown("RunCamera"));
    EXPECT_TRUE(run.Resolve<IScreenManager>().IsInStack<MainScreen>());
    EXPECT_EQ(run.Resolve<RunStateController>().CurrentState(), RunStateType::Menu);
    EXPECT_EQ(run.Resolve<Animator>("Character").Controller(),
              CoreInstaller::S()->Resolve<ICatsModel>().CurrentCatDef().animatorController)
        << "dressed as the current cat";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(StartupTest, ASavedPlanetThatIsNotOpenGivesWayToTheFirst) {
    Launch({}, [] {
        // The save names Dark as the current planet but has no list of planets, so nothing in it
        // opens Dark. The 42 fish are there to prove that this save was read, as a new profile
        // would start on One as well.
        SaveGameUtils::WriteLocalSave(R"({"version": 1, "time": 640290960000000000, "segments": [
            {"$type": "Quorvel.Client.Finance.Model.Storage.PlayerFinanceStorage, Quorvel.Client",
             "resources": [{"key": "Soft", "value": 42}], "purchaseTime": [], "displayTime": []},
            {"$type": "Client.RunGame.Model.Storage.RunGameStorage, GameModule", "currentPlanet": "Dark"}]})");
    });
    Accept();
    RunUntilTheRun();
    const IRunGameModel& model = CoreInstaller::S()->Resolve<IRunGameModel>();
    ASSERT_EQ(CoreInstaller::S()->Resolve<IFinanceModel>().Soft(), 42) << "the save was read";
    EXPECT_EQ(model.CurrentPlanetId(), "One");
    EXPECT_FALSE(model.IsPlanetOpened(1)) << "Dark is still closed";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(StartupTest, TheRevivalPricesAreOneForTheWholeRun) {
    Launch();
    Accept();
    RunUntilTheRun();
    Container& run = *RunScope();
    RespawnCostReturner& costs = run.Resolve<RespawnCostReturner>();
    // Equal addresses show that both requests share one object, and with it one set of prices.
    EXPECT_EQ(&run.Resolve<RespawnCostReturner>(), &costs);
    const RevivalTables tables = RevivalTables::Load();
    // A new profile runs on the first planet, so both values come from the front of their lists.
    EXPECT_EQ(costs.ReturnRespawnCost(), tables.respawnCost.costLife.front()) << "the first planet's";
    EXPECT_EQ(costs.ReturnBonusValue(), tables.bonusValues.costLife.front());
}

}  // namespace
}  // namespace Purrbit::Testing
