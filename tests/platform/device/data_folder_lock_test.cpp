/*
 * Checks that a data folder is held by one lock at a time, that the lock is freed by its
 * destructor or by the death of its process, and that a folder which cannot hold a lock yields a
 * problem text instead of an error.
 */
#include "platform/device/data_folder_lock.h"

#include <array>
#include <csignal>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/runtime/errors.h"
#include "tests/support/error_message.h"
#include "tests/support/temp_folder.h"

namespace Platform::Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(DataFolderLockTest, SecondGameOnAFolderIsRefusedUntilTheFirstIsGone) {
    const TempFolder folder;
    {
        const DataFolderLock first(folder / "data");
        EXPECT_THAT(first.Problem(), IsEmpty());
        EXPECT_THAT(MessageOfError<StateError>([&] { const DataFolderLock second(folder / "data"); }),
                    HasSubstr("is in use by another"));
    }
    const DataFolderLock second(folder / "data");
    EXPECT_THAT(second.Problem(), IsEmpty());
}

TEST(DataFolderLockTest, GameThatIsKilledLeavesNoLock) {
    const TempFolder folder;
    std::array<int, 2> ready{};
    ASSERT_EQ(::pipe(ready.data()), 0);
    // The child stands for another running game. It must be a separate process, because only its
    // death without destructors is of interest.
    const pid_t game = ::fork();
    if (game == 0) {
        const DataFolderLock lock(folder / "data");
        ::write(ready[1], "!", 1);
        ::pause();
        ::_exit(0);
    }
    char signal = 0;
    // Blocks until the child has its lock; without this the next check could run too early.
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    EXPECT_THROW(const DataFolderLock refused(folder / "data"), StateError);

    ::kill(game, SIGKILL);
    ::waitpid(game, nullptr, 0);
    const DataFolderLock next(folder / "data");
    EXPECT_THAT(next.Problem(), IsEmpty());
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(DataFolderLockTest, FolderThatCannotHoldALockIsPlayedWithoutOne) {
    // /dev/null is not a folder, so nothing can be created beneath it.
    const DataFolderLock lock("/dev/null/data");
    EXPECT_THAT(lock.Problem(), HasSubstr("/dev/null/data"));
}

}  // namespace
}  // namespace Platform::Testing
