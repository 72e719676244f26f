/*
 * Builds the whole run scene in two stages and then hands it to the installer. First comes the
 * world: camera, scenery, check point flag, zones, ground, cat, sound, reward fish and hints, with
 * the game control last because it refers to nearly all of them. Then come the screens, followed
 * by the behaviours that need both world and screens. Parts are passed on as references from one
 * builder to the next, so the order of the calls is the order of need. The installer's scope is
 * added at the end, when there is something to put in each of its fields.
 */
#include "game/scenes/run/run_scene.h"

#include "game/play/cat/cat_jump_and_death.h"
#include "game/play/cat/character.h"
#include "game/play/control/check_point_controller.h"
#include "game/play/control/game_control.h"
#include "game/play/objects/tags.h"
#include "game/play/pickups/fly_rewards_controller.h"
#include "game/play/reward/reward_controller.h"
#include "game/play/run_game_installer.h"
#include "game/scenes/cat_store/cat_store_scene.h"
#include "game/scenes/kit/canvases.h"
#include "game/scenes/objects/geometry.h"
#include "game/scenes/run/fly_rewards.h"
#include "game/scenes/screens/main_screen_builder.h"
#include "game/scenes/screens/run_windows_builder.h"
#include "game/shell/scene_root_object.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/animation/skeleton_renderer.h"
#include "platform/assets/sprites.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/scope.h"
// What the game control is given.
#include "framework/client/core/core_model.h"
#include "framework/client/finance/i_finance_processor.h"
#include "framework/client/profile/i_player_profile_service.h"
#include "framework/ui/screens/i_screen_manager.h"
#include "game/play/audio/audio_manager.h"
#include "game/play/audio/enemy_audio_manager.h"
#include "game/play/menu/open_menu_controller.h"
#include "game/play/model/i_run_game_model.h"
#include "game/play/planets/buy_planet_controller.h"
#include "game/play/planets/planet_change_control.h"
#include "game/play/revival/list_definition.h"
#include "game/play/scenery/parallax_controller.h"
#include "game/play/state/run_state_controller.h"
#include "game/screens/main/main_screen_data_provider.h"
#include "game/services/adverts/advertisement_manager.h"
#include "game/services/analytics/analytic_events.h"
#include "game/shell/history/history_model.h"
#include "game/shell/rate_us/rate_us_controller.h"

