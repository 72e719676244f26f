// Finds and loads assets by address and by label. Reach it with `Assets()`.
//
// A file's address is its name without the extension, and its label is the name of its folder. Both ignore case and
// underscores: content/db_configs/bank_items.json is "BankItems", and carries "DbConfigs". Where two files of one type
// have the same name, the address begins with the folder: "tables/planets". A template's address is its name.
//
//     Assets().Get<AudioClip>("click_button");
//     Assets().Get<TextAsset>("version");
#pragma once

#include <concepts>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/assets/content_node.h"
#include "platform/runtime/task.h"

namespace Platform {

/// Keeps the assets of one load in memory until it is released.
enum class CatalogHandle {};

/// The assets are local, so the task has already ended. A load that failed has a handle too.
template <class Result>
struct CatalogLoad {
    CatalogHandle handle;
    Task<Result> task;
};

/// A type that says where its files are and how they are read, and so needs no registering.
template <class T>
concept FileAsset = requires(const std::filesystem::path& file) {
    { T::Folder } -> std::convertible_to<std::string_view>;
    { T::Extension } -> std::convertible_to<std::string_view>;
    { T::Load(file) } -> std::convertible_to<Asset<T>>;
};

class AssetCatalog {
public:
    /// Fails when the asset folder is missing.
    Task<> InitializeAsync();

    /// Makes `T` a data asset: `read` turns the root of a JSON file into one, as in `ReadContent`. Only files in and
    /// below `folder` are looked at.
    template <class T>
    void Register(std::function<T(const ContentNode&)> read, std::string_view folder = {}) {
        AddFileType(typeid(T), folder, ".json", [read](const std::filesystem::path& file) {
            return std::make_shared<const T>(ReadContent(file, read));
        });
    }

    /// Adds an asset that is made in code, when it is first needed. It hides a file of the same address.
    template <class T>
    void Add(std::string_view address, std::function<T()> make) {
        AddMade(typeid(T), address, [make = std::move(make)] { return std::make_shared<const T>(make()); });
    }

    /// For scene builders and tables: the asset, which then stays loaded. Raises `ContentError`.
    template <class T>
    Asset<T> Get(std::string_view address) {
        return std::static_pointer_cast<const T>(Keep(Fetch(TypeOf<T>(), address)));
    }

    template <class T>
    CatalogLoad<Asset<T>> Load(std::string_view address) {
        const CatalogHandle handle = NewHandle();
        return {handle, FetchFor<T>(handle, std::string(address))};
    }

    /// In the order of the files' names; none for an unknown label.
    template <class T>
    CatalogLoad<std::vector<Asset<T>>> LoadByLabel(std::string_view label) {
        const CatalogHandle handle = NewHandle();
        return {handle, FetchLabelledFor<T>(handle, std::string(label))};
    }

    /// Everything is on the device already, so this only fails for an address that nothing has.
    Task<> DownloadDependenciesAsync(std::vector<std::string> addresses);

    /// An asset leaves memory when no handle and no holder is left. A second release is an `ArgumentError`.
    void Release(CatalogHandle handle);
    /// Handles not yet released.
    int HandleCount() const { return static_cast<int>(_handles.size()); }

private:
    using AnyAsset = std::shared_ptr<const void>;
    using FileLoader = std::function<AnyAsset(const std::filesystem::path&)>;

    struct Entry {
        /// The file's place in the asset folder, spelt as addresses are compared: "/dbconfigs/bankitems".
        std::string key;
        std::function<AnyAsset()> load;
        std::weak_ptr<const void> loaded;

        AnyAsset Fetch();
    };

    /// The assets of one type.
    struct Shelf {
        bool hasFiles = false;
        std::map<std::string, Entry> made;
        std::vector<Entry> files;
    };

    template <class T>
    std::type_index TypeOf() {
        if constexpr (FileAsset<T>) {
            if (!_shelves[typeid(T)].hasFiles) AddFileType(typeid(T), T::Folder, T::Extension, T::Load);
        }
        return typeid(T);
    }

    template <class T>
    Task<Asset<T>> FetchFor(CatalogHandle handle, std::string address) {
        co_return std::static_pointer_cast<const T>(Hold(handle, Fetch(TypeOf<T>(), address)));
    }

    template <class T>
    Task<std::vector<Asset<T>>> FetchLabelledFor(CatalogHandle handle, std::string label) {
        std::vector<Asset<T>> assets;
        for (Entry* entry : Labelled(TypeOf<T>(), label))
            assets.push_back(std::static_pointer_cast<const T>(Hold(handle, entry->Fetch())));
        co_return assets;
    }

    void AddFileType(std::type_index type, std::string_view folder, std::string_view extension, const FileLoader& load);
    void AddMade(std::type_index type, std::string_view address, std::function<AnyAsset()> make);

    AnyAsset Fetch(std::type_index type, std::string_view address);
    std::vector<Entry*> Labelled(std::type_index type, std::string_view label);
    bool Knows(std::string_view address) const;

    CatalogHandle NewHandle();
    AnyAsset Hold(CatalogHandle handle, AnyAsset asset);
    AnyAsset Keep(AnyAsset asset);

    std::map<std::type_index, Shelf> _shelves;
    std::map<CatalogHandle, std::vector<AnyAsset>> _handles;
    std::set<AnyAsset> _kept;
    int _lastHandle = 0;
};

AssetCatalog& Assets();

}  // namespace Platform
