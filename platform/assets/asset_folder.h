// The folder `assets/` that the build puts beside the programs: the atlases, the font, and a copy of content/.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace Platform::AssetFolder {

/// Found from the program's own place, whatever the working folder.
std::filesystem::path Root();
/// Makes the current engine use another folder. Call it before anything is loaded.
void SetRoot(std::filesystem::path root);

/// Raises `ContentError`, with one line for the player, unless the build has filled the folder.
void Require();

/// `relative` is as under content/: "tables/planets.json".
std::filesystem::path Path(const std::filesystem::path& relative);
std::filesystem::path FontFile();

/// The files in and below a folder that have that extension (".json"), sorted. None if there is no such folder.
std::vector<std::filesystem::path> List(const std::filesystem::path& relativeFolder, std::string_view extension);

}  // namespace Platform::AssetFolder
