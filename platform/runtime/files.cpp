#include "platform/runtime/files.h"

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "platform/runtime/errors.h"

namespace Platform::Files {
namespace {

namespace fs = std::filesystem;

thread_local std::function<bool(WriteStep, const fs::path&)> writeFault;

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int code = errno) {
    throw IoError(fmt::format("Cannot {} '{}': {}", action, path.string(), std::generic_category().message(code)));
}

class Descriptor {
public:
    Descriptor() = default;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    bool Open(const fs::path& path, int flags) {
        constexpr mode_t ReadAndWrite = 0666;
        _number = ::open(path.c_str(), flags | O_CLOEXEC, ReadAndWrite);
        return _number >= 0;
    }

    bool ReadAll(Bytes& bytes) const {
        std::array<uint8_t, 65'536> block;
        while (const ssize_t count = ::read(_number, block.data(), block.size())) {
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.insert(bytes.end(), block.begin(), block.begin() + count);
        }
        return true;
    }

    bool WriteAll(std::span<const uint8_t> bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = ::write(_number, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes = bytes.subspan(count);
        }
        return true;
    }

    /// Some file systems have nothing to sync, and say so with EINVAL.
    bool Sync() const { return ::fsync(_number) == 0 || errno == EINVAL; }
    bool Close() { return _number < 0 || ::close(std::exchange(_number, -1)) == 0; }

private:
    int _number = -1;
};

}  // namespace

Bytes ReadBytes(const fs::path& path) {
    Descriptor file;
    Bytes bytes;
    if (!file.Open(path, O_RDONLY) || !file.ReadAll(bytes)) Fail("read", path);
    return bytes;
}

std::string ReadText(const fs::path& path) {
    return ToText(ReadBytes(path));
}

void Write(const fs::path& path, std::span<const uint8_t> bytes) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const fs::path draftPath = folder / ("." + path.filename().string() + ".tmp");
    if (std::error_code error; !fs::create_directories(folder, error) && error) Fail("create", folder, error.value());

    const auto run = [&](WriteStep step, auto action) {
        const bool faulted = writeFault && writeFault(step, path);
        if (!faulted && action()) return;
        const int code = faulted ? EIO : errno;
        ::unlink(draftPath.c_str());
        Fail("write", path, code);
    };
    Descriptor draft;
    Descriptor directory;
    run(WriteStep::Open, [&] { return draft.Open(draftPath, O_WRONLY | O_CREAT | O_TRUNC); });
    run(WriteStep::Write, [&] { return draft.WriteAll(bytes); });
    run(WriteStep::Sync, [&] { return draft.Sync(); });
    run(WriteStep::Close, [&] { return draft.Close(); });
    run(WriteStep::Rename, [&] { return ::rename(draftPath.c_str(), path.c_str()) == 0; });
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
