#include "framework/core/reflection/module.h"

#include <fmt/format.h>

namespace Quorvel {

void Module::MarkAsInterface(const TypeInfo& type) {
    TypeInfo& marked = TypeInfo::Of(type.id);
    marked.kind = TypeKind::Interface;
    marked.isAbstract = true;
}

TypeInfo& Module::Add(const TypeInfo& type, std::string_view fullName) {
    if (type.module) throw ArgumentError(fmt::format("The type '{}' is declared twice.", type.fullName));
    Detail::ReserveTypeName(type, fullName);

    TypeInfo& added = TypeInfo::Of(type.id);
    added.SetFullName(fullName);
    added.module = this;
    _types.push_back(&added);
    return added;
}

MemberInfo& Detail::AddMember(TypeInfo& owner, std::string_view name, const TypeInfo& type, Attributes marks) {
    return owner.members.emplace_back(
        MemberInfo{.name = std::string(name), .type = &type, .declaringType = &owner, .attributes = std::move(marks)});
}

void Detail::AddConstructor(TypeInfo& owner, ConstructorInfo constructor,
                            const std::vector<const TypeInfo*>& parameterTypes) {
    if (constructor.parameters.size() != parameterTypes.size())
        throw ArgumentError(fmt::format("A constructor of '{}' needs one name for each parameter.", owner.fullName));
    for (size_t i = 0; i < parameterTypes.size(); ++i) constructor.parameters[i].type = parameterTypes[i];
    owner.constructors.push_back(std::move(constructor));
}

void Detail::RenameEnumerator(TypeInfo& type, int64_t value, const char* name) {
    std::vector<EnumType::Member> members = type.enumType->Members();
    std::erase_if(members, [value](const EnumType::Member& member) { return member.value == value; });
    members.push_back({name, value});
    type.enumType = std::make_shared<EnumType>(type.name, type.enumType->IsFlags(), members);
}

}  // namespace Quorvel
