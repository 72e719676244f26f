/*
 * Reads the named play lists from a content file into an immutable shared config, and finds a list
 * by name with a linear search.
 */
#include "framework/client/sound/music_play_list_config.h"

#include <algorithm>

#include "framework/core/text/unicode.h"
#include "platform/assets/content_node.h"

namespace Quorvel {
namespace {

MusicPlayList ReadList(const ContentNode& node) {
    const auto readEntry = [](const ContentNode& entry) { return MusicPlayList::PlayListEntry{entry.Text()}; };
    return {.name = node["name"].Text(), .entries = node["entries"].List(readEntry)};
}

}  // namespace

Asset<MusicPlayListConfig> MusicPlayListConfig::Load(const std::filesystem::path& file) {
    return std::make_shared<const MusicPlayListConfig>(
        ReadContent(file, [](const ContentNode& root) { return MusicPlayListConfig{root["lists"].List(ReadList)}; }));
}

const MusicPlayList* MusicPlayListConfig::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(
        lists, [name](const MusicPlayList& list) { return Unicode::EqualsIgnoreCase(list.name, name); });
    // Points into `lists`, so it holds only as long as the config does; a caller keeps the asset
    // while using it. "winter" finds a list named "Winter".
    return found == lists.end() ? nullptr : &*found;
}

}  // namespace Quorvel
