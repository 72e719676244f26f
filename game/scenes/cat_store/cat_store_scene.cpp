/*
 * Builds the cat store as one tree of scene objects and ends by handing references to its parts to
 * a CatStoreView component on the canvas. BuildCatStoreView lays out the shop, then four figures
 * in the carousel, the row for the selector dots, the round buttons and two copies of the
 * information panel. The helpers return the controls that they make, so that the last step can
 * wire them without searching the tree. The view therefore comes last, when all that it refers to
 * exists.
 */
#include "game/scenes/cat_store/cat_store_scene.h"

#include "game/play/effects/circle_selector.h"
#include "game/scenes/kit/windows.h"
#include "game/screens/cat_store/cat_store_view.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/assets/sprites.h"
#include "platform/ui/layout/layout_group.h"

namespace Purrbit {
namespace {

using namespace Kit;

/// The carousel's middle, above the canvas's middle.
constexpr float CarouselY = 330;
/// The wooden floor starts this far under the carousel's middle, and reaches below any screen.
constexpr float FloorTop = 350;
// The picture is placed by its middle, so BuildShop goes down by half of this: 330 - 350 - 1500 =
// -1520, which puts the top edge at -20.
constexpr float FloorHeight = 3000;
/// Of the panel that tells of the cat, from the bottom.
constexpr float InfoY = 440;
// With its middle at InfoY, the panel reaches from 130 to 750 above the bottom.
constexpr Vector2 InfoSize{960, 620};
/// The cage and what is in it, at a figure's scale of 1.
constexpr float FigureScale = 0.8f;
// The slot keeps this size; only the body inside it is scaled.
constexpr Vector2 SlotSize{400, 480};
constexpr float ArrowX = 285;
// Multiplies with the figure's scale: 1.1 * 0.8 draws the cat at 0.88.
constexpr float CatScale = 1.1f;
// In the body's units, so 120 under the slot's middle once the figure's scale is applied.
constexpr float CatFeetY = -150;

// A figure is a slot that holds its place in the carousel and a body that holds the pictures. Slot
// 0 stands at -1000 and each next one a SlotWidth further right.
StoreItem& BuildFigure(SceneObject& carousel, int id) {
    SceneObject& slot = AddGroup(carousel, "Slot" + std::to_string(id),
                                 {-1000 + CatStoreView::SlotWidth * static_cast<float>(id), 0}, SlotSize);
    SceneObject& body = AddGroup(slot, "Body");
    // The scale goes on the body, so the slot's own transform, which the StoreItem receives, stays
    // unscaled.
    body.SetLocalScale(FigureScale);
    AddPicture(body, "ui_pedestal", {0, CatFeetY - 20});

    // The group's middle is at the feet, so another CatScale leaves them on the pedestal.
    SceneObject& cat = AddGroup(body, "Cat", {0, CatFeetY}, {300, 300});
    cat.SetLocalScale(CatScale);
    auto& skeleton = cat.AddComponent<SkeletonGraphic>();
    auto& animator = cat.AddComponent<Animator>();
    animator.SetUnscaled(true);

    SpriteImage& cover = AddPicture(body, "ui_cage_cover", {0, 20});
    // The two halves are separate pictures in one group, and the StoreItem gets the group as well
    // as each half.
    SceneObject& cage = AddGroup(body, "Cletka", {0, 20});
    SpriteImage& bottom = AddPicture(cage, "ui_cage_bottom");
    SpriteImage& top = AddPicture(cage, "ui_cage_top");
    SceneObject& sparkle = AddPicture(body, "ui_sparkle", {0, 60}, 1.6f).Object();
    sparkle.SetActive(false);

    return slot.AddComponent<StoreItem>({.parentTransform = RectTransform::Of(slot),
                                         .cletka = cage,
                                         .dowmPartCageImage = bottom,
                                         .topPartCageImage = top,
                                         .closeCat = cover,
                                         .skeleton = skeleton,
                                         .animator = animator,
                                         .open = &sparkle});
}

// References to controls that the scene's objects own, so they hold only as long as the panel's
// objects do.
struct PanelButtons {
    Button& choice;
    Button& watchAdsCloth;
    Button& fishBy;
    Button& watchAds;
    ChoiceButtonComponent::References choiceLook;
    Label& fishCost;
    Label& adsNumber;
    // The waiting badges of the two advertisement buttons, the cloth's first.
    std::vector<SceneObject*> indicators;
};

/// The incoming panel's buttons only look like buttons.
PanelButtons BuildButtons(SceneObject& panel, bool incoming) {
    const std::string suffix = incoming ? "Incoming" : "";
    // The row places its buttons, so they are given no place of their own. It is 840 wide: the
    // fish and advertisement buttons together take 390 + 30 + 390 = 810, but all four would not
    // fit.
    SceneObject& row = AddGroup(panel, "Buttons", {0, 130, Anchors::Bottom}, {InfoSize.x - 120, 150});
    row.AddComponent<LayoutGroup>(LayoutOptions{.columns = LayoutOptions::Row, .spacing = {30, 0}});

    Button& choice = AddPictureButton(row, "btChoice" + suffix, "ui_round_green", {}, 1.1f);
    SpriteImage& ring = AddPicture(choice.Object(), "ui_choice_ring", {0, 6});
    SpriteImage& mark = AddPicture(choice.Object(), "ui_choice_mark", {0, 6});
    mark.Object().SetLocalScale(0.6f);

    const Vector2 wide{390, 140};
    WideButton cloth = AddWideButton(
        row, "btWatchAdsCloth" + suffix,
        {.term = "CatStore/Peek", .icon = "icon_ad", .size = {520, 140}, .face = Face::Blue, .textSize = 46});
    WideButton fish = AddWideButton(row, "btFishBy" + suffix, {.icon = "icon_fish", .size = wide});
    WideButton ads = AddWideButton(row, "btWatchAds" + suffix, {.icon = "icon_ad", .size = wide, .face = Face::Blue});

    // The choice button has no caption, so it takes no part.
    ShareCaptionSize(row, {&cloth, &fish, &ads});

    std::vector<SceneObject*> indicators;
    for (const WideButton* button : {&cloth, &ads}) {
        indicators.push_back(
            &AddPicture(button->button.Object(), "ui_badge_wait", {-10, -10, Anchors::TopRight}).Object());
    }
    for (Button* button : {&choice, &cloth.button, &fish.button, &ads.button}) button->SetInteractable(!incoming);
    // Filled by position: the mark goes before the ring, and the captions of the fish and
    // advertisement buttons double as the labels for the cost and the number.
    return {choice, cloth.button, fish.button, ads.button, {mark, ring}, fish.caption, ads.caption, indicators};
}

// The first part goes to the view whole; the second stays with the builder, which takes the
// buttons and badges from it.
struct InfoPanel {
    CatStoreInfoPanel panel;
    PanelButtons buttons;
};

// The visible panel is a child of the holder, and the view gets the holder's rectangle, so moving
// that one rectangle carries the panel, texts and buttons along.
InfoPanel BuildInfoPanel(SceneObject& parent, std::string name, float x, bool incoming) {
    SceneObject& holder = AddGroup(parent, std::move(name), {x, InfoY, Anchors::Bottom}, InfoSize);
    SceneObject& panel = AddPanel(holder, "Panel", {.size = InfoSize});
    Label& info =
        AddText(panel, "txtInfo", {.at = {0, -150, Anchors::Top}, .box = {InfoSize.x - 120, 210}, .size = 42});
    Label& status =
        AddText(panel, "txtStatus",
                {.at = {0, -300, Anchors::Top}, .box = {InfoSize.x - 120, 70}, .size = 36, .ink = Ink::Faint});
    PanelButtons buttons = BuildButtons(panel, incoming);

    // Choice, uncover, fish, advertisement.
    std::vector<ButtonsStateModel> layouts{
        {PayButtonsStates::Choice, {true, false, false, false}},
        {PayButtonsStates::OpenCloth, {false, true, false, false}},
        {PayButtonsStates::OnlyAds, {false, false, false, true}},
        {PayButtonsStates::OnlyFish, {false, false, true, false}},
        {PayButtonsStates::FishAndAds, {false, false, true, true}},
    };
    // The order must match the flags above: OnlyFish sets the third flag, and the third object is
    // the fish button. A button added here needs a flag in each layout.
    std::vector<SceneObject*> objects{&buttons.choice.Object(), &buttons.watchAdsCloth.Object(),
                                      &buttons.fishBy.Object(), &buttons.watchAds.Object()};
    // A braced list is evaluated from left to right, so the buttons are read for the panel before
    // the last element moves them away.
    return {{.rect = RectTransform::Of(holder),
             .texts = {info, status, buttons.adsNumber, buttons.fishCost},
             .buttons = {std::move(layouts), std::move(objects)},
             .choice = ChoiceButtonComponent(buttons.choiceLook)},
            std::move(buttons)};
}

void BuildShop(SceneObject& canvas) {
    // Takes the taps that miss the controls, so they do not fall through to a view underneath.
    AddLayer(canvas, "Backdrop").AddComponent<SpriteImage>(Sprites::Get("ui_store_wall")).SetRaycastTarget(true);
    AddPicture(canvas, "ui_store_floor", {0, CarouselY - FloorTop - FloorHeight / 2}, {1600, FloorHeight});
    AddPicture(canvas, "ui_awning", {0, -90, Anchors::Top}, {1600, 180});
    AddPicture(canvas, "ui_bunting", {0, -250, Anchors::Top}, {1000, 150});
}

}  // namespace

CatStoreView& BuildCatStoreView(SceneObject& parent) {
    SceneObject& canvas = AddCanvas(parent, "CatStoreView", ViewOrder::CatStore);
    BuildShop(canvas);

    SceneObject& carousel = AddGroup(canvas, "pCages", {0, CarouselY}, {SlotSize.x, SlotSize.y});
    std::array<StoreItem*, 4> figures{};
    // A figure's index in the array is also its id, and so its place in the carousel.
    for (int i = 0; i < 4; ++i) figures.at(static_cast<size_t>(i)) = &BuildFigure(carousel, i);

    // Left empty here: the view gets this row together with the template for a dot.
    SceneObject& dots = AddGroup(canvas, "Selectors", {0, CarouselY - 440}, {900, 40});
    const Template dot("Dot", [](SceneObject& root) {
        RectTransform::Of(root).SetSize(Vector2(32));
        root.AddComponent<CircleSelector>(root.AddComponent<SpriteImage>(Sprites::Get("ui_dot"), Color::White()));
    });

    // Between the cat in the middle and its neighbours, so that on a wide screen they cover neither.
    Button& left = AddRoundButton(canvas, "btLeft", "icon_left", {-ArrowX, CarouselY});
    Button& right = AddRoundButton(canvas, "btRight", "icon_right", {ArrowX, CarouselY});
    Button& close = AddRoundButton(canvas, "btClose", "icon_close", {100, -270, Anchors::TopLeft}, Face::Red);
    FishCounter fish = AddFishCounter(canvas, "btOpenBank");
    // The counter's usual place, 100 under the top, would lie on the awning, which covers the top
    // 180. At 270 it is clear of it and level with the close button.
    RectTransform::Of(fish.button.Object()).SetAnchoredPosition({-190, -270});

    InfoPanel current = BuildInfoPanel(canvas, "InfoCurrent", 0, false);
    // Built exactly like the current panel but set aside by Xvalue, with its buttons disabled.
    InfoPanel incoming = BuildInfoPanel(canvas, "InfoDuplicate", -CatStoreView::Xvalue, true);
    // One flat list for both panels, the current one's two badges first, so that they can be
    // switched together.
    std::vector<SceneObject*> indicators = current.buttons.indicators;
    indicators.insert(indicators.end(), incoming.buttons.indicators.begin(), incoming.buttons.indicators.end());

    // The buttons come from the current panel alone; the incoming one is passed only as a panel.
    // Moving the panels out leaves the buttons beside them intact.
    return canvas.AddComponent<CatStoreView>({.btClose = close,
                                              .btLeft = left,
                                              .btRight = right,
                                              .btChoice = current.buttons.choice,
                                              .btFishBy = current.buttons.fishBy,
                                              .btWatchAds = current.buttons.watchAds,
                                              .btWatchAdsCloth = current.buttons.watchAdsCloth,
                                              .btOpenBank = fish.button,
                                              .current = std::move(current.panel),
                                              .duplicate = std::move(incoming.panel),
                                              .selectors = {.skinsSelectorParent = dots, .circleTemplate = dot},
                                              .storeCatItems = figures,
                                              .pCages = carousel,
                                              .txtFishValue = fish.amount,
                                              .indicators = std::move(indicators)});
}

}  // namespace Purrbit
