// A run scene small enough to read: the planet, its spare, the cat on top and the level's holders, with the game
// control and the parts of the play loop around it, on the real engine and its physics.
#pragma once

#include <boost/describe/enum_to_string.hpp>

#include "framework/client/client_module.h"
#include "framework/client/core/core_model.h"
#include "framework/client/finance/i_finance_processor.h"
#include "framework/client/profile/i_player_profile_service.h"
#include "framework/client/profile/profile_initializer.h"
#include "framework/client/sound/i_sound_service.h"
#include "framework/ui/effects/ui_gradient.h"
#include "framework/ui/screens/i_screen_manager.h"
#include "framework/ui/ui_module.h"
#include "game/play/audio/audio_manager.h"
#include "game/play/audio/enemy_audio_manager.h"
#include "game/play/cat/cat_jump_and_death.h"
#include "game/play/cat/character.h"
#include "game/play/control/check_point_controller.h"
#include "game/play/control/game_control.h"
#include "game/play/menu/open_menu_controller.h"
#include "game/play/model/run_game_model.h"
#include "game/play/objects/enemy_classic.h"
#include "game/play/objects/tags.h"
#include "game/play/pickups/fly_rewards_controller.h"
#include "game/play/planets/buy_planet_controller.h"
#include "game/play/planets/planet_change_control.h"
#include "game/play/revival/respawn_cost_returner.h"
#include "game/play/scenery/black_white_effect.h"
#include "game/play/scenery/bw.h"
#include "game/play/scenery/cloud_controller.h"
#include "game/play/scenery/parallax_controller.h"
#include "game/play/scenery/set_back_ground_components.h"
#include "game/play/state/run_state_controller.h"
#include "game/scenes/objects/geometry.h"
#include "game/scenes/screens/run_windows_builder.h"
#include "game/screens/checkpoint/checkpoint_screen.h"
#include "game/screens/checkpoint/checkpoint_view.h"
#include "game/screens/main/main_screen_data_provider.h"
#include "game/screens/tablet/tablet_mediator.h"
#include "game/screens/tablet/tablet_view.h"
#include "game/services/adverts/advertisement_manager.h"
#include "game/services/analytics/analytic_events.h"
#include "game/services/analytics/analytics_configs.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/analytics/analytics_module.h"
#include "game/shell/history/history_model.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton_renderer.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_listener.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"
#include "tests/framework/economy/device_clock.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace Purrbit::Testing {

using namespace ::testing;
using namespace Platform::Testing;

/// Stands for the cat's senses: a landing on the planet reaches the game control as the cat's own would.
struct Senses : Component, IContactListener {
    Character* character = nullptr;

    void OnCollisionEnter(Collider& other) override {
        if (other.Object().Tag() == Tags::Planet) character->OnEndJump.Raise();
    }
};

struct NoProfile final : IProfileInitializer {
    ProfileSegments CreateDefault() override { return {}; }
};

/// Has no advertisement to show, unless told otherwise. An interstitial closes at once; a rewarded one stays on until
/// the test raises `RewardAdShown`.
struct Adverts final : IAdvertisementManager {
    bool interstitial = false;
    int interstitials = 0;
    bool rewarded = false;
    int rewardedShown = 0;

    bool IsInitialized() const override { return true; }
    void Initialize() override {}
    bool CanShowRewardAd() const override { return rewarded; }
    void ShowRewardAd() override { ++rewardedShown; }
    bool CanShowInterstitial() const override { return interstitial; }
    void ShowInterstitial() override {
        ++interstitials;
        InterstitialShown.Raise(true);
    }
    bool CanShowBanner() const override { return false; }
    void ShowBanner() override {}
    void HideBanner() override {}
};

struct History final : IHistoryModel {
    std::vector<std::string> parts;

