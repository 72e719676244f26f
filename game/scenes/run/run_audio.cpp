/*
 * Makes one object that holds both sound behaviours, with their sources as its children. Clips are
 * looked up by name in the asset catalog while the run is built, and each behaviour receives its
 * sources and sounds in a single set of parameters.
 */
#include "game/scenes/run/run_audio.h"

#include <fmt/format.h>

#include "framework/client/sound/i_sound_service.h"
#include "game/play/audio/audio_manager.h"
#include "game/play/audio/enemy_audio_manager.h"
#include "game/play/cat/character.h"
#include "game/play/control/game_control.h"
#include "platform/assets/asset_catalog.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {
namespace {

/// The meows, fish and store sounds are numbered from 1, the meows with two figures.
constexpr int Meows = 10;
// These counts must agree with the numbered sounds in the catalog, since a name is asked for at
// each number up to the count.
constexpr int TakeFishSounds = 4;
constexpr int OpenCatSounds = 3;

AudioManager::Clip Clip(std::string_view name) {
    return Assets().Get<AudioClip>(name);
}

// The pattern "meow_{:02}" with a count of 10 asks for meow_01 to meow_10, and "cat_open_{}" with
// 3 for cat_open_1 to cat_open_3. The pattern is known only at run time, so a malformed one throws
// here and is not caught by the compiler.
std::vector<AudioManager::Clip> Numbered(std::string_view pattern, int count) {
    std::vector<AudioManager::Clip> clips;
    for (int i = 1; i <= count; ++i) clips.push_back(Clip(fmt::format(fmt::runtime(pattern), i)));
    return clips;
}

// Without a clip the source starts empty. Of the sources made below, only "Fall" is given its clip
// at once.
AudioSource& AddSource(SceneObject& parent, std::string name, AudioManager::Clip clip = {}) {
    return parent.CreateChild(std::move(name)).AddComponent<AudioSource>(MixerGroup::Effects, std::move(clip));
}

}  // namespace

RunAudioParts AddRunAudio(SceneObject& parent) {
    SceneObject& root = parent.CreateChild("Run audio");
    auto& audio = root.AddComponent<AudioManager>({
        .nextLevelSource = AddSource(root, "Next level"),
        .fishSource = AddSource(root, "Fish"),
        .fallSource = AddSource(root, "Fall", Clip("cat_fall")),
        .startClip = Clip("click_menu"),
        .butonClick = Clip("click_button"),
        .playClip = Clip("click_play"),
        .nextPlanetSound = Clip("planet_next"),
        .openMenuSound = Clip("menu_open"),
        .endFishSound = Clip("fish_arrive"),
        .takeBoxSound = Clip("take_box"),
        .takeMapSound = Clip("take_map"),
        .openRewardSound = Clip("reward_open"),
        .fishFlyFromRewardSound = Clip("fish_fly"),
        .enemyInfoPopupCloseSound = Clip("enemy_info_close"),
        .openCatSound = Numbered("cat_open_{}", OpenCatSounds),
        .catMyawList = Numbered("meow_{:02}", Meows),
        .takeFishSound = Numbered("fish_take_{}", TakeFishSounds),
    });
    // Sounds of nearness and of death come from two separate tables, and each kind of playing has
    // a source of its own.
    auto& enemies = root.AddComponent<EnemyAudioManager>({
        .soundsStorage = SoundsDefinition::Load("near"),
        .soundsDeathStorage = SoundsDefinition::Load("death"),
        .enemyAudioSource = AddSource(root, "Enemy"),
        .lowEnemyAudioSource = AddSource(root, "Low enemy"),
        .deathAudioSource = AddSource(root, "Death"),
    });
    return {audio, enemies};
}

}  // namespace Purrbit
