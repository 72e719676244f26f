// An open file of the operating system, closed when this object ends. It opens what is to be read or appended to
// without ever waiting on a FIFO or a device, and refuses anything but a regular file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace Platform {

class FileDescriptor {
public:
    FileDescriptor() = default;
    /// Takes over an open descriptor; a negative number is none.
    explicit FileDescriptor(int number) : _number(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    ~FileDescriptor() { Close(); }

    /// Opens `path` as `open(2)` does with `flags`, adding close-on-exec, and answers false with `errno` set.
    bool Open(const std::filesystem::path& path, int flags);
    /// Opens a regular file, or a link to one. A FIFO, a device or a folder fails the open at once, instead of holding
    /// it until a writer comes or reading without end. Raises `IoError`: "Cannot ACTION 'PATH': REASON".
    static FileDescriptor OpenRegular(const std::filesystem::path& path, int flags, std::string_view action = "open");

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

    /// Reads to the end, or until more than `mostBytes` have come; answers false with `errno` set.
    bool ReadAll(std::vector<uint8_t>& bytes, uintmax_t mostBytes) const;
    bool WriteAll(std::span<const uint8_t> bytes) const;
    /// Some file systems have nothing to sync, and say so with EINVAL.
    bool Sync() const;
    bool Close();

private:
    int _number = -1;
};

}  // namespace Platform
