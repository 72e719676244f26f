// Definition assets kept in memory by their class: for each class one model, or a list of them with keys.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/core/quorvel.h"
#include "platform/assets/asset.h"
#include "platform/runtime/task.h"

namespace Quorvel {

class ModelsCacheOptions;

/// Asking for a class that has not been filed is an `IndexError`, and asking in the wrong form a `StateError`.
class IModelsCacheService {
public:
    virtual ~IModelsCacheService() = default;

    /// Runs the recipe's requests one after another. What was filed before a failure stays.
    virtual Task<> ApplyAsync(ModelsCacheOptions recipe) = 0;

    /// In the order of the keys.
    template <class M>
    std::vector<Asset<M>> GetList(const std::function<bool(const M&)>& selector = {}) const {
        std::vector<Asset<M>> models;
        for (const Asset<void>& item : Find(typeid(M), Access::AsList).items) {
            const auto model = std::static_pointer_cast<const M>(item);
            if (!selector || selector(*model)) models.push_back(model);
        }
        return models;
    }

    template <class M>
    Asset<M> GetSingle() const {
        return std::static_pointer_cast<const M>(Find(typeid(M), Access::AsSingle).items.front());
    }

    /// Null for a null key, an absent one, or one of another type than the list's keys.
    template <class M, class Key>
    Asset<M> GetByKey(Key key) const {
        if constexpr (std::is_pointer_v<Key> || std::is_null_pointer_v<Key>) {
            if (key == nullptr) return nullptr;
        }
        return std::static_pointer_cast<const M>(Find(typeid(M), Access::ByKey).lookup(StoredKey<Key>(key)));
    }

protected:
    enum class Access { AsList, AsSingle, ByKey };

    /// Texts are one type of key, however they are spelt.
    template <class Key>
    using StoredKey = std::conditional_t<std::is_convertible_v<Key, std::string_view> && !std::is_null_pointer_v<Key>,
                                         std::string, Key>;

    struct CacheEntry {
        bool isList = false;
        std::vector<Asset<void>> items;
        std::function<Asset<void>(const std::any& key)> lookup;
    };

    virtual const CacheEntry& Find(std::type_index model, Access access) const = 0;
};

}  // namespace Quorvel
