// Changes the clip of its object's `AudioSource` by fading the old one out and the new one in, in scaled time.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/audio/audio_source.h"
#include "platform/runtime/event.h"
#include "platform/scene/component.h"

namespace Quorvel {

class FadeAudioSource final : public Component {
public:
    /// With a clip that the source has stopped using.
    Event<const Asset<AudioClip>&> OnClipDeleted;

    /// The volume at which a fade-out gives way to the next clip.
    float FadeOutThreshold() const { return _fadeOutThreshold; }
    void SetFadeOutThreshold(float volume) { _fadeOutThreshold = volume; }
    /// In volume a second.
    float FadeSpeed() const { return _fadeSpeed; }
    void SetFadeSpeed(float speed) { _fadeSpeed = speed; }

    const Asset<AudioClip>& Clip() const { return Source().Clip(); }
    bool IsPlaying() const { return Source().IsPlaying(); }
    bool Loop() const { return Source().Loop(); }
    float Volume() const { return Source().Volume(); }

    /// Nothing without a clip. A source that is not playing switches at once.
    void Fade(Asset<AudioClip> clip, float volume, bool loop);
    void Play();
    /// Drops the clip too.
    void Stop();
    /// Calls off the fade that is under way.
    void Reset() { _state = FadeState::None; }

private:
    enum class FadeState { None, FadingOut, FadingIn };

    void Start() override { Source().SetVolume(0); }
    void Update() override;

    AudioSource& Source() const;
    void FadeToNextClip();

    float _fadeOutThreshold = 0.05f;
    float _fadeSpeed = 0.05f;
    FadeState _state = FadeState::None;
    Asset<AudioClip> _nextClip;
    float _nextVolume = 0;
    bool _nextLoop = false;
    mutable Handle<AudioSource> _source;
};

}  // namespace Quorvel
