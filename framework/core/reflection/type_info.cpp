/*
 * Keeps one description for each C++ type id and answers questions of ancestry by recursion over
 * the direct bases. Types are equal when their addresses are, so the rest relies on Of returning
 * the same object for the same id.
 */
#include "framework/core/reflection/type_info.h"

#include <algorithm>
#include <unordered_map>

#include <fmt/format.h>

#include "framework/core/reflection/type_name_info.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/type_name.h"

namespace Quorvel {
namespace {

// An empty argument fits only a nullable parameter. Otherwise both sides are unwrapped first, so a
// plain int fits an optional int, and a pointer to a derived class fits a pointer to its base.
bool Accepts(const ParameterInfo& parameter, const Object& argument) {
    if (!argument) return parameter.type->Is(TypeKind::Nullable);
    return parameter.type->Unwrapped().IsAssignableFrom(argument.Type().Unwrapped());
}

}  // namespace

// References into an unordered_map survive rehashing, so callers may keep them. The description is
// built in place, as it cannot be copied.
TypeInfo& TypeInfo::Of(std::type_index id) {
    static std::unordered_map<std::type_index, TypeInfo> types;
    return types.try_emplace(id, id).first->second;
}

TypeInfo::TypeInfo(std::type_index typeId) : id(typeId), name(ShortTypeName(typeId)), fullName(TypeName(typeId)) {}

void TypeInfo::SetFullName(std::string_view dottedName) {
    fullName = dottedName;
    name = TypeNameInfo::From(dottedName).typeName;
}

// Climbs from `other` through all its bases, interfaces included, and ends at types that list
// none.
bool TypeInfo::IsAssignableFrom(const TypeInfo& other) const {
    return other == *this ||
           std::ranges::any_of(other.bases, [this](const Base& base) { return IsAssignableFrom(*base.type); });
}

const TypeInfo* TypeInfo::BaseType() const {
    const auto base = std::ranges::find_if(bases, [](const Base& each) { return each.type->Is(TypeKind::Class); });
    return base == bases.end() ? nullptr : base->type;
}

std::vector<const TypeInfo*> TypeInfo::Interfaces() const {
    std::vector<const TypeInfo*> interfaces;
    const auto add = [&interfaces](const TypeInfo* type) {
        // An interface reached by two paths keeps its first place.
        if (std::ranges::count(interfaces, type) == 0) interfaces.push_back(type);
    };
    for (const Base& base : bases) {
        if (base.type->Is(TypeKind::Interface)) add(base.type);
        std::ranges::for_each(base.type->Interfaces(), add);
    }
    return interfaces;
}

// The last argument is the value type of a dictionary and the sole argument of a list, set or
// nullable.
const TypeInfo& TypeInfo::ElementType() const {
    if (genericArguments.empty()) throw StateError(fmt::format("{} has no elements.", fullName));
    return *genericArguments.back();
}

const TypeInfo& TypeInfo::Unwrapped() const {
    return Is(TypeKind::Nullable) ? ElementType() : *this;
}

Object TypeInfo::Create() const {
    if (!operations.create) throw StateError(fmt::format("{} cannot be created without arguments.", fullName));
    return operations.create();
}

// The first match wins, not the closest: a constructor that takes a base class, if listed earlier,
// is chosen over one that takes the derived class. A different number of arguments never matches.
Object TypeInfo::Create(std::span<const Object> arguments) const {
    for (const ConstructorInfo& constructor : constructors) {
        if (std::ranges::equal(constructor.parameters, arguments, Accepts)) return constructor.invoke(arguments);
    }
    throw ArgumentError(fmt::format("{} has no constructor for these arguments.", fullName));
}

}  // namespace Quorvel
