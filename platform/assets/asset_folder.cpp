#include "platform/assets/asset_folder.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/runtime/engine.h"
#include "platform/runtime/errors.h"

namespace Platform::AssetFolder {
namespace {

namespace fs = std::filesystem;

constexpr const char* BesideTheProgram = "assets";
/// From the installed program's folder; the build derives it from its install rules, so that the two agree and the
/// installed game can be moved whole.
constexpr const char* AsInstalled = INSTALLED_ASSETS;
constexpr const char* FontInFolder = "fonts/Comfortaa-Bold.ttf";

struct ChosenRoot {
    fs::path path;
};

/// Found once per engine, since every look-up of an asset goes through it.
struct FoundRoot {
    fs::path path;
};

std::vector<fs::path> ListIn(const fs::path& root, const fs::path& relativeFolder, std::string_view extension) {
    std::vector<fs::path> files;
    std::error_code noSuchFolder;
    for (const auto& entry : fs::recursive_directory_iterator(root / relativeFolder, noSuchFolder)) {
        if (entry.path().native().ends_with(extension) && entry.is_regular_file()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

/// The build fills a folder with the font and at least one atlas, so a folder without them is not the assets.
bool HoldsAssets(const fs::path& folder) {
    return fs::is_regular_file(folder / FontInFolder) && !ListIn(folder, "atlases", ".json").empty();
}

fs::path ThisProgram() {
    return fs::read_symlink("/proc/self/exe");
}

std::vector<fs::path> PlacesFor(const fs::path& program) {
    const fs::path folder = program.parent_path();
    return {folder / BesideTheProgram, (folder / AsInstalled).lexically_normal()};
}

}  // namespace

fs::path Root() {
    // A program looks for its assets before it makes its engine, to say at once when they are missing.
    if (!Engine::Exists()) return FindFor(ThisProgram());
    if (const auto* chosen = Engine::FindInstance<ChosenRoot>()) return chosen->path;
    auto& found = Engine::Instance<FoundRoot>();
    if (found.path.empty()) found.path = FindFor(ThisProgram());
    return found.path;
}

void SetRoot(fs::path root) {
    Engine::Instance<ChosenRoot>().path = std::move(root);
}

fs::path FindFor(const fs::path& program) {
    const std::vector<fs::path> places = PlacesFor(program);
    if (const auto found = std::ranges::find_if(places, HoldsAssets); found != places.end()) return *found;

    std::vector<std::string> quoted;
    std::ranges::transform(places, std::back_inserter(quoted),
                           [](const fs::path& place) { return "'" + place.string() + "'"; });
    throw ContentError(fmt::format("The game's assets are missing: looked in {}.", fmt::join(quoted, " and ")));
}

void Require() {
    if (!HoldsAssets(Root()))
        throw ContentError(fmt::format("The game's assets are missing from '{}'.", Root().string()));
}

fs::path Path(const fs::path& relative) {
    return Root() / relative;
}

fs::path FontFile() {
    return Path(FontInFolder);
}

std::vector<fs::path> List(const fs::path& relativeFolder, std::string_view extension) {
    return ListIn(Root(), relativeFolder, extension);
}

}  // namespace Platform::AssetFolder
