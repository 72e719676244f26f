/*
 * Builds the name and body of a mail attachment and, separately, writes a profile's text to the
 * path and storage that the default file location uses.
 */
#include "framework/client/storage/save_game_utils.h"

#include <fmt/format.h>

#include "framework/client/storage/file_storage_location.h"
#include "framework/engine/version/version_service.h"

namespace Quorvel::SaveGameUtils {
namespace {

constexpr std::array<uint8_t, 4> Signature{0xDA, 0xAD, 0xEC, 0xED};

}  // namespace

std::string GetFileName() {
    return fmt::format("Profile-{0:03}.{1}", VersionService::VersionCode(), Ext);
}

Bytes GetEncodedData(std::span<const uint8_t> bytes) {
    Bytes encoded(Signature.begin(), Signature.end());
    // The bytes 1, 2, 3 give DA AD EC ED 03 02 01, and empty input gives the signature alone.
    encoded.insert(encoded.end(), bytes.rbegin(), bytes.rend());
    return encoded;
}

void WriteLocalSave(std::string_view profileJson) {
    const FileStorageLocation location(FileStorageLocation::DefaultOptions());
    location.Options().Storage()->Write(location.GetFileNameForWrite(StorageGlobals::FileName), ToBytes(profileJson));
}

}  // namespace Quorvel::SaveGameUtils
