/*
 * Carries the settings window's taps to the services and shows the result back in the view. Sound
 * and music state is read from the sound service each time, while the language list and the index
 * into it are refreshed at each showing. The arrows move that index, and the name shown and the
 * language set both follow from it. Contact, share and the legal pages go out through external
 * apps.
 */
#include "game/screens/settings/settings_screen.h"

#include <algorithm>

#include "framework/client/core/core_config.h"
#include "framework/client/profile/i_player_profile_service.h"
#include "framework/client/sound/i_sound_service.h"
#include "framework/client/storage/save_game_utils.h"
#include "game/screens/message/support_mail.h"
#include "game/services/backend/backend_service.h"
#include "game/shell/rate_us/rate_us_controller.h"
#include "platform/assets/localization.h"
#include "platform/runtime/files.h"
#include "platform/runtime/log.h"

namespace Purrbit {
namespace {

constexpr const char* Russian = "Russian";

/// Wraps both ways.
int Step(int index, int by, int count) {
    // The remainder of a negative number is negative in C++, hence the added `count`: from 0 one
    // step left of 5 gives -1, then 4, and from 4 one step right gives 0. `count` must not be 0,
    // so the callers return early on an empty list.
    return ((index + by) % count + count) % count;
}

}  // namespace

SettingsScreen::SettingsScreen(SettingsView& view, const CoreConfig& coreConfig, IRateUsController& rateUsController,
                               ISoundService& soundService, IPlayerProfileService& playerProfileService,
                               IBackendService& backendService)
    : _view(view),
      _coreConfig(coreConfig),
      _rateUsController(rateUsController),
      _soundService(soundService),
      _playerProfileService(playerProfileService),
      _backendService(backendService) {
    _view.CloseClick.Subscribe(this, &SettingsScreen::GoBack);
    _view.MusicChangeClick.Subscribe(this, &SettingsScreen::MusicChange);
    _view.SoundChangeClick.Subscribe(this, &SettingsScreen::SoundChange);
    _view.LeftLanguageClick.Subscribe(this, &SettingsScreen::LeftLanguage);
    _view.RightLanguageClick.Subscribe(this, &SettingsScreen::RightLanguage);
    _view.TermsOfUseClick.Subscribe(this, &SettingsScreen::OpenTermOfUse);
    _view.PrivacyPolicyChangeClick.Subscribe(this, &SettingsScreen::OpenPrivacyPolicy);
    _view.ContactClick.Subscribe(this, &SettingsScreen::OnContactClick);
    _view.RateUsClick.Subscribe(this, [this] { _rateUsController.ShowRateUs(true); });
    _view.ShareClick.Subscribe(this, &SettingsScreen::OnShareClick);
}

bool SettingsScreen::SoundEnabled() const {
    return _soundService.SoundVolume() > 0;
}

void SettingsScreen::SetSoundEnabled(bool on) {
    // The former level is not kept: a volume of 0.3 counts as on, a tap makes it 0, and the next
    // tap makes it 1.
    _soundService.SetSoundVolume(on ? 1.0f : 0.0f);
}

bool SettingsScreen::MusicEnabled() const {
    return _soundService.MusicVolume() > 0;
}

void SettingsScreen::SetMusicEnabled(bool on) {
    _soundService.SetMusicVolume(on ? 1.0f : 0.0f);
}

Task<> SettingsScreen::ShowAsync() {
    // All controls are set without movement before the view shows, so the window opens on the
    // current state.
    _view.SetMusicToggle(MusicEnabled());
    _view.SetSoundToggle(SoundEnabled());
    _currentLanguage = Localization::CurrentLanguage();
    _allName = Localization::Languages();
    // A language that the list does not hold shows the first, rather than keeping the window shut.
    const auto found = std::ranges::find(_allName, _currentLanguage);
    _languageIndex = found == _allName.end() ? 0 : static_cast<int>(found - _allName.begin());
    _view.SetLanguage(GetLanguageName());
    return _view.ShowAsync(UIShowFlags::BringToFront);
}

Task<> SettingsScreen::HideAsync() {
    return _view.HideAsync(UIHideFlags::None);
}

void SettingsScreen::SoundChange() {
    SetSoundEnabled(!SoundEnabled());
    // The state is read back from the service, so the switch shows what is in force rather than
    // what was asked for.
    _view.MoveSetSoundToggle(SoundEnabled());
}

void SettingsScreen::MusicChange() {
    SetMusicEnabled(!MusicEnabled());
    _view.MoveSetMusicToggle(MusicEnabled());
}

void SettingsScreen::LeftLanguage() {
    if (_allName.empty()) return;
    _languageIndex = Step(_languageIndex, -1, static_cast<int>(_allName.size()));
    SetLanguage(true);
}

void SettingsScreen::RightLanguage() {
    if (_allName.empty()) return;
    _languageIndex = Step(_languageIndex, 1, static_cast<int>(_allName.size()));
    SetLanguage(false);
}

void SettingsScreen::SetLanguage(bool side) {
    std::string name = GetLanguageName();
    // `at` would throw on an empty list or an index outside it. Both arrows rule that out by their
    // early return and by `Step`.
    Localization::SetCurrentLanguage(_allName.at(_languageIndex));
    _view.MoveSetLanguage(std::move(name), side);
}

std::string SettingsScreen::GetLanguageName() const {
    // With no languages the label is left blank, and `ShowAsync` can still open the window with
    // index 0.
    if (_allName.empty()) return {};
    return Localization::Translate("Language/" + _allName.at(_languageIndex));
}

std::string SettingsScreen::GetClientInfo() const {
    return SupportMail::ClientInfo(_backendService.Authentificator());
}

bool SettingsScreen::IsRussian() const {
    // Asked at the moment of the tap, so a language just chosen with the arrows already decides
    // which page opens. Every language but Russian gets the English one.
    return Localization::CurrentLanguage() == Russian;
}

void SettingsScreen::OpenTermOfUse() {
    Apps().OpenUrl(IsRussian() ? _coreConfig.licenseUrlRu : _coreConfig.licenseUrlEn);
}

void SettingsScreen::OpenPrivacyPolicy() {
    Apps().OpenUrl(IsRussian() ? _coreConfig.privacyUrlRu : _coreConfig.privacyUrlEn);
}

void SettingsScreen::OnContactClick() {
    // Composed outside the `try`, so that the message outlives a failure to read or encode the
    // save. The attachment is added once both have succeeded, so a failure leaves the mail without
    // one.
    MailMessage message = SupportMail::Compose(_coreConfig.supportEMail, GetClientInfo());
    try {
        const Bytes save = Files::ReadBytes(_playerProfileService.GetRawSaveFilePath(), Files::MostStoredBytes);
        message.attachments.push_back(
            {.fileName = SaveGameUtils::GetFileName(), .bytes = SaveGameUtils::GetEncodedData(save)});
    } catch (...) {
        // The mail is worth sending without the save.
        Log::Error("Error composing mail message");
        Log::Exception(std::current_exception());
    }
    SupportMail::Send(message, Screens());
}

void SettingsScreen::OnShareClick() {
    Apps().ShareText(_coreConfig.RateUrl());
}

}  // namespace Purrbit
