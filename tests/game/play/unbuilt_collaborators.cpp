// Until their classes are built, these stand in for what the game control asks of the menu camera, the enemies'
// sounds, planet buying and switching, and the main screen; each writes down the call. The main screen, the countdown
// and the checkpoint screen are never open here.
#include "tests/game/play/unbuilt_collaborators.h"

#include <fmt/format.h>

#include "game/play/audio/enemy_audio_manager.h"
#include "game/play/menu/open_menu_controller.h"
#include "game/play/planets/buy_planet_controller.h"
#include "game/play/planets/planet_change_control.h"
#include "game/screens/countdown/countdown_screen.h"
#include "game/screens/main/main_screen.h"
#include "game/screens/main/slider_component.h"
#include "game/screens/tablet/tablet_mediator.h"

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

// The sounds
void EnemyAudioManager::OnEnable() {}
void EnemyAudioManager::Inject(GameControl&, Character&) {}
void EnemyAudioManager::PlayDeathSound(EnemysNames kind) {
    Note(fmt::format("DeathSound {}", static_cast<int>(kind)));
}

// The menu camera, and the planets
OpenMenuController::OpenMenuController(Keyed<Camera, GameCameraType::RunGame> camera, RunStateController& runState,
                                       ParallaxController& parallax, Keyed<Animator, Named("Character")> animator,
                                       IScreenManager& screens)
    : _camera(camera), _runState(runState), _parallax(parallax), _animator(animator), _screens(screens) {}
void OpenMenuController::PlayCameraMove(bool menuState) {
    Note(menuState ? "CameraToRun" : "CameraToMenu");
}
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
void PlanetChangeControl::Inject(IRunGameModel&, IScreenManager&, TabletMediator&, RespawnCostReturner&, AudioManager&,
                                 ISoundService&, const PlanetDefinitions&, IPlayerProfileService&, GameControl&) {}
void PlanetChangeControl::TryMove(bool left) {
    Note(left ? "PlanetToLeft" : "PlanetToRight");
}
void TabletMediator::Initialize() {}

// The screens
Task<> MainScreen::ShowAsync() {
    co_return;
}
Task<> MainScreen::HideAsync() {
    co_return;
}
void MainScreen::SetLevel(int) {}
void MainScreenView::Awake() {}
Vector3 MainScreenView::MapButtonPosition() const {
    return {};
}
Vector3 MainScreenView::FishPanelPosition() const {
    return {};
}
void MainScreenView::SetActivePlay(bool) {}
void MainScreenView::SetSeasonActivityState(bool) {}
void SliderComponent::DoSliderValue(int) {}
void CountdownScreen::Tick() {}
Task<> CountdownScreen::ShowAsync() {
    co_return;
}
Task<> CountdownScreen::HideAsync() {
    co_return;
}

}  // namespace Purrbit
