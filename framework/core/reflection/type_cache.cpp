/*
 * Filters the registered types down to the concrete classes of one base and indexes them by short
 * name.
 */
#include "framework/core/reflection/type_cache.h"

#include <fmt/format.h>

#include "framework/core/reflection/reflection_extensions.h"
#include "framework/core/reflection/types.h"

namespace Quorvel {

IgnoreCaseMap<const TypeInfo*> Detail::MapClassesByName(const TypeInfo& base) {
    const auto isDerived = [&base](const TypeInfo& type) {
        return ReflectionExtensions::IsConcreteClassOf(type, base);
    };
    IgnoreCaseMap<const TypeInfo*> classes;
    for (const TypeInfo* type : Types::EnumerateAll(isDerived)) {
        // A failed emplace means the name is taken. Names that differ only in case clash as well.
        if (!classes.emplace(type->name, type).second)
            throw ArgumentError(fmt::format("Two classes of {} are named '{}'.", base.name, type->name));
    }
    return classes;
}

}  // namespace Quorvel
