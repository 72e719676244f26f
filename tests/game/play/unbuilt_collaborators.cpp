// Until their classes are built, these stand in for what the game control asks of the level objects' sounds and of
// planet buying and switching; each writes down the call.
#include "tests/game/play/unbuilt_collaborators.h"

#include <fmt/format.h>

#include "game/play/audio/enemy_audio_manager.h"
#include "game/play/cat/cat_jump_and_death.h"
#include "game/play/planets/buy_planet_controller.h"
#include "game/play/planets/planet_change_control.h"

namespace Purrbit {
namespace Testing {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

}  // namespace Testing

namespace {

void Note(std::string call) {
    Testing::Calls().push_back(std::move(call));
}

}  // namespace

// The level objects' sounds
void EnemyAudioManager::OnEnable() {}
void EnemyAudioManager::Inject(GameControl&, Character&) {}
void EnemyAudioManager::PlayDeathSound(EnemysNames kind) {
    Note(fmt::format("DeathSound {}", static_cast<int>(kind)));
}

// The planets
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
      _planetsModel(planetsModel) {}
void BuyPlanetController::TryOpenPlanets() {
    Note("TryOpenPlanets");
}
void BuyPlanetController::TryBuyPlanet() {
    Note("TryBuyPlanet");
}
void PlanetChangeControl::Inject(IRunGameModel&, IScreenManager&, TabletMediator&, RespawnCostReturner&, AudioManager&,
                                 ISoundService&, const PlanetDefinitions&, IPlayerProfileService&, GameControl&) {}
void PlanetChangeControl::TryMove(bool left) {
    Note(left ? "PlanetToLeft" : "PlanetToRight");
}

}  // namespace Purrbit
