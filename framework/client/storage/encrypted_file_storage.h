// The form of the save file: the format's version as four little-endian bytes, then the ciphertext.
#pragma once

#include <cstdint>

#include "framework/client/storage/aes.h"
#include "framework/client/storage/persistent_storage.h"

namespace Quorvel {

class EncryptedFileStorage final : public IPersistentStorage {
public:
    static constexpr int32_t BinaryFormatVersion = 1;
    /// In bits.
    static constexpr int KeyLength = 128;

    /// With the key material that the build was configured with; see cmake/save_key.cmake.
    EncryptedFileStorage();
    explicit EncryptedFileStorage(AES::Context context) : _context(std::move(context)) {}

    void Write(const std::filesystem::path& path, std::span<const uint8_t> bytes) const override;
    /// What was written, followed by up to 15 zeros. Another format version is logged and gives no bytes.
    Bytes Read(const std::filesystem::path& path) const override;

private:
    AES::Context _context;
    PlainFileStorage _file;
};

}  // namespace Quorvel
