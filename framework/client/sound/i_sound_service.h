// Plays effects and music, at the volumes that the player has chosen.
#pragma once

#include <string>

#include "framework/core/quorvel.h"
#include "platform/assets/asset.h"

namespace Platform {
class AudioClip;
}

namespace Quorvel {

class ISoundService {
public:
    virtual ~ISoundService() = default;

    /// From 0 to 1, and remembered. A change of either also moves the music on to its next track.
    virtual float SoundVolume() const = 0;
    virtual void SetSoundVolume(float volume) = 0;
    virtual float MusicVolume() const = 0;
    virtual void SetMusicVolume(float volume) = 0;

    /// Over the effects that are still playing, which take the new pitch. Nothing without a clip.
    virtual void PlaySoundFx(Asset<AudioClip> clip, float volume, float pitch) = 0;
    /// Fades over to that play list, unless it is the current one. An unknown name stops the music.
    virtual void PlayMusic(const std::string& playListName) = 0;
    /// If the player has switched that on.
    virtual void Vibrate() = 0;
};

}  // namespace Quorvel
