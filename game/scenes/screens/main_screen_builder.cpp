#include "game/scenes/screens/main_screen_builder.h"

#include "game/play/effects/button_animations_component.h"
#include "game/scenes/kit/canvases.h"
#include "game/scenes/kit/controls.h"
#include "game/screens/daily_bonus/daily_bonus_view.h"
#include "game/screens/main/hand_widget.h"
#include "game/screens/main/hide_button_in_game_widget.h"
#include "game/screens/main/main_screen_view.h"
#include "game/screens/main/screen_button_widget.h"
#include "game/screens/main/slider_component.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/rig.h"
#include "platform/animation/skeleton_graphic.h"

namespace Purrbit {
namespace {

using namespace Kit;

constexpr float BarWidth = 440;
/// The bar stands left of the middle within its panel, so that the gift at its end keeps clear of the fish counter.
/// The panel itself rests at the middle, where the planet's switching puts it back after each slide.
constexpr float BarX = -100;
/// The planet that slides in waits this far to the right.
constexpr float OffScreen = 1200;

ButtonAnimationsComponent& Animate(Button& button, Ease easeOpen = Ease::OutBack) {
    return button.Object().AddComponent<ButtonAnimationsComponent>(
        ButtonAnimationsComponent::References{.button = button, .buttonRect = button.Object(), .easeOpen = easeOpen});
}

/// A bounce of the object's scale, of that many seconds.
ClipPlayer& AddBounce(SceneObject& object, std::string clip, float seconds, float peak) {
    auto& player = object.AddComponent<ClipPlayer>();
    const Keyframes scale{{0, 1}, {seconds * 0.3f, peak, Ease::OutQuad}, {seconds, 1, Ease::OutBack}};
    player.AddClip(std::move(clip), {.duration = seconds},
                   [&object, scale](float time) { object.SetLocalScale(scale.Sample(time)); });
    player.SetUnscaled(true);
    return player;
}

struct PanelParts {
    PlanetPanel panel;
    /// What the panel shows, around the bar's middle.
    SceneObject& content;
};

PanelParts AddPlanetPanel(SceneObject& canvas, std::string name, float x) {
    SceneObject& panel = AddGroup(canvas, std::move(name), {x, -96, Anchors::Top}, {BarWidth, 150});
    SceneObject& content = AddGroup(panel, "Content", {BarX, 0}, {BarWidth, 150});
    const ProgressBar bar = AddProgressBar(content, "Progress", {0, 14}, BarWidth);
    auto& slider = panel.AddComponent<SliderComponent>(SliderComponent::References{bar.slider, bar.fill});
    Label& season =
        AddText(content, "txtSeason", {.at = {0, -48}, .box = {BarWidth - 60, 48}, .size = 34, .ink = Ink::Outlined});
    return {{RectTransform::Of(panel), slider, season}, content};
}

struct Gift {
    ClipPlayer& animation;
    SkeletonGraphic& graphic;
};

/// The planet's gift, at the end of its bar. It drops in and then sits there.
Gift AddGift(SceneObject& panel) {
    SceneObject& holder = AddGroup(panel, "Gift", {BarWidth / 2 + 6, 0}, {96, 96});
    auto& graphic = holder.AddComponent<SkeletonGraphic>(SkeletonData::Get("gift", "One"));
    graphic.SetColor(Color::White().WithAlpha(0));
    holder.SetLocalScale(0.42f);
    auto& animation = holder.AddComponent<ClipPlayer>();
    const Keyframes drop{{0, 80}, {0.45f, 0, Ease::OutBack}};
    animation.AddClip("Drop", {.duration = 0.45f},
                      [&holder, drop](float time) { holder.SetLocalPosition(BarWidth / 2 + 6, drop.Sample(time)); });
    animation.SetUnscaled(true);
    return {animation, graphic};
}

struct SideButton {
    Button& button;
    ButtonAnimationsComponent& animations;
};

/// A round button with its caption under it.
SideButton AddSideButton(SceneObject& parent, std::string name, std::string_view icon, Place place, Face face,
                         std::string term) {
    Button& button = AddRoundButton(parent, std::move(name), icon, std::move(place), face);
    if (!term.empty()) {
        AddText(button.Object(), "Caption",
                {.term = std::move(term), .at = {0, -86}, .box = {190, 44}, .size = 30, .ink = Ink::Outlined});
    }
    return {button, Animate(button)};
}

}  // namespace

MainScreenViews AddMainScreenViews(SceneObject& parent) {
    SceneObject& canvas = AddCanvas(parent, "MainScreen", ViewOrder::MainScreen);

    // Behind everything, so that the buttons take their own taps.
    SceneObject& tapArea = AddLayer(canvas, "TapArea");
    auto& screenButton = tapArea.AddComponent<ScreenButtonWidget>();

    // The top row: the map, the planet's bar and the fish.
    SpriteImage& greenCircle =
        AddPicture(canvas, "ui_circle", {110, -110, Anchors::TopLeft}, {150, 150}, Palette::Green.WithAlpha(0.8f));
    greenCircle.SetEnabled(false);
    Button& startMenu = AddSquareButton(canvas, "btOpenStartMenu", "icon_planet", {110, -110, Anchors::TopLeft});
    ButtonAnimationsComponent& menuAnim = Animate(startMenu);

    const PanelParts current = AddPlanetPanel(canvas, "CurrentPanel", 0);
    const PanelParts duplicate = AddPlanetPanel(canvas, "DuplicatePanel", OffScreen);
    SceneObject& fishPoint = AddGroup(current.content, "FishPoint", {BarWidth / 2, 14});
    const Gift gift = AddGift(current.content);

    const FishCounter fish = AddFishCounter(canvas, "btOpenBank");
    ClipPlayer& fishBounce = AddBounce(fish.fish.Object(), "Received", 0.35f, 1.35f);

    Label& level = AddText(canvas, "txtLevel",
                           {.at = {0, -290, Anchors::Top}, .box = {800, 130}, .size = 104, .ink = Ink::Outlined});

    // The menu: settings and the planet's arrows, which the run takes away. Settings can stand low, where the level's
    // things pass during play.
    Button& settings = AddRoundButton(canvas, "btSettings", "icon_settings", {130, 330, Anchors::BottomLeft});
    SideButton left = AddSideButton(canvas, "leftButton", "icon_left", {90, 40, Anchors::Left}, Face::Cream, "");
    SideButton right = AddSideButton(canvas, "rightButton", "icon_right", {-90, 40, Anchors::Right}, Face::Cream, "");

    // The buttons that the first levels unlock, and the shop's two. They stay during play, so they stand in the top
    // corners, above the ring that the level's things ride round the planet and clear of the cat's jumps.
    SideButton notes =
        AddSideButton(canvas, "btOpenNote", "icon_notes", {110, -270, Anchors::TopLeft}, Face::Cream, "Main/Notes");
    SideButton cats =
        AddSideButton(canvas, "btOpenCatStore", "icon_cats", {110, -450, Anchors::TopLeft}, Face::Green, "Main/Cats");

    SceneObject& dayBonus = AddGroup(canvas, "DayBonus", {-110, -265, Anchors::TopRight}, {180, 180});
    Button& dayBonusButton = AddRoundButton(dayBonus, "btClick", "icon_gift", {}, Face::Green);
    AddPicture(dayBonus, "ui_pill_dark", {0, -92}, {190, 58}, Color::White().WithAlpha(0.85f));
    Label& dayBonusTimer =
        AddText(dayBonus, "txtTimer", {.at = {0, -92}, .box = {170, 44}, .size = 30, .ink = Ink::Outlined});
    ButtonAnimationsComponent& dayBonusAnim = Animate(dayBonusButton);

    SceneObject& offer = AddGroup(canvas, "BetterOffer", {-110, -455, Anchors::TopRight}, {180, 180});
    Button& offerButton = AddSquareButton(offer, "btBetterOffer", "icon_offer", {}, Face::Gold);
    auto& offerAnimator = offer.AddComponent<Animator>();
    ButtonAnimationsComponent& offerAnim = Animate(offerButton);

    Button& play = AddPictureButton(canvas, "btPlayGame", "ui_button_play", {0, 330, Anchors::Bottom});
    ButtonAnimationsComponent& playAnim = Animate(play);

    const WideButton restart = AddWideButton(
        canvas, "btRestart", {.term = "Main/Restart", .icon = "icon_restart", .at = {0, 330, Anchors::Bottom}});
    restart.button.Object().SetActive(false);

    // The tutorial's words and finger.
    SceneObject& tutorial = AddPicture(canvas, "ui_panel", {0, 130, Anchors::Bottom}, {900, 170}).Object();
    tutorial.SetName("pTutorial");
    Label& tutorialText = AddText(tutorial, "txtTutorial", {.at = {0, 6}, .box = {820, 130}, .size = 46});
    tutorial.SetActive(false);
    SpriteImage& finger = AddPicture(canvas, "ui_finger", {170, -220}, 0.9f);
    finger.SetEnabled(false);
    auto& hand = finger.Object().AddComponent<HandWidget>(
        HandWidget::References{.handTransform = finger.GetRectTransform(), .sprite = finger});

    auto& hide = canvas.AddComponent<HideButtonInGameWidget>(HideButtonInGameWidget::References{
        .dayliReward = dayBonusAnim, .betterOffer = offerAnim, .animatorBetter = offerAnimator});

    auto& dailyBonus = dayBonus.AddComponent<DailyBonusView>(
        DailyBonusView::References{.txtTimer = dayBonusTimer, .btClick = dayBonusButton});

    auto& view = canvas.AddComponent<MainScreenView>(MainScreenView::References{
        .greenCircle = greenCircle,
        .screenButton = screenButton,
        .txtFishValue = fish.amount,
        .txtLevel = level,
        .pPauseButtons = {&settings.Object(), &left.button.Object(), &right.button.Object()},
        .btStartRun = play,
        .btSettings = settings,
        .btBetterOffer = offerButton,
        .btOpenBank = fish.button,
        .btOpenNote = notes.button,
        .btOpenCatStore = cats.button,
        .btOpenStartMenu = startMenu,
        .btPlayGame = play,
        .btRestart = restart.button,
        .leftButton = left.button,
        .rightButton = right.button,
        .currentPanel = current.panel,
        .duplicatePanel = duplicate.panel,
        .currentPanelFishPoint = RectTransform::Of(fishPoint),
        .hideButtonInGame = hide,
        .fishUI = fishBounce,
        .startButtonAnim = playAnim,
        .leftPlanetButtonAnim = left.animations,
        .rightPlanetButtonAnim = right.animations,
        .menuButtonAnim = menuAnim,
        .noteButtonAnim = notes.animations,
        .catStoreButtonAnim = cats.animations,
        .dayBonusButton = RectTransform::Of(dayBonus),
        .betterOfferButton = RectTransform::Of(offer),
        .animatorBetterOffer = offerAnimator,
        .animationReward = gift.animation,
        .animationRewardGraphic = gift.graphic,
        .handWidget = hand,
        .txtTutorial = tutorialText,
        .pTutorial = tutorial,
    });
    return {view, dailyBonus};
}

}  // namespace Purrbit
