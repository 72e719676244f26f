/*
 * Makes clips that hold only a path; the length is read from the file when first asked for, then
 * kept.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/ogg_reader.h"

namespace Platform {

Asset<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    return std::make_shared<const AudioClip>(file);
}

float AudioClip::Length() const {
    if (!_length) _length = OggReader(_file).Seconds();
    return *_length;
}

}  // namespace Platform
