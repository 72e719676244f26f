// How the files are named, and which of them a read or a write takes.
#include <algorithm>

#include <fmt/format.h>

#include "framework/client/storage/file_storage_location.h"
#include "framework/core/text/numbers.h"
#include "framework/engine/version/version_service.h"
#include "platform/runtime/errors.h"

namespace Quorvel {
namespace {

namespace fs = std::filesystem;

constexpr char VersionSeparator = '-';

[[noreturn]] void ThrowUnsupported(VersionHandling versions) {
    throw ArgumentError(fmt::format("The argument 'versions' is out of range: {}.", static_cast<int>(versions)));
}

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

}  // namespace

std::string FileStorageLocation::ExtractFileNameWithoutVersion(const fs::path& fileName) {
    // The last dash counts, so "My-Save-012.save" gives "My-Save". Without a dash `substr` runs to
    // the end and keeps the whole stem; a stem whose only dash comes first is kept whole too, so
    // the name is not empty.
    const std::string stem = fileName.stem();
    const size_t separator = stem.rfind(VersionSeparator);
    return separator == 0 ? stem : stem.substr(0, separator);
}

int FileStorageLocation::GetVersionFromFileName(const fs::path& fileName) {
    const std::string stem = fileName.stem();
    const size_t separator = stem.rfind(VersionSeparator);
    // "Profile-012" parses "012" to 12. A tail that is no number, as in "My-Save", gives 0 just as
    // a missing dash does.
    return separator == std::string::npos ? 0 : Numbers::TryParse<int>(stem.substr(separator + 1)).value_or(0);
}

std::string FileStorageLocation::VersionedName(const std::string& name, int version) const {
    // Pads to at least three digits and cuts none: 12 becomes "012" and 1234 stays "1234".
    return fmt::format("{0}-{1:03}.{2}", name, version, _options.SaveExt());
}

fs::path FileStorageLocation::GetFullPath(const std::string& name, int version) const {
    // "Profile" with version 12 is "Profile-012.save" under the extension "save", and with 0 it is
    // "Profile.save".
    return _options.SavesDirectory() / (version > 0 ? VersionedName(name, version) : name + "." + _options.SaveExt());
}

std::string FileStorageLocation::GetFileMask(const std::string& name) const {
    return name + "-???." + _options.SaveExt();
}

std::string FileStorageLocation::GetVersionFileMask(int version) const {
    return VersionedName("*", version);
}

fs::path FileStorageLocation::GetFileNameForWrite(const std::string& name,
                                                  std::optional<VersionHandling> versions) const {
    const VersionHandling handling = versions.value_or(_options.GetVersionHandling());
    if (handling == VersionHandling::ExplicitFileName) return GetFullPath(name, 0);
    if (handling == VersionHandling::Automatic) return GetFullPath(name, VersionService::VersionCode());
    // `SaveGameInfo` ends here, as it can name files only for reading.
    ThrowUnsupported(handling);
}

fs::path FileStorageLocation::GetFileNameForRead(const std::string& name,
                                                 std::optional<VersionHandling> versions) const {
    const VersionHandling handling = versions.value_or(_options.GetVersionHandling());
    if (handling == VersionHandling::SaveGameInfo) return NamedBySaveGameInfo(name);
    if (handling == VersionHandling::ExplicitFileName) return GetFullPath(name, 0);
    if (handling == VersionHandling::Automatic) return NewestReadable(name);
    ThrowUnsupported(handling);
}

// Takes the version from the info and not from the running build: "Profile" in an info of version
// 7 gives "Profile-007.save". The empty path makes `Read` report the blob as missing.
fs::path FileStorageLocation::NamedBySaveGameInfo(const std::string& name) const {
    const std::optional<FullSaveGameInfo>& info = _options.SaveGameInfo();
    if (!info) return {};
    for (const std::string& fileName : info->fileNames) {
        if (fileName.starts_with(name)) return GetFullPath(fileName, info->version);
    }
    return {};
}

// The running build's own file wins without a listing. Otherwise the newest earlier one is taken:
// build 12 with files 9, 10 and 15 reads 10. With none left it falls back to the name without a
// version.
fs::path FileStorageLocation::NewestReadable(const std::string& name) const {
    fs::path current = GetFullPath(name, VersionService::VersionCode());
    // Without a folder there is nothing to list, and the caller finds this path missing.
    if (Exists(current) || !Exists(_options.SavesDirectory())) return current;
    const Paths files = ListReadable(name);
    return files.empty() ? GetFullPath(name, 0) : files.back();
}

Sequence<std::string> FileStorageLocation::GetAllVersions(const std::string& name) const {
    // The folder is looked at when the sequence is run. The function holds `this`, so the location
    // must still exist then; the name is copied.
    return Lazily([this, name]() -> std::vector<std::string> {
        if (!Exists(_options.SavesDirectory())) return {};
        const VersionHandling handling = _options.GetVersionHandling();
        if (handling == VersionHandling::Automatic) {
            const Paths files = ListReadable(name);
            return {files.begin(), files.end()};
        }
        if (handling != VersionHandling::ExplicitFileName) ThrowUnsupported(handling);
        const std::string current = GetFullPath(name, VersionService::VersionCode());
        return Exists(current) ? std::vector{current} : std::vector<std::string>();
    });
}

FullSaveGameInfo FileStorageLocation::GetVersionFiles(int version) const {
    FullSaveGameInfo info{.version = version};
    const VersionHandling handling = _options.GetVersionHandling();
    // Explicit names carry no version to match, so the info comes back without files.
    if (handling == VersionHandling::ExplicitFileName) return info;
    if (handling != VersionHandling::Automatic) ThrowUnsupported(handling);

    for (const fs::path& file : ListVersioned()) {
        if (GetVersionFromFileName(file) != version) continue;
        // Both lists grow together, so the same index means the same file.
        info.fileNames.push_back(ExtractFileNameWithoutVersion(file));
        info.filePaths.push_back(file);
    }
    return info;
}

FileStorageLocation::Paths FileStorageLocation::ListVersioned() const {
    Paths files;
    std::error_code error;
    // With the error code nothing is thrown: a folder that cannot be opened gives an empty list,
    // and an error midway keeps the files found so far.
    for (fs::directory_iterator entry(_options.SavesDirectory(), error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const fs::path& file = entry->path();
        // Takes a file only if its parts build the same name again. "Profile-12.save" would become
        // "Profile-012.save" and "Profile.save" would become "Profile-000.save", so both are left
        // out, as is any other extension.
        if (file.filename() == VersionedName(ExtractFileNameWithoutVersion(file), GetVersionFromFileName(file)))
            files.push_back(file);
    }
    // Sorts by number first, so 1000 comes after 999, which the order of the names would reverse.
    // The path settles equal versions.
    std::ranges::sort(files, {}, [](const fs::path& file) { return std::pair(GetVersionFromFileName(file), file); });
    return files;
}

FileStorageLocation::Paths FileStorageLocation::ListVersionsOf(const std::string& name) const {
    Paths files = ListVersioned();
    // Compares the whole name, so "Profile" does not take "Profile2-012.save".
    std::erase_if(files, [&name](const fs::path& file) { return ExtractFileNameWithoutVersion(file) != name; });
    return files;
}

FileStorageLocation::Paths FileStorageLocation::ListReadable(const std::string& name) const {
    Paths files = ListVersionsOf(name);
    // A build that does not know its version takes no file for that of a later one.
    if (const int code = VersionService::VersionCode(); code > 0)
        std::erase_if(files, [code](const fs::path& file) { return GetVersionFromFileName(file) > code; });
    return files;
}

}  // namespace Quorvel