namespace Purrbit {
namespace {

using RunGeometry::GroundRadius;

/// The hint clouds hang over the cat, a little ahead of it.
constexpr Vector3 HintPlace{1.2f, GroundRadius + 2.6f, 0};
constexpr float HintScale = 0.8f;
// In front of the level's objects, whose orders go up to 10, and behind the reward fish at 20.
constexpr int HintOrder = 15;

// Made switched off, so that a hint stays unseen until something turns it on. The hints share one
// place and one order, and two shown together would cover each other.
SceneObject& AddHint(SceneObject& parent, std::string name, std::string_view picture) {
    SceneObject& hint = parent.CreateChild(std::move(name));
    hint.SetLocalPosition(HintPlace);
    hint.SetLocalScale(HintScale);
    hint.AddComponent<SpriteRenderer>(Sprites::Get(picture), HintOrder);
    hint.SetActive(false);
    return hint;
}

}  // namespace

// The stage that needs no screens. What it returns is the list of parts that the second stage
// picks from.
RunWorld BuildRunWorld(Scene& scene) {
    auto& camera = scene.CreateObject("RunCamera").AddComponent<Camera>();
    camera.Object().SetLocalPosition(RunCameraPosition);
    camera.SetOrthographicSize(RunViewSize);
    // The camera draws only the world's layer. The root gets that layer below, before anything is
    // built under it.
    camera.SetCullingMask(LayerBit(Layers::World));
    auto& root = scene.CreateObject("Run").AddComponent<SceneRootObject>();
    SceneObject& world = root.Object();
    world.SetLayer(Layers::World);

    // Scenery goes first after the camera, since the flag, the trail's ground and the game control
    // all refer to its planet.
    Scenery scenery = BuildScenery(world, camera);
    // The planet's picture, which turns as the cat runs. It serves twice: as the ground on which
    // the trail lies and as the parent of the level's objects, so that both move along together.
    SceneObject& enemyParent = scenery.planet.sprite.Object();

    // The pivot sits at the planet's centre and the flag one ground radius above it, so turning
    // the pivot carries the flag along the edge: a quarter turn puts it at the side, still upright
    // on the ground. It hangs from the planet's transform and not from the picture, so the
    // picture's turning does not move it.
    SceneObject& flagPivot = scenery.planet.transform.CreateChild("Flag");
    SceneObject& flagObject = flagPivot.CreateChild("Picture");
    flagObject.SetLocalPosition(0, GroundRadius);
    // The empty sprite leaves the flag without a picture until one is set.
    auto& flag = flagObject.AddComponent<SpriteRenderer>(Sprite{}, SceneryOrder::Flag);
    auto& checkPoint =
        flagPivot.AddComponent<CheckPointController>({.spriteRenderer = flag, .checkPointParentTransform = flagPivot});

    const EnemySystem enemySystem = AddEnemySystem(world);

    // What the cat stands on is a circle of its own that stays put, apart from the planet's
    // picture. Its top is at `GroundRadius`, the same height at which the cat's head is placed; if
    // one of them changes alone, the cat starts sunk into the ground or above it.
    SceneObject& ground = world.CreateChild("Ground");
    ground.SetTag(Tags::Planet);
    ground.AddComponent<Collider>(ColliderShape::Circle(GroundRadius));

    CatParts cat = AddCat(world, enemyParent);
    RunAudioParts audio = AddRunAudio(world);
    // It needs the run's camera to find where the screen's fish counter lies in the world.
    FlyRewardsController& flyRewards = AddFlyRewards(world, camera);

    SceneObject& hints = world.CreateChild("Hints");
    SceneObject& groundTapHint = AddHint(hints, "One tap", "ui_hint_one_tap");
    SceneObject& airTapHint = AddHint(hints, "Two taps", "ui_hint_two_taps");

    // Comes after all the rest of the world, because its parameters are references and each must
    // already have something to refer to. The planet appears here in three ways: its transform,
    // its sprite, and the sprite's object as the parent of enemies.
    SceneObject& controlObject = world.CreateChild("Game control");
    auto& gameControl = controlObject.AddComponent<GameControl>({
        .character = cat.character,
        .characterRigidbody = cat.rigidbody,
        .collider = cat.collider,
        .animator = cat.animator,
        .meshRendererCat = cat.renderer,
        .lineRenderer = cat.trail,
        .catVisibleTransform = cat.picture,
        .headChar = cat.head,
        .catJumpAndDeath = cat.jumpAndDeath,
        .highCheckDistancePoint = cat.highPoint,
        .lowCheckDistancePoint = cat.lowPoint,
        .enemyParent = enemyParent,
        .enemySystemSceneObject = enemySystem.object,
        .planetTransform = scenery.planet.transform,
        .planetSpriteRenderer = scenery.planet.sprite,
        .planetDublicateTransform = scenery.duplicate.transform,
        .planetDublecateSpriteRenderer = scenery.duplicate.sprite,
        .transformCheck = flagPivot,
        .spCheckPoint = flag,
        .checkPointController = checkPoint,
        .jumpCurve = SlideHopCurve(),
        .tutor1part = groundTapHint,
        .tutor2part = airTapHint,
    });

    // The cat and the audio are bundles of references, so these copies still point at the same
    // objects in the scene.
    return {
        .camera = camera,
        .root = root,
        .scenery = scenery,
        .ground = ground,
        .enemySystem = enemySystem,
        .cat = cat,
        .audio = audio,
        .flyRewards = flyRewards,
        .checkPointFlag = flag,
        .checkPoint = checkPoint,
        .gameControl = gameControl,
    };
}

// `coreScene` names the scope to which the run's own scope is tied, so that scene's scope is
// expected to be there first.
void BuildRunScene(Scene& scene, const std::string& coreScene) {
    RunWorld world = BuildRunWorld(scene);
    SceneObject& parent = world.root.Object();
    const CatParts& cat = world.cat;

    // The screens get a root of their own beside the run's, so they are not under the world's
    // object or on its layer by way of it.
    SceneObject& views = scene.CreateObject("Run views");
    const MainScreenViews main = AddMainScreenViews(views);
    // Built before the planet change and the reward controller, which both take parts of this
    // window.
    const RewardWindow reward = AddRewardWindow(views);
    // Hangs under the world's root although its gift is part of a screen.
    PlanetChangeControl& planetChange =
        BuildPlanetChangeControl(parent, world.scenery, cat, world.checkPointFlag, reward.gift);
    // Beside its window, which it hides and shows.
    auto& rewardController = views.CreateChild("RewardController")
                                 .AddComponent<RewardController>({.window = reward.window,
                                                                  .transformParent = reward.panel,
                                                                  .giftAnimatorController = reward.giftAnimator,
                                                                  .prompt = reward.prompt,
                                                                  .outInvisible = Ease::OutBack,
                                                                  .duration = 0.35f});
    // Not const, because its two lists are moved into the installer below; after that the tables
    // are spent and must not be read.
    RevivalTables revival = RevivalTables::Load();
    // The fields are filled in the order written, so the remaining screens are built during this
    // call, the countdown first and the cat store last. Moving a field therefore also changes the
    // order in which the screens are made under `views`.
    Scope::AddTo(scene, coreScene)
        .AddComponent<RunGameInstaller>({.mainCamera = world.camera,
                                         .sceneRootObject = world.root,
                                         .gameControl = world.gameControl,
                                         .planetChangeControl = planetChange,
                                         .blackWhiteEffect = world.scenery.blackWhiteEffect,
                                         .characterSkinControl = cat.skinControl,
                                         .catJumpAndDeath = cat.jumpAndDeath,
                                         .parallaxController = world.scenery.parallax,
                                         .flyRewardsController = world.flyRewards,
                                         .audioManager = world.audio.audioManager,
                                         .enemyAudioManager = world.audio.enemyAudioManager,
                                         .character = cat.character,
                                         .characterAnimator = cat.animator,
                                         .rewardController = rewardController,
                                         .mainScreenView = main.main,
                                         .dailyBonusView = main.dailyBonus,
                                         .countdownView = AddCountdownView(views),
                                         .enemyPopupInfoView = AddEnemyPopupInfoView(views),
                                         .checkpointView = AddCheckpointView(views),
                                         .tabletView = AddTabletView(views),
                                         .catStoreView = BuildCatStoreView(views),
                                         .enemyInfoStorage = EnemyInfoDefinitions::Load(),
                                         .respawnCost = std::move(revival.respawnCost),
                                         .bonusValues = std::move(revival.bonusValues)});
}

}  // namespace Purrbit
