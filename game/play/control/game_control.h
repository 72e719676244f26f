// Plays the run: turns the planet, spawns a level by angle, takes the taps, counts the points, slides on to the next
// level, and sees the cat through its deaths. Each job has a source of its own, named in the sections below.
//
// Angles are degrees and speeds degrees a second; a level with a negative speed runs backwards, mirrored.
#pragma once

#include <functional>
#include <limits>

#include "game/play/tutorial/tutorial_part_types.h"
#include "game/shell/scene_ids.h"
#include "platform/container/contracts.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/scene/component.h"
#include "platform/tween/curve.h"
#include "platform/tween/tween.h"

namespace Platform {
class Animator;
class Camera;
class Collider;
class Renderer;
class RigidBody;
class SpriteRenderer;
class Template;
}  // namespace Platform

namespace Quorvel {
class ICoreModel;
class IFinanceProcessor;
class IPlayerProfileService;
class IScreenManager;
}  // namespace Quorvel

namespace Purrbit {

class AnalyticEvents;
class AudioManager;
class BuyPlanetController;
class CatJumpAndDeath;
class Character;
class CheckPointController;
class EnemyAudioManager;
class FishMoverComponent;
class HistoryPartMoving;
class IAdvertisementManager;
class IHistoryModel;
class IMainScreenDataProvider;
class IRunGameModel;
class MainScreen;
class OpenIconComponent;
class OpenMenuController;
class ParallaxController;
class PlanetChangeControl;
class RunStateController;
enum class EnemysNames;
struct LevelTrajectoryDefinitions;

class GameControl final : public Component {
public:
    /// The main screen's mode: the menu, a running level, or the restart button.
    enum class GameUIState { WaitToPlay, RunGame, NeedReplay };

    struct References {
        /// On the cat's own object, which the body moves.
        Character& character;
        RigidBody& characterRigidbody;
        Collider& collider;
        Animator& animator;
        Renderer& meshRendererCat;
        /// The cat's trail.
        Renderer& lineRenderer;
        /// The cat's picture, whose x scale mirrors it.
        SceneObject& catVisibleTransform;
        /// The cat's parent, on top of the planet.
        SceneObject& headChar;
        CatJumpAndDeath& catJumpAndDeath;
        /// The distance between these two is the cat's height above the ground.
        SceneObject& highCheckDistancePoint;
        SceneObject& lowCheckDistancePoint;

        /// Turns with the planet. Its children are the level's objects, and nothing else.
        SceneObject& enemyParent;
        /// Holds the scoring line and the removal zone, and is mirrored for a backward level.
        SceneObject& enemySystemSceneObject;
        SceneObject& planetTransform;
        /// Both pictures are on objects of their own, which turn with the planet but never go back to 0.
        SpriteRenderer& planetSpriteRenderer;
        /// Slides in while the planet slides out, and then hands its place back.
        SceneObject& planetDublicateTransform;
        SpriteRenderer& planetDublecateSpriteRenderer;

        /// The checkpoint's flag.
        SceneObject& transformCheck;
        SpriteRenderer& spCheckPoint;
        CheckPointController& checkPointController;

        /// The height of the cat's hop to the next level, by the slide's progress.
        Curve jumpCurve;
        /// The hint clouds of the ground tap and the air tap.
        SceneObject& tutor1part;
        SceneObject& tutor2part;
    };

    Event<GameUIState> StateChanged;
    /// A fish of the level has reached the counter and been paid.
    Event<> FishReceived;

    /// The player has jumped, or boosted, while that hint was open.
    Event<> OneTapClose;
    Event<> TwoTapClose;
    /// The finger is no longer wanted: at every death, and on the way to the menu.
    Event<> CloseTouch;
    Event<> TutorialEnd;
    Event<> OnPause;
    /// True asks for the one-tap finger, false for the two-tap one.
    Event<bool> OnOpenTutorialPartInfo;
    Event<TutorialPartTypes> OnOpenTutorialPartInfoWithText;
    /// Called, if set, at a death, at the end of a level and on the way to the menu.
    std::function<void()> ClearTutorialText;

