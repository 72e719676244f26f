// The run's scenery as the run scene builds it, dressed for the first planet as the planet changer dresses it when the
// run is entered, and looked at.
#include "game/play/definitions/planet_definitions.h"
#include "game/play/scenery/black_white_effect.h"
#include "game/play/scenery/bw.h"
#include "game/play/scenery/cloud_controller.h"
#include "game/play/scenery/parallax_controller.h"
#include "game/play/scenery/set_back_ground_components.h"
#include "game/scenes/kit/canvases.h"
#include "game/scenes/objects/geometry.h"
#include "game/scenes/objects/level_templates.h"
#include "game/scenes/run/scenery.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton_renderer.h"
#include "platform/runtime/time.h"
#include "tests/support/pixel_test.h"

namespace Purrbit::Testing {
namespace {

using namespace ::testing;
using namespace Platform::Testing;

/// The run view's half height.
constexpr float RunViewSize = 9;
/// The menu view's, on the squattest screen that the game expects and on a long one.
constexpr std::array<float, 2> MenuViewSizes{9.6f, 11};

bool Same(const Image& one, const Image& other) {
    return std::ranges::equal(one.Pixels(), other.Pixels());
}

class RunSceneryTest : public PixelTest {
protected:
    RunSceneryTest() {
        camera.Object().SetLocalPosition(RunCameraPosition);
        camera.SetCullingMask(LayerBit(Layers::World));
        Dress(planets.AllPlanets().front());
        // The clouds stand still, so that two pictures can be compared.
        Time::SetScale(0);
    }

    void Dress(const PlanetDefinition& planet) {
        scenery.planet.sprite.SetSprite(planet.sprite);
        scenery.duplicate.sprite.SetSprite(planet.sprite);
        scenery.sky.SetTopColor(planet.botColor);
        scenery.sky.SetBottomColor(planet.topColor);
        scenery.parallax.StartSetNewImages(planet.paralax.sprites);
        scenery.clouds.SetClouds(planet.spriteClouds);
    }

    /// The pixel at a point of the world.
    Color32 At(const Image& shot, Vector3 world) { return PixelAt(shot, camera.WorldToScreenPoint(world)); }

