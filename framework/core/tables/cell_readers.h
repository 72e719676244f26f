// Reads a row's cells as typed values. A missing or empty cell gives the default, and without one is an error. Every
// error is a `RowValueException` that names the row's location.
#pragma once

#include "framework/core/enums/enums.h"
#include "framework/core/math/range.h"
#include "framework/core/reflection/type_of.h"
#include "framework/core/tables/table_row.h"
#include "platform/runtime/date_time.h"

namespace Quorvel::RawTableRowExtensions {

std::string GetString(const IRawTableRow& row, std::string_view columnName, std::optional<std::string> defaultVal = {});
/// Empty parts are dropped, and the others are not trimmed.
std::vector<std::string> GetStringArray(const IRawTableRow& row, std::string_view columnName, bool optional = false,
                                        char separator = ',');

/// Knows "yes", "y", "+" and "x", and "no", "n" and "-", too. An empty cell is false: the default serves only for a
/// missing column.
bool GetBool(const IRawTableRow& row, std::string_view columnName, std::optional<bool> defaultVal = {});

int GetInt(const IRawTableRow& row, std::string_view columnName, std::optional<int> defaultVal = {});
/// These two read a comma as the decimal point. `GetBigInteger` is in big_integer_reader.h.
float GetFloat(const IRawTableRow& row, std::string_view columnName, std::optional<float> defaultVal = {});
double GetDouble(const IRawTableRow& row, std::string_view columnName, std::optional<double> defaultVal = {});

/// Ignores letter case.
int64_t GetEnum(const IRawTableRow& row, std::string_view columnName, const EnumType& enumType,
                std::optional<int64_t> defaultVal = {});

template <DescribedEnumeration T>
T GetEnum(const IRawTableRow& row, std::string_view columnName, std::optional<T> defaultVal = {}) {
    if (defaultVal && !row.RawValue(columnName)) return *defaultVal;
    return Enums::ToEnum<T>(GetEnum(row, columnName, Enums::TypeOf<T>()));
}

/// The format is one of `Dates::TryParseExact`. Here the default also serves for a text that does not follow it.
DateTime GetDateTimeUTC(const IRawTableRow& row, std::string_view columnName, std::string_view format,
                        std::optional<DateTime> defaultVal = {});

/// From "3" or "3-5", so a bound cannot be negative.
Range GetRange(const IRawTableRow& row, std::string_view columnName);
RangeF GetRangeF(const IRawTableRow& row, std::string_view columnName);
Range GetRange(const IRawTableRow& row, std::string_view columnWithMin, std::string_view columnWithMax);
RangeF GetRangeF(const IRawTableRow& row, std::string_view columnWithMin, std::string_view columnWithMax);

/// For a text, `int`, `float`, `double`, `bool`, big integer, range or enumeration.
Object GetValue(const IRawTableRow& row, std::string_view columnName, const TypeInfo& valueType);

template <class T>
T GetValue(const IRawTableRow& row, std::string_view columnName) {
    return GetValue(row, columnName, TypeOf<T>::Raw()).template As<T>();
}

/// The error for a cell whose text is not of the kind that `typeName` names.
RowValueException MakeConversionError(const IRawTableRow& row, std::string_view columnName, std::string_view typeName);

}  // namespace Quorvel::RawTableRowExtensions
