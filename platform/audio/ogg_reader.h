// Decodes an Ogg Vorbis file piece by piece. For this folder only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace Platform {

class OggReader {
public:
    /// Raises `ContentError` unless the file is mono or stereo Ogg Vorbis.
    explicit OggReader(const std::filesystem::path& file);
    OggReader(const OggReader&) = delete;
    OggReader& operator=(const OggReader&) = delete;
    ~OggReader();

    int Channels() const { return _file.vi->channels; }
    /// Frames a second.
    int Rate() const { return static_cast<int>(_file.vi->rate); }
    float Seconds() const { return _seconds; }

    /// The next frames, their channels in turn. Fewer than `frames` only at the end, which `loop` never reaches.
    std::vector<int16_t> Read(size_t frames, bool loop);

private:
    OggVorbis_File _file{};
    float _seconds = 0;
};

}  // namespace Platform
