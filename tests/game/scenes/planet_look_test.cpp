// Pictures of the Dark, Winter and Desert planets with each of their things standing around them, and a check that
// every one that kills can be told from the ground that it stands on.
#include <numbers>

#include "framework/core/enums/enums.h"
#include "game/play/definitions/planet_definitions.h"
#include "game/play/objects/enemy_classic.h"
#include "game/play/scenery/cloud_controller.h"
#include "game/play/scenery/parallax_controller.h"
#include "game/play/scenery/set_back_ground_components.h"
#include "game/scenes/kit/canvases.h"
#include "game/scenes/objects/geometry.h"
#include "game/scenes/objects/level_templates.h"
#include "game/scenes/run/scenery.h"
#include "platform/physics/collider.h"
#include "platform/scene/template.h"
#include "tests/support/pixel_test.h"

namespace Purrbit::Testing {
namespace {

using namespace ::testing;
using namespace Platform::Testing;

// A picture is taken of each planet by one call to Show. The members are built in order:
// templates, planet table, camera, root, and then the scenery, which takes the last two.
class PlanetLookTest : public PixelTest {
protected:
    /// Stands the things evenly around the planet, the first just ahead of the cat, shoots the picture and compares,
    /// for each thing that kills, the middle of what kills with the ground under it.
    void Show(std::string_view planetId, const std::vector<std::string_view>& things) {
        const auto& all = planets.AllPlanets();
        const auto planet = std::ranges::find_if(
            all, [&](const PlanetDefinition& each) { return each.id == DbEntityId::FromString(planetId); });
        // Stops before the iterator is dereferenced, as the end of the list has no sprite or
        // colours to read.
        ASSERT_NE(planet, all.end()) << planetId;
        scenery.planet.sprite.SetSprite(planet->sprite);
        scenery.sky.SetTopColor(planet->botColor);
        scenery.sky.SetBottomColor(planet->topColor);
        scenery.parallax.StartSetNewImages(planet->paralax.sprites);
        scenery.clouds.SetClouds(planet->spriteClouds);

        // Seven things give a step of about 51.4 degrees, so they stand at 20, 71.4 and on to
        // 328.6. The list must not be empty.
        const float step = 360.0f / static_cast<float>(things.size());
        std::vector<std::pair<std::string_view, SceneObject*>> placed;
        for (size_t i = 0; i < things.size(); ++i) {
            SceneObject& object = Templates::Get(things[i]).Instantiate(&scenery.planet.sprite.Object());
            // A negative turn places a thing ahead of the cat. The 20 degrees keep the first from
            // standing right on it.
            object.SetLocalRotation(-(20 + step * static_cast<float>(i)));
            placed.emplace_back(things[i], &object);
        }
        RunSeconds(0.2);

        const Image shot = Shot();
        for (const auto& [name, object] : placed) {
            const auto* enemy = object->GetComponentInChildren<EnemyClassic>();
            // Things without EnemyClassic are in the picture but are not compared with the ground.
            if (!enemy) continue;
            const Vector3 foot = enemy->Object().Position();
            // The foot lies on the ground, at a distance of GroundRadius from the planet's centre,
            // so the division gives a direction of length 1 pointing away from the centre. This
            // holds at any angle around the planet.
            const Vector3 up = foot / RunGeometry::GroundRadius;
            const float middle = enemy->Object().GetComponent<Collider>()->Shape().size.y / 2;
            const Vector2 body = camera.WorldToScreenPoint(foot + up * middle);
            // Goes 0.4 units from the foot toward the centre, on the same line as the body's
            // point, so the ground sampled is that right under the thing.
            const Vector2 ground = camera.WorldToScreenPoint(foot - up * 0.4f);
            // One pixel against one pixel: any difference in colour passes, so this proves that
            // the two are not equal, not that the contrast is strong.
            EXPECT_NE(PixelAt(shot, body), PixelAt(shot, ground)) << name << " on " << planetId;
        }
    }

    const struct Registered {
        Registered() { RegisterLevelTemplates(); }
    } registered;
    const PlanetDefinitions planets = PlanetDefinitions::Load();
    Camera& camera = AddCamera(9);
    SceneObject& root = SceneObject::Create("Run");
    Scenery scenery = BuildScenery(root, camera);

    // Runs after the members are built and before the test body, so the camera stands in the run's
    // place and draws the World layer alone by the time Show takes its picture.
    void SetUp() override {
        camera.Object().SetLocalPosition(RunCameraPosition);
        camera.SetCullingMask(LayerBit(Layers::World));
    }
};

TEST_F(PlanetLookTest, TheDarkPlanetWithItsGhostsHandPumpkinCandyAndBonyFish) {
    Show("Dark", {"AngryGhost", "KindGhost", "ZombieHand", "Pumpkin", "Candy", "BonesFish", "BonesFishUp"});
}

TEST_F(PlanetLookTest, TheWinterPlanetWithItsCanesSnowballsGiftsIceRocketsAndBombs) {
    Show("Winter", {"ChristmasStick", "Snowball", "GiftBag", "TakeGiftBag", "Trampoline", "ThinIce", "IceRift",
                    "Rocket", "SmallBomb", "ColdFish", "ColdFishUp"});
}

TEST_F(PlanetLookTest, TheDesertPlanetWithItsStonesCactiMummyWebScorpionAndVase) {
    Show("Desert", {"Obelisk", "Tumbleweed", "Cactus", "AngryCactus", "Mummy", "Spiderweb", "Skorpion", "Vase",
                    "EgyptFish", "EgyptFishUp", "HistoryPart"});
}

}  // namespace
}  // namespace Purrbit::Testing
