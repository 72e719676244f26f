// Until their classes are built, these stand in for what the game control asks of the cat's animations and senses,
// the menu camera, the sounds, the reports, planet buying and switching, and the main screen; each writes down the
// call. The main screen, the countdown and the checkpoint screen are never open here.
#include "tests/game/play/unbuilt_collaborators.h"

#include <fmt/format.h>

#include "game/play/audio/audio_manager.h"
#include "game/play/audio/enemy_audio_manager.h"
#include "game/play/cat/cat_jump_and_death.h"
#include "game/play/cat/character.h"
#include "game/play/menu/open_menu_controller.h"
#include "game/play/objects/enemy_classic.h"
#include "game/play/pickups/fish_mover_component.h"
#include "game/play/pickups/fly_rewards_controller.h"
#include "game/play/pickups/history_part_moving.h"
#include "game/play/planets/buy_planet_controller.h"
#include "game/play/planets/planet_change_control.h"
#include "game/screens/countdown/countdown_screen.h"
#include "game/screens/main/main_screen.h"
#include "game/screens/main/slider_component.h"
#include "game/screens/tablet/tablet_mediator.h"
#include "game/services/adverts/advertisement_manager.h"
#include "game/services/adverts/advertisement_manager_extensions.h"
#include "game/services/analytics/analytic_events.h"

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

// The reports
void AnalyticEvents::StartLevel(int planet, int level) {
    Note(fmt::format("StartLevel {} {}", planet, level));
}
void AnalyticEvents::RestartLevel(int planet, int level) {
    Note(fmt::format("RestartLevel {} {}", planet, level));
}
void AnalyticEvents::EndLevel(int planet, int level) {
    Note(fmt::format("EndLevel {} {}", planet, level));
}
void AnalyticEvents::PayRevival(int planet, int level) {
    Note(fmt::format("PayRevival {} {}", planet, level));
}
void AnalyticEvents::NoRevival(int planet, int level) {
    Note(fmt::format("NoRevival {} {}", planet, level));
}
void AnalyticEvents::RewardedAdsWatch(AdsRewardType) {
    Note("RewardedAdsWatch");
}
void AnalyticEvents::Tutorial2NdEnemy(int deathCount) {
    Note(fmt::format("Tutorial2NdEnemy {}", deathCount));
}
void AnalyticEvents::TutorialGetMap(int deathCount) {
    Note(fmt::format("TutorialGetMap {}", deathCount));
}
void AnalyticEvents::TutorialComplete() {
    Note("TutorialComplete");
}

// The sounds
void AudioManager::Start() {}
void AudioManager::Inject(ISoundService&, Character&) {}
void AudioManager::Play(const Clip&) {}
void AudioManager::PlayMyawAudio() {
    Note("Meow");
}
void AudioManager::PlayNextPlanetAudio() {
    Note("NextPlanetSound");
}
void AudioManager::PlayFallSound() {
    Note("FallSound");
}
void AudioManager::FishSound(bool takeSound) {
    Note(takeSound ? "FishTaken" : "FishArrived");
}
void EnemyAudioManager::OnEnable() {}
void EnemyAudioManager::Inject(GameControl&, Character&) {}
void EnemyAudioManager::PlayDeathSound(EnemysNames kind) {
    Note(fmt::format("DeathSound {}", static_cast<int>(kind)));
}

// The cat
void Character::OnCollisionEnter(Collider&) {}
void Character::OnTriggerEnter(Collider&) {}
void Character::OnTriggerStay(Collider&) {}
void CatJumpAndDeath::LateUpdate() {}
void CatJumpAndDeath::Jump() {
    Note("RevivalJump");
}
void CatJumpAndDeath::LoseJump() {
    Note("LoseJump");
}
void CatJumpAndDeath::SawDeath(Vector3) {
    Note("SawDeath");
}
void CatJumpAndDeath::KustDeath(Vector3) {
    Note("KustDeath");
}
void CatJumpAndDeath::TrapDeath(Vector3) {
    Note("TrapDeath");
}
void CatJumpAndDeath::Ghost(SceneObject& hand) {
    Note("Ghost " + hand.Name());
}
void CatJumpAndDeath::ZombieHand(SceneObject& enemy) {
    Note("ZombieHand " + enemy.Name());
}
void CatJumpAndDeath::SetToZero() {}

// Level objects and pick-ups
void EnemyClassic::OnTriggerEnter(Collider&) {}
void FishMoverComponent::OnTriggerEnter(Collider&) {}
void HistoryPartMoving::OnTriggerEnter(Collider&) {}
void HistoryPartMoving::SetCloseState() {
    Note("NoteClosed " + Object().Name());
}
void FlyRewardsController::OnApplicationPause(bool) {}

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

// Advertisements
void AdvertisementManagerExtensions::ShowInterstitial(IAdvertisementManager& manager,
                                                      std::function<void(bool)> handler) {
    manager.ShowInterstitial();
    handler(true);
}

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
