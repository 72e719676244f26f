// The folder of the game's assets: the atlases, the font, and a copy of content/. The build puts it beside the
// programs as `assets/`; an installation puts it in `share/purrbit/`, beside the program's own `bin/`.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace Platform::AssetFolder {

/// The folder that the current engine reads: the one given to `SetRoot`, or else the one that `FindFor` finds for this
/// program.
std::filesystem::path Root();
/// Makes the current engine use another folder. Call it before anything is loaded.
void SetRoot(std::filesystem::path root);

/// The first place that holds the assets of the program at `program`: `assets/` beside it, then `../share/purrbit`
/// from it. Raises `ContentError`, with one line for the player naming both places, when neither does.
std::filesystem::path FindFor(const std::filesystem::path& program);

/// Raises `ContentError`, with one line for the player, unless the build has filled the folder.
void Require();

/// `relative` is as under content/: "tables/planets.json".
std::filesystem::path Path(const std::filesystem::path& relative);
std::filesystem::path FontFile();

/// The files in and below a folder that have that extension (".json"), sorted. None if there is no such folder.
std::vector<std::filesystem::path> List(const std::filesystem::path& relativeFolder, std::string_view extension);

}  // namespace Platform::AssetFolder
