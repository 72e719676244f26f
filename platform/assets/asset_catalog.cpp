/*
 * Turns addresses into keys and looks them up on one shelf per type, made assets before files. An
 * entry refers to its loaded asset weakly, so the asset lives through a handle's list, the kept
 * set or an outside holder, and is loaded anew once those are gone. A type's files are listed
 * once, when the type is added, and Fetch does not see files that appear later.
 */
#include "platform/assets/asset_catalog.h"

#include <algorithm>

#include "platform/assets/asset_folder.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/type_name.h"
#include "platform/scene/template.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

/// The leading slash lets an address be compared with the end of a longer key.
std::string KeyOf(std::string_view address) {
    // "Bank_Items" becomes "/bankitems", which ends "/dbconfigs/bankitems"; "items" becomes
    // "/items", which does not.
    std::string key = "/";
    for (const char letter : address) {
        if (letter >= 'A' && letter <= 'Z') {
            key += static_cast<char>(letter - 'A' + 'a');
        } else if (letter != '_') {
            key += letter;
        }
    }
    return key;
}

std::string KeyOfFile(const fs::path& file, const fs::path& root) {
    return KeyOf(file.lexically_relative(root).replace_extension().native());
}

bool CarriesLabel(std::string_view fileKey, std::string_view labelKey) {
    // Only the end of the folder path counts: "/a/b/x" carries "b" and "a/b", but not "a". A file
    // directly in the root carries no label.
    return fileKey.substr(0, fileKey.rfind('/')).ends_with(labelKey);
}

}  // namespace

AssetCatalog::AnyAsset AssetCatalog::Entry::Fetch() {
    AnyAsset asset = loaded.lock();
    // A load that raises stores nothing, so the next fetch tries again.
    if (!asset) loaded = asset = load();
    return asset;
}

Task<> AssetCatalog::InitializeAsync() {
    if (!fs::is_directory(AssetFolder::Root()))
        throw ContentError(fmt::format("There is no asset folder '{}'.", AssetFolder::Root().string()));
    co_return;
}

Task<> AssetCatalog::DownloadDependenciesAsync(std::vector<std::string> addresses) {
    for (const std::string& address : addresses) {
        if (!Knows(address)) throw ContentError(fmt::format("There is no asset '{}'.", address));
    }
    co_return;
}

void AssetCatalog::Release(CatalogHandle handle) {
    if (_handles.erase(handle) == 0) throw ArgumentError("The catalog handle has been released already.");
}

void AssetCatalog::AddFileType(std::type_index type, std::string_view folder, std::string_view extension,
                               const FileLoader& load) {
    Shelf& shelf = _shelves[type];
    // A flag of its own, since a type whose folder has no files is still registered.
    if (std::exchange(shelf.hasFiles, true))
        throw StateError(fmt::format("The catalog already knows how to read a {}.", ShortTypeName(type)));

    const fs::path root = AssetFolder::Root();
    // Each entry copies the loader, because `load` is a reference that may be gone when the file
    // is first read.
    for (const fs::path& file : AssetFolder::List(folder, extension))
        shelf.files.push_back({.key = KeyOfFile(file, root), .load = [load, file] { return load(file); }});
}

void AssetCatalog::AddMade(std::type_index type, std::string_view address, std::function<AnyAsset()> make) {
    const std::string key = KeyOf(address);
    if (!_shelves[type].made.try_emplace(key, Entry{.key = key, .load = std::move(make)}).second)
        throw ArgumentError(fmt::format("There is already a {} '{}'.", ShortTypeName(type), address));
}

AssetCatalog::AnyAsset AssetCatalog::Fetch(std::type_index type, std::string_view address) {
    Shelf& shelf = _shelves[type];
    const std::string key = KeyOf(address);
    // Templates join the shelf on first request; the check keeps a second request from raising as
    // a duplicate in AddMade.
    if (type == typeid(Template) && !shelf.made.contains(key))
        Add<Template>(address, [found = Templates::Get(address)] { return found; });

    if (const auto made = shelf.made.find(key); made != shelf.made.end()) return made->second.Fetch();
    // A whole match comes first, or "planets" in the root could not be reached beside
    // "tables/planets", since both keys end with "/planets".
    if (const auto whole = std::ranges::find(shelf.files, key, &Entry::key); whole != shelf.files.end())
        return whole->Fetch();

    const auto fits = [&key](const Entry& entry) { return entry.key.ends_with(key); };
    switch (std::ranges::count_if(shelf.files, fits)) {
        case 0: throw ContentError(fmt::format("There is no {} '{}'.", ShortTypeName(type), address));
        case 1: return std::ranges::find_if(shelf.files, fits)->Fetch();
        default: throw ContentError(fmt::format("Several files are named '{}': give the folder too.", address));
    }
}

std::vector<AssetCatalog::Entry*> AssetCatalog::Labelled(std::type_index type, std::string_view label) {
    const std::string folder = KeyOf(label);
    std::vector<Entry*> entries;
    for (Entry& entry : _shelves[type].files) {
        // The pointers stay good because a shelf's files are filled just once.
        if (CarriesLabel(entry.key, folder)) entries.push_back(&entry);
    }
    return entries;
}

bool AssetCatalog::Knows(std::string_view address) const {
    const std::string key = KeyOf(address);
    const fs::path root = AssetFolder::Root();
    // Looks at the folder rather than the shelves, whose files are missing until their type is
    // added. Type plays no part, and a label is accepted as well as an address.
    return Templates::Find(address) ||
           std::ranges::any_of(_shelves, [&](const auto& shelf) { return shelf.second.made.contains(key); }) ||
           std::ranges::any_of(AssetFolder::List("", ""), [&](const fs::path& file) {
               const std::string fileKey = KeyOfFile(file, root);
               return fileKey.ends_with(key) || CarriesLabel(fileKey, key);
           });
}

CatalogHandle AssetCatalog::NewHandle() {
    // Numbers count upward and are not reused, so releasing an old handle cannot free a newer
    // load.
    return _handles.try_emplace(CatalogHandle{++_lastHandle}).first->first;
}

AssetCatalog::AnyAsset AssetCatalog::Hold(CatalogHandle handle, AnyAsset asset) {
    return _handles.at(handle).emplace_back(std::move(asset));
}

AssetCatalog::AnyAsset AssetCatalog::Keep(AnyAsset asset) {
    // The set compares pointers, so an asset fetched twice is kept once; nothing takes it out
    // again.
    return *_kept.insert(std::move(asset)).first;
}

AssetCatalog& Assets() {
    return Engine::Instance<AssetCatalog>();
}

}  // namespace Platform
