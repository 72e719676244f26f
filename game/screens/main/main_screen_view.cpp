/*
 * Raises the view's events from button clicks, and puts the values it is given into labels, images
 * and animations. Awake connects the buttons, applies the initial offer flags and then hides the
 * screen, so no click is passed on before it has run. The map, note and cat store buttons go
 * through OpenButton, which decides whether to animate, while the better offer shows only when its
 * set of hide flags is empty. The start, restart and pause buttons follow the UI state.
 */
#include "game/screens/main/main_screen_view.h"

#include <cmath>

#include "game/play/effects/button_animations_component.h"
#include "game/screens/main/screen_button_widget.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/graphics/sprite_image.h"

namespace Purrbit {

void MainScreenView::Awake() {
    const auto connect = [this](Button& button, Event<>& action) {
        // `action` refers to a member event of this view, so the captured reference stays valid
        // after connect returns.
        button.Clicked.Subscribe(this, [&action] { action.Raise(); });
    };
    connect(_references.btSettings, SettingsClick);
    connect(_references.btBetterOffer, BetterOfferClick);
    connect(_references.btOpenBank, OpenBankClick);
    connect(_references.btOpenNote, OpenNoteClick);
    connect(_references.btOpenCatStore, OpenCatStoreClick);
    connect(_references.btOpenStartMenu, OpenStartMenuClick);
    connect(_references.btPlayGame, PlayGameClick);
    connect(_references.btRestart, RestartClick);
    connect(_references.leftButton, LeftMoveClick);
    connect(_references.rightButton, RightMoveClick);
    // Both flags are set at first, so the offer stays hidden until OpenBetterOffer(true) and
    // SetPackPurchased(false) have each cleared one.
    UpdatePackVisibility();
    Object().SetActive(false);
}

Event<>& MainScreenView::ScreenClick() const {
    return _references.screenButton.Click;
}

Vector3 MainScreenView::MapButtonPosition() const {
    return _references.btOpenStartMenu.Object().Position();
}

Vector3 MainScreenView::FishPanelPosition() const {
    return _references.currentPanelFishPoint.Object().Position();
}

void MainScreenView::SetFish(double amount) {
    // Cuts toward zero, so 12.9 shows as 12 and never as 13. The integer type matters too:
    // std::to_string on the double 12.0 would give 12.000000.
    _references.txtFishValue.SetText(std::to_string(static_cast<long long>(std::trunc(amount))));
}

void MainScreenView::PlayFishReceived() {
    _references.fishUI.Play();
}

void MainScreenView::SetLevel(std::string text) {
    _references.txtLevel.SetText(std::move(text));
}

void MainScreenView::SetActivePlay(bool on) {
    _references.txtLevel.SetEnabled(on);
}

void MainScreenView::SetSeasonActivityState(bool on) {
    // Only the current panel's season is switched; the duplicate panel's label is left as it is.
    _references.currentPanel.txtSeason.SetEnabled(on);
}

void MainScreenView::SetTutorialText(bool on, std::string text) {
    _references.pTutorial.SetActive(on);
    _references.txtTutorial.SetText(std::move(text));
}

bool MainScreenView::GetGreenCircleState() const {
    return _references.greenCircle.IsEnabled();
}

void MainScreenView::SetGreenCircleState(bool on) {
    _references.greenCircle.SetEnabled(on);
}

// WaitToPlay shows the start and pause buttons, NeedReplay shows restart alone, and another state
// hides all of them.
void MainScreenView::SetButtonState(GameControl::GameUIState state) {
    const bool waiting = state == GameControl::GameUIState::WaitToPlay;
    SetActiveStartButton(waiting);
    _references.btRestart.Object().SetActive(state == GameControl::GameUIState::NeedReplay);
    for (SceneObject* button : _references.pPauseButtons) {
        // The list holds plain pointers, and a null entry is skipped.
        if (button) button->SetActive(waiting);
    }
}

void MainScreenView::SetActiveStartButton(bool on) {
    _references.btStartRun.Object().SetActive(on);
}

// OutInvisible brings a button back and InInvisible takes it away, so the calls here read opposite
// to what one might expect.
void MainScreenView::SetVisibleMenuButtons() {
    _references.startButtonAnim.OutInvisible();
    _references.leftPlanetButtonAnim.OutInvisible();
    _references.rightPlanetButtonAnim.OutInvisible();
}

void MainScreenView::SetInvisibleMenuButtons() {
    _references.startButtonAnim.InInvisible();
    _references.leftPlanetButtonAnim.InInvisible();
    _references.rightPlanetButtonAnim.InInvisible();
}

namespace {

/// Only a button that has just been opened pops in: any change of the tags refreshes them all.
void OpenButton(Button& button, ButtonAnimationsComponent& animations, bool on, bool animate) {
    // Has to be read before SetActive, after which a newly opened button looks the same as one
    // that was already on. A button that is on and is switched on again gives false, and so does
    // not pop.
    const bool opened = on && !button.Object().IsActiveSelf();
    button.Object().SetActive(on);
    if (opened && animate) animations.OpenButton();
}

}  // namespace

void MainScreenView::OpenMenuButton(bool on, bool animate) {
    OpenButton(_references.btOpenStartMenu, _references.menuButtonAnim, on, animate);
}

void MainScreenView::OpenNoteButton(bool on, bool animate) {
    OpenButton(_references.btOpenNote, _references.noteButtonAnim, on, animate);
}

void MainScreenView::OpenCatStoreButton(bool on, bool animate) {
    OpenButton(_references.btOpenCatStore, _references.catStoreButtonAnim, on, animate);
}

void MainScreenView::OpenDayBonusButton(bool on) {
    _references.dayBonusButton.Object().SetActive(on);
}

void MainScreenView::SetOfferHidden(OfferHideFlags reason, bool hidden) {
    // Each reason owns one bit, so the two callers may come in either order. From All, which is 3,
    // lifting ByGameplay leaves 2 and the offer stays hidden; lifting ByPurchase as well leaves 0
    // and shows it.
    _offerHideFlags = EnumExtensions::With(_offerHideFlags, reason, hidden);
    UpdatePackVisibility();
}

void MainScreenView::UpdatePackVisibility() {
    const bool visible = _offerHideFlags == OfferHideFlags::None;
    _references.betterOfferButton.Object().SetActive(visible);
    _references.animatorBetterOffer.SetEnabled(visible);
}

void MainScreenView::PlayRewardAnimation(bool play, std::string_view skin) {
    // StopRewardAnimation leaves the graphic transparent, so showing the gift starts by making it
    // opaque again. Without `play` it appears in its skin and the clip is not started.
    _references.animationRewardGraphic.SetColor(Color::White());
    _references.animationRewardGraphic.SetSkin(skin);
    if (play) _references.animationReward.Play();
}

void MainScreenView::StopRewardAnimation() {
    // Hides the gift by alpha alone: the clip is not stopped and the object stays active.
    _references.animationRewardGraphic.SetColor(Color::White().WithAlpha(0));
}

}  // namespace Purrbit
