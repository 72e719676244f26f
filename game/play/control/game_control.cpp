/*
 * Wires the run's events, turns the planet and takes the run from the menu into play. Start
 * subscribes to the cat, the run state, the flag and the death animations, so much of the control
 * arrives here as events. StartPlayLevel and RestartLevel both set the run state to Play before
 * they start the spawning routine, and Update turns the planet only in that state. StartPlayLevel
 * goes back to the checkpoint first, while RestartLevel takes the current level as it stands.
 */
#include "game/play/control/game_control.h"

#include "framework/ui/screens/i_screen_manager.h"
#include "game/play/audio/audio_manager.h"
#include "game/play/audio/enemy_audio_manager.h"
#include "game/play/cat/cat_jump_and_death.h"
#include "game/play/cat/character.h"
#include "game/play/control/check_point_controller.h"
#include "game/play/menu/open_menu_controller.h"
#include "game/play/model/i_run_game_model.h"
#include "game/play/planets/planet_change_control.h"
#include "game/play/state/run_state_controller.h"
#include "game/screens/main/main_screen.h"
#include "platform/animation/animator.h"
#include "platform/assets/localization.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/renderer.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {
namespace {

constexpr float ResumeSpeed = 60;

}  // namespace

void GameControl::Inject(IFinanceProcessor& finance, OpenMenuController& openMenu, ParallaxController& parallax,
                         PlanetChangeControl& planetChange, RunStateController& runState, IScreenManager& screens,
                         IMainScreenDataProvider& mainScreenData, AnalyticEvents& analytics, AudioManager& audio,
                         EnemyAudioManager& enemyAudio, IRunGameModel& model, IPlayerProfileService& profile,
                         IHistoryModel& history, ICoreModel& coreModel, BuyPlanetController& buyPlanet,
                         Keyed<Camera, GameCameraType::UI> uiCamera, Keyed<Camera, GameCameraType::RunGame> worldCamera,
                         IAdvertisementManager& adverts) {
    _finance = &finance;
    _openMenu = &openMenu;
    _parallax = &parallax;
    _planetChange = &planetChange;
    _runState = &runState;
    _screens = &screens;
    _mainScreenData = &mainScreenData;
    _analytics = &analytics;
    _audio = &audio;
    _enemyAudio = &enemyAudio;
    _model = &model;
    _profile = &profile;
    _history = &history;
    _coreModel = &coreModel;
    _buyPlanet = &buyPlanet;
    // The key in the type tells the two cameras apart; the cast drops it and leaves a plain camera
    // to point to.
    _uiCamera = &static_cast<Camera&>(uiCamera);
    _worldCamera = &static_cast<Camera&>(worldCamera);
    _adverts = &adverts;
}

bool GameControl::IsLevelInPlay() const {
    return IsPlaying() && !_levelWon;
}

bool GameControl::IsPlanetTurning() const {
    // Either one is enough, because TurnPlanet adds the boost to the speed even when the speed is
    // 0.
    return IsPlaying() && (_planetSpeed != 0 || _isBoost);
}

void GameControl::Start() {
    Character& character = _scene.character;
    character.OnEndJump.Subscribe(this, &GameControl::JumpEnd);
    character.OnDeath.Subscribe(this, [this](SceneObject& killer, EnemysNames kind) { Death(killer, kind); });
    character.OnBatut.Subscribe(this, &GameControl::Trumpline);
    character.OnDobriy.Subscribe(this, &GameControl::ThinkIce);
    character.OnOpenTutorialPartInfo.Subscribe(this, [this](TutorialPartTypes type) { TutorialPart(type); });
    character.OnAnimationJumpTrigger.Subscribe(this, &GameControl::StartAnimationJumpTrigger);
    // Assigned, not subscribed: a later assignment would take this handler's place.
    character.OnTakeFish = [this] { TakeFish(); };

    _runState->OnGameStateChange.Subscribe(this, [this](RunStateType state) {
        _scene.lineRenderer.SetEnabled(state == RunStateType::Play);
        if (state == RunStateType::Play) CatchUp();
        if (state == RunStateType::Menu) ShowMenuLevel();
    });

    _scene.checkPointController.AnimEnd.Subscribe(this, [this] {
        _scene.animator.SetTrigger("Walk");
        RestartLevel();
    });
    // EndAnimation goes straight back into the level, while EndLoseAnimation goes to CheckDeath,
    // which offers a revival or the restart button.
    _scene.catJumpAndDeath.EndAnimation.Subscribe(this, &GameControl::RestartLevel);
    _scene.catJumpAndDeath.EndLoseAnimation.Subscribe(this, &GameControl::CheckDeath);
    // The cat has jumped onto a planet just bought.
    _scene.catJumpAndDeath.EndJumpAnimation.Subscribe(this, &GameControl::ShowMenuLevel);

    character.OnMym.Subscribe(this, &GameControl::CharacterOnOnMym);
}

void GameControl::Update() {
    if (IsPlaying()) TurnPlanet();
}

