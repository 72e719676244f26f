/*
 * Decodes the next stretch from a reader and hands the samples to OpenAL under this buffer's id.
 */
#include "platform/audio/sound_buffer.h"

#include <cmath>

namespace Platform {

// Delegating first means that the destructor still frees the buffer if the reader throws.
SoundBuffer::SoundBuffer(const std::filesystem::path& file) : SoundBuffer() {
    OggReader reader(file);
    Fill(reader, reader.Seconds(), false);
}

bool SoundBuffer::Fill(OggReader& reader, float seconds, bool loop) const {
    // Rounded up so that no part of a frame is lost: 0.02 s at 11025 Hz is 220.5 frames, so 221
    // are read.
    const auto frames = static_cast<size_t>(std::ceil(seconds * static_cast<float>(reader.Rate())));
    const std::vector<int16_t> samples = reader.Read(frames, loop);
    if (samples.empty()) return false;
    alBufferData(_id, reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), reader.Rate());
    return true;
}

}  // namespace Platform
