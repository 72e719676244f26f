/*
 * Wraps the scene objects of the tab bar and item list in small setters, and turns toggle and
 * button events into single handlers that the mediators assign. User input travels outwards
 * through `OnClick` and `OnBackClick`, while state set by the mediators comes in without raising a
 * click.
 */
#include "game/home/customisation/customize_views.h"

#include "platform/animation/animator.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/graphics/sprite_image.h"

namespace Purrbit {

namespace {

// Holds a reference to the handler and reads it at each change, so a handler assigned after
// `Awake` still takes effect. The argument must therefore be a member that lives as long as the
// connection, not a temporary.
Connection ClickOnChange(Toggle& toggle, const std::function<void()>& onClick) {
    return toggle.ValueChanged.Subscribe([&onClick](bool) {
        // A copy, since the handler may set another in its place while it runs.
        if (const std::function<void()> handler = onClick) handler();
    });
}

}  // namespace

void ButtonCustomizeView::SetNewIndicator(bool on) {
    _scene.newIndicator.SetActive(on);
}

void ButtonCustomizeView::SetIcon(Sprite sprite) {
    _scene.imMain.SetSprite(std::move(sprite));
}

void ButtonCustomizeView::Show() {
    Object().SetActive(true);
}

void ButtonCustomizeView::Hide() {
    Object().SetActive(false);
}

void ButtonCustomizeView::SetIsOn(bool on) {
    // Notifying here would call `OnClick`, which leads back into the mediator's `SetGroup` that is
    // setting the toggles.
    if (_scene.toggle.IsOn() != on) _scene.toggle.SetIsOnWithoutNotify(on);
}

void ButtonCustomizeView::Awake() {
    _changed = ClickOnChange(_scene.toggle, OnClick);
}

void CustomizeTabBarView::Show() {
    _scene.btBack.Object().SetActive(true);
    Object().SetActive(true);
}

void CustomizeTabBarView::Hide() {
    Object().SetActive(false);
    _scene.btBack.Object().SetActive(false);
}

void CustomizeTabBarView::Awake() {
    // The back button is switched separately from the bar here and in `Show` and `Hide`, so all
    // three must treat both alike.
    _scene.btBack.Object().SetActive(false);
    Object().SetActive(false);
    _back = _scene.btBack.Clicked.Subscribe([this] {
        if (OnBackClick) OnBackClick();
    });
}

void CustomizeMenuItemView::SetNewIndicator(bool on) {
    _scene.newIndicator.SetActive(on);
}

void CustomizeMenuItemView::SetSprite(Sprite sprite) {
    _scene.imMain.SetSprite(std::move(sprite));
}

void CustomizeMenuItemView::SetCheckMark(bool on) {
    _scene.checkMark.SetActive(on);
}

void CustomizeMenuItemView::HidePrice() {
    _scene.price.SetActive(false);
}

void CustomizeMenuItemView::SetPrice(std::string text) {
    // A reused button may have had its price hidden for a bought item, so the price is switched on
    // again before its text is set.
    _scene.price.SetActive(true);
    _scene.txtPrice.SetText(std::move(text));
}

void CustomizeMenuItemView::SetIsOn(bool on) {
    if (_scene.toggle.IsOn() != on) _scene.toggle.SetIsOnWithoutNotify(on);
}

void CustomizeMenuItemView::Awake() {
    _changed = ClickOnChange(_scene.toggle, OnClick);
}

// Starts the animation on every show, instant or not, and finishes without waiting for it to end.
Task<> CustomizeMenuView::ShowViewAsync(bool) {
    _scene.animator.Play(0);
    co_return;
}

}  // namespace Purrbit
