// The named lists of music, from content/config/music_play_list_config.json. An entry is a clip's address:
//
//     {"lists": [{"name": "Winter", "entries": ["music_winter"]}]}
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/quorvel.h"
#include "platform/assets/asset.h"

namespace Quorvel {

struct MusicPlayList {
    struct PlayListEntry {
        std::string address;
    };

    std::string name;
    std::vector<PlayListEntry> entries;
};

struct MusicPlayListConfig {
    static constexpr const char* AssetName = "MusicPlayListConfig";
    static constexpr std::string_view Folder = "config";
    static constexpr std::string_view Extension = ".json";

    std::vector<MusicPlayList> lists;

    static Asset<MusicPlayListConfig> Load(const std::filesystem::path& file);

    /// The first of that name, ignoring case, or null.
    const MusicPlayList* Find(std::string_view name) const;
};

}  // namespace Quorvel
