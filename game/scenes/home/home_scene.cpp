#include "game/scenes/home/home_scene.h"

#include <vector>

#include "game/home/items/item_object.h"
#include "game/home/items/orthographic_camera_scaler.h"
#include "game/home/screen/main_menu_view.h"
#include "game/home/screen/top_panel_view.h"
#include "game/home/state/home_installer.h"
#include "game/scenes/kit/canvases.h"
#include "game/scenes/kit/controls.h"
#include "game/shell/scene_root_object.h"
#include "platform/assets/sprites.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scope.h"

namespace Purrbit {

namespace {

/// The room is drawn a canvas unit to the world unit, times this, which lets the backdrop cover every shape of screen
/// from 4:3 to 20:9 at the camera's heights.
constexpr float RoomScale = 1.32f;
/// The camera's own height, which screens near 16:10 keep.
constexpr float CameraSize = 1280;

/// Where each room item stands, in the backdrop's units from its middle, y up. Each item has one level.
struct Placement {
    const char* id;
    Vector2 at;
};

constexpr Placement Placements[] = {
    {"bed_basket", {30, -420}},   {"bed_doughnut", {30, -420}},   {"bed_rocket", {30, -420}},
    {"bowl_plain", {330, -650}},  {"bowl_fountain", {330, -650}}, {"bowl_feast", {330, -650}},
    {"tower_post", {-360, -330}}, {"tower_cactus", {-360, -330}}, {"tower_castle", {-360, -330}},
    {"wall_clock", {-400, 520}},  {"wall_painting", {-400, 520}}, {"wall_mobile", {-400, 560}},
};

ItemObject& AddItem(SceneObject& room, const Placement& placement, int order) {
    SceneObject& item = room.CreateChild(placement.id);
    // The room's own units are world units of its pictures, which are canvas units divided down.
    item.SetLocalPosition(placement.at.x / CanvasUnitsPerWorldUnit, placement.at.y / CanvasUnitsPerWorldUnit);
    SceneObject& level = item.CreateChild("Level1");
    level.AddComponent<SpriteRenderer>(Sprites::Get(std::string("home_") + placement.id), order);
    level.SetActive(false);
    return item.AddComponent<ItemObject>({.itemId = DbEntityId(placement.id), .levelSceneObjects = {&level}});
}

}  // namespace

void BuildHomeScene(Scene& scene, const std::string& coreScene) {
    SceneObject& cameraObject = scene.CreateObject("HomeCamera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.SetCullingMask(LayerBit(Layers::World));
    camera.SetOrthographicSize(CameraSize);
    cameraObject.AddComponent<OrthographicCameraScaler>();

    auto& root = scene.CreateObject("Home").AddComponent<SceneRootObject>();
    SceneObject& room = root.Object().CreateChild("Room");
    room.SetLocalScale(CanvasUnitsPerWorldUnit * RoomScale);
    room.CreateChild("Backdrop").AddComponent<SpriteRenderer>(Sprites::Get("home_backdrop"), 0);

    std::vector<ItemObject*> items;
    // Those lower on the screen stand in front.
    for (const Placement& placement : Placements)
        items.push_back(&AddItem(room, placement, 10 + static_cast<int>(1000 - placement.at.y) / 10));

    Scope::AddTo(scene, coreScene)
        .AddComponent<HomeInstaller>({.mainCamera = camera, .sceneRootObject = root, .upgradableTemplates = items});
}

HomeViews BuildHomeViews(SceneObject& interfaceRoot) {
    SceneObject& canvas = Kit::AddCanvas(interfaceRoot, "Home", ViewOrder::Home);

    SceneObject& menu = Kit::AddLayer(canvas, "MainMenu");
    // Below the room's furniture, so that none of it hides behind a button.
    Kit::WideButton play = Kit::AddWideButton(
        menu, "btPlay", {.term = "Window/Home/BtPlay", .icon = "icon_play", .at = {90, 150, Anchors::Bottom}});
    Button& customize = Kit::AddSquareButton(menu, "btCustomize", "icon_brush", {150, 150, Anchors::BottomLeft});
    auto& mainMenu = menu.AddComponent<MainMenuView>({.btPlay = play.button, .btCustomize = customize});

    SceneObject& panel = Kit::AddLayer(canvas, "TopPanel");
    Button& settings = Kit::AddSquareButton(panel, "btSettings", "icon_settings", {110, -100, Anchors::TopLeft});
    Kit::FishCounter fish = Kit::AddFishCounter(panel, "btAddSoft");
    auto& topPanel = panel.AddComponent<TopPanelView>(
        {.btSettings = settings, .btAddSoft = fish.button, .txtSoftCount = fish.amount});

    return {mainMenu, topPanel};
}

void BindHomeViews(Container& container, const HomeViews& views) {
    container.BindInstance(views.mainMenu);
    container.BindInstance(views.topPanel);
}

}  // namespace Purrbit
