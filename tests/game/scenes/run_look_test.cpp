// A picture of the run's world on the first planet with the real templates on it, as a level shows them halfway.
#include "game/play/definitions/planet_definitions.h"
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
#include "platform/scene/template.h"
#include "tests/support/pixel_test.h"

namespace Purrbit::Testing {
namespace {

using namespace ::testing;
using namespace Platform::Testing;

class RunLookTest : public PixelTest {
protected:
    RunLookTest() {
        camera.Object().SetLocalPosition(RunCameraPosition);
        camera.SetCullingMask(LayerBit(Layers::World));
        const PlanetDefinition& one = planets.AllPlanets().front();
        scenery.planet.sprite.SetSprite(one.sprite);
        scenery.sky.SetTopColor(one.botColor);
        scenery.sky.SetBottomColor(one.topColor);
        scenery.parallax.StartSetNewImages(one.paralax.sprites);
        scenery.clouds.SetClouds(one.spriteClouds);
    }

    /// That many degrees ahead of the cat, on the turning part of the planet.
    SceneObject& Put(std::string_view name, float degrees) {
        SceneObject& object = Templates::Get(name).Instantiate(&scenery.planet.sprite.Object());
        object.SetLocalRotation(-degrees);
        return object;
    }

    /// Before the planet table, which names them.
    const struct Registered {
        Registered() { RegisterLevelTemplates(); }
    } registered;
    const PlanetDefinitions planets = PlanetDefinitions::Load();
    Camera& camera = AddCamera(9);
    SceneObject& root = SceneObject::Create("Run");
    Scenery scenery = BuildScenery(root, camera);
};

TEST_F(RunLookTest, TheCatJumpsOverAStakeTowardASawAndABushWithFishOnItsWay) {
    Put("WoodenStake", 4);
    Put("Saw", 52);
    Put("AngryBush", 100);
    Put("WoodStick", 150);
    Put("FishSmall", -14);

    SceneObject& cat = root.CreateChild("Cat");
    cat.SetLocalPosition(-0.4f, RunGeometry::GroundRadius + 1.9f);
    const SkeletonData rig = SkeletonData::Get("cat");
    cat.AddComponent<SkeletonRenderer>(rig, 7);
    cat.AddComponent<Animator>(rig.rig->GetController("Run")).SetTrigger("JumpStart");
    RunSeconds(0.3);

    const Image shot = Shot();
    const auto at = [&](Vector3 world) { return PixelAt(shot, camera.WorldToScreenPoint(world)); };
    // The saw's blade stands out from the sky on the planet's right shoulder.
    const float saw = -52 * std::numbers::pi_v<float> / 180;
    const Vector3 blade{-std::sin(saw) * (RunGeometry::GroundRadius + 0.5f),
                        std::cos(saw) * (RunGeometry::GroundRadius + 0.5f), 0};
    EXPECT_NE(at(blade), at(blade + Vector3{0, 1.6f, 0}));
}

}  // namespace
}  // namespace Purrbit::Testing
