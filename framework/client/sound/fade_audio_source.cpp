/*
 * Runs a small state machine in `Update`. `Fade` notes the next clip and starts a fade-out; at the
 * threshold `FadeToNextClip` swaps the clips, and `Play` starts the fade-in towards the noted
 * volume.
 */
#include "framework/client/sound/fade_audio_source.h"

#include "framework/engine/scene/scene_object_extensions.h"
#include "platform/runtime/time.h"

namespace Quorvel {

AudioSource& FadeAudioSource::Source() const {
    if (!_source) _source = SceneObjectExtensions::GetExistingComponent<AudioSource>(*this);
    return *_source;
}

void FadeAudioSource::Fade(Asset<AudioClip> clip, float volume, bool loop) {
    if (!clip) return;
    // A second call during a fade-out only replaces what was noted, so the clip of the first call
    // is never played.
    _nextClip = std::move(clip);
    _nextVolume = volume;
    _nextLoop = loop;
    if (Source().IsEnabled() && IsPlaying()) {
        _state = FadeState::FadingOut;
    } else {
        FadeToNextClip();
    }
}

void FadeAudioSource::FadeToNextClip() {
    // A copy, since `Clip` returns a reference and the source is about to change its clip; the
    // event needs the old one.
    const Asset<AudioClip> previous = Clip();
    Source().SetClip(_nextClip);
    Source().SetLoop(_nextLoop);
    Play();
    if (previous && previous != _nextClip) OnClipDeleted.Raise(previous);
}

void FadeAudioSource::Play() {
    _state = FadeState::FadingIn;
    Source().Play();
}

void FadeAudioSource::Stop() {
    const Asset<AudioClip> previous = Clip();
    Source().Stop();
    Source().SetClip(nullptr);
    _state = FadeState::None;
    if (previous) OnClipDeleted.Raise(previous);
}

void FadeAudioSource::Update() {
    if (!Source().IsEnabled()) return;
    // At the default speed of 0.05, going from volume 1 to the threshold of 0.05 takes 0.95 / 0.05
    // = 19 seconds.
    const float step = _fadeSpeed * Time::Delta();
    if (_state == FadeState::FadingIn) {
        if (Volume() < _nextVolume) {
            Source().SetVolume(Volume() + step);
        } else {
            _state = FadeState::None;
        }
    } else if (_state == FadeState::FadingOut) {
        if (Volume() > _fadeOutThreshold) {
            Source().SetVolume(Volume() - step);
        } else {
            FadeToNextClip();
        }
    }
}

}  // namespace Quorvel
