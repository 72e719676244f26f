#include "platform/runtime/files.h"

#include <gtest/gtest.h>

#include "platform/runtime/errors.h"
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

        EXPECT_EQ(ReadText(folder / "Data/save"), failing == SyncFolder ? "new" : "old");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "Data"), {}), 1);
    }
}

TEST(FilesTest, SettingAsideReplacesNothing) {
    const Testing::TempFolder folder;
    Write(folder / "save", "first");
    const auto first = SetAside(folder / "save");
    Write(folder / "save", "second");
    const auto second = SetAside(folder / "save");

    EXPECT_EQ(ReadText(first) + ReadText(second), "firstsecond");
    EXPECT_THROW(ReadText(folder / "save"), IoError);
}

}  // namespace
}  // namespace Platform::Files
