// Keeps a blob as one file for each build that has written it, such as "Profile-012.save", and reads the newest that
// is not of a later build. File errors are logged and never raised; a file that cannot be read is set aside.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/client/storage/file_storage_options.h"
#include "framework/client/storage/storage_location.h"
#include "platform/container/contracts.h"

namespace Quorvel {

class FileStorageLocation final : public IStorageLocation {
public:
    using Interfaces = InterfaceList<IStorageLocation>;

    /// The engine's one `ReleaseStorageOptions`.
    static const IFileStorageOptions& DefaultOptions();

    /// "Profile" for "Data/Profile-012.save".
    static std::string ExtractFileNameWithoutVersion(const std::filesystem::path& fileName);
    /// 0 when the name has none.
    static int GetVersionFromFileName(const std::filesystem::path& fileName);

    /// The options must outlive the location.
    explicit FileStorageLocation(const IFileStorageOptions& options) : _options(options) {}

    const IFileStorageOptions& Options() const { return _options; }

    bool CanRead() const override { return true; }
    bool CanWrite() const override { return true; }

    StorageReadResult Read(const std::string& name) override;
    void Write(const std::string& name, std::span<const uint8_t> bytes) override;
    void SetAside(const std::string& name) override;

    void DeleteAllVersions(const std::string& name) override;
    /// Full paths, without those of later builds.
    Sequence<std::string> GetAllVersions(const std::string& name) const override;
    FullSaveGameInfo GetVersionFiles(int version) const;

    /// Without `versions` the options decide. The path is empty when their save-game info has no such name.
    std::filesystem::path GetFileNameForRead(const std::string& name,
                                             std::optional<VersionHandling> versions = {}) const;
    std::filesystem::path GetFileNameForWrite(const std::string& name,
                                              std::optional<VersionHandling> versions = {}) const;
    /// A version of 0 or less gives the name without one.
    std::filesystem::path GetFullPath(const std::string& name, int version) const;

    /// "Profile-???.save". In a listing, "???" stands for three digits or more.
    std::string GetFileMask(const std::string& name) const;
    /// "*-012.save"
    std::string GetVersionFileMask(int version) const;

private:
    using Paths = std::vector<std::filesystem::path>;

    std::string VersionedName(const std::string& name, int version) const;
    /// The files of the saves folder that have a version, oldest first.
    Paths ListVersioned() const;
    Paths ListVersionsOf(const std::string& name) const;
    Paths ListReadable(const std::string& name) const;
    std::filesystem::path NewestReadable(const std::string& name) const;
    std::filesystem::path NamedBySaveGameInfo(const std::string& name) const;
    void MoveAsideIfUnreadable(const std::filesystem::path& path);

    const IFileStorageOptions& _options;
    /// Files that could be neither read nor set aside. They are not written over.
    std::set<std::filesystem::path> _unreadable;
};

}  // namespace Quorvel
