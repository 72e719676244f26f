/*
 * Wraps the POSIX calls on one descriptor number, where -1 stands for closed. `OpenRegular` opens
 * without blocking, inspects what it got and only then hands the file over, while its failures end
 * in an `IoError` through `Fail`. The other methods answer a bool and leave the reason in `errno`,
 * so a caller must read it before making another call.
 */
#include "platform/runtime/file_descriptor.h"

#include <array>
#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/runtime/errors.h"

namespace Platform {
namespace {

constexpr size_t BlockBytes = 65'536;

constexpr std::string_view NotRegular = "it is not a regular file";

[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& path, std::string_view reason) {
    throw IoError(fmt::format("Cannot {} '{}': {}", action, path.string(), reason));
}

/// A FIFO opened for writing with no reader fails with ENXIO, which would hide the reason.
std::string WhyOpenFailed(const std::filesystem::path& path, int code) {
    struct stat facts{};
    // When `stat` fails too, the code of the failed open is what gets reported.
    if (::stat(path.c_str(), &facts) == 0 && !S_ISREG(facts.st_mode)) return std::string(NotRegular);
    return std::generic_category().message(code);
}

}  // namespace

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        Close();
        _number = std::exchange(other._number, -1);
    }
    return *this;
}

bool FileDescriptor::Open(const std::filesystem::path& path, int flags) {
    Close();
    constexpr mode_t ReadAndWrite = 0666;
    _number = ::open(path.c_str(), flags | O_CLOEXEC, ReadAndWrite);
    return IsOpen();
}

FileDescriptor FileDescriptor::OpenRegular(const std::filesystem::path& path, int flags, std::string_view action) {
    FileDescriptor file;
    // `errno` is passed as an argument, so it is read before the `stat` in `WhyOpenFailed` can
    // overwrite it.
    if (!file.Open(path, flags | O_NONBLOCK)) Fail(action, path, WhyOpenFailed(path, errno));
    struct stat facts{};
    // Asks the descriptor and not the path, whose name may by now belong to another file.
    if (::fstat(file._number, &facts) != 0) Fail(action, path, std::generic_category().message(errno));
    if (!S_ISREG(facts.st_mode)) Fail(action, path, NotRegular);
    // Regular files never block anyway; cleared, so that nothing later meets EAGAIN by surprise.
    if (::fcntl(file._number, F_SETFL, ::fcntl(file._number, F_GETFL) & ~O_NONBLOCK) != 0) {
        Fail(action, path, std::generic_category().message(errno));
    }
    return file;
}

bool FileDescriptor::ReadAll(std::vector<uint8_t>& bytes, uintmax_t mostBytes) const {
    std::array<uint8_t, BlockBytes> block;
    while (bytes.size() <= mostBytes) {
        // One byte past the bound is enough to tell that the file is too large.
        const uintmax_t room = mostBytes - bytes.size();
        // With 10 bytes held and a bound of 10, `room` is 0 and one byte is still asked for. The
        // addition cannot overflow, as it happens only when `room` is below the block size.
        const size_t wanted = room < block.size() ? static_cast<size_t>(room) + 1 : block.size();
        const ssize_t count = ::read(_number, block.data(), wanted);
        if (count == 0) break;
        // An interrupted read has a count of -1, passes both tests and is tried again.
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes.insert(bytes.end(), block.begin(), block.begin() + count);
    }
    return true;
}

bool FileDescriptor::WriteAll(std::span<const uint8_t> bytes) const {
    while (!bytes.empty()) {
        const ssize_t count = ::write(_number, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        // A write may take only part of the bytes; the rest goes in the next round.
        if (count > 0) bytes = bytes.subspan(count);
    }
    return true;
}

bool FileDescriptor::Sync() const {
    return ::fsync(_number) == 0 || errno == EINVAL;
}

bool FileDescriptor::Close() {
    // The number is given up before the result is known, so a failed close is never repeated on a
    // number that may have been reused. Closing twice answers true.
    return _number < 0 || ::close(std::exchange(_number, -1)) == 0;
}

}  // namespace Platform