    explicit GameControl(References references) : _scene(std::move(references)) {}
    void Inject(IFinanceProcessor& finance, OpenMenuController& openMenu, ParallaxController& parallax,
                PlanetChangeControl& planetChange, RunStateController& runState, IScreenManager& screens,
                IMainScreenDataProvider& mainScreenData, AnalyticEvents& analytics, AudioManager& audio,
                EnemyAudioManager& enemyAudio, IRunGameModel& model, IPlayerProfileService& profile,
                IHistoryModel& history, ICoreModel& coreModel, BuyPlanetController& buyPlanet,
                Keyed<Camera, GameCameraType::UI> uiCamera, Keyed<Camera, GameCameraType::RunGame> worldCamera,
                IAdvertisementManager& adverts);

    GameUIState UIState() const { return _uiState; }
    float PlanetSpeed() const { return _planetSpeed; }
    /// 1, or -1 at a negative speed.
    float Direction() const { return _planetSpeed < 0 ? -1.0f : 1.0f; }
    /// How far the planet has turned since the level began.
    float PlanetAngle() const { return _planetAngle; }
    /// The cat is in the air after a tap. A trampoline or a bounce does not count.
    bool IsFly() const { return _isFly; }
    bool IsBoost() const { return _isBoost; }
    /// The run is in `Play`, and the level has not been won yet.
    bool IsLevelInPlay() const;
    bool IsPlanetTurning() const;

    // The planet and the start of a level: game_control.cpp

    /// At each entry into the run, once the main screen shows.
    void Starting();
    /// From the menu, at the planet's checkpoint. A closed planet is refused.
    void StartPlayLevel();
    /// The current level, afresh.
    void RestartLevel();
    /// Takes the current level's speed, whose sign tells the direction of what is about to be played.
    void SetSpeed();
    /// Also ends a boost.
    void StopPlanet();
    /// In the level's direction, but at 60 degrees a second whatever the level's speed.
    void StartPlanet();
    void SliderMove();
    /// In the menu at rest the level text names the level that play starts, and shows only on an open planet; a
    /// planet move hides it until the move ends. Outside the menu it does nothing.
    void ShowMenuLevel();

    // Taps and contacts: game_control_jumps.cpp

    /// A jump on the ground; in the air a boost, once a jump.
    void OnClickScreen();
    void TutorialPart(TutorialPartTypes type);
    void SetTutorTypeOne() { _tutorEnum = TutorEnum::PartOne; }

    // Points and the end of a level: game_control_scoring.cpp

    /// Ends the level as if its last enemy had passed.
    void NextLevelAuto();

    // Death, revival and the way out: game_control_death.cpp

    /// The price has been paid.
    void RevivalBuyFish();
    void AdsCallback(bool finished);
    void SkipRevival();
    /// The restart button.
    void Replay();
    /// The menu button.
    void OpenStartMenu();

private:
    /// The tap that closes the tutorial's hint: none, one on the ground, or one in the air.
    enum class TutorEnum { None, PartOne, PartTwo };

    static constexpr int LevelsPerCheckPoint = 5;

    // game_control.cpp
    void Start() override;
    void Update() override;
    void TurnPlanet();
    void SetUIState(GameUIState state);
    void UpdateLevelText();
    void StartSpawning();
    void SetLevelDisplayActive(bool active);
    bool IsPlaying() const;
    Vector3 MirrorScale() const { return {Direction(), 1, 1}; }
    void FaceLevel();
    /// Counted from 1.
    int PlanetNumber() const;
    SceneObject& Cat() const;
    /// None while the checkpoint's pause has taken it off the stack.
    MainScreen* FindMainScreen() const;

    // game_control_spawning.cpp
    Routine SpawnLevel();
    void ResetForLevel();
    void SetDirection();
    /// That of the running level, even while the planet stands.
    float LevelDirection() const { return _planetSpeedBoost < 0 ? -1.0f : 1.0f; }
    Routine SpawnTrajectories(const LevelTrajectoryDefinitions& entry);
    Wait UntilAngle(float absoluteAngle) const;
    SceneObject& Spawn(const Template& source);
    void ClearLevel();

    // game_control_pickups.cpp
    void SubscribeToFishEvent(SceneObject& pickUp, const std::string& id);
    void WireFish(FishMoverComponent& fish);
    void WireIcon(SceneObject& pickUp, OpenIconComponent& icon, const std::string& id);
    void WireNote(HistoryPartMoving& note, const std::string& id);
    Vector3 ToWorld(Vector3 interfacePosition) const;
    void FishEndMove();
    void TakeFish();

