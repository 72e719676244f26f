#include "platform/audio/audio_device.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include <alsa/error.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/audio/voice.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/time.h"

namespace Platform {
namespace {

/// OpenAL Soft's variable for how much it writes to standard error: 0 is nothing, 3 everything.
constexpr const char* SoundLibraryLogLevel = "ALSOFT_LOGLEVEL";

void IgnoreAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                       const char* /*format*/, ...) {}

/// Without a device, OpenAL Soft and the ALSA library under it write a dozen lines of their own to the terminal, which
/// tell a player no more than our one line does. A user who sets the log level wants their lines, and gets them all.
void QuietSoundLibraries() {
    if (std::getenv(SoundLibraryLogLevel)) return;
    // Before the first device opens, when OpenAL Soft reads it.
    setenv(SoundLibraryLogLevel, "0", 0);
    snd_lib_error_set_handler(IgnoreAlsaMessage);
}

}  // namespace

class AudioDevice::Backend {
public:
    /// Null when the output cannot be opened.
    static std::unique_ptr<Backend> Open(AudioOutput output) {
        constexpr std::array<ALCint, 7> LoopbackFormat{ALC_FORMAT_CHANNELS_SOFT,
                                                       ALC_STEREO_SOFT,
                                                       ALC_FORMAT_TYPE_SOFT,
                                                       ALC_FLOAT_SOFT,
                                                       ALC_FREQUENCY,
                                                       LoopbackRate,
                                                       0};
        const bool loopback = output == AudioOutput::Loopback;
        auto backend = std::make_unique<Backend>();
        backend->_device.reset(loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
        if (!backend->_device) return nullptr;
        backend->_context.reset(alcCreateContext(backend->_device.get(), loopback ? LoopbackFormat.data() : nullptr));
        if (!backend->_context || !alcMakeContextCurrent(backend->_context.get())) return nullptr;
        return backend;
    }

    Handle<Voice> StartVoice(const AudioClip& clip, bool loop, float gain, float pitch) {
        if (_voices.size() == MostVoices) return {};
        Voice& voice = *_voices.emplace_back(MakeVoice(clip, loop));
        voice.SetSound(gain, pitch);
        voice.Play();
        return voice;
    }

    void FeedVoices() {
        std::erase_if(_voices, [](const auto& voice) { return !voice->Feed(); });
    }

    void SetPaused(bool paused) const { (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_device.get()); }

    /// For the loopback output: the next stretch of sound.
    std::span<const float> Mix(double seconds) {
        constexpr size_t Channels = 2;
        double frames = 0;
        _frameOwed = std::modf(_frameOwed + seconds * LoopbackRate, &frames);
        _mixed.resize(static_cast<size_t>(frames) * Channels);
        if (!_mixed.empty()) alcRenderSamplesSOFT(_device.get(), _mixed.data(), static_cast<ALCsizei>(frames));
        return _mixed;
    }

private:
    static constexpr size_t MostVoices = 64;
    /// In seconds. Longer clips are streamed.
    static constexpr float LongestKeptClip = 5;

    std::unique_ptr<Voice> MakeVoice(const AudioClip& clip, bool loop) {
        if (clip.Length() > LongestKeptClip) return std::make_unique<Voice>(clip.File(), loop);
        return std::make_unique<Voice>(_keptClips.try_emplace(clip.File(), clip.File()).first->second, loop);
    }

    static void Close(ALCcontext* context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> _device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&Close)> _context{nullptr, Close};
    std::map<std::filesystem::path, SoundBuffer> _keptClips;
    std::vector<std::unique_ptr<Voice>> _voices;
    std::vector<float> _mixed;
    /// The fraction of a frame by which the mixing is behind the clock.
    double _frameOwed = 0;
};

AudioDevice& AudioDevice::Open(AudioOutput output) {
    return Engine::Current().Install(std::make_unique<AudioDevice>(output));
}

AudioDevice::AudioDevice(AudioOutput output) {
    if (output == AudioOutput::None) return;
    QuietSoundLibraries();
    _backend = Backend::Open(output);
    if (!_backend) {
        Log::Warning("There is no sound device: the game will be silent.");
        return;
    }

    Engine& engine = Engine::Current();
    const bool loopback = output == AudioOutput::Loopback;
    if (!loopback) engine.PauseChanged.Subscribe(this, [this](bool paused) { _backend->SetPaused(paused); });
    Own(engine.On(FramePhase::Present, [this, loopback, &engine] {
        _backend->FeedVoices();
        if (loopback && !engine.IsPaused()) Mixed.Raise(_backend->Mix(Time::UnscaledDelta()));
    }));
}

AudioDevice::~AudioDevice() = default;

Handle<Voice> AudioDevice::StartVoice(const AudioClip& clip, bool loop, float gain, float pitch) {
    return _backend ? _backend->StartVoice(clip, loop, gain, pitch) : nullptr;
}

}  // namespace Platform
