// Reading and writing a declared member by its name.
#pragma once

#include "framework/core/reflection/type_of.h"

namespace Quorvel::ReflectionUtils {

/// A field ahead of a property, and the type's own ahead of those of its bases and interfaces. Null when there is none.
const MemberInfo* FindFieldOrProperty(std::string_view fieldName, const TypeInfo& type, bool includeAllBases);

/// The zero of `T` when there is no such member. One of another type raises `CastError`.
template <class T, class Owner>
T GetFieldOrPropertyValue(std::string_view fieldName, const Owner& owner, bool includeAllBases = false) {
    const Object object = Object::Borrow(owner);
    const MemberInfo* member = FindFieldOrProperty(fieldName, object.Type(), includeAllBases);
    return member ? member->GetValue(object).To<T>() : T();
}

/// False when there is no such member.
template <class Owner, class T>
bool SetFieldOrPropertyValue(std::string_view fieldName, Owner& owner, T value, bool includeAllBases = false) {
    const Object object = Object::Borrow(owner);
    const MemberInfo* member = FindFieldOrProperty(fieldName, object.Type(), includeAllBases);
    if (member) member->SetValue(object, Object::Box(std::move(value)));
    return member != nullptr;
}

}  // namespace Quorvel::ReflectionUtils
