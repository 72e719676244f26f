#include "game/scenes/screens/run_windows_builder.h"

#include "game/scenes/kit/windows.h"
#include "game/screens/checkpoint/checkpoint_view.h"
#include "game/screens/countdown/countdown_timer_widget.h"
#include "game/screens/countdown/countdown_view.h"
#include "game/screens/enemy_card/enemy_popup_info_view.h"
#include "game/screens/tablet/tablet_view.h"
#include "platform/animation/animator.h"
#include "platform/animation/rig.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/assets/sprites.h"

namespace Purrbit {
namespace {

using namespace Kit;

constexpr Color Orange = Color::Rgb(0xf5a03c);
/// From the middle of the screen to the middle of what lies below the main screen's level title, whose foot is 370
/// units below the top: the same on every shape of screen.
constexpr float BelowTitle = -370 / 2.0f;

CountdownTimerWidget& AddTimer(SceneObject& panel) {
    SceneObject& timer = AddGroup(panel, "Timer", {0, 90}, {440, 470});
    AddPicture(timer, "ui_ring_track");
    SpriteImage& ring = AddPicture(timer, "ui_ring_fill", {0, -16}, 0.86f);
    ring.SetColor(Orange);
    ring.SetType(ImageType::Filled);
    ring.SetFillMethod(FillMethod::Clockwise);
    Label& seconds = AddText(timer, "txtTimer", {.at = {0, -16}, .box = {240, 170}, .size = 150});
    return timer.AddComponent<CountdownTimerWidget>(CountdownTimerWidget::References{ring, seconds});
}

}  // namespace

CountdownView& AddCountdownView(SceneObject& parent) {
    SceneObject& canvas = AddCanvas(parent, "Countdown", ViewOrder::Countdown);
    AddBackdrop(canvas);
    // Below the level's title, which stays in view over the sad cat that peeks over the panel: the panel and the way
    // out stand in the middle of what lies below the title on every shape of screen.
    SceneObject& panel =
        AddPanel(canvas, "Panel",
                 {.titleTerm = "Countdown/Title", .at = {0, BelowTitle - 20}, .size = {920, 900}, .peek = Peek::Sad});
    CountdownTimerWidget& timer = AddTimer(panel);

    const WideButton pay = AddWideButton(
        panel, "btPayFish",
        {.icon = "icon_fish", .at = {-205, -290}, .size = {390, 150}, .face = Face::Green, .textSize = 58});
    const WideButton watch =
        AddWideButton(panel, "btWatchAds",
                      {.icon = "icon_ad", .at = {205, -290}, .size = {390, 150}, .face = Face::Blue, .textSize = 58});
    ShareCaptionSize(panel, {&pay, &watch});
    // The bonus is in fish.
    AddPicture(watch.button.Object(), "icon_fish", {140, 8}, 0.45f);

    // Over the advertisement's button while none is ready.
    SceneObject& notReady = AddGroup(watch.button.Object(), "NoAdvert", {}, {390, 150});
    AddPicture(notReady, "ui_button_disabled", {}, {390, 150}, Color::White().WithAlpha(0.92f));
    AddText(notReady, "Caption",
            {.term = "Countdown/NoAdvert", .at = {0, 7}, .box = {330, 90}, .size = 38, .ink = Ink::Faint});

    SceneObject& lose = AddGroup(canvas, "LoseProgress", {0, BelowTitle - 560}, {440, 120});
    const WideButton loseButton =
        AddWideButton(lose, "btLoseProgress",
                      {.term = "Countdown/LoseProgress", .size = {440, 120}, .face = Face::Cream, .textSize = 44});

    return canvas.AddComponent<CountdownView>(CountdownView::References{
        .timer = timer,
        .txtFishBonus = watch.caption,
        .btWatchAds = watch.button,
        .txtFishPrice = pay.caption,
        .btPayFish = pay.button,
        .btLoseProgress = loseButton.button,
        .goLoseProgress = lose,
        .indicators = {&notReady},
    });
}

EnemyPopupInfoView& AddEnemyPopupInfoView(SceneObject& parent) {
    SceneObject& canvas = AddCanvas(parent, "EnemyCard", ViewOrder::EnemyCard);
    AddBackdrop(canvas);
    SpriteImage& card = AddPicture(canvas, "one_card_panel", {0, 0}, {880, 1160});
    card.SetRaycastTarget(true);
    SceneObject& panel = card.Object();
    panel.SetName("Card");
    SpriteImage& scene = AddPicture(panel, "one_card_scene", {0, 250}, {700, 513});
    SpriteImage& picture = AddPicture(panel, "card_wood_stick", {0, 250}, {380, 380});
    picture.SetPreserveAspect(true);
    Label& header = AddText(panel, "txtHeader", {.at = {0, -60}, .box = {740, 100}, .size = 68});
    Label& text = AddText(panel, "txtInfo", {.at = {0, -230}, .box = {740, 220}, .size = 44});
    Button& cross = AddCloseButton(panel);
    const WideButton gotIt = AddWideButton(panel, "btGotIt", {.term = "EnemyCard/Close", .at = {0, -440}});

    return canvas.AddComponent<EnemyPopupInfoView>(EnemyPopupInfoView::References{
        .header = header,
        .infoText = text,
        .imageEnemy = picture,
        .imageEnemyBG = scene,
        .bg = card,
        .btClose = {&cross, &gotIt.button},
    });
}

CheckpointView& AddCheckpointView(SceneObject& parent) {
    SceneObject& canvas = AddCanvas(parent, "Checkpoint", ViewOrder::Checkpoint);
    AddBackdrop(canvas, 0.3f);
    // The bunting hangs below the level's title and between the main screen's side buttons, which stay in view over
    // the backdrop.
    AddPicture(canvas, "ui_bunting", {0, -460, Anchors::Top}, {660, 160});
    SceneObject& banner = AddPicture(canvas, "ui_checkpoint_banner", {0, 60}).Object();
    AddText(banner, "Title",
            {.term = "Checkpoint/Title", .at = {0, -88}, .box = {620, 90}, .size = 64, .ink = Ink::Outlined});
    // The sentence has a panel of its own, since it stands over the planet.
    SceneObject& plate = AddPicture(canvas, "ui_panel", {0, -240}, {900, 140}).Object();
    AddText(plate, "Text", {.term = "Checkpoint/Text", .at = {0, 6}, .box = {820, 96}, .size = 50});
    return canvas.AddComponent<CheckpointView>();
}

TabletView& AddTabletView(SceneObject& parent) {
    SceneObject& canvas = AddCanvas(parent, "Tablet", ViewOrder::Tablet);
    RectTransform& tablet = RectTransform::Of(AddGroup(canvas, "Tablet", {0, 0, Anchors::Bottom}, {800, 640}));
    tablet.SetPivot({0.5f, 0});
    tablet.SetAnchoredPosition({0, TabletView::YValue});
    // Clear of the buttons at the sides.
    tablet.Object().SetLocalScale(0.85f);

    // The lower plate hangs from the upper one, and holds the button.
    SceneObject& two = AddGroup(tablet.Object(), "TabletTwo", {0, 170, Anchors::Bottom}, {560, 250});
    AddPicture(two, "ui_tablet_small").SetRaycastTarget(true);
    const WideButton buy =
        AddWideButton(two, "button", {.icon = "icon_fish", .at = {0, -12}, .size = {400, 140}, .textSize = 58});
    // It takes presses from the first raising on.
    buy.button.SetInteractable(false);

    SpriteImage& plate = AddPicture(tablet.Object(), "ui_tablet", {0, -190, Anchors::Top});
    plate.SetRaycastTarget(true);
    SceneObject& texts = AddGroup(plate.Object(), "AllText", {0, -10}, {660, 240});
    AddText(texts, "Title", {.term = "Tablet/ToOpen", .at = {0, 50}, .box = {620, 70}, .size = 44});
    Label& count = AddText(texts, "txtInfoCount", {.at = {0, -30}, .box = {560, 90}, .size = 70});
    Label& soon = AddText(plate.Object(), "txtComingSoon",
                          {.term = "Tablet/ComingSoon", .at = {0, -10}, .box = {620, 120}, .size = 64});
    soon.SetEnabled(false);

    return canvas.AddComponent<TabletView>(TabletView::References{
        .tabletRect = tablet,
        .button = buy.button,
        .buttonFishCount = buy.caption,
        .infoCount = count,
        .comingSoon = soon,
        .allText = texts,
        .tabletTwo = two,
        .tabletEase = Ease::OutBack,
    });
}

RewardWindow AddRewardWindow(SceneObject& parent) {
    SceneObject& canvas = AddCanvas(parent, "Reward", ViewOrder::Reward);
    AddBackdrop(canvas, 0.45f);
    // Over the cat, who is glad to see it open, and under the level's title, which stays in view.
    // The gift stands on its holder's place, so the rays shine from above that.
    SceneObject& panel = AddGroup(canvas, "Panel", {0, -600, Anchors::Top}, {760, 760});
    AddRays(panel, {0, 100}, 640);
    SceneObject& holder = AddGroup(panel, "Gift", {0, -40}, {400, 400});
    const SkeletonData rig = SkeletonData::Get("gift", "One");
    auto& gift = holder.AddComponent<SkeletonGraphic>(rig);
    holder.SetLocalScale(1.1f);
    auto& animator = holder.AddComponent<Animator>(rig.rig->GetController());
    SceneObject& prompt = AddPicture(canvas, "ui_pill_dark", {0, -330}, {640, 120}).Object();
    prompt.SetName("TapToOpen");
    AddText(prompt, "txtTapToOpen",
            {.term = "Reward/TapToOpen", .at = {0, 4}, .box = {580, 90}, .size = 56, .ink = Ink::Outlined});
    canvas.SetActive(false);
    return {canvas, panel, gift, animator, prompt};
}

}  // namespace Purrbit
