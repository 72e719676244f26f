// The real program, put where an installation puts it and started from another working folder.
#include <gmock/gmock.h>

#include "game/shell/purrbit.h"
#include "platform/device/child_process.h"
#include "platform/runtime/files.h"
#include "tests/support/temp_folder.h"

namespace Purrbit {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::ElementsAre;

// The longest wait for one run of the program.
constexpr auto Patience = 60s;

// A status of -1 matches neither the 0 nor the 1 that the tests expect.
struct Outcome {
    int status = -1;
    std::vector<std::string> out;
    std::vector<std::string> errors;
};

// An empty file gives no lines, which is how the tests see that a stream stayed silent. A last
// line without a line break still counts.
std::vector<std::string> LinesOf(const fs::path& file) {
    std::vector<std::string> lines;
    std::istringstream text(Files::ReadText(file));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

// Builds a small installation under a temporary prefix for each test, then runs the program there
// and collects its exit status and both outputs.
class InstalledProgramTest : public ::testing::Test {
protected:
    /// The program of this build, at `place` under the prefix. A hard link keeps the program's own path, as a copy
    /// does, without copying it.
    fs::path PlaceProgram(const fs::path& place) {
        const fs::path program = _prefix / place;
        fs::create_directories(program.parent_path());
        std::error_code otherDevice;
        // With an error code the call does not throw, and any failure to link falls back to a
        // copy.
        fs::create_hard_link(Built / "purrbit", program, otherDevice);
        if (otherDevice) fs::copy_file(Built / "purrbit", program);
        return program;
    }

    /// The build's assets in share/purrbit, each entry linked, but for a version file of its own when given one.
    void PlaceAssets(const std::optional<std::string>& version) {
        const fs::path share = _prefix / "share/purrbit";
        fs::create_directories(share);
        for (const auto& entry : fs::directory_iterator(Built / "assets")) {
            // Left out because a link of that name would stand in the way of the test's own file,
            // and writing through it could change the build's assets.
            if (version && entry.path().filename() == "version.json") continue;
            fs::create_symlink(entry.path(), share / entry.path().filename());
        }
        if (version) Files::Write(share / "version.json", *version);
    }

    Outcome Run(const fs::path& program, const std::string& argument) {
        const fs::path elsewhere = _prefix / "elsewhere";
        fs::create_directories(elsewhere);
        // The "sh" after the script fills $0, so the paths and the argument become $1 to $3,
        // quoted in case they hold spaces. The redirections come after the cd, so both files land
        // in that folder. With exec the program replaces the shell, and the status waited for is
        // its own.
        ChildProcess run({"sh", "-c", "cd \"$1\" && exec \"$2\" \"$3\" >out 2>errors", "sh", elsewhere.string(),
                          program.string(), argument});
        Outcome outcome{.status = run.Wait(Patience).value_or(-1)};
        outcome.out = LinesOf(elsewhere / "out");
        outcome.errors = LinesOf(elsewhere / "errors");
        return outcome;
    }

    // On Linux this link names the running test program, so the real program and its assets are
    // expected in the same folder as the tests.
    inline static const fs::path Built = fs::read_symlink("/proc/self/exe").parent_path();
    const TempFolder _prefix;
};

// The program stands in bin and the assets in share/purrbit under the same prefix, while the
// working folder is a third one that holds neither.
TEST_F(InstalledProgramTest, FindsItsAssetsInShareBesideItsBinFolder) {
    PlaceAssets(R"({"versionString": "2.3.4", "versionCode": 56})");
    const Outcome version = Run(PlaceProgram("bin/purrbit"), "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_THAT(version.out, ElementsAre("Purrbit 2.3.4 (56)"));
    EXPECT_THAT(version.errors, ElementsAre());
}

// No assets are placed, so both candidates fail: the assets folder next to the program, and
// share/purrbit one level above the program's folder.
TEST_F(InstalledProgramTest, WithoutAssetsSaysInOneLineWhereItLooked) {
    const Outcome version = Run(PlaceProgram("games/purrbit"), "--version");
    EXPECT_EQ(version.status, 1);
    EXPECT_THAT(version.out, ElementsAre());
    EXPECT_THAT(version.errors,
                ElementsAre(fmt::format("purrbit: The game's assets are missing: looked in '{}' and '{}'.",
                                        (_prefix / "games/assets").string(), (_prefix / "share/purrbit").string())));
}

// Only the version code differs from the file that is accepted above, 40000 in place of 56, so it
// is the code that causes the refusal. Standard output must stay empty, so that a script reading
// it gets no half-right version.
TEST_F(InstalledProgramTest, VersionThatCannotBeReadIsAFailureNotAVersion) {
    PlaceAssets(R"({"versionString": "2.3.4", "versionCode": 40000})");
    const Outcome version = Run(PlaceProgram("bin/purrbit"), "--version");
    EXPECT_EQ(version.status, 1);
    EXPECT_THAT(version.out, ElementsAre());
    EXPECT_THAT(version.errors, ElementsAre(::testing::StartsWith("purrbit: Error loading version from version: ")));
}

}  // namespace
}  // namespace Purrbit
