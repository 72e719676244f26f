// Text ids as plain strings. The empty id is written as null, and read from null or "". Every `TextId` has one.
#pragma once

#include "framework/core/json/json_converter.h"

namespace Quorvel {

class GenericIdConverter final : public JsonConverter {
public:
    using TextOf = std::string& (*)(void* id);

    GenericIdConverter(const TypeInfo& idType, TextOf textOf) : _idType(idType), _textOf(textOf) {}

    Json Write(const Object& value) const override;
    Object Read(const Json& token, const TypeInfo& type) const override;
    bool CanConvert(const TypeInfo& type) const override { return type == _idType; }

private:
    const TypeInfo& _idType;
    TextOf _textOf;
};

}  // namespace Quorvel
