// Plays a clip, and any number of one-shots over it. Sound runs in real time, whatever the time scale, and stands still
// while the engine is paused. What a source reports follows the engine's clock, so it is the same without a device.
// A source that is disabled or deactivated falls silent, and does not start.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/scene/component.h"

namespace Platform {

class AudioSource final : public Component {
public:
    explicit AudioSource(MixerGroup group = MixerGroup::Effects, Asset<AudioClip> clip = {});
    ~AudioSource() override;

    const Asset<AudioClip>& Clip() const { return _clip; }
    /// Another clip stops the one that is playing.
    void SetClip(Asset<AudioClip> clip);

    MixerGroup Group() const { return _group; }
    void SetGroup(MixerGroup group) { _group = group; }

    /// For the clip, from its next start.
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    /// Clamped to [0, 1]. Like the pitch, it also acts on what is already playing, one-shots included.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// 2 is twice as fast and an octave up.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);

    /// From the clip's start; nothing without a clip.
    void Play() { PlayDelayed(0); }
    /// In real seconds. The source counts as playing meanwhile.
    void PlayDelayed(float seconds);
    /// At `volume` times the source's; nothing without a clip.
    void PlayOneShot(Asset<AudioClip> clip, float volume = 1);
    /// Stops the one-shots too.
    void Stop();

    /// True while the clip or a one-shot plays.
    bool IsPlaying() const;

private:
    struct Playback;

    void OnEnable() override;
    void OnDisable() override;

    void Begin(Playback playback);
    void StopClip();
    float GainOf(const Playback& playback) const;
    void StartVoice(Playback& playback) const;
    void Advance();

    MixerGroup _group;
    Asset<AudioClip> _clip;
    bool _loop = false;
    float _volume = 1;
    float _pitch = 1;
    std::vector<Playback> _playbacks;
    Connection _everyFrame;
};

}  // namespace Platform
