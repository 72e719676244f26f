// Opens planets: those that the player's progress has earned, and the one in view for its price in fish.
#pragma once

#include "framework/db/db_entity_id.h"
#include "game/shell/purrbit.h"
#include "platform/runtime/task.h"

namespace Quorvel {
class IFinanceProcessor;
class IPlayerProfileService;
class IScreenManager;
}  // namespace Quorvel

namespace Purrbit {

class BlackWhiteEffect;
class CatJumpAndDeath;
class IRunGameModel;
class PlanetChangeControl;
class PlanetDefinitions;

class BuyPlanetController final : public Tracked {
public:
    BuyPlanetController(PlanetChangeControl& planetChangeControl, BlackWhiteEffect& blackWhiteEffect,
                        CatJumpAndDeath& catJumpAndDeath, IFinanceProcessor& financeProcessor,
                        IScreenManager& screenManager, IRunGameModel& runGameModel,
                        IPlayerProfileService& playerProfileService, const PlanetDefinitions& planetsModel);

    /// Opens every planet with levels whose threshold the total progress has reached, and saves, whether or not a
    /// planet has opened.
    void TryOpenPlanets();
    /// Buys the current planet, or shows the bank when the fish are too few. Nothing happens during a move or a
    /// payment, nor for a planet that is open or has no levels yet, so that no planet is paid for twice.
    void TryBuyPlanet();

private:
    Task<> BuyAsync(DbEntityId planetId, int price);
    void EndCatJump();

    PlanetChangeControl& _planetChangeControl;
    BlackWhiteEffect& _blackWhiteEffect;
    CatJumpAndDeath& _catJumpAndDeath;
    IFinanceProcessor& _financeProcessor;
    IScreenManager& _screenManager;
    IRunGameModel& _runGameModel;
    IPlayerProfileService& _playerProfileService;
    const PlanetDefinitions& _planetsModel;

    /// From the press of the button to the end of the payment.
    bool _paying = false;
};

}  // namespace Purrbit
