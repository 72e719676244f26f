// Ranges as [min, max], or as one number when the ends are equal. The two types carry these converters themselves.
#pragma once

#include "framework/core/json/json_converter.h"
#include "framework/core/math/range.h"

namespace Quorvel {

class RangeConverter final : public JsonConverterOf<Range> {
public:
    Json WriteValue(const Range& range) const override;
    Range ReadValue(const Json& token) const override;
};

class RangeFConverter final : public JsonConverterOf<RangeF> {
public:
    Json WriteValue(const RangeF& range) const override;
    RangeF ReadValue(const Json& token) const override;
};

}  // namespace Quorvel
