// Reading and replacing whole files. Failures raise `IoError` with the path and the reason.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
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

Bytes ReadBytes(const std::filesystem::path& path);
std::string ReadText(const std::filesystem::path& path);

/// Replaces the file atomically and durably, creating its folders: whatever fails, and whenever the process dies, the
/// path holds the old content or the new, whole. The draft is written beside it as ".NAME.tmp".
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
