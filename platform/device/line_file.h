// A file that grows line by line and stays bounded: when it is full it becomes "NAME.old.EXT", in place of the one
// before, and a new one begins.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/runtime/file_descriptor.h"

namespace Platform {

class LineFile {
public:
    /// With an empty path, lines go nowhere.
    LineFile(std::filesystem::path path, uintmax_t mostBytes) : _path(std::move(path)), _mostBytes(mostBytes) {}

    /// Never throws. Of a run of failures, the first is logged. What is not a regular file, such as a FIFO that would
    /// hold every line until a reader came, is never written: the lines are dropped and the game plays on.
    void Append(std::string_view line);

private:
    /// False, with the reason logged, when the file cannot be opened.
    bool Open();
    void StartAnew();
    void Fail(std::string_view reason);
    void FailWith(const std::string& message);

    std::filesystem::path _path;
    uintmax_t _mostBytes;
    FileDescriptor _file;
    uintmax_t _size = 0;
    bool _failing = false;
};

}  // namespace Platform
