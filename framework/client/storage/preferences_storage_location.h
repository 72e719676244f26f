// Keeps blobs as Base64 text in the preference store, under "Storage_NAME".
#pragma once

#include "framework/client/storage/storage_location.h"

namespace Quorvel {

class PreferencesStorageLocation final : public IStorageLocation {
public:
    bool CanRead() const override { return true; }
    bool CanWrite() const override { return true; }

    StorageReadResult Read(const std::string& name) override;
    void Write(const std::string& name, std::span<const uint8_t> bytes) override;
    /// Moves it to "damaged-N.Storage_NAME", with the lowest free N.
    void SetAside(const std::string& name) override;

    void DeleteAllVersions(const std::string& name) override;
    Sequence<std::string> GetAllVersions(const std::string& name) const override;
};

}  // namespace Quorvel