    int HistoryItemsCount() const override { return static_cast<int>(parts.size()); }
    void AddToHistory(const std::string& partId) override { parts.push_back(partId); }
    bool HaveInHistory(const std::string& partId) const override {
        return std::ranges::find(parts, partId) != parts.end();
    }
    bool WasEnemyViewed(EnemysNames) const override { return false; }
    void ViewEnemy(EnemysNames) override {}
};

struct ScreenPlaces final : IMainScreenDataProvider {
    Vector3 MapButtonPosition() const override { return {-2, 5, 0}; }
    Vector3 FishPanelPosition() const override { return {2, 5, 0}; }
};

/// A scoring stick, a fish arc and the like: a root at the planet's centre and a body on top of the ground.
Template ScoringEnemy(const std::string& name = "Stick");
Template Harmless(const std::string& name = "Flower");

struct PlacedObject {
    Template object;
    float absoluteAngle = 0;
    std::string id;
};

LevelDefinition Level(int globalId, float speed, std::vector<PlacedObject> objects);
/// `count` levels, each with one scoring enemy at 0 and a harmless object at 30, numbered in the game from `first`.
std::vector<LevelDefinition> Levels(int count, float speed = 60, int first = 1);

class GameControlTest : public EngineTest {
protected:
    static constexpr float Ground = RunGeometry::GroundRadius;
    /// The height of the run camera's view in play; the menu's is greater.
    static constexpr float RunSize = 9;

    /// One planet of `levels` and their fish arcs, open and current, with the player on its first level. The closed
    /// planet after it has `nextLevels`, or a single level.
    explicit GameControlTest(std::vector<LevelDefinition> levels = {},
                             std::vector<LevelTrajectoryDefinitions> arcs = {},
                             std::vector<LevelDefinition> nextLevels = {});
    ~GameControlTest() override;

    /// The one planet's, and a second one, which a total progress of 5 opens: of `nextLevels`, or of a single level.
    static PlanetDefinitions Planets(std::vector<LevelDefinition> levels, std::vector<LevelTrajectoryDefinitions> arcs,
                                     std::vector<LevelDefinition> nextLevels = {});

    void Play();
    /// Restarts the run on that level, with that checkpoint.
    void PlayAt(int level, int checkPoint);
    /// Runs frames until the planet has turned that far in the level's direction.
    void TurnTo(float degrees);
    void Tap() { control.OnClickScreen(); }
    /// Jumps and runs until the cat is near the top of its jump.
    void JumpHigh();
    void RunUntilLanded();
    /// The level's objects, in the order of their creation.
    std::vector<SceneObject*> LevelObjects() const;
    /// Scores the first spawned enemy that has not scored yet.
    void Score();
    /// Lets the slide run out, and the level after it begin.
    void FinishSlide();
    /// The cat dies, and its death animation ends.
    void Die(EnemysNames kind = EnemysNames::WoodStick);
    /// Takes the errors of the screens that cannot open here, and fails on any other.
    void TakeScreenErrors();
    int Saves() const;
    /// The events that the analytics services have recorded since the last `Forget`, as `level_start {"level":"1.1"}`.
    std::vector<std::string> Heard() const;
    void Forget();
    /// An event about a level, as `Heard` gives it.
    static std::string LevelEvent(const char* name, int planet, int level);
    /// The sounds of the run's own sources that are playing now, by clip name.
    std::vector<std::string> Sounding() const;
    PlanetStorage Planet() const { return model.CurrentPlanet(); }
    RunStateType State() const { return runState.CurrentState(); }

    const TempFolder data;
    Container project;
    std::vector<LevelDefinition> levels;
    PlanetDefinitions planets;
    RunGameModel model{planets};

