/*
 * Puts things that are not regular files where a log should be and checks that appended lines are
 * dropped with a single error, and that the same LineFile writes again once the path is free.
 */
#include "platform/device/line_file.h"

#include "platform/runtime/files.h"
#include "tests/support/data_folder_test.h"
#include "tests/support/odd_files.h"

namespace Platform::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using LineFileTest = DataFolderTest;

TEST_F(LineFileTest, SpecialFileInItsPlaceDropsTheLinesAtOnceWithOneError) {
    const std::filesystem::path path = Folder() / "game.log";
    for (const OddFile kind : {OddFile::Fifo, OddFile::LinkToZero, OddFile::Folder}) {
        MakeOddFile(path, kind);
        LineFile file(path, 1 << 20);
        file.Append("lost");
        file.Append("lost too");
        // Two lines were lost but one error is logged. Opening a pipe for writing would normally
        // wait for a reader, so the kind has to be checked without blocking.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not a regular file")));

        std::filesystem::remove_all(path);
        file.Append("kept");
        EXPECT_EQ(Files::ReadText(path), "kept\n");
    }
}

}  // namespace
}  // namespace Platform::Testing
