/*
 * Writes and reads both range types through two shared helpers, with the converters supplying only
 * how one end is converted. Describe attaches each converter to its type as an attribute, which
 * JsonSettings::ConverterFor prefers to its list, so ranges have this form under any settings.
 */
#include "framework/core/json/range_converters.h"

#include <fmt/format.h>

namespace Quorvel {
namespace {

Json WriteEnds(const Json& min, const Json& max) {
    // 3 to 3 gives 3, and 1 to 5 gives [1,5]. The tokens are compared, not the numbers, so two NaN
    // ends are equal words and give one "NaN".
    return min == max ? min : Json::array({min, max});
}

template <class AnyRange, class End>
AnyRange ReadEnds(const Json& token, bool isSingleValue, std::string_view valueKind, End (*toEnd)(const Json&)) {
    // The value that the reading stands on, which the error names: an end that cannot be read, or else the whole.
    const Json* reading = &token;
    try {
        if (isSingleValue) return AnyRange(toEnd(token));
        if (!token.is_array() || token.empty()) {
            throw FormatError(
                fmt::format("Wrong data for Range type in a json, expected {} or [min, max] but found '{}'", valueKind,
                            JsonToken::ValueText(token)));
        }
        std::vector<End> ends;
        // The assignment happens before toEnd runs, so for [1,"x"] the error names x and not the
        // array.
        for (const Json& end : token) ends.push_back(toEnd(*(reading = &end)));
        return ends.size() == 1 ? AnyRange(ends[0]) : AnyRange(ends[0], ends[1]);
    } catch (const Error&) {
        JsonToken::ThrowParsingError("Range", *reading);
    }
}

}  // namespace

void Range::Describe(TypeInfo& type) {
    type.SetFullName("Quorvel.Core.CommonTypes.Range");
    type.attributes.emplace_back(JsonConverterAttribute{std::make_shared<RangeConverter>()});
}

void RangeF::Describe(TypeInfo& type) {
    type.SetFullName("Quorvel.Core.CommonTypes.RangeF");
    type.attributes.emplace_back(JsonConverterAttribute{std::make_shared<RangeFConverter>()});
}

Json RangeConverter::WriteValue(const Range& range) const {
    return WriteEnds(range.min, range.max);
}

Range RangeConverter::ReadValue(const Json& token) const {
    // A lone value must be an integer token; 3.0 is taken only as an end within an array.
    return ReadEnds<Range>(token, token.is_number_integer(), "Integer", JsonToken::ToInt);
}

Json RangeFConverter::WriteValue(const RangeF& range) const {
    return WriteEnds(JsonToken::FromFloat(range.min), JsonToken::FromFloat(range.max));
}

RangeF RangeFConverter::ReadValue(const Json& token) const {
    // Infinite ends are written as strings, so these words have to count as single values beside
    // the numbers.
    return ReadEnds<RangeF>(token, token.is_number() || JsonToken::IsNonFinite(token), "Float", JsonToken::ToFloat);
}

}  // namespace Quorvel
