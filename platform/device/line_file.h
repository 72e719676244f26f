// A file that grows line by line and stays bounded: when it is full it becomes "NAME.old.EXT", in place of the one
// before, and a new one begins.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace Platform {

class LineFile {
public:
    /// With an empty path, lines go nowhere.
    LineFile(std::filesystem::path path, uintmax_t mostBytes) : _path(std::move(path)), _mostBytes(mostBytes) {}

    /// Never throws. Of a run of failures, the first is logged.
    void Append(std::string_view line);

private:
    void Open();
    void StartAnew();

    std::filesystem::path _path;
    uintmax_t _mostBytes;
    std::ofstream _stream;
    uintmax_t _size = 0;
    bool _failing = false;
};

}  // namespace Platform
