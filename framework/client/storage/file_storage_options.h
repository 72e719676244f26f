// Where a `FileStorageLocation` keeps its files, how it names them and what writes them.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/client/storage/persistent_storage.h"

namespace Quorvel {

enum class VersionHandling {
    /// The build's version code is part of the file's name.
    Automatic,
    ExplicitFileName,
    /// For reading only: the names come from a `FullSaveGameInfo`.
    SaveGameInfo,
};

/// All the files that one build has written.
struct FullSaveGameInfo {
    int version = 0;
    /// Without version and extension.
    std::vector<std::string> fileNames;
    std::vector<std::filesystem::path> filePaths;

    bool IsEmpty() const { return fileNames.empty(); }
    std::string ToString() const;
};

class IFileStorageOptions {
public:
    virtual ~IFileStorageOptions() = default;

    virtual const std::filesystem::path& SavesDirectory() const = 0;
    /// Without the dot.
    virtual const std::string& SaveExt() const = 0;
    virtual const std::shared_ptr<const IPersistentStorage>& Storage() const = 0;
    virtual VersionHandling GetVersionHandling() const = 0;
    virtual const std::optional<FullSaveGameInfo>& SaveGameInfo() const = 0;
};

/// Holds the settings of each kind of options.
class BasicStorageOptions : public IFileStorageOptions {
public:
    const std::filesystem::path& SavesDirectory() const final { return _savesDirectory; }
    const std::string& SaveExt() const final { return _saveExt; }
    const std::shared_ptr<const IPersistentStorage>& Storage() const final { return _storage; }
    VersionHandling GetVersionHandling() const final { return _versionHandling; }
    const std::optional<FullSaveGameInfo>& SaveGameInfo() const final { return _saveGameInfo; }

protected:
    BasicStorageOptions() = default;
    BasicStorageOptions(std::filesystem::path savesDirectory, std::string saveExt,
                        std::shared_ptr<const IPersistentStorage> storage,
                        VersionHandling versionHandling = VersionHandling::Automatic);

private:
    friend class CustomStorageOptions;

    std::filesystem::path _savesDirectory;
    std::string _saveExt;
    std::shared_ptr<const IPersistentStorage> _storage;
    VersionHandling _versionHandling = VersionHandling::Automatic;
    std::optional<FullSaveGameInfo> _saveGameInfo;
};

/// The game's: encrypted "save" files in the data folder's "Data".
class ReleaseStorageOptions final : public BasicStorageOptions {
public:
    ReleaseStorageOptions();
};

/// Plain "devsave" files in the same place.
class DevelopmentStorageOptions final : public BasicStorageOptions {
public:
    DevelopmentStorageOptions();
};

/// Plain "devsave" files in "Assets/Save" of the working folder.
class EditorStorageOptions final : public BasicStorageOptions {
public:
    EditorStorageOptions();
};

class CustomStorageOptions final : public BasicStorageOptions {
public:
    template <class Options>
    static CustomStorageOptions From() {
        return CustomStorageOptions(Options());
    }

    CustomStorageOptions() = default;
    /// Takes all but the save-game info.
    explicit CustomStorageOptions(const IFileStorageOptions& other);

    CustomStorageOptions& WithDir(std::filesystem::path savesDirectory);
    CustomStorageOptions& WithExt(std::string saveExt);
    CustomStorageOptions& WithStorage(std::shared_ptr<const IPersistentStorage> storage);
    CustomStorageOptions& WithVersionHandling(VersionHandling versionHandling);
    CustomStorageOptions& WithSaveGameInfo(std::optional<FullSaveGameInfo> saveGameInfo);
};

}  // namespace Quorvel
