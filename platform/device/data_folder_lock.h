// Holds the data folder for one game at a time. Two games on one folder would write the same files over each other,
// so the second is refused before it changes anything. The kernel drops the lock with the process, so a game that was
// killed leaves no lock behind.
#pragma once

#include <filesystem>
#include <string>

#include "platform/runtime/file_descriptor.h"

namespace Platform {

class DataFolderLock {
public:
    /// The file in the data folder that a game locks while it plays.
    static constexpr const char* FileName = "game.lock";

    /// Creates the folder when it is missing, and takes the lock. Raises `StateError` with one line for the player when
    /// another game holds it. A folder where no lock can be taken, such as one that cannot be written, is played
    /// without one, as a folder that cannot be written is played without saves: see `Problem`.
    explicit DataFolderLock(const std::filesystem::path& folder);

    const std::filesystem::path& Folder() const { return _folder; }
    /// Why the folder is not locked, or empty when it is.
    const std::string& Problem() const { return _problem; }

private:
    void Lock();

    std::filesystem::path _folder;
    FileDescriptor _file;
    std::string _problem;
};

}  // namespace Platform
