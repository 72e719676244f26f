// One row of a spreadsheet-like source: named cells, and a location for error messages. Read its cells as typed values
// with `RawTableRowExtensions`.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/quorvel.h"
#include "platform/runtime/errors.h"

namespace Quorvel {

struct RowValueException : Error {
    using Error::Error;
    RowValueException() : Error("A row holds an unacceptable value.") {}
};

class IRawTableRow {
public:
    virtual ~IRawTableRow() = default;

    virtual const std::string& Location() const = 0;
    virtual std::vector<std::string> Headers() const = 0;
    virtual bool HasColumnInHeader(std::string_view columnName) const = 0;

    virtual bool IsEmpty() const = 0;
    /// Whether the cell is missing, empty or all white space.
    bool IsEmpty(std::string_view columnName) const;

    /// False only when the column is missing. The value is none then, and for a cell beyond the end of a short row.
    virtual bool RawValue(std::string_view columnName, std::optional<std::string>& value) const = 0;
    /// None for an empty cell too.
    std::optional<std::string> RawValue(std::string_view columnName) const;

    /// An error that names this row's location.
    RowValueException MakeError(std::string_view message) const;
};

using RowPtr = std::shared_ptr<const IRawTableRow>;

}  // namespace Quorvel
