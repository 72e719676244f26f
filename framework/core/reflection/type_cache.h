// The concrete classes of one base type by their short names, ignoring case. The list is taken by the first look-up, so
// classes that are declared later are not found.
#pragma once

#include "framework/core/reflection/type_of.h"
#include "framework/core/text/unicode.h"

namespace Quorvel {
namespace Detail {

/// Two classes with one short name raise `ArgumentError`.
IgnoreCaseMap<const TypeInfo*> MapClassesByName(const TypeInfo& base);

}  // namespace Detail

template <class TBaseType>
struct TypeCache {
    static const TypeInfo* FirstOrDefault(std::string_view shortTypeName) {
        static const auto classes = Detail::MapClassesByName(TypeOf<TBaseType>::Raw());
        const auto found = classes.find(shortTypeName);
        return found == classes.end() ? nullptr : found->second;
    }

    /// Null for an unknown name.
    template <class... Arguments>
    static std::shared_ptr<TBaseType> Instantiate(std::string_view shortTypeName, Arguments... arguments) {
        const TypeInfo* type = FirstOrDefault(shortTypeName);
        if (!type) return nullptr;
        const std::vector<Object> boxed{Object::Box(std::move(arguments))...};
        return type->Create(boxed).AsShared<TBaseType>();
    }
};

}  // namespace Quorvel
