/*
 * Stands between the settings controls and the screen: taps go up as events, and new states come
 * down through the setters. A tap changes no control by itself; the screen answers with a
 * `MoveSet` call, which starts the movement. The plain setters place a state without it, for the
 * opening of the window.
 */
#include "game/screens/settings/settings_view.h"

#include "framework/ui/effects/ui_blur_texture.h"
#include "game/screens/settings/move_language_component.h"
#include "game/screens/settings/toggle_button_component.h"
#include "platform/runtime/tasks.h"
#include "platform/ui/controls/button.h"

namespace Purrbit {

void SettingsView::SetMusicToggle(bool on) {
    _references.tglMusic.SetState(on);
}

void SettingsView::SetSoundToggle(bool on) {
    _references.tglSound.SetState(on);
}

void SettingsView::MoveSetMusicToggle(bool on) {
    _references.tglMusic.SetMove(on);
}

void SettingsView::MoveSetSoundToggle(bool on) {
    _references.tglSound.SetMove(on);
}

void SettingsView::SetLanguage(std::string name) {
    _references.moveLanguage.SetCurrentLanguage(std::move(name));
}

void SettingsView::MoveSetLanguage(std::string name, bool side) {
    _references.moveLanguage.SetLanguageMove(std::move(name), side);
}

void SettingsView::InitializeView() {
    // Switches and arrows go through handlers of their own, which can drop a tap, while the other
    // buttons raise their events directly.
    _references.tglMusic.Click.Subscribe(this, &SettingsView::MusicClick);
    _references.tglSound.Click.Subscribe(this, &SettingsView::SoundClick);
    _references.btLeftLanguage.Clicked.Subscribe(this, &SettingsView::LanguageLeftClick);
    _references.btRightLanguage.Clicked.Subscribe(this, &SettingsView::LanguageRightClick);

    for (const Handle<Button>& button : _references.btClose) {
        // An empty handle is skipped, so a layout may leave out a close button.
        if (button) button->Clicked.Subscribe(this, [this] { CloseClick.Raise(); });
    }
    // The inner lambda holds a reference to the view's own event, not to a local, so it stays
    // valid after `raise` returns.
    const auto raise = [](Event<>& event) { return [&event] { event.Raise(); }; };
    _references.btPrivacyPolicy.Clicked.Subscribe(this, raise(PrivacyPolicyChangeClick));
    _references.btTermsOfUse.Clicked.Subscribe(this, raise(TermsOfUseClick));
    _references.btContact.Clicked.Subscribe(this, raise(ContactClick));
    _references.btRateUs.Clicked.Subscribe(this, raise(RateUsClick));
    _references.btShare.Clicked.Subscribe(this, raise(ShareClick));
}

void SettingsView::MusicClick() {
    // A tap during the switch's movement is dropped, not queued, so the setting cannot flip again
    // before the movement ends.
    if (!_references.tglMusic.IsMove()) MusicChangeClick.Raise();
}

void SettingsView::SoundClick() {
    if (!_references.tglSound.IsMove()) SoundChangeClick.Raise();
}

void SettingsView::LanguageLeftClick() {
    // Both arrows ask the same component, so neither can start a second slide over a running one.
    if (!_references.moveLanguage.IsMove()) LeftLanguageClick.Raise();
}

void SettingsView::LanguageRightClick() {
    if (!_references.moveLanguage.IsMove()) RightLanguageClick.Raise();
}

Task<> SettingsView::ShowViewAsync(bool) {
    _references.imgBlur.BlurScreen();
    return Tasks::Completed();
}

}  // namespace Purrbit