    /// Before the planet table, which names them.
    const struct Registered {
        Registered() { RegisterLevelTemplates(); }
    } registered;
    const PlanetDefinitions planets = PlanetDefinitions::Load();
    Camera& camera = AddCamera(RunViewSize);
    SceneObject& root = SceneObject::Create("Run");
    Scenery scenery = BuildScenery(root, camera);
};

TEST_F(RunSceneryTest, TheSkyRunsFromThePlanetsTopColourDownToItsBottomOne) {
    const PlanetDefinition& one = planets.AllPlanets().front();
    // The ground strip covers the lower corners.
    root.Find("Parallax")->SetActive(false);
    const Image shot = Shot();
    const Vector2Int size = shot.Size();
    EXPECT_THAT(PixelAt(shot, {2, size.y - 2}), IsColor(one.topColor, 6));
    EXPECT_THAT(PixelAt(shot, {2, 2}), IsColor(one.botColor, 6));
}

TEST_F(RunSceneryTest, ThePlanetFillsItsGroundRadiusAroundTheOrigin) {
    const Image shot = Shot();
    const Color32 sky = At(shot, {0, RunGeometry::GroundRadius + 0.8f, 0});
    for (const Vector3& inside :
         {Vector3{0, 3.2f, 0}, Vector3{-3.2f, 0, 0}, Vector3{3.2f, 0, 0}, Vector3{0, -3.2f, 0}}) {
        EXPECT_NE(At(shot, inside), sky) << inside.x << ", " << inside.y;
    }
}

TEST_F(RunSceneryTest, TheSparePlanetIsOffScreenAtEveryCameraSize) {
    // Seen from the side, as a planet slide would bring it.
    scenery.planet.transform.SetActive(false);
    for (const float size : {RunViewSize, MenuViewSizes[0], MenuViewSizes[1]}) {
        camera.SetOrthographicSize(size);
        const Image shot = Shot();
        scenery.duplicate.transform.SetActive(false);
        const Image without = Shot();
        scenery.duplicate.transform.SetActive(true);
        EXPECT_TRUE(Same(shot, without)) << "at size " << size;
    }
}

TEST_F(RunSceneryTest, EveryPlanetsHorizonShowsInTheMenuAsInTheRunAfterAPlanetChange) {
    // As the menu camera leaves it after a level, and a planet move after that: the menu of a planet's last level.
    const auto renderers = root.GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive);
    const auto found =
        std::ranges::find(renderers, "Horizon", [](const auto* renderer) { return renderer->Object().Name(); });
    ASSERT_NE(found, renderers.end());
    SpriteRenderer& horizon = **found;
    for (const PlanetDefinition& planet : planets.AllPlanets()) {
        SCOPED_TRACE(fmt::format("{}", planet.id));
        scenery.parallax.SetNewImages(planet.paralax.sprites);
        for (const float size : {RunViewSize, MenuViewSizes[0], MenuViewSizes[1]}) {
            SCOPED_TRACE(fmt::format("camera size {}", size));
            camera.SetOrthographicSize(size);
            scenery.parallax.MoveStaticObjects(size == RunViewSize);
            RunSeconds(0.6);
            EXPECT_EQ(horizon.GetSprite().name,
                      planet.paralax.sprites.at(ParalaxPlanetDefinition::Slot::StaticOne).name);
            EXPECT_TRUE(horizon.Object().IsActiveInHierarchy());
            const Image shot = Shot();
            horizon.SetEnabled(false);
            EXPECT_FALSE(Same(shot, Shot())) << "the horizon is out of sight";
            horizon.SetEnabled(true);
        }
    }
}

TEST_F(RunSceneryTest, TheLayersTurnOnlyWhileTheyMoveAndWrapBackToTheirStart) {
    ParallaxController& parallax = scenery.parallax;
    SceneObject& piece = *root.Find("Parallax/Layer1Piece1");
    Time::SetScale(1);
    parallax.ScanerBool(false);
    RunSeconds(1);
    EXPECT_EQ(piece.LocalRotation(), 0);

    parallax.SetMove(true);
    RunSeconds(1);
    EXPECT_GT(piece.LocalRotation(), 5);

    // The turn of the frame in which it wraps comes on top.
    piece.SetLocalRotation(75);
    RunFrames();
    EXPECT_NEAR(NormalizeAngle(piece.Rotation()), ParallaxController::AngleLeft, 0.5f);
}

TEST_F(RunSceneryTest, TheGrayEffectGraysTheWholePictureAndGivesItBack) {
    const Image colour = Shot();
    scenery.blackWhiteEffect.SetWhiteCor();
    RunSeconds(1);
    const Image gray = Shot();
    for (const Vector3& point : {Vector3{0, 0, 0}, Vector3{-4, 9, 0}}) {
        const Color32 pixel = At(gray, point);
        EXPECT_NEAR(pixel.r, pixel.g, 2);
        EXPECT_NEAR(pixel.g, pixel.b, 2);
    }
    scenery.blackWhiteEffect.SetBlackCor();
    RunSeconds(1);
    EXPECT_TRUE(Same(Shot(), colour));
}

TEST_F(RunSceneryTest, ThePictureOfTheRunHasTheSkyLayersCloudsPlanetAndCat) {
    // The cat's picture as the run shows it, to judge the whole.
    SceneObject& cat = root.CreateChild("Cat");
    cat.SetLocalPosition(0, RunGeometry::GroundRadius);
    const SkeletonData rig = SkeletonData::Get("cat");
    cat.AddComponent<SkeletonRenderer>(rig, 7);
    cat.AddComponent<Animator>(rig.rig->GetController());
    Time::SetScale(1);
    scenery.parallax.ScanerBool(false);
    scenery.parallax.SetMove(true);
    RunSeconds(2);
    const Image shot = Shot();
    EXPECT_NE(At(shot, {0, RunGeometry::GroundRadius + 0.5f, 0}), At(shot, {-2, RunGeometry::GroundRadius + 2, 0}));
}

}  // namespace
}  // namespace Purrbit::Testing
