/*
 * Reads, writes and deletes the files of a blob, with the storage from the options doing the
 * actual input and output. File operations run inside `Attempt`, which turns exceptions into log
 * entries. Reading and writing share `_unreadable`: a failed read marks the path, and a write must
 * first move the marked file away.
 */
#include "framework/client/storage/file_storage_location.h"

#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"

namespace Quorvel {
namespace {

namespace fs = std::filesystem;

/// Answers whether the file operation went through. A failure is logged.
bool Attempt(const std::string& name, const fs::path& path, const std::function<void()>& operation) {
    try {
        operation();
        return true;
    } catch (const std::exception& error) {
        Log::Error("File {0} at path {1} generated exception {2}.", name, path.string(), error.what());
        return false;
    }
}

/// What cannot be looked at is not known to be missing.
bool IsMissing(const fs::path& path) {
    std::error_code ignored;
    // A status that fails for another reason, such as denied access, is not `not_found`, so the
    // read is still tried and its error logged. An empty path means that no name was found.
    return path.empty() || fs::status(path, ignored).type() == fs::file_type::not_found;
}

}  // namespace

const IFileStorageOptions& FileStorageLocation::DefaultOptions() {
    return Engine::Instance<ReleaseStorageOptions>();
}

StorageReadResult FileStorageLocation::Read(const std::string& name) {
    const fs::path path = GetFileNameForRead(name);
    LogReading(name, path);
    if (IsMissing(path)) {
        LogMissing(name);
        return {};
    }
    StorageReadResult result;
    Attempt(name, path, [&] { result.data = _options.Storage()->Read(path); });
    // Reached after an exception too, since `data` then was never assigned.
    if (result.IsEmpty()) SetAside(name);
    return result;
}

void FileStorageLocation::Write(const std::string& name, std::span<const uint8_t> bytes) {
    const fs::path path = GetFileNameForWrite(name);
    const bool saved = Attempt(name, path, [&] {
        // If the move throws, the write is skipped and the old file stays as it was.
        MoveAsideIfUnreadable(path);
        _options.Storage()->Write(path, bytes);
    });
    if (saved) Log::Info("Success save {}", name);
}

void FileStorageLocation::SetAside(const std::string& name) {
    const fs::path path = GetFileNameForRead(name);
    // Marked before the move is tried, so that a failed move leaves the mark for the next write.
    _unreadable.insert(path);
    Attempt(name, path, [&] { MoveAsideIfUnreadable(path); });
}

void FileStorageLocation::MoveAsideIfUnreadable(const fs::path& path) {
    if (!_unreadable.contains(path)) return;
    if (!IsMissing(path)) Log::Warning("The unreadable file is kept as {}", Files::SetAside(path).string());
    // Not reached when the move throws. A file that has since disappeared loses its mark as well.
    _unreadable.erase(path);
}

void FileStorageLocation::DeleteAllVersions(const std::string& name) {
    Paths files = ListVersionsOf(name);
    // The listing holds only names with a version, so the plain one is added. Removing a file that
    // does not exist is no error.
    files.push_back(GetFullPath(name, 0));
    // One attempt for each file, so a failure does not stop the rest.
    for (const fs::path& file : files) Attempt(name, file, [&file] { fs::remove(file); });
}

}  // namespace Quorvel
