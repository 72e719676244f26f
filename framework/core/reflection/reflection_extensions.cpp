/*
 * Answers questions by walking type descriptions and returns pointers into them, not copies, so a
 * result is good only while the vectors it points into do not grow. Member and attribute queries
 * flatten the chain of base classes into a list and filter it, and that list sets the order of
 * their results. Template queries compare the addresses of descriptions.
 */
#include "framework/core/reflection/reflection_extensions.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/core/reflection/type_of.h"
#include "framework/core/reflection/types.h"

namespace Quorvel::ReflectionExtensions {
namespace {

using AttributeList = std::vector<const std::any*>;

/// The type and, when asked for, its base classes, nearest first.
std::vector<const TypeInfo*> Lineage(const TypeInfo& type, bool includeBaseClasses) {
    // The list is its own cursor: its last entry is asked for a base until there is none. It
    // starts with the type, so callers can count on at least one entry.
    std::vector<const TypeInfo*> lineage{&type};
    while (includeBaseClasses && lineage.back()->BaseType()) lineage.push_back(lineage.back()->BaseType());
    return lineage;
}

// Interfaces are not visited, as only base classes are followed. A name declared in both a class
// and its base gives two entries.
Members MembersOf(const TypeInfo& type, bool includeBaseClasses, bool properties) {
    Members members;
    for (const TypeInfo* owner : Lineage(type, includeBaseClasses)) {
        for (const MemberInfo& member : owner->members) {
            if (member.isProperty == properties) members.push_back(&member);
        }
    }
    return members;
}

// Takes the list by value so that a caller can move it in and take it back longer. The entries
// point at the elements of `attributes`.
AttributeList Append(AttributeList list, const Attributes& attributes) {
    for (const std::any& attribute : attributes) list.push_back(&attribute);
    return list;
}

// One template has one description, so comparing addresses is enough. The description of the
// template itself passes too, because its definition is itself.
template <template <class...> class Template>
bool IsMadeFrom(const TypeInfo& type) {
    return type.genericDefinition == &TypeOf<Generic<Template>>::Raw();
}

}  // namespace

Members GetInstanceFields(const TypeInfo& type, bool includeBaseClasses) {
    return MembersOf(type, includeBaseClasses, false);
}

Members GetInstanceProperties(const TypeInfo& type, bool includeBaseClasses) {
    return MembersOf(type, includeBaseClasses, true);
}

// Fields of the whole lineage come before the first property. With field a and property p in the
// class and field b in its base, the order is a, b, p.
Members GetInstanceFieldsAndProperties(const TypeInfo& type, bool includeBaseClasses) {
    Members members = GetInstanceFields(type, includeBaseClasses);
    std::ranges::copy(GetInstanceProperties(type, includeBaseClasses), std::back_inserter(members));
    return members;
}

AttributeList GetAllAttributes(const TypeInfo& type, bool inherit) {
    AttributeList list;
    for (const TypeInfo* each : Lineage(type, inherit)) list = Append(std::move(list), each->attributes);
    return list;
}

// The walk starts at the declaring type, so a member of the same name in a class derived from it
// is not seen. Fields are matched with fields only, and properties with properties.
AttributeList GetAllAttributes(const MemberInfo& member, bool inherit) {
    AttributeList list;
    for (const MemberInfo* each : MembersOf(*member.declaringType, inherit, member.isProperty)) {
        if (each->name == member.name) list = Append(std::move(list), each->attributes);
    }
    return list;
}

AttributeList GetAllAttributes(const ParameterInfo& parameter, bool) {
    return Append({}, parameter.attributes);
}

AttributeList GetAllAttributes(const ConstructorInfo& constructor, bool) {
    return Append({}, constructor.attributes);
}

// Marks inherited from base classes count. The comparison is exact, case included, and uses the
// C++ name for an attribute type that has been given no other.
bool HasAttribute(const MemberInfo& member, std::string_view fullAttrClassName) {
    return std::ranges::any_of(GetAllAttributes(member, true), [fullAttrClassName](const std::any* attribute) {
        return Types::FullNameOf(attribute->type()) == fullAttrClassName;
    });
}

bool IsGenericList(const TypeInfo& type) {
    return IsMadeFrom<std::vector>(type);
}

bool IsGenericDictionary(const TypeInfo& type) {
    return IsMadeFrom<std::map>(type);
}

bool IsGenericHashSet(const TypeInfo& type) {
    return IsMadeFrom<std::set>(type);
}

bool IsEnum(const TypeInfo& type) {
    return type.Is(TypeKind::Enum);
}

// Class is the kind a description starts with, so a type that nothing has described further also
// passes.
bool IsClass(const TypeInfo& type) {
    return type.Is(TypeKind::Class);
}

bool IsInterface(const TypeInfo& type) {
    return type.Is(TypeKind::Interface);
}

bool IsConcreteClassOf(const TypeInfo& type, const TypeInfo& base) {
    return IsClass(type) && !type.isAbstract && base.IsAssignableFrom(type);
}

// The index is checked while still signed, because a negative one would turn into a huge size_t. A
// dictionary has its key at 0 and its value at 1, so 2 raises the error.
const TypeInfo& GetGenericArgument(const TypeInfo& type, int index) {
    if (index < 0 || index >= std::ssize(type.genericArguments))
        throw IndexError(fmt::format("{} has no type argument {}.", type.fullName, index));
    return *type.genericArguments[static_cast<size_t>(index)];
}

const TypeInfo& Get1stGenericArgument(const TypeInfo& type) {
    return GetGenericArgument(type, 0);
}

// Looks at the type's own methods, not at those of its bases. Among overloads the first in the
// list is returned.
const MethodInfo* GetDeclaredMethod(const TypeInfo& type, std::string_view methodName) {
    const auto method = std::ranges::find(type.methods, methodName, &MethodInfo::name);
    return method == type.methods.end() ? nullptr : &*method;
}

bool IsImplementGeneric(const TypeInfo& type, const TypeInfo& iType) {
    return iType.isGenericDefinition ? GetGenericImplementation(type, iType) != nullptr : iType.IsAssignableFrom(type);
}

// An `iType` that is not a template comes back without a look at `type`, so a non-null result
// proves ancestry only for templates. IsImplementGeneric covers both cases.
const TypeInfo* GetGenericImplementation(const TypeInfo& type, const TypeInfo& iType) {
    if (!iType.isGenericDefinition) return &iType;
    const auto candidates = GetBaseClassesAndInterfaces(type, true);
    const auto match = std::ranges::find(candidates, &iType, &TypeInfo::genericDefinition);
    return match == candidates.end() ? nullptr : *match;
}

std::vector<const TypeInfo*> GetBaseClassesAndInterfaces(const TypeInfo& type, bool includeSelf) {
    std::vector<const TypeInfo*> types = type.Interfaces();
    const auto lineage = Lineage(type, true);
    // Depth 0 is the type itself, which is added further down and only on request.
    for (size_t depth = 1; depth < lineage.size(); ++depth)
        types.insert(depth == 1 ? types.begin() : types.end(), lineage[depth]);
    if (includeSelf) types.insert(types.begin(), &type);
    return types;
}

}  // namespace Quorvel::ReflectionExtensions
