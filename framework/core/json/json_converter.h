// Gives the values of some types a JSON form of their own.
#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "framework/core/json/json_token.h"
#include "framework/core/reflection/type_of.h"

namespace Quorvel {

class JsonConverter {
public:
    virtual ~JsonConverter() = default;

    virtual Json Write(const Object& value) const = 0;
    /// Gives a value of exactly `type`.
    virtual Object Read(const Json& token, const TypeInfo& type) const = 0;
    virtual bool CanConvert(const TypeInfo& type) const = 0;
};

/// On a type: its own converter, which wins over those of the settings.
struct JsonConverterAttribute {
    std::shared_ptr<const JsonConverter> converter;
};

/// The base of a converter for exactly one type.
template <class T>
class JsonConverterOf : public JsonConverter {
public:
    virtual Json WriteValue(const T& value) const = 0;
    virtual T ReadValue(const Json& token) const = 0;

    Json Write(const Object& value) const final { return WriteValue(value.As<T>()); }
    Object Read(const Json& token, const TypeInfo&) const final { return Object::Box(ReadValue(token)); }
    bool CanConvert(const TypeInfo& type) const final { return type == TypeOf<T>::Raw(); }
};

}  // namespace Quorvel
