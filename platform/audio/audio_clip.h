// A sound or a tune from content/audio/: `Assets().Get<AudioClip>("click_button")`. It is decoded only to be played.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/asset.h"

namespace Platform {

class AudioClip {
public:
    static constexpr std::string_view Folder = "audio";
    static constexpr std::string_view Extension = ".ogg";

    static Asset<AudioClip> Load(const std::filesystem::path& file);
    explicit AudioClip(std::filesystem::path file) : _file(std::move(file)) {}

    std::string Name() const { return _file.stem(); }
    const std::filesystem::path& File() const { return _file; }
    /// In seconds. Raises `ContentError` when the file is not Ogg Vorbis.
    float Length() const;

private:
    std::filesystem::path _file;
    mutable std::optional<float> _length;
};

}  // namespace Platform
