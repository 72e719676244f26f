/*
 * Fills in descriptions from plain values, which the templates in the header work out for each C++
 * type.
 */
#include "framework/core/reflection/type_of.h"

#include <climits>

#include <fmt/format.h>

namespace Quorvel::Detail {
namespace {

// The name follows from width and sign: 4 signed bytes give "Int32" and 1 unsigned byte gives
// "UInt8". Distinct C++ types of equal width and sign therefore share a name.
std::string NumberName(TypeKind kind, size_t size, bool isUnsigned) {
    switch (kind) {
        case TypeKind::Boolean: return "Boolean";
        case TypeKind::Single: return "Single";
        case TypeKind::Double: return "Double";
        default: return fmt::format("{}Int{}", isUnsigned ? "U" : "", size * CHAR_BIT);
    }
}

}  // namespace

void DescribeNumber(TypeInfo& type, TypeKind kind, size_t size, bool isUnsigned) {
    type.kind = kind;
    type.isUnsigned = isUnsigned;
    type.SetFullName(NumberName(kind, size, isUnsigned));
}

void DescribeText(TypeInfo& type) {
    type.kind = TypeKind::Text;
    type.SetFullName("String");
}

void DescribeEnumMembers(TypeInfo& type, const EnumType& members) {
    type.kind = TypeKind::Enum;
    type.enumType = std::make_shared<EnumType>(members);
}

// A nullable gets its argument but no generic definition, so it does not count as made from a
// template. Unordered sets and maps are filed under the ordered templates.
void DescribeContainer(TypeInfo& type, TypeKind kind, std::vector<const TypeInfo*> arguments) {
    type.kind = kind;
    type.genericArguments = std::move(arguments);
    if (kind == TypeKind::List) type.genericDefinition = &TypeOf<Generic<std::vector>>::Raw();
    if (kind == TypeKind::Set) type.genericDefinition = &TypeOf<Generic<std::set>>::Raw();
    if (kind == TypeKind::Dictionary) type.genericDefinition = &TypeOf<Generic<std::map>>::Raw();
}

}  // namespace Quorvel::Detail
