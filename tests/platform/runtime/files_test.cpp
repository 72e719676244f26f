/*
 * Checks that a write leaves either the old or the new content, even when a step fails or a
 * process dies, and that reads refuse unsuitable files. Write faults are injected through
 * ScopedWriteFault, whose callback sees each step before it happens and returns true to make it
 * fail.
 */
#include "platform/runtime/files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/runtime/errors.h"
#include "tests/support/odd_files.h"
#include "tests/support/temp_folder.h"

namespace Platform::Files {
namespace {

TEST(FilesTest, FailureAtAnyStepLeavesTheOldFileOrTheNew) {
    using enum WriteStep;
    for (const WriteStep failing : {Open, Write, Sync, Close, Rename, SyncFolder}) {
        const Testing::TempFolder folder;
        Files::Write(folder / "Data/save", "old");

        const ScopedWriteFault fault([failing](WriteStep step, const auto&) { return step == failing; });
        EXPECT_THROW(Files::Write(folder / "Data/save", "new"), IoError);

        // The rename comes before SyncFolder, so a failure there is reported although the new
        // content is already in place.
        EXPECT_EQ(ReadText(folder / "Data/save"), failing == SyncFolder ? "new" : "old");
        // A single entry means that the failed write left no draft beside the file.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "Data"), {}), 1);
    }
}

TEST(FilesTest, SettingAsideReplacesNothing) {
    const Testing::TempFolder folder;
    Write(folder / "save", "first");
    const auto first = SetAside(folder / "save");
    Write(folder / "save", "second");
    const auto second = SetAside(folder / "save");

    // Both contents survive only if the second call picks a name that is not yet taken.
    EXPECT_EQ(ReadText(first) + ReadText(second), "firstsecond");
    EXPECT_THROW(ReadText(folder / "save"), IoError);
}

TEST(FilesTest, WriterThatDiesMidWayNeitherEmptiesAnotherDraftNorLeavesItsOwn) {
    const Testing::TempFolder folder;
    const std::filesystem::path save = folder / "Data/save";
    {
        bool inSecondWriter = false;
        // The first writer has synced its draft and is about to rename it, when a second game writes the same file and
        // is killed just after opening its draft.
        const ScopedWriteFault fault([&](WriteStep step, const auto&) {
            // Tested first because the forked child runs this same callback. _exit ends it at once
            // without running destructors, so it cannot delete the folder the parent still uses.
            if (inSecondWriter && step == WriteStep::Write) ::_exit(0);
            if (inSecondWriter || step != WriteStep::Rename) return false;
            const pid_t second = ::fork();
            if (second == 0) {
                // Set only in the child's copy of memory; the parent's stays false.
                inSecondWriter = true;
                try {
                    Files::Write(save, "second");
                } catch (...) {
                }
                ::_exit(1);
            }
            // Waiting makes sure the second writer is dead before the first one goes on to its
            // rename.
            int status = 0;
            ::waitpid(second, &status, 0);
            return false;
        });
        Files::Write(save, "first");
    }
    EXPECT_EQ(ReadText(save), "first");

    // What the dead writer left is not mistaken for anything, and goes at the next write.
    Files::Write(save, "third");
    EXPECT_EQ(ReadText(save), "third");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "Data"), {}), 1);
}

TEST(FilesTest, SpecialOrEndlessFilesAreRefusedUnread) {
    const Testing::TempFolder folder;
    for (const auto& [name, kind] : Testing::OddFileCases()) {
        Testing::MakeOddFile(folder / "file", kind);
        EXPECT_THROW(ReadBytes(folder / "file", MostStoredBytes), IoError) << name;
    }
    Write(folder / "file", std::string(MostStoredBytes, '{'));
    std::filesystem::create_symlink(folder / "file", folder / "link");
    // A link to a regular file is accepted, and a file of exactly the greatest permitted size is
    // still read whole.
    EXPECT_EQ(ReadBytes(folder / "link", MostStoredBytes).size(), MostStoredBytes);
}

}  // namespace
}  // namespace Platform::Files
