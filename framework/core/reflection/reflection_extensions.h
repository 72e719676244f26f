// Questions about the members, marks and ancestry of described types.
#pragma once

#include "framework/core/reflection/type_info.h"

namespace Quorvel::ReflectionExtensions {

using Members = std::vector<const MemberInfo*>;

/// In declaration order, the class's own ahead of its bases'.
Members GetInstanceFields(const TypeInfo& type, bool includeBaseClasses);
Members GetInstanceProperties(const TypeInfo& type, bool includeBaseClasses);
/// All fields, then all properties.
Members GetInstanceFieldsAndProperties(const TypeInfo& type, bool includeBaseClasses);

/// With `inherit`, the marks of the base classes, or of their members of the same name, follow.
std::vector<const std::any*> GetAllAttributes(const TypeInfo& type, bool inherit);
std::vector<const std::any*> GetAllAttributes(const MemberInfo& member, bool inherit);
std::vector<const std::any*> GetAllAttributes(const ParameterInfo& parameter, bool inherit);
std::vector<const std::any*> GetAllAttributes(const ConstructorInfo& constructor, bool inherit);

/// `Marked` is a type, member, parameter or constructor.
template <class T, class Marked>
std::vector<const T*> GetAttributes(const Marked& marked, bool inherit = false) {
    std::vector<const T*> found;
    for (const std::any* attribute : GetAllAttributes(marked, inherit)) {
        if (const T* match = std::any_cast<T>(attribute)) found.push_back(match);
    }
    return found;
}

template <class T, class Marked>
const T* GetAttribute(const Marked& marked, bool inherit = false) {
    const auto found = GetAttributes<T>(marked, inherit);
    return found.empty() ? nullptr : found.front();
}

template <class T, class Marked>
bool HasAttribute(const Marked& marked) {
    if constexpr (std::is_pointer_v<Marked>) {
        return marked && HasAttribute<T>(*marked);
    } else {
        return GetAttribute<T>(marked, true) != nullptr;
    }
}

bool HasAttribute(const MemberInfo& member, std::string_view fullAttrClassName);

bool IsGenericList(const TypeInfo& type);
bool IsGenericDictionary(const TypeInfo& type);
bool IsGenericHashSet(const TypeInfo& type);
bool IsEnum(const TypeInfo& type);
bool IsClass(const TypeInfo& type);
bool IsInterface(const TypeInfo& type);
/// A class that is not abstract, and is or derives from `base`.
bool IsConcreteClassOf(const TypeInfo& type, const TypeInfo& base);

const TypeInfo& GetGenericArgument(const TypeInfo& type, int index);
const TypeInfo& Get1stGenericArgument(const TypeInfo& type);
const MethodInfo* GetDeclaredMethod(const TypeInfo& type, std::string_view methodName);

/// `iType` is a type, or a template as `TypeOf<Generic<Template>>`.
bool IsImplementGeneric(const TypeInfo& type, const TypeInfo& iType);
/// The nearest of `type` and its ancestors that is made from that template, or null. Any other `iType` is itself.
const TypeInfo* GetGenericImplementation(const TypeInfo& type, const TypeInfo& iType);

/// The direct base, the interfaces, the base's base and so on, each once.
std::vector<const TypeInfo*> GetBaseClassesAndInterfaces(const TypeInfo& type, bool includeSelf = false);

}  // namespace Quorvel::ReflectionExtensions
