#include "game/play/planets/buy_planet_controller.h"

#include "framework/client/finance/i_finance_processor.h"
#include "framework/client/finance/prices/prices.h"
#include "framework/client/profile/i_player_profile_service.h"
#include "framework/ui/screens/i_screen_manager.h"
#include "game/play/cat/cat_jump_and_death.h"
#include "game/play/definitions/planet_definitions.h"
#include "game/play/model/i_run_game_model.h"
#include "game/play/planets/planet_change_control.h"
#include "game/play/scenery/black_white_effect.h"
#include "game/screens/bank/bank_screen.h"
#include "game/screens/main/main_screen.h"

namespace Purrbit {

BuyPlanetController::BuyPlanetController(PlanetChangeControl& planetChangeControl, BlackWhiteEffect& blackWhiteEffect,
                                         CatJumpAndDeath& catJumpAndDeath, IFinanceProcessor& financeProcessor,
                                         IScreenManager& screenManager, IRunGameModel& runGameModel,
                                         IPlayerProfileService& playerProfileService,
                                         const PlanetDefinitions& planetsModel)
    : _planetChangeControl(planetChangeControl),
      _blackWhiteEffect(blackWhiteEffect),
      _catJumpAndDeath(catJumpAndDeath),
      _financeProcessor(financeProcessor),
      _screenManager(screenManager),
      _runGameModel(runGameModel),
      _playerProfileService(playerProfileService),
      _planetsModel(planetsModel) {
    _catJumpAndDeath.EndJumpAnimation.Subscribe(this, &BuyPlanetController::EndCatJump);
}

void BuyPlanetController::TryOpenPlanets() {
    const int total = _runGameModel.CalcTotalProgress();
    for (const PlanetDefinition& planet : _planetsModel.AllPlanets()) {
        // A planet that is still to come has no level to start.
        if (planet.openCost <= total && planet.LevelCount() > 0) _runGameModel.OpenPlanet(planet.id);
    }
    _playerProfileService.Save();
}

void BuyPlanetController::TryBuyPlanet() {
    // The tablet's button can be pressed again while the planet slides away, or before the payment has ended.
    if (_paying || !_planetChangeControl.ReturnStateMove()) return;
    if (_runGameModel.IsPlanetOpened(_runGameModel.CurrentPlanetIndex())) return;
    const PlanetDefinition& planet = _runGameModel.CurrentPlanetDef();
    if (planet.LevelCount() == 0) return;

    if (!_financeProcessor.IsEnough(SoftCurrencyPrice(planet.fishOpenCoast))) {
        // The tablet stays up, to be pressed again once the player has the fish.
        _screenManager.ShowAsync<BankScreen>().Forget();
        return;
    }
    BuyAsync(planet.id, planet.fishOpenCoast).Forget();
}

Task<> BuyPlanetController::BuyAsync(DbEntityId planetId, int price) {
    _paying = true;
    try {
        co_await _financeProcessor.ProcessAsync(SoftCurrencyPrice(price));
    } catch (...) {
        _paying = false;
        throw;
    }
    _paying = false;

    _runGameModel.OpenPlanet(planetId);
    _playerProfileService.Save();
    _catJumpAndDeath.JumpToMenuPlanet();
    _planetChangeControl.TabletMove(false);
    _blackWhiteEffect.SetBlackCor();
}

void BuyPlanetController::EndCatJump() {
    // The player may have moved on to a closed planet during the jump.
    if (!_runGameModel.IsPlanetOpened(_runGameModel.CurrentPlanetIndex())) return;
    // The main screen is off the stack during a checkpoint's pause.
    if (!_screenManager.IsInStack<MainScreen>()) return;
    if (MainScreen* mainScreen = _screenManager.GetFromStack<MainScreen>()) mainScreen->SetActiveStartButton(true);
}

}  // namespace Purrbit
