// The configuration of the interface, from content/config/ui_globals.json. What a preset there leaves out keeps its
// default.
#pragma once

#include <filesystem>
#include <string_view>

#include "framework/ui/config/i_ui_sound_player.h"
#include "framework/ui/config/ui_animations.h"

namespace Quorvel {

class UIGlobals {
public:
    static constexpr const char* AssetName = "UIGlobals";
    static constexpr std::string_view Folder = "config";
    static constexpr std::string_view Extension = ".json";

    static Asset<UIGlobals> Load(const std::filesystem::path& file);

    /// The one in force; null until the UI module has initialised.
    static UIGlobals* S();
    static void SetS(const UIGlobals& globals);

    explicit UIGlobals(UIAnimations animations) : _animations(std::move(animations)) {}

    const UIAnimations& Animations() const { return _animations; }

    IUISoundPlayer* SoundPlayer() const { return _soundPlayer; }
    void SetSoundPlayer(IUISoundPlayer& player) { _soundPlayer = &player; }

private:
    UIAnimations _animations;
    IUISoundPlayer* _soundPlayer = nullptr;
};

}  // namespace Quorvel
