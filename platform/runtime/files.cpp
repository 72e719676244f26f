#include "platform/runtime/files.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/runtime/errors.h"
#include "platform/runtime/file_descriptor.h"

namespace Platform::Files {
namespace {

namespace fs = std::filesystem;

thread_local std::function<bool(WriteStep, const fs::path&)> writeFault;

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int code = errno) {
    throw IoError(fmt::format("Cannot {} '{}': {}", action, path.string(), std::generic_category().message(code)));
}

fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

bool IsDraftOf(const fs::path& candidate, const fs::path& path) {
    const std::string name = candidate.filename().string();
    return name.starts_with("." + path.filename().string() + ".") && name.ends_with(".tmp");
}

/// Removes the drafts of `path` that no writer holds. One that a writer has created and not yet locked may go too:
/// the writer sees that and starts another.
void RemoveDeadDrafts(const fs::path& path) {
    std::error_code error;
    for (fs::directory_iterator entry(FolderOf(path), error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        if (!IsDraftOf(entry->path(), path) || !entry->is_regular_file(error)) continue;
        FileDescriptor draft;
        struct stat held{};
        struct stat named{};
        // Unlinked only while the name is still that of the file locked, and not of a draft made since.
        if (draft.Open(entry->path(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW) &&
            ::flock(draft.Number(), LOCK_EX | LOCK_NB) == 0 && ::fstat(draft.Number(), &held) == 0 &&
            ::lstat(entry->path().c_str(), &named) == 0 && held.st_ino == named.st_ino && held.st_dev == named.st_dev) {
            ::unlink(entry->path().c_str());
        }
    }
}

/// A draft of its own, with the lock that keeps it from `RemoveDeadDrafts`.
struct Draft {
    fs::path path;
    FileDescriptor file;
    /// It shares the lock of `file`, and holds it on after `file` has closed, until the rename.
    FileDescriptor lock;

    bool Open(const fs::path& target) {
        // The lowest number that no other draft has: short, since the dead ones have just been removed.
        for (unsigned number = 1;; ++number) {
            const fs::path name = FolderOf(target) / fmt::format(".{}.{}.tmp", target.filename().string(), number);
            if (!file.Open(name, O_WRONLY | O_CREAT | O_EXCL)) {
                if (errno == EEXIST) continue;
                return false;
            }
            path = name;
            lock = FileDescriptor(::fcntl(file.Number(), F_DUPFD_CLOEXEC, 0));
            struct stat facts{};
            if (!lock.IsOpen() || ::flock(lock.Number(), LOCK_EX) != 0 || ::fstat(file.Number(), &facts) != 0) {
                return false;
            }
            if (facts.st_nlink > 0) return true;
            // Another writer's sweep removed it before it was locked.
            path.clear();
        }
    }
};

}  // namespace

Bytes ReadBytes(const fs::path& path, uintmax_t mostBytes) {
    const FileDescriptor file = FileDescriptor::OpenRegular(path, O_RDONLY, "read");
    struct stat facts{};
    Bytes bytes;
    if (::fstat(file.Number(), &facts) != 0 || !file.ReadAll(bytes, mostBytes)) Fail("read", path);
    // The size is asked first, so that a huge file is not read at all; and after, since it may grow.
    if (static_cast<uintmax_t>(facts.st_size) > mostBytes || bytes.size() > mostBytes) {
        throw IoError(fmt::format("Cannot read '{}': it holds more than {} bytes", path.string(), mostBytes));
    }
    return bytes;
}

std::string ReadText(const fs::path& path, uintmax_t mostBytes) {
    return ToText(ReadBytes(path, mostBytes));
}

void Write(const fs::path& path, std::span<const uint8_t> bytes) {
    const fs::path folder = FolderOf(path);
    if (std::error_code error; !fs::create_directories(folder, error) && error) Fail("create", folder, error.value());
    RemoveDeadDrafts(path);

    Draft draft;
    FileDescriptor directory;
    const auto run = [&](WriteStep step, auto action) {
        const bool faulted = writeFault && writeFault(step, path);
        if (!faulted && action()) return;
        const int code = faulted ? EIO : errno;
        if (!draft.path.empty()) ::unlink(draft.path.c_str());
        Fail("write", path, code);
    };
    run(WriteStep::Open, [&] { return draft.Open(path); });
    run(WriteStep::Write, [&] { return draft.file.WriteAll(bytes); });
    run(WriteStep::Sync, [&] { return draft.file.Sync(); });
    run(WriteStep::Close, [&] { return draft.file.Close(); });
    run(WriteStep::Rename, [&] { return ::rename(draft.path.c_str(), path.c_str()) == 0; });
    run(WriteStep::SyncFolder, [&] { return directory.Open(folder, O_RDONLY | O_DIRECTORY) && directory.Sync(); });
}

void Write(const fs::path& path, std::string_view text) {
    Write(path, ToBytes(text));
}

fs::path AsidePath(const fs::path& path, std::string_view label) {
    for (int number = 1;; ++number) {
        fs::path aside = path.parent_path() / fmt::format("{}-{}.{}.kept", label, number, path.filename().string());
        if (std::error_code ignored; !fs::exists(aside, ignored)) return aside;
    }
}

fs::path SetAside(const fs::path& path, std::string_view label) {
    fs::path aside = AsidePath(path, label);
    if (::rename(path.c_str(), aside.c_str()) != 0) Fail("set aside", path);
    return aside;
}

ScopedWriteFault::ScopedWriteFault(std::function<bool(WriteStep, const fs::path&)> fails) {
    writeFault = std::move(fails);
}

ScopedWriteFault::~ScopedWriteFault() {
    writeFault = nullptr;
}

}  // namespace Platform::Files
