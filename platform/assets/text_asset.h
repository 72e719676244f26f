// A JSON file of the assets as plain text, for readers with rules of their own.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/assets/asset.h"

namespace Platform {

struct TextAsset {
    /// The whole asset folder.
    static constexpr std::string_view Folder{};
    static constexpr std::string_view Extension = ".json";

    /// The file's name without its extension.
    std::string name;
    std::string text;

    static Asset<TextAsset> Load(const std::filesystem::path& file);
};

}  // namespace Platform
