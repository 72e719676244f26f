/*
 * Writes preferences, restarts the engine and checks what came back from the file. Saving happens
 * on request, at a pause and on quitting; a restart alone loses newer values. Unreadable files are
 * moved aside and reported, and write faults are injected at each step of a save to see which
 * state is left on disk.
 */
#include "platform/device/preferences.h"

#include "platform/runtime/files.h"
#include "tests/support/data_folder_test.h"
#include "tests/support/odd_files.h"

namespace Platform::Testing {
namespace {

using ::testing::SizeIs;

using PreferencesTest = DataFolderTest;

TEST_F(PreferencesTest, TypesAndValuesSurviveTheFile) {
    Prefs().SetInt("int", INT_MIN);
    Prefs().SetFloat("whole", 1);
    Prefs().SetFloat("tenth", 0.1f);
    Prefs().SetString("текст", "кот\n\"1\"");
    Prefs().SetInt("gone", 1);
    Prefs().DeleteKey("gone");
    // A refused value throws and leaves no key behind, which the last check after the restart
    // confirms.
    EXPECT_THROW(Prefs().SetFloat("bad", NAN), ArgumentError);
    EXPECT_THROW(Prefs().SetString("bad", "\xFF"), ArgumentError);
    ASSERT_TRUE(Prefs().Save());

    Restart();
    EXPECT_EQ(Prefs().GetInt("int"), INT_MIN);
    EXPECT_EQ(Prefs().GetFloat("whole"), 1);
    // A whole float must come back as a float: read as an int it counts as absent and gives the
    // default.
    EXPECT_EQ(Prefs().GetInt("whole", -1), -1);
    EXPECT_EQ(Prefs().GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Prefs().GetString("текст"), "кот\n\"1\"");
    EXPECT_FALSE(Prefs().HasKey("gone") || Prefs().HasKey("bad"));
}

TEST_F(PreferencesTest, ReachTheDiskAtPauseAndQuitButNotOnEveryWrite) {
    Prefs().SetInt("paused", 1);
    GetEngine().SetPaused(true);
    // Set after the pause has saved, and nothing saves again before the restart, so this value is
    // lost.
    Prefs().SetInt("killed", 1);
    Restart();

    Prefs().SetInt("quit", 1);
    // Handlers of the shutdown may still write, so the final save has to come after them.
    const Connection lastWords = GetEngine().ShuttingDown.Subscribe([] { Prefs().SetInt("shutdown", 1); });
    GetEngine().Quit();
    Restart();
    EXPECT_TRUE(Prefs().HasKey("paused") && Prefs().HasKey("quit") && Prefs().HasKey("shutdown"));
    EXPECT_FALSE(Prefs().HasKey("killed"));
}

TEST_F(PreferencesTest, DamagedFileIsSetAsideAndLogged) {
    const std::string nested = std::string(100'000, '[') + std::string(100'000, ']');
    // One bad value condemns the whole file, even beside a good "a". 3000000000 is above the
    // largest int, 2147483647, and 1e39 above the largest float, about 3.4e38. The nested text is
    // well formed but deep enough to exhaust the stack of a recursive parser.
    for (const std::string& text : std::vector<std::string>{"", "{\"a\": 1", "[1]", R"({"a": 1, "b": null})",
                                                            R"({"a": 3000000000})", R"({"a": 1e39})", nested}) {
        Files::Write(Folder() / "preferences.json", text);
        // Asked for before the restart, which is when the file is moved there.
        const auto aside = Files::AsidePath(Folder() / "preferences.json", "damaged");
        Restart();
        EXPECT_FALSE(Prefs().HasKey("a"));
        EXPECT_THAT(TakeErrors(), SizeIs(1));
        EXPECT_EQ(Files::ReadText(aside), text);
    }
}

TEST_F(PreferencesTest, FailedSaveKeepsTheOldStateOrTheNewAndIsTriedAgain) {
    using enum Files::WriteStep;
    for (const Files::WriteStep failing : {Open, Write, Sync, Close, Rename, SyncFolder}) {
        Prefs().SetInt("fish", 1);
        Prefs().Save();
        Prefs().SetInt("fish", 2);
        {
            const Files::ScopedWriteFault fault([failing](auto step, const auto&) { return step == failing; });
            EXPECT_FALSE(Prefs().Save());
        }
        EXPECT_THAT(TakeErrors(), SizeIs(1));
        // A fresh Preferences reads the disk, while Prefs() holds 2 in memory. The folder is
        // synced after the rename, so a fault there finds the new file already in place; earlier
        // faults leave the old one.
        EXPECT_EQ(Preferences().GetInt("fish"), failing == SyncFolder ? 2 : 1);
        // No value has changed since the failure, so the failed save must have left its changes
        // marked as unsaved.
        EXPECT_TRUE(Prefs().Save());
        EXPECT_EQ(Preferences().GetInt("fish"), 2);
    }
}

TEST_F(PreferencesTest, SpecialOrEndlessFileIsSetAsideAtOnce) {
    const std::filesystem::path file = Folder() / "preferences.json";
    for (const auto& [name, kind] : OddFileCases()) {
        MakeOddFile(file, kind);
        const auto aside = Files::AsidePath(file, "damaged");
        Restart();
        EXPECT_TRUE(Prefs().WasUnreadable()) << name;
        EXPECT_THAT(TakeErrors(), SizeIs(1)) << name;
        std::error_code error;
        // exists follows a link and can miss one whose target is absent, so the link itself is
        // asked about too.
        EXPECT_TRUE(std::filesystem::is_symlink(aside, error) || std::filesystem::exists(aside, error)) << name;

        Prefs().SetInt("a", 1);
        EXPECT_TRUE(Prefs().Save()) << name;
        Restart();
        EXPECT_EQ(Prefs().GetInt("a"), 1) << name;
        EXPECT_FALSE(Prefs().WasUnreadable()) << name;
    }
}

}  // namespace
}  // namespace Platform::Testing
