#include "framework/core/tables/cell_readers.h"

#include <fmt/format.h>

#include "framework/core/collections/enumerable_text.h"
#include "framework/core/tables/big_integer_reader.h"
#include "framework/core/text/dates.h"
#include "framework/core/text/numbers.h"
#include "framework/core/text/string_extensions.h"
#include "framework/core/text/unicode.h"

namespace Quorvel::RawTableRowExtensions {
namespace {

constexpr std::string_view TrueWords[] = {"true", "1", "yes", "y", "+", "x"};
constexpr std::string_view FalseWords[] = {"", "false", "0", "no", "n", "-"};

/// What an absent cell gives.
template <class T>
T DefaultOrFail(const IRawTableRow& row, std::string_view columnName, std::optional<T> defaultVal) {
    if (!defaultVal) throw row.MakeError(fmt::format("'{}' column not found or empty!'", columnName));
    return std::move(*defaultVal);
}

std::string CannotConvert(const IRawTableRow& row, std::string_view columnName) {
    return fmt::format("Cannot convert column '{}' ({})", columnName, GetString(row, columnName, ""));
}

template <class T>
T GetNumber(const IRawTableRow& row, std::string_view columnName, std::optional<T> defaultVal,
            std::optional<T> (*parse)(std::string_view), std::string_view typeName) {
    const auto text = row.RawValue(columnName);
    if (!text) return DefaultOrFail(row, columnName, defaultVal);
    if (const auto number = parse(*text)) return *number;
    throw MakeConversionError(row, columnName, typeName);
}

template <class Interval, class Number>
Interval GetInterval(const IRawTableRow& row, std::string_view columnName,
                     std::vector<Number> (*split)(std::string_view, char), std::string_view numberName) {
    const std::vector<Number> ends = split(GetString(row, columnName, ""), '-');
    if (ends.empty() || ends.size() > 2)
        throw row.MakeError(fmt::format("Must be '{0}-{0}' or '{0}' in '{1}'", numberName, columnName));
    return {ends.front(), ends.back()};
}

}  // namespace

std::string GetString(const IRawTableRow& row, std::string_view columnName, std::optional<std::string> defaultVal) {
    const auto text = row.RawValue(columnName);
    return text ? *text : DefaultOrFail(row, columnName, std::move(defaultVal));
}

std::vector<std::string> GetStringArray(const IRawTableRow& row, std::string_view columnName, bool optional,
                                        char separator) {
    const std::string text = optional ? GetString(row, columnName, "") : GetString(row, columnName);
    const auto parts = StringExtensions::Split(text, separator, EmptyParts::Drop);
    return {parts.begin(), parts.end()};
}

bool GetBool(const IRawTableRow& row, std::string_view columnName, std::optional<bool> defaultVal) {
    std::optional<std::string> text;
    if (!row.RawValue(columnName, text)) return DefaultOrFail(row, columnName, defaultVal);

    const std::string word = Unicode::ToLower(StringExtensions::Trim(text.value_or("")));
    if (EnumerableExtensions::IndexOf(TrueWords, word) >= 0) return true;
    if (EnumerableExtensions::IndexOf(FalseWords, word) >= 0) return false;
    throw MakeConversionError(row, columnName, "bool");
}

int GetInt(const IRawTableRow& row, std::string_view columnName, std::optional<int> defaultVal) {
    return GetNumber(row, columnName, defaultVal, Numbers::TryParse<int>, "int32");
}

float GetFloat(const IRawTableRow& row, std::string_view columnName, std::optional<float> defaultVal) {
    return GetNumber(row, columnName, defaultVal, Numbers::TryParseDecimal<float>, "float");
}

double GetDouble(const IRawTableRow& row, std::string_view columnName, std::optional<double> defaultVal) {
    return GetNumber(row, columnName, defaultVal, Numbers::TryParseDecimal<double>, "double");
}

int64_t GetEnum(const IRawTableRow& row, std::string_view columnName, const EnumType& enumType,
                std::optional<int64_t> defaultVal) {
    const auto text = row.RawValue(columnName);
    if (!text) return DefaultOrFail(row, columnName, defaultVal);
    try {
        return Enums::ToEnum(enumType, *text);
    } catch (const StateError& error) {
        throw row.MakeError(CannotConvert(row, columnName) + ": " + error.what());
    }
}

DateTime GetDateTimeUTC(const IRawTableRow& row, std::string_view columnName, std::string_view format,
                        std::optional<DateTime> defaultVal) {
    const auto cell = row.RawValue(columnName);
    if (!cell) return DefaultOrFail(row, columnName, defaultVal);

    const std::string text = StringExtensions::Trim(*cell);
    if (const auto date = text.empty() ? std::nullopt : Dates::TryParseExact(text, format)) return *date;
    if (defaultVal) return *defaultVal;
    throw MakeConversionError(row, columnName, text.empty() ? "DateTime" : fmt::format("DateTime ({})", format));
}

Range GetRange(const IRawTableRow& row, std::string_view columnName) {
    return GetInterval<Range>(row, columnName, EnumerableExtensions::SplitIntArray, "int");
}

RangeF GetRangeF(const IRawTableRow& row, std::string_view columnName) {
    return GetInterval<RangeF>(row, columnName, EnumerableExtensions::SplitFloatArray, "float");
}

Range GetRange(const IRawTableRow& row, std::string_view columnWithMin, std::string_view columnWithMax) {
    return {GetInt(row, columnWithMin), GetInt(row, columnWithMax)};
}

RangeF GetRangeF(const IRawTableRow& row, std::string_view columnWithMin, std::string_view columnWithMax) {
    return {GetFloat(row, columnWithMin), GetFloat(row, columnWithMax)};
}

Object GetValue(const IRawTableRow& row, std::string_view columnName, const TypeInfo& valueType) {
    if (valueType.id == typeid(std::string)) return Object::Box(GetString(row, columnName));
    if (valueType.id == typeid(int)) return Object::Box(GetInt(row, columnName));
    if (valueType.id == typeid(float)) return Object::Box(GetFloat(row, columnName));
    if (valueType.id == typeid(double)) return Object::Box(GetDouble(row, columnName));
    if (valueType.id == typeid(bool)) return Object::Box(GetBool(row, columnName));
    if (valueType.id == typeid(BigInteger)) return Object::Box(GetBigInteger(row, columnName));
    if (valueType.id == typeid(Range)) return Object::Box(GetRange(row, columnName));
    if (valueType.id == typeid(RangeF)) return Object::Box(GetRangeF(row, columnName));
    if (valueType.Is(TypeKind::Enum))
        return Object::FromInteger(valueType, GetEnum(row, columnName, *valueType.enumType));
    throw row.MakeError("Type '" + valueType.fullName + "' is not supported!");
}

RowValueException MakeConversionError(const IRawTableRow& row, std::string_view columnName, std::string_view typeName) {
    return row.MakeError(fmt::format("{} to {}!", CannotConvert(row, columnName), typeName));
}

}  // namespace Quorvel::RawTableRowExtensions