void GameControl::TurnPlanet() {
    // At speed 60 and a boost of 14 the planet turns at 60 + 14 * 10 = 200 degrees a second, or 4
    // degrees in a frame of 0.02 seconds. The boost carries the level's sign, so a backward level
    // gets -60 - 140 = -200. The angle is not wrapped at 360.
    const float boost = _isBoost ? _planetSpeedBoost * 10 : 0;
    _planetAngle += (_planetSpeed + boost) * Time::Delta();
    _scene.enemyParent.SetLocalRotation(_planetAngle);
}

void GameControl::SetUIState(GameUIState state) {
    // A restart from a running level stays in RunGame and so raises nothing.
    if (state == _uiState) return;
    // Stored before the event, so a listener that asks UIState() gets the new state.
    _uiState = state;
    StateChanged.Raise(state);
}

void GameControl::Starting() {
    // Each entry replaces the subscription of the one before.
    _relocalized = Localization::Relocalized().Subscribe([this] { UpdateLevelText(); });
    // Needed besides ShowMenuLevel, which leaves the text alone outside the menu and on a closed
    // planet.
    UpdateLevelText();
    ShowMenuLevel();
}

void GameControl::UpdateLevelText() {
    // The menu, and a window over it, name the level that play starts: a profile may hold a level past the planet's
    // checkpoint.
    const bool menu = _uiState == GameUIState::WaitToPlay;
    // With a checkpoint of 6 and a current level of 8, the menu shows 6 and a running level shows
    // 8.
    const int level = menu ? _model->CurrentPlanet().progressCheckpoint : _model->CurrentLevel();
    if (MainScreen* mainScreen = FindMainScreen()) mainScreen->SetLevel(level);
}

void GameControl::ShowMenuLevel() {
    if (_runState->CurrentState() != RunStateType::Menu) return;
    const bool shown = _model->CurrentPlanet().isOpen && _planetChange->ReturnStateMove();
    if (shown) UpdateLevelText();
    SetLevelDisplayActive(shown);
}

void GameControl::SliderMove() {
    if (MainScreen* mainScreen = FindMainScreen()) mainScreen->SetCurrentDoSliderValue(_model->CurrentLevel());
}

void GameControl::SetLevelDisplayActive(bool active) {
    if (MainScreen* mainScreen = FindMainScreen()) mainScreen->SetActivePlay(active);
}

// Looked up at each call and not kept, so no pointer to a screen that has left the stack stays
// behind. On null the callers skip their update.
MainScreen* GameControl::FindMainScreen() const {
    return _screens->IsInStack<MainScreen>() ? _screens->GetFromStack<MainScreen>() : nullptr;
}

void GameControl::StartPlayLevel() {
    // There is no cat on a closed planet.
    if (!_model->CurrentPlanet().isOpen) return;

    // Comes before StartSpawning, so that the level is back at the checkpoint when the spawning
    // routine starts.
    _model->ResetToLastCheckPoint();
    _audio->PlayMenuClick();
    _runState->SetCurrentState(RunStateType::Play);
    StartSpawning();
    if (!_openMenu->ReturnMovingState()) _openMenu->PlayCameraMove(true);
    SetUIState(GameUIState::RunGame);
}

void GameControl::RestartLevel() {
    _runState->SetCurrentState(RunStateType::Play);
    StartSpawning();
    SetUIState(GameUIState::RunGame);
}

void GameControl::StartSpawning() {
    // Ends the earlier spawning routine, if one still runs, so that two of them do not fill the
    // same planet.
    StopAllRoutines();
    _spawnLevelRoutine = StartRoutine(SpawnLevel());
    _scene.characterRigidbody.SetSimulated(true);
}

void GameControl::SetSpeed() {
    // Sets the turning speed as well as the direction: in Play the planet moves with it from the
    // next Update.
    _planetSpeed = _model->CurrentLevelModel().speedMain;
}

void GameControl::StopPlanet() {
    _planetBost.Stop();
    // The boost's routine has been stopped from outside, so the flag is cleared here; left true,
    // it would keep TurnPlanet adding the boost.
    _isBoost = false;
    _planetSpeed = 0;
}

void GameControl::StartPlanet() {
    // After StopPlanet the speed is 0, for which Direction() answers 1 even on a backward level.
    // LevelDirection() reads the sign of the boost, which StopPlanet leaves alone, so such a level
    // resumes at -60.
    _planetSpeed = ResumeSpeed * LevelDirection();
}

bool GameControl::IsPlaying() const {
    return _runState->CurrentState() == RunStateType::Play;
}

void GameControl::FaceLevel() {
    // MirrorScale follows the sign of the speed, so the speed has to be set first; at 0 the cat
    // faces forward.
    _scene.catVisibleTransform.SetLocalScale(MirrorScale());
}

int GameControl::PlanetNumber() const {
    return _model->CurrentPlanetIndex() + 1;
}

SceneObject& GameControl::Cat() const {
    return _scene.character.Object();
}

}  // namespace Purrbit
