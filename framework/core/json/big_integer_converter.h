// Big integers as the Base64 text of their shortest little-endian two's-complement bytes, or else as decimal text.
#pragma once

#include "framework/core/json/json_converter.h"

namespace Quorvel {

class BigIntegerConverter final : public JsonConverter {
public:
    explicit BigIntegerConverter(bool forceDecimal = false) : _forceDecimal(forceDecimal) {}

    Json Write(const Object& value) const override;
    Object Read(const Json& token, const TypeInfo& type) const override;
    bool CanConvert(const TypeInfo& type) const override;

private:
    bool _forceDecimal;
};

}  // namespace Quorvel