    // game_control_jumps.cpp
    void Jump();
    void BoostInAir();
    void StartBoost();
    Routine PlanetBoostSpeed();
    void JumpEnd();
    void StartAnimationJumpTrigger();
    void Trumpline();
    void CharacterOnOnMym();
    void ThinkIce();
    bool IsFalling() const;
    bool IsTutorialComplete() const;
    void HideHints();
    void CloseTutorial();

    // game_control_scoring.cpp
    void SubscribeToPoints(SceneObject& object);
    void Progress();
    void CountPoint();
    /// Does what had to wait while the run was not in `Play`.
    void CatchUp();
    void SlideIfDue();
    void CompleteLevel();
    void SaveCompletedTutorial();
    Routine OpenStartMenuLastLevel();

    // game_control_slide.cpp
    /// `leftSide` slides back to the checkpoint.
    void PlanetMove(bool leftSide);
    Routine PlanetMoveCor(bool leftSide);
    Routine SlideForward();
    Routine SlideBack();
    /// `side` is where the planet goes: 1 for the right, -1 for the left.
    void PlacePlanets(float side, float progress);
    void EndSlide(bool leftSide);
    void NewRestartLevel();
    Routine CharacterMover();
    /// Shows the flag, tilted towards the level about to be played.
    Routine ShowCheckPoint();
    /// The checkpoint's screen, then an advertisement.
    Routine CheckPointPause();
    Task<> ResumeAfterCheckPointAsync();

    // game_control_death.cpp
    void Death(SceneObject& killer, EnemysNames kind);
    void PlayDeathAnimation(SceneObject& killer, EnemysNames kind);
    void CheckDeath();
    void OfferRevival();
    void OfferRestart();
    void SkipToSaveLevel();
    void LeaveLevel();
    void OpenMenuCor();
    /// Answers false when the cat had its normal look already.
    bool RestoreCat();
    void SetStandartJumpEffet();
    void SetStandardScale();
    void SetStandardScaleCorPuffEffect();

    References _scene;

    IFinanceProcessor* _finance = nullptr;
    OpenMenuController* _openMenu = nullptr;
    ParallaxController* _parallax = nullptr;
    PlanetChangeControl* _planetChange = nullptr;
    RunStateController* _runState = nullptr;
    IScreenManager* _screens = nullptr;
    IMainScreenDataProvider* _mainScreenData = nullptr;
    AnalyticEvents* _analytics = nullptr;
    AudioManager* _audio = nullptr;
    EnemyAudioManager* _enemyAudio = nullptr;
    IRunGameModel* _model = nullptr;
    IPlayerProfileService* _profile = nullptr;
    IHistoryModel* _history = nullptr;
    ICoreModel* _coreModel = nullptr;
    BuyPlanetController* _buyPlanet = nullptr;
    Camera* _uiCamera = nullptr;
    Camera* _worldCamera = nullptr;
    IAdvertisementManager* _adverts = nullptr;

    GameUIState _uiState = GameUIState::WaitToPlay;
    Connection _relocalized;

    float _planetSpeed = 0;
    /// A tenth of what a boost adds to the speed. Its sign is the level's direction, even while the planet stands.
    float _planetSpeedBoost = 14;
    float _planetAngle = 0;
    RoutineHandle _spawnLevelRoutine;
    RoutineHandle _spawnTrajectoriesRoutine;

    bool _isFly = false;
    bool _isBoost = false;
    /// This jump still has its boost.
    bool _canSpeedUp = false;
    /// This jump has begun its landing animation.
    bool _triggerJumpAnim = false;
    /// In real time.
    double _startJumpTime = std::numeric_limits<double>::lowest();
    RoutineHandle _planetBost;
    TutorEnum _tutorEnum = TutorEnum::None;

    /// The scoring enemies that have yet to pass.
    int _points = 0;
    /// Those that passed as a window opened. They count when play goes on.
    int _heldPoints = 0;
    /// From a level's last point to the next spawn.
    bool _levelWon = false;
    /// The slide is due, and waits for the landing and for any window to close.
    bool _nextReady = false;
    /// The level just won was the last before a checkpoint.
    bool _savePoint = false;
    /// The fall-back after this death is to the planet's first level, which has no flag.
    bool _returnNoZeroLevel = false;

    bool _death = false;
    /// The cat has its normal look.
    bool _standartScale = true;
    Tween _puffIn;
};

}  // namespace Purrbit
