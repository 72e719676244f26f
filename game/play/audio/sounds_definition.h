// A table of sounds by kind of level object.
#pragma once

#include <string>
#include <vector>

#include "game/play/definitions/enemys_names.h"
#include "game/shell/purrbit.h"
#include "platform/assets/asset.h"
#include "platform/audio/audio_mixer.h"

namespace Platform {
class AudioClip;
class ContentNode;
}  // namespace Platform

namespace Purrbit {

struct Sound {
    std::string name;
    Asset<AudioClip> clip;
    EnemysNames enemysName{};
    float volume = 1;
    MixerGroup mixerGroup = MixerGroup::Effects;
};

struct SoundsDefinition {
    std::vector<Sound> soundList;
    MixerGroup defaultAudioMixerGroup = MixerGroup::Effects;

    /// The list under that key of content/tables/enemy_sounds.json: "near" or "death".
    static SoundsDefinition Load(std::string_view table);
    /// From a list of {"kind", "clip", "volume"}.
    static SoundsDefinition Read(const ContentNode& rows);

    /// The first row of that kind, or null.
    const Sound* Find(EnemysNames kind) const;

    /// For the table's author: names each row after its kind.
    void SetName();
    /// For the table's author: starts anew, with a blank row for each of the first 22 kinds.
    void CreateSounds();
};

}  // namespace Purrbit
