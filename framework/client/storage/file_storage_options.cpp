/*
 * Builds the sets of options that tell a location its folder, extension, storage and naming. The
 * fixed kinds only pass their values to the common base, while the custom kind starts empty or
 * from a copy and is changed through chained calls.
 */
#include "framework/client/storage/file_storage_options.h"

#include <fmt/format.h>

#include "framework/client/storage/encrypted_file_storage.h"
#include "platform/device/device.h"

namespace Quorvel {
namespace {

constexpr const char* SavesFolderName = "Data";
constexpr const char* ReleaseExt = "save";
// Differs from the release extension because both kinds share a folder. Listings compare the
// extension, so neither takes the other's files.
constexpr const char* DevelopmentExt = "devsave";

}  // namespace

std::string FullSaveGameInfo::ToString() const {
    return fmt::format("Save v{0} ({1} files(s))", version, fileNames.size());
}

BasicStorageOptions::BasicStorageOptions(std::filesystem::path savesDirectory, std::string saveExt,
                                         std::shared_ptr<const IPersistentStorage> storage,
                                         VersionHandling versionHandling)
    : _savesDirectory(std::move(savesDirectory)),
      _saveExt(std::move(saveExt)),
      _storage(std::move(storage)),
      _versionHandling(versionHandling) {}

// Passes no version handling here, so the base's default, `Automatic`, holds; the development and
// editor options do the same.
ReleaseStorageOptions::ReleaseStorageOptions()
    : BasicStorageOptions(Device::DataFolder() / SavesFolderName, ReleaseExt,
                          std::make_shared<EncryptedFileStorage>()) {}

DevelopmentStorageOptions::DevelopmentStorageOptions()
    : BasicStorageOptions(Device::DataFolder() / SavesFolderName, DevelopmentExt,
                          std::make_shared<PlainFileStorage>()) {}

EditorStorageOptions::EditorStorageOptions()
    : BasicStorageOptions("Assets/Save", DevelopmentExt, std::make_shared<PlainFileStorage>()) {}

// The storage object is shared with the other options, while folder and extension are copies, so a
// temporary may be passed. If the handling taken over is `SaveGameInfo`, no file is found for
// reading until `WithSaveGameInfo` supplies one.
CustomStorageOptions::CustomStorageOptions(const IFileStorageOptions& other)
    : BasicStorageOptions(other.SavesDirectory(), other.SaveExt(), other.Storage(), other.GetVersionHandling()) {}

// The setters reach the base's private fields as its friend. A location keeps a reference to its
// options, so a change also affects one already in use.
CustomStorageOptions& CustomStorageOptions::WithDir(std::filesystem::path savesDirectory) {
    _savesDirectory = std::move(savesDirectory);
    return *this;
}

CustomStorageOptions& CustomStorageOptions::WithExt(std::string saveExt) {
    _saveExt = std::move(saveExt);
    return *this;
}

// Options built from nothing hold no storage, and one must be set before a location reads or
// writes with them.
CustomStorageOptions& CustomStorageOptions::WithStorage(std::shared_ptr<const IPersistentStorage> storage) {
    _storage = std::move(storage);
    return *this;
}

CustomStorageOptions& CustomStorageOptions::WithVersionHandling(VersionHandling versionHandling) {
    _versionHandling = versionHandling;
    return *this;
}

// Consulted only when the handling is `SaveGameInfo`; setting the info does not switch the
// handling.
CustomStorageOptions& CustomStorageOptions::WithSaveGameInfo(std::optional<FullSaveGameInfo> saveGameInfo) {
    _saveGameInfo = std::move(saveGameInfo);
    return *this;
}

}  // namespace Quorvel
