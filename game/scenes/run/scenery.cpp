#include "game/scenes/run/scenery.h"

#include "framework/ui/effects/ui_gradient.h"
#include "game/play/scenery/black_white_effect.h"
#include "game/play/scenery/bw.h"
#include "game/play/scenery/cloud_controller.h"
#include "game/play/scenery/parallax_controller.h"
#include "game/play/scenery/set_back_ground_components.h"
#include "platform/assets/sprites.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/graphics/sprite_image.h"
#include "platform/ui/rect_transform.h"

namespace Purrbit {
namespace {

/// The layers' pieces stand this far from the planet's centre, and turn this many degrees a second; the nearest first.
/// Each fades a little more toward the sky, so that nothing behind the planet reads as something to jump.
struct LayerLook {
    float radius;
    float speed;
    float scale;
    float alpha;
};
constexpr std::array<LayerLook, 3> LayerLooks{{
    {6.3f, 7, 1.0f, 0.8f},
    {7.7f, 4.5f, 0.95f, 0.7f},
    {9.0f, 2.5f, 1.0f, 0.6f},
}};
constexpr std::array<int, 3> LayerOrders{SceneryOrder::NearLayer, SceneryOrder::MiddleLayer, SceneryOrder::FarLayer};
/// The second piece of a layer waits where a piece comes in.
constexpr std::array<float, 2> PieceStarts{0, ParallaxController::AngleLeft};

/// The ground strip's upper edge, and the horizon behind it, lie a little under the planet's waist.
constexpr Vector3 GroundPlace{0, -5.6f, 0};
constexpr Vector3 HorizonPlace{0, -5.2f, 0};
/// The halo is drawn for a planet of that radius in the picture.
constexpr float HaloScale = 1.25f;

/// The clouds where the run starts, in the world. The first three are those that the spare set brings in.
struct CloudPlace {
    Vector3 position;
    float scale;
};
constexpr std::array<CloudPlace, 5> CloudPlaces{{
    {{-3.3f, 6.8f, 0}, 1.0f},
    {{3.7f, 7.9f, 0}, 0.7f},
    {{4.1f, -3.4f, 0}, 1.1f},
    {{-11, 9.6f, 0}, 0.8f},
    {{12, 1.4f, 0}, 0.9f},
}};

/// The moon turns up from behind the horizon about a point below the planet's right shoulder, so that it comes to rest
/// right of the cat and below the level's title, which is nearer the top on every shape of screen.
constexpr Vector3 MoonPivot{2.2f, -3, 0};
constexpr Vector3 MoonPlace{0, 8.8f, 0};
/// Below the horizon, off the screen's right edge: where every planet but the dark one keeps it.
constexpr float MoonSet = -80;

SpriteRenderer& AddSprite(SceneObject& parent, std::string name, int order, Vector3 position = Vector3(0)) {
    SceneObject& object = parent.CreateChild(std::move(name));
    object.SetLocalPosition(position);
    return object.AddComponent<SpriteRenderer>(Sprite{}, order);
}

SetBackGroundComponents& AddSky(SceneObject& parent) {
    SceneObject& sky = parent.CreateChild("Sky");
    sky.AddComponent<Canvas>(SceneryOrder::Sky, DrawPass::Cameras);
    SceneObject& gradient = RectTransform::CreateStretched(sky, "Gradient").Object();
    gradient.AddComponent<SpriteImage>();
    return sky.AddComponent<SetBackGroundComponents>({.backGround = gradient.AddComponent<UIGradient>()});
}

ParallaxController& AddParallax(SceneObject& parent) {
    SceneObject& root = parent.CreateChild("Parallax");
    SpriteRenderer& ground = AddSprite(root, "Ground", SceneryOrder::Ground, GroundPlace);
    // The horizon stands beside the group that sinks for the menu, so that the menu keeps the planet's backdrop.
    SpriteRenderer& horizon = AddSprite(root, "Horizon", SceneryOrder::Horizon, HorizonPlace);
    // What only the run view shows. None of the planets' pictures is among them today.
    SceneObject& statics = root.CreateChild("Statics");

    std::vector<SceneObject*> wrapping;
    const auto layer = [&](size_t index) {
        const LayerLook& look = LayerLooks[index];
        const auto piece = [&](size_t number) -> ParallaxController::Piece {
            SceneObject& pivot = root.CreateChild(fmt::format("Layer{}Piece{}", index + 1, number + 1));
            pivot.SetLocalRotation(PieceStarts[number]);
            SpriteRenderer& sprite = AddSprite(pivot, "Picture", LayerOrders[index], {0, look.radius, 0});
            sprite.Object().SetLocalScale(look.scale);
            sprite.SetColor(Color::White().WithAlpha(look.alpha));
            wrapping.push_back(&pivot);
            return {pivot, sprite};
        };
        return ParallaxController::Layer{.speed = look.speed, .pieces = {piece(0), piece(1)}};
    };
    std::array<ParallaxController::Layer, 3> layers{layer(0), layer(1), layer(2)};

    return root.AddComponent<ParallaxController>({
        .ground = ground,
        .static1 = horizon,
        .staticTransformParent = statics,
        .layers = layers,
        .allTransforms = std::move(wrapping),
        .ease = Ease::OutQuad,
    });
}

CloudController& AddClouds(SceneObject& parent) {
    SceneObject& root = parent.CreateChild("Sky clouds");
    SceneObject& clouds = root.CreateChild("Clouds");
    SceneObject& spares = root.CreateChild("Spare clouds");
    spares.SetLocalPosition(CloudController::Parking);

    std::vector<CloudController::Cloud> list;
    for (size_t i = 0; i < CloudPlaces.size(); ++i) {
        SpriteRenderer& sprite =
            AddSprite(clouds, fmt::format("Cloud{}", i + 1), SceneryOrder::Clouds, CloudPlaces[i].position);
        sprite.Object().SetLocalScale(CloudPlaces[i].scale);
        SpriteRenderer& spare = AddSprite(spares, fmt::format("Cloud{}", i + 1), SceneryOrder::Clouds);
        spare.Object().SetLocalScale(CloudPlaces[i].scale);
        list.push_back({sprite.Object().AddComponent<CloudComponent>({.sprite = sprite}), spare});
    }
    return root.AddComponent<CloudController>(
        {.cloudParent = clouds, .dublicateCloudParent = spares, .clouds = std::move(list)});
}

PlanetChangeControl::Planet AddPlanet(SceneObject& parent, std::string name, Vector3 position) {
    SceneObject& planet = parent.CreateChild(std::move(name));
    planet.SetLocalPosition(position);
    SceneObject& turning = planet.CreateChild("Turning");
    return {planet, turning.AddComponent<SpriteRenderer>(Sprite{}, SceneryOrder::Planet)};
}

}  // namespace

Scenery BuildScenery(SceneObject& parent, Camera& camera) {
    SetBackGroundComponents& sky = AddSky(parent);

    SceneObject& moonPivot = parent.CreateChild("Moon");
    moonPivot.SetLocalPosition(MoonPivot);
    SpriteRenderer& moon = AddSprite(moonPivot, "Picture", SceneryOrder::Moon, MoonPlace);
    moon.SetSprite(Sprites::Get("dark_moon"));
    moonPivot.SetLocalRotation(MoonSet);

    SceneObject& winterPart = parent.CreateChild("Winter");
    AddSprite(winterPart, "Aurora", SceneryOrder::Aurora, {0, 7.5f, 0}).SetSprite(Sprites::Get("winter_aurora"));
    winterPart.SetActive(false);

    ParallaxController& parallax = AddParallax(parent);
    SpriteRenderer& halo = AddSprite(parent, "Halo", SceneryOrder::Halo);
    halo.SetSprite(Sprites::Get("sky_halo"));
    halo.Object().SetLocalScale(HaloScale);
    CloudController& clouds = AddClouds(parent);

    PlanetChangeControl::Planet planet = AddPlanet(parent, "Planet", Vector3(0));
    PlanetChangeControl::Planet duplicate =
        AddPlanet(parent, "Planet duplicate", {PlanetChangeControl::PlanetSpacing, 0, 0});

    BW& bw = camera.Object().AddComponent<BW>();
    auto& blackWhite = parent.AddComponent<BlackWhiteEffect>({.bw = bw});

    return {
        .planet = planet,
        .duplicate = duplicate,
        .parallax = parallax,
        .blackWhiteEffect = blackWhite,
        .sky = sky,
        .clouds = clouds,
        .moon = {.transform = moonPivot, .sprite = moon, .riseSeconds = 1, .ease = Ease::OutQuad},
        .winterPart = winterPart,
    };
}

}  // namespace Purrbit
