// Where the sound goes. Whoever makes the engine opens one; an engine without one is silent.
#pragma once

#include <memory>
#include <span>

#include "platform/audio/audio_clip.h"
#include "platform/runtime/event.h"

namespace Platform {

class Voice;

enum class AudioOutput {
    None,
    /// The machine's default device. If there is none, that is logged as a warning and the game is silent.
    Speakers,
    /// Mixes each frame's worth of sound on demand, and so follows a virtual clock. Listen with `Mixed`.
    Loopback,
};

class AudioDevice final : public Tracked {
public:
    /// Stereo frames a second, for the loopback output.
    static constexpr int LoopbackRate = 44'100;

    /// The loopback output of one frame: left and right in turn, from -1 to 1.
    Event<std::span<const float>> Mixed;

    /// Installs the current engine's device.
    static AudioDevice& Open(AudioOutput output);
    explicit AudioDevice(AudioOutput output);
    ~AudioDevice() override;

    /// False when nothing will be heard.
    bool IsOpen() const { return _backend != nullptr; }

    /// For `AudioSource`: starts the clip, which sounds until it ends or the voice is stopped. No voice when the
    /// device is not open, or is playing all that it can.
    Handle<Voice> StartVoice(const AudioClip& clip, bool loop, float gain, float pitch);

private:
    class Backend;

    std::unique_ptr<Backend> _backend;
};

/// Phones buzz once; a desktop has nothing to do it with.
inline void Vibrate() {}

}  // namespace Platform
