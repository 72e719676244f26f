/*
 * Blobs that AddFile puts into a map are handed out by Read as copies, while Write raises. A name
 * that is not in the map is logged and reads as an empty result, not as an error.
 */
#include "framework/client/storage/memory_storage_location.h"

#include "platform/runtime/errors.h"

namespace Quorvel {

void MemoryStorageLocation::AddFile(const std::string& name, Bytes bytes) {
    if (!_files.try_emplace(name, StorageReadResult{std::move(bytes)}).second)
        throw ArgumentError("The name '" + name + "' is taken.");
}

StorageReadResult MemoryStorageLocation::Read(const std::string& name) {
    LogReading(name, name);
    if (const auto found = _files.find(name); found != _files.end()) return found->second;
    LogMissing(name);
    return {};
}

void MemoryStorageLocation::Write(const std::string&, std::span<const uint8_t>) {
    throw StateError("MemoryStorageService: Cannot write to read-only storage!");
}

Sequence<std::string> MemoryStorageLocation::GetAllVersions(const std::string& name) const {
    // The lookup runs at each pass, so a sequence made before AddFile still finds the new name.
    return Lazily([this, name] { return _files.contains(name) ? std::vector{name} : std::vector<std::string>(); });
}

}  // namespace Quorvel
