/*
 * Checks how the asset folder is found from the path of a program. A temporary folder plays the
 * prefix: `assets` beside the program is tried first, then `share/purrbit` one level up, and a
 * place counts only if it holds both a font and an atlas. The last test asks for the root that the
 * running test program itself gets.
 */
#include "platform/assets/asset_folder.h"

#include <gmock/gmock.h>

#include "platform/runtime/files.h"
#include "tests/support/content_errors.h"
#include "tests/support/temp_folder.h"

namespace Platform::Testing {
namespace {

namespace fs = std::filesystem;

/// What the build puts in an asset folder, as little of it as tells one apart.
void FillAssets(const fs::path& folder) {
    // Finding the folder depends on the files being there, not on what they hold, so these are no
    // real font or atlas.
    Files::Write(folder / "fonts/Comfortaa-Bold.ttf", "font");
    Files::Write(folder / "atlases/ui.json", "{}");
}

TEST(AssetFolderTest, ProgramTakesTheAssetsBesideItOverTheInstalledOnes) {
    struct Case {
        const char* name;
        bool beside;
        bool installed;
        const char* found;
    };
    const Case cases[] = {
        {"the build folder", true, false, "bin/assets"},
        {"an installation", false, true, "share/purrbit"},
        {"a build folder inside an installation", true, true, "bin/assets"},
    };
    for (const Case& test : cases) {
        // New for each case, so that no assets are left from the one before. The program is never
        // written, as its path is enough.
        const TempFolder prefix;
        if (test.beside) FillAssets(prefix / "bin/assets");
        if (test.installed) FillAssets(prefix / "share/purrbit");
        EXPECT_EQ(AssetFolder::FindFor(prefix / "bin/purrbit"), prefix / test.found) << test.name;
    }
}

TEST(AssetFolderTest, FolderWithoutTheFontOrAnAtlasIsNoAssetFolder) {
    const TempFolder prefix;
    Files::Write(prefix / "bin/assets/fonts/Comfortaa-Bold.ttf", "font");
    Files::Write(prefix / "share/purrbit/atlases/ui.json", "{}");
    // A folder with the font's name is not the font, so this place fails despite its atlas.
    fs::create_directories(prefix / "share/purrbit/fonts/Comfortaa-Bold.ttf");
    EXPECT_THAT([&] { AssetFolder::FindFor(prefix / "bin/purrbit"); },
                FailsNaming(fmt::format("The game's assets are missing: looked in '{}' and '{}'.",
                                        (prefix / "bin/assets").string(), (prefix / "share/purrbit").string())));
}

TEST(AssetFolderTest, WithoutAnEngineTheProgramsOwnPlaceIsAsked) {
    EXPECT_EQ(AssetFolder::Root(), fs::read_symlink("/proc/self/exe").parent_path() / "assets");
}

}  // namespace
}  // namespace Platform::Testing
