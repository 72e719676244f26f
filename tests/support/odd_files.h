// Files that are not what a reader expects in their place: a FIFO that no writer will ever open, links to devices
// that never end, and a regular file just over the bound of what is stored.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "platform/runtime/files.h"

namespace Platform::Testing {

enum class OddFile { Fifo, LinkToZero, LinkToRandom, Folder, TooLarge };

struct OddFileCase {
    const char* name;
    OddFile kind;
};

inline const std::vector<OddFileCase>& OddFileCases() {
    static const std::vector<OddFileCase> cases = {{"a FIFO", OddFile::Fifo},
                                                   {"a link to /dev/zero", OddFile::LinkToZero},
                                                   {"a link to /dev/urandom", OddFile::LinkToRandom},
                                                   {"a folder", OddFile::Folder},
                                                   {"a file over the bound", OddFile::TooLarge}};
    return cases;
}

/// Puts the odd file at `path`, in place of whatever was there.
inline void MakeOddFile(const std::filesystem::path& path, OddFile kind) {
    namespace fs = std::filesystem;
    fs::create_directories(path.parent_path());
    fs::remove_all(path);
    switch (kind) {
        case OddFile::Fifo: ::mkfifo(path.c_str(), 0600); break;
        case OddFile::LinkToZero: fs::create_symlink("/dev/zero", path); break;
        case OddFile::LinkToRandom: fs::create_symlink("/dev/urandom", path); break;
        case OddFile::Folder: fs::create_directory(path); break;
        case OddFile::TooLarge: Files::Write(path, std::string(Files::MostStoredBytes + 1, '{')); break;
    }
}

}  // namespace Platform::Testing
