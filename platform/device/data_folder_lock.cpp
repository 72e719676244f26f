/*
 * Creates the data folder, opens the lock file in it and takes an exclusive `flock`, all within
 * the constructor. An `IoError` on the way is turned into the text of `Problem`, while a folder in
 * use by another holder raises out of the constructor.
 */
#include "platform/device/data_folder_lock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include "platform/device/device.h"
#include "platform/runtime/errors.h"

namespace Platform {

namespace fs = std::filesystem;

DataFolderLock::DataFolderLock(const fs::path& folder) : _folder(fs::absolute(folder)) {
    try {
        Lock();
    } catch (const IoError& error) {
        // The file may have been opened before locking failed, so it is closed rather than kept
        // without a lock.
        _file.Close();
        _problem = error.what();
    }
}

void DataFolderLock::Lock() {
    // A false result alone is no failure, since a folder that already exists gives false too, with
    // no error set.
    if (std::error_code error; !fs::create_directories(_folder, error) && error) {
        throw IoError(fmt::format("Cannot create the data folder '{}': {}", _folder.string(), error.message()));
    }
    const fs::path path = _folder / FileName;
    try {
        _file = FileDescriptor::OpenRegular(path, O_RDWR | O_CREAT);
    } catch (const IoError&) {
        // A lock needs no writing: one that a folder now read-only kept is taken as well.
        _file = FileDescriptor::OpenRegular(path, O_RDONLY);
    }
    // The lock belongs to the open file, so `_file` must stay open as long as this object holds
    // the folder. `LOCK_NB` makes a taken lock fail at once instead of waiting.
    if (::flock(_file.Number(), LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EWOULDBLOCK) {
        throw StateError(fmt::format("The data folder '{}' is in use by another {}: close that one first.",
                                     _folder.string(), Device::ProductName()));
    }
    throw IoError(fmt::format("Cannot lock '{}': {}", path.string(), std::generic_category().message(errno)));
}

}  // namespace Platform
