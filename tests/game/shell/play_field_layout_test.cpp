// The whole game in play on screens of several shapes: nothing of the interface that stays on screen during play
// stands where the level's things ride round the planet or where the cat jumps. Where those go is measured in the
// running game, from the templates that the levels name and from the cat's own flights.
#include <glm/geometric.hpp>

#include "framework/client/storage/save_game_utils.h"
#include "game/play/cat/character.h"
#include "game/play/control/game_control.h"
#include "game/play/definitions/planet_definitions.h"
#include "game/play/state/run_state_controller.h"
#include "game/screens/main/main_screen_view.h"
#include "game/shell/installers/core_installer.h"
#include "game/shell/scene_ids.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton_renderer.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scope.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/graphics/label.h"
#include "tests/game/shell/startup_test.h"

namespace Purrbit::Testing {
namespace {

/// Far into the game, with every button of the main screen unlocked and every card seen, on a level of the first
/// planet: its first thing comes half a turn away, which leaves the cat time for a jump.
constexpr std::string_view Profile = R"({"version": 1, "time": 640290960000000000, "segments": [
    {"$type": "Quorvel.Client.Finance.Model.Storage.PlayerFinanceStorage, Quorvel.Client",
     "resources": [{"key": "Soft", "value": 3000}], "purchaseTime": [], "displayTime": []},
    {"$type": "Quorvel.Client.Core.Model.Storage.CoreStorage, Quorvel.Client",
     "displayTagsList": ["TutorialComplete", "TutorialReward", "MapButton", "OpenNoteButton", "CatStoreButton",
                         "DailyBonus", "StarterPack"], "appWasFirstTimeStarted": true},
    {"$type": "Client.Core.Model.Storage.HistoryStorage, GameModule", "historyList": ["H1", "H2"],
     "enemyInfoList": ["WoodStick", "WoodenStake", "Saw", "Bush", "AngryBush", "Trap"]},
    {"$type": "Client.RunGame.Model.Storage.RunGameStorage, GameModule", "currentPlanet": "One",
     "planets": [{"id": "One", "progress": 6, "progressCheckpoint": 6, "isOpen": true},
                 {"id": "Dark", "progress": 1, "progressCheckpoint": 1, "isOpen": true}],
     "lastStartedLevel": 6, "lastCompletedLevel": 5}]})";

