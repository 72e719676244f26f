// Reading and replacing whole files. Failures raise `IoError` with the path and the reason.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

using Bytes = std::vector<uint8_t>;

inline Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}
inline std::string ToText(std::span<const uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

namespace Files {

/// The most that a file of the data or cloud folder may hold before it is refused unread: a save of the whole game
/// is some tens of KiB, and a bound far above that keeps a file that never ends from filling the memory.
inline constexpr uintmax_t MostStoredBytes = uintmax_t{4} << 20;

/// Reads a regular file, or a link to one, whole. What is not a regular file is refused at once, without waiting for
/// a FIFO's writer, and so is a file larger than `mostBytes`.
Bytes ReadBytes(const std::filesystem::path& path, uintmax_t mostBytes = std::numeric_limits<uintmax_t>::max());
std::string ReadText(const std::filesystem::path& path, uintmax_t mostBytes = std::numeric_limits<uintmax_t>::max());

/// Replaces the file atomically and durably, creating its folders: whatever fails, and whenever the process dies, the
/// path holds the old content or the new, whole. The draft is written beside it as ".NAME.N.tmp", a name that no other
/// writer shares, and is locked while it is written: drafts of the same file that no living writer holds are
/// left-overs of a process that died, and are removed.
void Write(const std::filesystem::path& path, std::span<const uint8_t> bytes);
void Write(const std::filesystem::path& path, std::string_view text);

/// A path beside `path` that nothing has yet: "LABEL-N.NAME.kept", with the lowest free N.
std::filesystem::path AsidePath(const std::filesystem::path& path, std::string_view label);

/// Renames a file that must be neither used nor lost to its `AsidePath`, and returns that.
std::filesystem::path SetAside(const std::filesystem::path& path, std::string_view label = "damaged");

enum class WriteStep { Open, Write, Sync, Close, Rename, SyncFolder };

/// While it lives, fails each step of `Write` for which `fails` answers true. For tests of what survives.
class ScopedWriteFault {
public:
    explicit ScopedWriteFault(std::function<bool(WriteStep, const std::filesystem::path&)> fails);
    ScopedWriteFault(const ScopedWriteFault&) = delete;
    ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;
    ~ScopedWriteFault();
};

}  // namespace Files
}  // namespace Platform
