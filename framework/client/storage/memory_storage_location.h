// A read-only location whose blobs are put in by code. Names ignore case.
#pragma once

#include "framework/client/storage/storage_location.h"
#include "framework/core/text/unicode.h"

namespace Quorvel {

class MemoryStorageLocation final : public IStorageLocation {
public:
    /// A name that is taken raises `ArgumentError`.
    void AddFile(const std::string& name, Bytes bytes);

    bool CanRead() const override { return true; }
    bool CanWrite() const override { return false; }

    StorageReadResult Read(const std::string& name) override;
    /// Raises `StateError`.
    void Write(const std::string& name, std::span<const uint8_t> bytes) override;
    /// Nothing here is ever replaced.
    void SetAside(const std::string&) override {}

    void DeleteAllVersions(const std::string& name) override { _files.erase(name); }
    Sequence<std::string> GetAllVersions(const std::string& name) const override;

private:
    IgnoreCaseMap<StorageReadResult> _files;
};

}  // namespace Quorvel
