// The marks that tell the spreadsheet import how to call a class's constructor:
//
//     .Constructor<Rewards, std::string>({ParameterInfo("rewards").Mark(ColumnNameAttribute{"Pack.Reward"}), "viewId"},
//                                        DataImportConstructorAttribute{})
#pragma once

#include <optional>
#include <string>
#include <typeindex>

#include "framework/core/quorvel.h"

namespace Quorvel {

/// Chooses the constructor when the class has several.
struct DataImportConstructorAttribute {};

/// Reads a parameter from this column instead of the one named like it.
struct ColumnNameAttribute {
    std::string name;
};

/// Reads a list parameter from one cell or, with a start index, from the columns that "{0}" in the name numbers.
struct ImportArrayAttribute {
    std::string columnName;
    int minCount = 0;
    std::optional<int> startIndex;
    std::optional<int> maxCount;
};

/// On a constructor: a declared `IImportValidator` class that checks its arguments.
struct ImportValidatorAttribute {
    std::type_index validatorType;
};

}  // namespace Quorvel
