// The settings window. The switches write the sound service's volumes, and the arrows the localisation's language, at
// the moment of the tap; the window keeps nothing of its own between openings.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/screens/ui_screen.h"
#include "game/screens/settings/settings_view.h"

namespace Quorvel {
class IPlayerProfileService;
class ISoundService;
struct CoreConfig;
}  // namespace Quorvel

namespace Purrbit {

class IBackendService;
class IRateUsController;

class SettingsScreen final : public UIScreen<> {
public:
    SettingsScreen(SettingsView& view, const CoreConfig& coreConfig, IRateUsController& rateUsController,
                   ISoundService& soundService, IPlayerProfileService& playerProfileService,
                   IBackendService& backendService);

    ScreenStyle Style() const override { return ScreenStyle::HandleAndroidBackButton; }

    /// On while the volume is above 0; setting it makes the volume 1 or 0.
    bool SoundEnabled() const;
    void SetSoundEnabled(bool on);
    bool MusicEnabled() const;
    void SetMusicEnabled(bool on);

private:
    Task<> ShowAsync() override;
    Task<> HideAsync() override;

    void SoundChange();
    void MusicChange();
    void LeftLanguage();
    void RightLanguage();
    /// `side` true slides the names to the right.
    void SetLanguage(bool side);
    std::string GetLanguageName() const;
    /// The support mail's body: the build, the platform and the signed-in player.
    std::string GetClientInfo() const;

    void OpenTermOfUse();
    void OpenPrivacyPolicy();
    void OnContactClick();
    void OnShareClick();
    bool IsRussian() const;

    SettingsView& _view;
    const CoreConfig& _coreConfig;
    IRateUsController& _rateUsController;
    ISoundService& _soundService;
    IPlayerProfileService& _playerProfileService;
    IBackendService& _backendService;

    std::string _currentLanguage;
    std::vector<std::string> _allName;
    int _languageIndex = 0;
};

}  // namespace Purrbit
