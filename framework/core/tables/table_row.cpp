#include "framework/core/tables/table_row.h"

#include <fmt/format.h>

#include "framework/core/text/string_extensions.h"

namespace Quorvel {

bool IRawTableRow::IsEmpty(std::string_view columnName) const {
    return StringExtensions::IsBlank(RawValue(columnName).value_or(""));
}

std::optional<std::string> IRawTableRow::RawValue(std::string_view columnName) const {
    std::optional<std::string> value;
    RawValue(columnName, value);
    return StringExtensions::IsNullOrEmpty(value) ? std::nullopt : value;
}

RowValueException IRawTableRow::MakeError(std::string_view message) const {
    return RowValueException(fmt::format("Error at location:\n{}\n\n'{}'", Location(), message));
}

}  // namespace Quorvel