/// The least and the greatest distance from `center` of the points of `rect`.
std::pair<float, float> Reach(const Rect& rect, Vector2 center) {
    const Vector2 nearest = glm::clamp(center, rect.min, rect.max);
    const Vector2 farthest{std::max(std::abs(rect.min.x - center.x), std::abs(rect.max.x - center.x)),
                           std::max(std::abs(rect.min.y - center.y), std::abs(rect.max.y - center.y))};
    return {glm::length(nearest - center), glm::length(farthest)};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Rect Around(const std::vector<Vector2>& points) {
    Rect bounds{points.front(), points.front()};
    for (const Vector2& point : points) {
        bounds.min = glm::min(bounds.min, point);
        bounds.max = glm::max(bounds.max, point);
    }
    return bounds;
}

/// On the screen: the rectangle of an object of the interface.
Rect OnScreen(SceneObject& ui) {
    std::vector<Vector2> corners;
    for (const Vector3& corner : RectTransform::Of(ui).WorldCorners()) {
        corners.push_back(ui.GetComponentInParent<Canvas>()->WorldToScreen(Vector2(corner)));
    }
    return Around(corners);
}

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// From the planet's centre, in world units: the band that the level's things fill as the planet turns them round.
struct Ring {
    float inner = std::numeric_limits<float>::max();
    float outer = 0;
};

Container& RunContainer() {
    Container* run = RunScope();
    if (!run) throw StateError("No run scene");
    return *run;
}

class PlayFieldLayoutTest : public StartupTest, public WithParamInterface<Vector2Int> {
protected:
    /// In the menu of the current planet, `planet` when it is given.
    void Start(std::optional<std::string_view> planet = {}) {
        std::string profile(Profile);
        if (planet)
            profile.replace(profile.find(R"("currentPlanet": "One")"), 22,
                            fmt::format(R"("currentPlanet": "{}")", *planet));
        Launch({}, [profile] { SaveGameUtils::WriteLocalSave(profile); }, GetParam());
        Accept();
        RunUntilTheRun();
        RunUntil([this] { return CanPress("btPlayGame"); }, "the menu");
    }

    void Play() {
        Click("btPlayGame");
        RunUntil([] { return RunContainer().Resolve<RunStateController>().CurrentState() == RunStateType::Play; },
                 "play");
    }

    SceneObject& Turning() {
        SceneObject* turning = RunContainer().Resolve<GameControl>().Object().Parent()->Find("Planet/Turning");
        if (!turning) throw StateError("No turning planet");
        return *turning;
    }

    /// Every thing that a level of any planet makes, made where the levels make them, at the bottom of the planet,
    /// and watched for a second as it moves.
    Ring LevelThingsRing() {
        SceneObject& turning = Turning();
        const Vector2 center(turning.Position());
        std::vector<Template> kinds;
        const auto add = [&kinds](const Template& kind) {
            if (kind && std::ranges::find(kinds, kind) == kinds.end()) kinds.push_back(kind);
        };
        for (const PlanetDefinition& planet : CoreInstaller::S()->Resolve<PlanetDefinitions>().AllPlanets()) {
            for (const LevelDefinition& level : planet.planetLevelsDefinition.levels) {
                for (const EnemyDefinition& thing : level.enemys) add(thing.enemy);
            }
            for (const LevelTrajectoryDefinitions& level : planet.trajectoryDefinition.trajectories) {
                for (const TrajectoryDefinition& arc : level.trajectoriesObjects) add(arc.trajectoryTemplate);
            }
        }
        std::vector<Handle<SceneObject>> made;
        for (const Template& kind : kinds) {
            SceneObject& thing = kind.Instantiate(&turning);
            thing.SetRotation(SpawnDegrees);
            made.emplace_back(thing);
        }
        Ring ring;
        for (int frame = 0; frame < FramesWatched; ++frame) {
            RunFrames();
            for (const Handle<SceneObject>& thing : made) {
                if (!thing) continue;
                for (const Renderer* renderer : thing->GetComponentsInChildren<Renderer>()) {
                    if (!renderer->IsActiveAndEnabled()) continue;
                    const auto [nearest, farthest] = Reach(renderer->Bounds(), center);
                    ring.inner = std::min(ring.inner, nearest);
                    ring.outer = std::max(ring.outer, farthest);
                }
            }
        }
        for (const Handle<SceneObject>& thing : made) {
            if (thing) thing->Destroy();
        }
        RunFrames();
        return ring;
    }

    /// In the world: where the cat's picture goes while it runs and jumps, with a boost at the top.
    Rect CatJumps() {
        Container& run = RunContainer();
        const GameControl& control = run.Resolve<GameControl>();
        const SceneObject& picture = run.Resolve<Animator>("Character").Object();
        const RigidBody& body = *picture.GetComponentInParent<RigidBody>();
        const auto bounds = [&picture] { return picture.GetComponent<SkeletonRenderer>()->Bounds(); };
        Rect swept = bounds();
        const auto jump = [&](std::string_view what, bool boost) {
            RunFrames(FramesBetweenJumps);
            Input::Tap(Vector2(Screen::Size()) / 2.0f);
            RunUntil([&] { return control.IsFly(); }, what, 1);
            for (int frame = 0; frame < JumpFramesLimit && control.IsFly(); ++frame) {
                if (std::exchange(boost, boost && body.VerticalVelocity() > 0) && !boost) {
                    Input::Tap(Vector2(Screen::Size()) / 2.0f);
                }
                swept = Union(swept, bounds());
                RunFrames();
            }
            EXPECT_FALSE(control.IsFly()) << what << " ends on the ground";
        };
        // A boost spins the planet on, so one jump is all that the level leaves room for before its first thing.
        jump("a boosted jump", true);
        EXPECT_EQ(run.Resolve<RunStateController>().CurrentState(), RunStateType::Play) << "the cat is alive";
        return swept;
    }

    static constexpr float SpawnDegrees = 180;
    static constexpr int FramesWatched = 60;
    static constexpr int JumpFramesLimit = 120;
    static constexpr int FramesBetweenJumps = 10;
};

TEST_P(PlayFieldLayoutTest, NoButtonOrPanelStandsWhereTheLevelsThingsRideOrTheCatJumps) {
    Start();
    const Ring ring = LevelThingsRing();
    ASSERT_GT(ring.outer, ring.inner);

    Play();
    Container& run = RunContainer();
    const Rect cat = CatJumps();

    // On the screen, as the camera of play shows them.
    const Camera& camera = run.Resolve<Camera>(GameCameraType::RunGame);
    const auto onScreen = [&camera](Vector2 world) { return Vector2(camera.WorldToScreenPoint(Vector3(world, 0))); };
    const Vector2 center = onScreen(Vector2(Turning().Position()));
    const float pixelsPerUnit = glm::length(onScreen(Vector2(Turning().Position()) + Vector2(1, 0)) - center);
    const Rect catOnScreen = Around({onScreen(cat.min), onScreen(cat.max)});
    const Rect screen{{0, 0}, Vector2(Screen::Size())};

    std::vector<std::string> checked;
    for (const Canvas* canvas : Canvas::All()) {
        if (canvas->Pass() != DrawPass::Overlay) continue;
        for (const Graphic* graphic : canvas->Object().GetComponentsInChildren<Graphic>()) {
            // Words are neither buttons nor panels, and what cannot be seen hides nothing.
            if (dynamic_cast<const Label*>(graphic) || !graphic->IsActiveAndEnabled() || graphic->Alpha() == 0) {
                continue;
            }
            const Rect rect = OnScreen(graphic->Object());
            if (!Overlap(rect, screen) || rect.Width() <= 0 || rect.Height() <= 0) continue;
            checked.push_back(graphic->Object().Path());
            const auto [nearest, farthest] = Reach(rect, center);
            EXPECT_TRUE(nearest > ring.outer * pixelsPerUnit || farthest < ring.inner * pixelsPerUnit)
                << graphic->Object().Path() << " is " << nearest / pixelsPerUnit << " to " << farthest / pixelsPerUnit
                << " from the planet's centre, where things ride from " << ring.inner << " to " << ring.outer;
            EXPECT_FALSE(Overlap(rect, catOnScreen)) << graphic->Object().Path() << " is where the cat jumps";
        }
    }
    for (const char* shown : {"btOpenStartMenu", "btOpenNote", "btOpenCatStore", "btOpenBank", "DayBonus/btClick",
                              "btBetterOffer", "CurrentPanel/Content/Progress"}) {
        EXPECT_THAT(checked, Contains(HasSubstr(shown))) << "shows during play";
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_P(PlayFieldLayoutTest, TheDarkPlanetsMoonStaysClearOfTheLevelsTitle) {
    Start("Dark");
    Play();
    RunSeconds(1);
    Container& run = RunContainer();
    const SceneObject* moon = run.Resolve<GameControl>().Object().Parent()->Find("Moon/Picture");
    ASSERT_TRUE(moon && moon->IsActiveInHierarchy());
    const Rect world = moon->GetComponent<Renderer>()->Bounds();
    const Camera& camera = run.Resolve<Camera>(GameCameraType::RunGame);
    const Rect onScreen = Around({Vector2(camera.WorldToScreenPoint(Vector3(world.min, 0))),
                                  Vector2(camera.WorldToScreenPoint(Vector3(world.max, 0)))});
    ASSERT_GT(onScreen.Width(), 0);

    SceneObject& title = *run.Resolve<MainScreenView>().Object().Find("txtLevel");
    ASSERT_TRUE(title.IsActiveInHierarchy()) << "the title shows during play";
    EXPECT_FALSE(Overlap(OnScreen(title), onScreen)) << "the title's box and the moon's picture with its glow";
    const Rect screen{{0, 0}, Vector2(Screen::Size())};
    EXPECT_TRUE(screen.Contains(onScreen.Center())) << "the moon is in view";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// The three shapes of the look's checks, one between 16:9 and 3:4 where the canvas matches half width and half height,
// and two beyond the ends: longer than any phone, and nearly square.
INSTANTIATE_TEST_SUITE_P(Screens, PlayFieldLayoutTest,
                         Values(Vector2Int{540, 960}, Vector2Int{450, 1000}, Vector2Int{768, 1024},
                                Vector2Int{600, 960}, Vector2Int{360, 960}, Vector2Int{960, 1000}),
                         [](const TestParamInfo<Vector2Int>& info) {
                             return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

}  // namespace
}  // namespace Purrbit::Testing
