#include "game/scenes/home/home_scene.h"

#include <vector>

#include "game/home/card/customize_tooltip_view.h"
#include "game/home/customisation/customize_views.h"
#include "game/home/items/item_object.h"
#include "game/home/items/orthographic_camera_scaler.h"
#include "game/home/screen/main_menu_view.h"
#include "game/home/screen/top_panel_view.h"
#include "game/home/state/home_installer.h"
#include "game/scenes/kit/canvases.h"
#include "game/scenes/kit/controls.h"
#include "game/scenes/kit/palette.h"
#include "game/shell/scene_root_object.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/keyframes.h"
#include "platform/assets/sprites.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scope.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/graphics/localized_text.h"
#include "platform/ui/layout/layout_group.h"
#include "platform/ui/layout/text_fitter.h"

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

/// The narrowest room that a phone shows, at 19.5:9, reaches about 500 units either side of the middle: all stand
/// inside it.
constexpr Placement Placements[] = {
    {"bed_basket", {30, -420}},   {"bed_doughnut", {30, -420}},   {"bed_rocket", {30, -420}},
    {"bowl_plain", {300, -650}},  {"bowl_fountain", {300, -650}}, {"bowl_feast", {300, -650}},
    {"tower_post", {-330, -330}}, {"tower_cactus", {-330, -330}}, {"tower_castle", {-330, -330}},
    {"wall_clock", {-365, 520}},  {"wall_painting", {-365, 520}}, {"wall_mobile", {-365, 560}},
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

/// The grow from a little under its size with which a part of the customisation menu comes in.
Animator& AddPopIn(SceneObject& object) {
    constexpr float Seconds = 0.25f;
    auto& player = object.AddComponent<ClipPlayer>();
    const Keyframes scale{{0, 0.9f}, {Seconds, 1, Ease::OutBack}};
    player.AddClip("Open", {.duration = Seconds},
                   [&object, scale](float time) { object.SetLocalScale(scale.Sample(time)); });
    auto& animator = object.AddComponent<Animator>(AnimatorController::OfClip("Open"));
    animator.SetUnscaled(true);
    return animator;
}

/// A square face that stays lit while it is on, with a picture and the dot of new items.
struct ToggleFace {
    Toggle& toggle;
    SpriteImage& picture;
    SceneObject& newIndicator;
};

ToggleFace AddToggleFace(SceneObject& root, Vector2 size, float pictureSize) {
    RectTransform::Of(root).SetSize(size);
    auto& face = root.AddComponent<SpriteImage>(Sprites::Get("ui_card_cream"));
    SpriteImage& lit = Kit::AddPicture(root, "ui_card_selected", {}, size);
    SpriteImage& picture = Kit::AddPicture(root, "ui_dot", {0, 8}, {pictureSize, pictureSize});
    SpriteImage& dot = Kit::AddPicture(root, "ui_badge_new", {-20, -20, Anchors::TopRight}, 0.8f);
    dot.Object().SetActive(false);
    (void)face;
    return {root.AddComponent<Toggle>(&lit.Object()), picture, dot.Object()};
}

void BuildTab(SceneObject& root) {
    const ToggleFace face = AddToggleFace(root, {170, 170}, 120);
    root.AddComponent<ButtonCustomizeView>(
        {.toggle = face.toggle, .newIndicator = face.newIndicator, .imMain = face.picture});
}

void BuildListItem(SceneObject& root) {
    const ToggleFace face = AddToggleFace(root, {230, 250}, 170);
    SpriteImage& check = Kit::AddPicture(root, "ui_badge_check", {24, -24, Anchors::TopLeft}, 0.8f);
    check.Object().SetActive(false);
    SceneObject& price = Kit::AddGroup(root, "Price", {0, 10, Anchors::Bottom}, {190, 60});
    Kit::AddPicture(price, "ui_pill", {}, {190, 60});
    Kit::AddPicture(price, "icon_fish", {-58, 2}, 0.5f);
    Label& amount = Kit::AddText(price, "Amount", {.at = {22, 2}, .box = {110, 44}, .size = 36});
    root.AddComponent<CustomizeMenuItemView>({.toggle = face.toggle,
                                              .checkMark = check.Object(),
                                              .newIndicator = face.newIndicator,
                                              .price = price,
                                              .imMain = face.picture,
                                              .txtPrice = amount});
}

CustomizeTooltipView& BuildCard(SceneObject& canvas) {
    constexpr Vector2 PanelSize{780, 340};
    SceneObject& layer = Kit::AddLayer(canvas, "Card");
    // Clear of the top panel's buttons, and held to the right so that wider screens keep it off the clock on the wall.
    SceneObject& panel = Kit::AddGroup(layer, "Panel", {-430, -360, Anchors::TopRight}, PanelSize);
    Kit::AddPicture(panel, "ui_panel", {}, PanelSize);
    SpriteImage& icon = Kit::AddPicture(panel, "ui_dot", {140, 0, Anchors::Left}, {210, 210});
    SpriteImage& check = Kit::AddPicture(panel, "ui_badge_check", {60, -60, Anchors::TopLeft}, 1);
    // Title, price and button stacked in the panel's right part, the button well inside its lower lip.
    Label& title = Kit::AddText(panel, "Title", {.at = {130, 100}, .box = {460, 80}, .size = 46});
    SceneObject& price = Kit::AddGroup(panel, "Price", {130, 28}, {220, 64});
    Kit::AddPicture(price, "ui_pill", {}, {220, 64});
    Kit::AddPicture(price, "icon_fish", {-70, 2}, 0.55f);
    Label& amount = Kit::AddText(price, "Amount", {.at = {22, 2}, .box = {130, 48}, .size = 40});
    Kit::WideButton main =
        Kit::AddWideButton(panel, "btBuy", {.at = {130, -82}, .size = {420, 120}, .face = Kit::Face::White});
    return layer.AddComponent<CustomizeTooltipView>({.animPanel = AddPopIn(panel),
                                                     .price = price,
                                                     .checkMark = check.Object(),
                                                     .imMain = icon,
                                                     .imButton = main.face,
                                                     .txtPrice = amount,
                                                     .txtLabel = title.Object().AddComponent<LocalizedText>(),
                                                     .txtMainButton = main.caption,
                                                     .btBuy = main.button,
                                                     .buyColor = Palette::Green,
                                                     .useColor = Palette::Blue,
                                                     .usedColor = Palette::Grey});
}

/// The play button, with its icon and caption centred together on it, however long the caption is in the language.
Button& AddPlayButton(SceneObject& parent, Kit::Place place) {
    constexpr Vector2 Size{520, 140};
    constexpr float Inset = 40;
    constexpr float IconWidth = 80;
    constexpr float Gap = 16;
    // The face's lower lip: what stands on it is lifted by that much.
    constexpr float Lift = 7;
    const Kit::WideButton play = Kit::AddWideButton(parent, "btPlay", {.at = place, .size = Size});

    SceneObject& row = Kit::AddGroup(play.face.Object(), "Content", {0, Lift}, {Size.x - 2 * Inset, Size.y - 50});
    row.AddComponent<LayoutGroup>(LayoutOptions{.columns = LayoutOptions::Row, .spacing = {Gap, 0}});
    Kit::AddPicture(row, "icon_play", {}, 0.7f);
    // The button's own caption joins the row after the icon, and is as wide as its text.
    SceneObject& caption = play.caption.Object();
    caption.SetParent(&row, Keep::LocalPlacement);
    caption.AddComponent<LocalizedText>("Window/Home/BtPlay");
    caption.AddComponent<TextFitter>(Axis::Horizontal, Size.x - 2 * Inset - IconWidth - Gap);
    return play.button;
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
    Button& play = AddPlayButton(menu, {90, 150, Anchors::Bottom});
    Button& customize = Kit::AddSquareButton(menu, "btCustomize", "icon_brush", {150, 150, Anchors::BottomLeft});
    auto& mainMenu = menu.AddComponent<MainMenuView>({.btPlay = play, .btCustomize = customize});

    SceneObject& panel = Kit::AddLayer(canvas, "TopPanel");
    Button& settings = Kit::AddSquareButton(panel, "btSettings", "icon_settings", {110, -100, Anchors::TopLeft});
    Kit::FishCounter fish = Kit::AddFishCounter(panel, "btAddSoft");
    auto& topPanel = panel.AddComponent<TopPanelView>(
        {.btSettings = settings, .btAddSoft = fish.button, .txtSoftCount = fish.amount});

    // The customisation: the tabs at the foot, the items of the chosen group above them, and the card at the top.
    SceneObject& bar = Kit::AddGroup(canvas, "TabBar", {60, 130, Anchors::Bottom}, {760, 180});
    bar.AddComponent<LayoutGroup>(LayoutOptions{.columns = LayoutOptions::Row, .spacing = {16, 0}});
    Button& back = Kit::AddSquareButton(canvas, "btBack", "icon_back", {110, 130, Anchors::BottomLeft});
    auto& tabBar = bar.AddComponent<CustomizeTabBarView>({.btBack = back, .buttonTemplate = Template("Tab", BuildTab)});

    SceneObject& listLayer = Kit::AddLayer(canvas, "ItemList");
    SceneObject& list = Kit::AddGroup(listLayer, "Items", {0, 370, Anchors::Bottom}, {1000, 260});
    list.AddComponent<LayoutGroup>(LayoutOptions{.columns = LayoutOptions::Row, .spacing = {24, 0}});
    auto& itemList =
        listLayer.AddComponent<CustomizeMenuView>({.itemTemplate = Template("RoomItemButton", BuildListItem),
                                                   .containerTransform = list,
                                                   .animator = AddPopIn(list)});

    return {mainMenu, topPanel, tabBar, itemList, BuildCard(canvas)};
}

void BindHomeViews(Container& container, const HomeViews& views) {
    container.BindInstance(views.mainMenu);
    container.BindInstance(views.topPanel);
    container.BindInstance(views.tabBar);
    container.BindInstance(views.itemList);
    container.BindInstance(views.card);
}

}  // namespace Purrbit
