// The one cell reader that needs the big integers' heavy header. The others are in cell_readers.h.
#pragma once

#include "framework/core/math/big_integer.h"
#include "framework/core/tables/table_row.h"

namespace Quorvel::RawTableRowExtensions {

/// Reads what `GetDouble` does, such as "1,5e30", but exactly, and only if the number is whole.
BigInteger GetBigInteger(const IRawTableRow& row, std::string_view columnName,
                         std::optional<BigInteger> defaultVal = {});

}  // namespace Quorvel::RawTableRowExtensions
