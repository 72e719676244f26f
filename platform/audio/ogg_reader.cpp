/*
 * Opens the file once and decodes from wherever the last read stopped, so repeated reads walk
 * through it.
 */
#include "platform/audio/ogg_reader.h"

#include <bit>

#include <fmt/format.h>

#include "platform/runtime/errors.h"

namespace Platform {

OggReader::OggReader(const std::filesystem::path& file) {
    constexpr int WholeFile = -1;
    if (ov_fopen(file.c_str(), &_file) != 0)
        throw ContentError(fmt::format("{}: cannot be read as Ogg Vorbis", file.string()));
    if (Channels() > 2) {
        // The destructor doesn't run when the constructor throws, so the open file is released
        // here.
        ov_clear(&_file);
        throw ContentError(fmt::format("{}: expected mono or stereo", file.string()));
    }
    _seconds = static_cast<float>(ov_time_total(&_file, WholeFile));
}

OggReader::~OggReader() {
    ov_clear(&_file);
}

std::vector<int16_t> OggReader::Read(size_t frames, bool loop) {
    constexpr int BigEndian = std::endian::native == std::endian::big;
    constexpr int Signed = 1;

    std::vector<int16_t> samples(frames * Channels());
    size_t filled = 0;
    bool justRewound = false;
    // One call of ov_read may give less than was asked for, so it is repeated until the buffer is
    // full.
    while (filled < samples.size()) {
        const long bytes = ov_read(&_file, reinterpret_cast<char*>(samples.data() + filled),
                                   static_cast<int>((samples.size() - filled) * sizeof(int16_t)), BigEndian,
                                   sizeof(int16_t), Signed, nullptr);
        if (bytes > 0) {
            filled += bytes / sizeof(int16_t);
        } else if (!loop || justRewound || ov_pcm_seek(&_file, 0) != 0) {
            break;
        }
        // If a read right after a rewind gives nothing either, the loop ends; otherwise a looped
        // file without any samples would be rewound for ever.
        justRewound = bytes <= 0;
    }
    samples.resize(filled);
    return samples;
}

}  // namespace Platform
