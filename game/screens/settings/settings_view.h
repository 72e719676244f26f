// The settings window: switches for sound and music, the language between two arrows, the links, the support mail,
// sharing and rating, over a blurred backdrop. It starts hidden.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/views/ui_view.h"
#include "game/shell/purrbit.h"

namespace Platform {
class Button;
}

namespace Quorvel {
class UIBlurTexture;
}

namespace Purrbit {

class MoveLanguageComponent;
class ToggleButtonComponent;

class SettingsView final : public UIView {
public:
    struct References {
        /// A missing entry is skipped.
        std::vector<Handle<Button>> btClose;
        Button& btPrivacyPolicy;
        Button& btTermsOfUse;
        Button& btContact;
        Button& btRateUs;
        Button& btShare;
        Button& btLeftLanguage;
        Button& btRightLanguage;
        UIBlurTexture& imgBlur;
        ToggleButtonComponent& tglMusic;
        ToggleButtonComponent& tglSound;
        MoveLanguageComponent& moveLanguage;
    };

    Event<> CloseClick;
    /// The switches and the arrows say nothing while they slide.
    Event<> MusicChangeClick;
    Event<> SoundChangeClick;
    Event<> LeftLanguageClick;
    Event<> RightLanguageClick;
    Event<> PrivacyPolicyChangeClick;
    Event<> TermsOfUseClick;
    Event<> ContactClick;
    Event<> RateUsClick;
    Event<> ShareClick;

    explicit SettingsView(References references) : _references(std::move(references)) {}

    void SetMusicToggle(bool on);
    void SetSoundToggle(bool on);
    void MoveSetMusicToggle(bool on);
    void MoveSetSoundToggle(bool on);
    void SetLanguage(std::string name);
    void MoveSetLanguage(std::string name, bool side);

private:
    void InitializeView() override;
    /// A tap while its switch or the language names slide is ignored.
    void MusicClick();
    void SoundClick();
    void LanguageLeftClick();
    void LanguageRightClick();
    Task<> ShowViewAsync(bool instant) override;

    References _references;
};

}  // namespace Purrbit
