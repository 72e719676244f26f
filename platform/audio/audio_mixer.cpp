/*
 * Keeps one decibel level for each mixer group, set by name and read back as a linear factor that
 * audio sources multiply into their volume.
 */
#include "platform/audio/audio_mixer.h"

#include <cmath>

#include "platform/runtime/engine.h"
#include "platform/runtime/errors.h"

namespace Platform {
namespace {

size_t IndexOf(std::string_view parameter) {
    if (parameter == AudioMixer::EffectsParameter) return static_cast<size_t>(MixerGroup::Effects);
    if (parameter == AudioMixer::MusicParameter) return static_cast<size_t>(MixerGroup::Music);
    throw ArgumentError(fmt::format("The mixer has no parameter '{}'.", parameter));
}

}  // namespace

float AudioMixer::Parameter(std::string_view name) const {
    return _decibels[IndexOf(name)];
}

void AudioMixer::SetParameter(std::string_view name, float decibels) {
    _decibels[IndexOf(name)] = decibels;
}

float AudioMixer::Gain(MixerGroup group) const {
    if (Engine::Current().IsSuspended()) return 0;
    constexpr float DecibelsPerDecade = 20;
    const float decibels = _decibels[static_cast<size_t>(group)];
    // Every 20 dB is a factor of ten: 0 gives 1 and -20 gives 0.1. At -80 the formula would still
    // leave 0.0001, so that level is cut to a true 0.
    return decibels > Silence ? std::pow(10.0f, decibels / DecibelsPerDecade) : 0;
}

AudioMixer& Mixer() {
    return Engine::Instance<AudioMixer>();
}

}  // namespace Platform
