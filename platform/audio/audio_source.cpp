/*
 * Turns play requests into a list of playbacks and ages them by the engine's unscaled clock. A
 * request passes through Begin, which starts a voice at once or, if there is a delay, leaves that
 * to Advance. While the engine isn't paused, Advance counts down the delay, then the rest of the
 * clip, and drops what is over. The list alone decides whether the source is playing. It holds at
 * most one playback that isn't a one-shot, because PlayDelayed stops the old one first.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_device.h"
#include "platform/audio/voice.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/math.h"
#include "platform/runtime/time.h"

namespace Platform {

/// The source keeps time itself. When a playback is over its voice is let go, not stopped: a real device lags a little.
struct AudioSource::Playback {
    Asset<AudioClip> clip;
    bool oneShot = false;
    bool loop = false;
    float volume = 1;
    /// Real seconds until it starts.
    double delay = 0;
    /// Seconds of the clip still to come.
    double left = 0;
    Handle<Voice> voice;
};

AudioSource::AudioSource(MixerGroup group, Asset<AudioClip> clip) : _group(group), _clip(std::move(clip)) {}

AudioSource::~AudioSource() = default;

void AudioSource::SetClip(Asset<AudioClip> clip) {
    // Setting the same clip again leaves it playing.
    if (clip != _clip) StopClip();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
}

void AudioSource::SetPitch(float pitch) {
    constexpr float Lowest = 0.05f;
    constexpr float Highest = 4;
    _pitch = std::clamp(pitch, Lowest, Highest);
}

void AudioSource::PlayDelayed(float seconds) {
    StopClip();
    Begin({.clip = _clip, .loop = _loop, .delay = seconds});
}

void AudioSource::PlayOneShot(Asset<AudioClip> clip, float volume) {
    Begin({.clip = std::move(clip), .oneShot = true, .volume = Clamp01(volume)});
}

void AudioSource::Stop() {
    for (const Playback& playback : std::exchange(_playbacks, {})) {
        if (playback.voice) playback.voice->Stop();
    }
}

bool AudioSource::IsPlaying() const {
    return !_playbacks.empty();
}

void AudioSource::OnEnable() {
    _everyFrame = Engine::Current().On(FramePhase::Present, [this] { Advance(); });
}

void AudioSource::OnDisable() {
    _everyFrame.Disconnect();
    Stop();
}

void AudioSource::Begin(Playback playback) {
    if (!playback.clip || !IsActiveAndEnabled()) return;
    playback.left = playback.clip->Length();
    if (playback.delay <= 0) StartVoice(playback);
    _playbacks.push_back(std::move(playback));
}

void AudioSource::StopClip() {
    const auto own = std::ranges::find(_playbacks, false, &Playback::oneShot);
    if (own == _playbacks.end()) return;
    if (own->voice) own->voice->Stop();
    _playbacks.erase(own);
}

float AudioSource::GainOf(const Playback& playback) const {
    return playback.volume * _volume * Mixer().Gain(_group);
}

void AudioSource::StartVoice(Playback& playback) const {
    // Without a device the handle stays empty, and the playback still runs its time.
    if (auto* device = Engine::FindInstance<AudioDevice>())
        playback.voice = device->StartVoice(*playback.clip, playback.loop, GainOf(playback), _pitch);
}

void AudioSource::Advance() {
    if (Engine::Current().IsPaused()) return;
    for (Playback& playback : _playbacks) {
        if (playback.delay > 0) {
            playback.delay -= Time::UnscaledDelta();
            if (playback.delay <= 0) StartVoice(playback);
        } else if (!playback.loop) {
            // At pitch 2 a frame of 0.02 s uses up 0.04 s of the clip. A loop is not counted down,
            // so it stays in the list until it is stopped.
            playback.left -= Time::UnscaledDelta() * _pitch;
        }
        // A changed volume, pitch or mixer level reaches a sounding voice only here, so not while
        // the engine is paused.
        if (playback.voice) playback.voice->SetSound(GainOf(playback), _pitch);
    }
    std::erase_if(_playbacks, [](const Playback& playback) { return playback.left <= 0; });
}

}  // namespace Platform
