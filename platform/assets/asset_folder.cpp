#include "platform/assets/asset_folder.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/runtime/engine.h"
#include "platform/runtime/errors.h"

namespace Platform::AssetFolder {
namespace {

namespace fs = std::filesystem;

struct ChosenRoot {
    fs::path path;
};

}  // namespace

fs::path Root() {
    if (const auto* chosen = Engine::FindInstance<ChosenRoot>()) return chosen->path;
    return fs::read_symlink("/proc/self/exe").parent_path() / "assets";
}

void SetRoot(fs::path root) {
    Engine::Instance<ChosenRoot>().path = std::move(root);
}

void Require() {
    if (!fs::is_regular_file(FontFile()) || List("atlases", ".json").empty())
        throw ContentError(fmt::format("The game's assets are missing from '{}'.", Root().string()));
}

fs::path Path(const fs::path& relative) {
    return Root() / relative;
}

fs::path FontFile() {
    return Path("fonts/Comfortaa-Bold.ttf");
}

std::vector<fs::path> List(const fs::path& relativeFolder, std::string_view extension) {
    std::vector<fs::path> files;
    std::error_code noSuchFolder;
    for (const auto& entry : fs::recursive_directory_iterator(Path(relativeFolder), noSuchFolder)) {
        if (entry.path().native().ends_with(extension) && entry.is_regular_file()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace Platform::AssetFolder
