// Decoded sound in the device's keeping: a whole effect, or a piece of a tune. For this folder only.
#pragma once

#include <AL/al.h>

#include "platform/audio/ogg_reader.h"

namespace Platform {

class SoundBuffer {
public:
    SoundBuffer() { alGenBuffers(1, &_id); }
    /// The whole file.
    explicit SoundBuffer(const std::filesystem::path& file);
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;
    ~SoundBuffer() { alDeleteBuffers(1, &_id); }

    ALuint Id() const { return _id; }

    /// Replaces the content by the reader's next seconds. False when there were none.
    bool Fill(OggReader& reader, float seconds, bool loop) const;

private:
    ALuint _id = 0;
};

}  // namespace Platform
