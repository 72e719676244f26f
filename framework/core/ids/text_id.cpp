/*
 * Does the work of `TextId` that is the same for every id type: refusing an empty text, and giving
 * the type its full name and JSON converter.
 */
#include "framework/core/ids/text_id.h"

#include "framework/core/json/generic_id_converter.h"

namespace Quorvel::Detail {

std::string RequireIdText(std::string_view id) {
    if (id.empty()) throw ArgumentError("The argument 'id' is empty.");
    return std::string(id);
}

void DescribeTextId(TypeInfo& type, std::string_view fullName, std::string& (*textOf)(void* id)) {
    type.SetFullName(fullName);
    // The converter keeps a reference to `type`, which must therefore outlive it at the same
    // address.
    type.attributes.emplace_back(JsonConverterAttribute{std::make_shared<GenericIdConverter>(type, textOf)});
}

}  // namespace Quorvel::Detail