    // The scene
    SceneObject& root = SceneObject::Create("Run");
    SceneObject& planet = root.CreateChild("Planet");
    SpriteRenderer& planetPicture = planet.CreateChild("Picture").AddComponent<SpriteRenderer>();
    SceneObject& duplicate = root.CreateChild("Duplicate");
    SpriteRenderer& duplicatePicture = duplicate.CreateChild("Picture").AddComponent<SpriteRenderer>();
    SceneObject& enemySystem = root.CreateChild("Zones");
    SceneObject& enemyParent = root.CreateChild("Level");
    SceneObject& head = root.CreateChild("Head");
    SceneObject& cat = head.CreateChild("Cat");
    RigidBody& body = cat.AddComponent<RigidBody>(RunGeometry::Gravity);
    Collider& catCollider =
        cat.AddComponent<Collider>(ColliderShape::Circle(RunGeometry::CatRadius, {0, RunGeometry::CatRadius}));
    Animator& animator = cat.AddComponent<Animator>();
    Character& character = cat.AddComponent<Character>();
    SceneObject& picture = cat.CreateChild("Picture");
    SpriteRenderer& mesh = picture.AddComponent<SpriteRenderer>();
    SpriteRenderer& trail = cat.CreateChild("Trail").AddComponent<SpriteRenderer>();
    SceneObject& high = cat.CreateChild("High");
    SceneObject& low = head.CreateChild("Low");
    SceneObject& flagTurn = root.CreateChild("Flag");
    SpriteRenderer& flag = flagTurn.CreateChild("Picture").AddComponent<SpriteRenderer>();
    CheckPointController& checkPoint = flagTurn.AddComponent<CheckPointController>({flag, flagTurn});
    SceneObject& tutor1 = root.CreateChild("OneTap");
    SceneObject& tutor2 = root.CreateChild("TwoTaps");
    SceneObject& lose = root.CreateChild("Lose");
    CatJumpAndDeath& catAnimations =
        root.CreateChild("CatAnimations")
            .AddComponent<CatJumpAndDeath>(
                {.cat = picture,
                 .catParent = cat,
                 .catAnimator = animator,
                 .renderer = mesh,
                 .catVisibleObject = cat,
                 .catHeadParent = head,
                 .startPoint = head,
                 .loseGameJumpPosition = lose,
                 .puffEffectParticleSystem = root.CreateChild("Puff").AddComponent<ParticleSystem>(),
                 .sherstEffectParticleSystem = root.CreateChild("Wool").AddComponent<ParticleSystem>(),
                 .character = character});
    Camera& uiCamera = root.CreateChild("UICamera").AddComponent<Camera>();
    Camera& worldCamera = root.CreateChild("RunCamera").AddComponent<Camera>();
    CheckpointView& checkpointView = root.CreateChild("CheckpointView").AddComponent<CheckpointView>();
    CheckpointScreen checkpointScreen{checkpointView};

    // Around the game control
    IScreenManager& screens;
    RunStateController runState;
    ParallaxController& parallax;
    AudioSource& nextLevelSound;
    AudioSource& fishSound;
    AudioSource& fallSound;
    AudioManager& audio;
    AudioSource& deathSound;
    EnemyAudioManager& enemyAudio;
    ListDefinition respawnCosts;
    ListDefinition bonusValues;
    RespawnCostReturner costs{{respawnCosts}, {bonusValues}};
    TabletView& tabletView;
    TabletMediator tablet{tabletView};
    PlanetChangeControl& planetChange;
    AnalyticEvents& analytics;
    History history;
    ScreenPlaces screenPlaces;
    Adverts adverts;
    OpenMenuController openMenu;
    BuyPlanetController buyPlanet;
    GameControl& control;
    Connection uiStates;
    std::vector<GameControl::GameUIState> heardUiStates;
    Connection savesHeard;

    size_t reportsSeen = 0;

    IFinanceProcessor& Finance() { return project.Resolve<IFinanceProcessor>(); }
    ICoreModel& Core() { return project.Resolve<ICoreModel>(); }
    IPlayerProfileService& Profile() { return project.Resolve<IPlayerProfileService>(); }

private:
    Container& Install();
    SceneObject& Scenery();
    ParallaxController& Parallax();
    PlanetChangeControl& PlanetChange();
    GameControl& MakeControl();
};

}  // namespace Purrbit::Testing
