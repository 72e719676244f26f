// The root of the sound template: the sources through which the sound service plays. It survives scene loads.
#pragma once

#include "framework/client/sound/fade_audio_source.h"
#include "platform/audio/audio_mixer.h"

namespace Quorvel {

class SceneSoundManager final : public Component {
public:
    static constexpr const char* TemplateName = "SoundManager";

    struct References {
        AudioMixer& mixer;
        FadeAudioSource& musicPlayer;
        AudioSource& soundPlayer;
    };

    /// Registers the standard template, unless the game has registered one of its own.
    static void RegisterTemplate();

    explicit SceneSoundManager(References references) : _references(references) {}

    AudioMixer& Mixer() const { return _references.mixer; }
    FadeAudioSource& MusicPlayer() const { return _references.musicPlayer; }
    AudioSource& SoundPlayer() const { return _references.soundPlayer; }

private:
    void Awake() override;

    References _references;
};

}  // namespace Quorvel
