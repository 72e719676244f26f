/*
 * Reads the sound tables from JSON, looks rows up by kind and builds blank tables. Load goes
 * through Read for each list, and Read through ReadSound for each row, so the volume check applies
 * to every row that is loaded. A row's name is derived from its kind and is not read from the
 * file.
 */
#include "game/play/audio/sounds_definition.h"

#include <fmt/format.h>

#include "framework/core/enums/enums.h"
#include "platform/assets/asset_catalog.h"
#include "platform/assets/asset_folder.h"
#include "platform/assets/content_node.h"
#include "platform/audio/audio_clip.h"

namespace Purrbit {
namespace {

/// A new table has a row for each of the first twenty-two kinds: up to this one, 20 being unused.
constexpr int LastNewKind = 22;
// Kinds 0 to 22 are 23 values, and leaving out 20 makes the 22 rows.
constexpr int UnusedKind = 20;

Sound ReadSound(const ContentNode& row, MixerGroup group) {
    Sound sound{
        .clip = row["clip"].As([](const std::string& clip) { return Assets().Get<AudioClip>(clip); }),
        .enemysName = row["kind"].Enum<EnemysNames>(),
        .volume = 1,
        .mixerGroup = group,
    };
    // The volume is optional and stays 1 without the key. Both 0 and 1 are accepted, while 1.2
    // fails at the volume's own node.
    if (const auto volume = row.Find("volume")) {
        sound.volume = volume->Float();
        if (sound.volume < 0 || sound.volume > 1) volume->Fail("must be from 0 to 1");
    }
    sound.name = Enums::ToString(sound.enemysName);
    return sound;
}

}  // namespace

SoundsDefinition SoundsDefinition::Load(std::string_view table) {
    return ReadContent(AssetFolder::Path("tables/enemy_sounds.json"), [table](const ContentNode& root) {
        // Both are read, so that neither is left unchecked.
        SoundsDefinition near = Read(root["near"]);
        SoundsDefinition death = Read(root["death"]);
        if (table == "near") return near;
        if (table == "death") return death;
        throw ArgumentError(fmt::format("table: no sound table '{}'", table));
    });
}

SoundsDefinition SoundsDefinition::Read(const ContentNode& rows) {
    SoundsDefinition table;
    // The table is captured by reference only for its default group, which is still Effects here,
    // so each row read gets that group.
    table.soundList =
        rows.List([&table](const ContentNode& row) { return ReadSound(row, table.defaultAudioMixerGroup); });
    return table;
}

// A linear search, so of two rows with the same kind only the first is ever found. The pointer
// leads into soundList and no longer holds once the list is rebuilt or the table is gone.
const Sound* SoundsDefinition::Find(EnemysNames kind) const {
    const auto found = std::ranges::find(soundList, kind, &Sound::enemysName);
    return found == soundList.end() ? nullptr : &*found;
}

void SoundsDefinition::SetName() {
    for (Sound& sound : soundList) sound.name = Enums::ToString(sound.enemysName);
}

// Any rows there were are lost. The new ones have neither name nor clip, and SetName can fill in
// the names afterwards.
void SoundsDefinition::CreateSounds() {
    soundList.clear();
    for (int kind = 0; kind <= LastNewKind; ++kind) {
        if (kind == UnusedKind) continue;
        soundList.push_back(
            {.enemysName = static_cast<EnemysNames>(kind), .volume = 1, .mixerGroup = defaultAudioMixerGroup});
    }
}

}  // namespace Purrbit
