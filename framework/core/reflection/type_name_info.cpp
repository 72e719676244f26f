/*
 * Cuts a name at its first comma, then at the last dot before it; the module is read from the rest
 * on request.
 */
#include "framework/core/reflection/type_name_info.h"

#include "framework/core/text/string_extensions.h"

namespace Quorvel {

TypeNameInfo TypeNameInfo::From(std::string_view name) {
    const size_t comma = name.find(',');
    const std::string_view fullName = comma == 0 ? name : name.substr(0, comma);
    const size_t dot = fullName.rfind('.');
    // "A.B, M" gives the full name "A.B" and the short name "B". A dot in first place does not
    // split.
    const std::string_view shortName = dot == 0 || dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
    return {std::string(name), std::string(fullName), std::string(shortName)};
}

std::string TypeNameInfo::ModuleName() const {
    // Past this check a comma was cut off, which the second piece below relies on.
    if (fullTypeName == assemblyQualifiedName) return {};
    return StringExtensions::Trim(StringExtensions::Split(assemblyQualifiedName, ',')[1]);
}

}  // namespace Quorvel
