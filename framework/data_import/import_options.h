// What the caller of an import supplies beside the row. Names match whatever their letter case.
#pragma once

#include <optional>
#include <string>

#include "framework/core/text/unicode.h"
#include "framework/data_import/item_row_list.h"

namespace Quorvel {

struct ImportOptions {
    /// Arguments by the names of their parameters.
    IgnoreCaseMap<Object> extraParams;
    /// The columns to read in place of those named.
    IgnoreCaseMap<std::string> remapParams;
    /// The rows from which list parameters are read.
    std::optional<ItemRowList> rowList;

    template <class T>
    ImportOptions& WithValue(const std::string& parameterName, T value) {
        extraParams[parameterName] = Object::Box(std::move(value));
        return *this;
    }

    ImportOptions& WithName(const std::string& parameterName, std::string columnName) {
        remapParams[parameterName] = std::move(columnName);
        return *this;
    }

    ImportOptions& WithRows(ItemRowList rows) {
        rowList = std::move(rows);
        return *this;
    }
};

}  // namespace Quorvel
