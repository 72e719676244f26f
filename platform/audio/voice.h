// One clip on its way to the device. For this folder only.
#pragma once

#include <optional>
#include <vector>

#include "platform/audio/sound_buffer.h"
#include "platform/runtime/handle.h"

namespace Platform {

class Voice final : public Tracked {
public:
    /// Plays from memory. The buffer must outlive the voice.
    Voice(const SoundBuffer& whole, bool loop);
    /// Streams the file.
    Voice(const std::filesystem::path& file, bool loop);
    ~Voice() override { alDeleteSources(1, &_source); }

    void SetSound(float gain, float pitch) const;
    void Play() const { alSourcePlay(_source); }
    void Stop();

    /// Keeps a stream going. False once there is nothing left to hear.
    bool Feed();

private:
    void QueueNextPiece();

    bool _loop;
    ALuint _source = 0;
    std::optional<OggReader> _stream;
    /// Used in turn, as they are played in turn.
    std::vector<SoundBuffer> _pieces;
    size_t _piecesQueued = 0;
};

}  // namespace Platform
