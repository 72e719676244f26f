#include "framework/engine/json/engine_converters.h"

#include <vector>

#include <fmt/format.h>

#include "platform/render/color32.h"
#include "platform/runtime/html_color.h"

namespace Quorvel {
namespace {

struct ArrayForm {
    std::string_view typeName;
    std::string_view shape;
};

/// From two dimensions up.
constexpr ArrayForm VectorForms[] = {{"Vector2", "[x, y]"}, {"Vector3", "[x, y, z]"}, {"Vector4", "[x, y, z, w]"}};
constexpr ArrayForm QuaternionForm{"Quaternion", "[y, p, r]"};

template <class Vector>
Json WriteNumbers(Vector value) {
    Json numbers = Json::array();
    for (int i = 0; i < Vector::length(); ++i) numbers.push_back(JsonToken::FromFloat(value[i]));
    return numbers;
}

/// The numbers are read first, as a reader goes through them; a failure names the value that the reading stands on.
template <class Vector>
Vector ReadNumbers(const Json& token, ArrayForm form) {
    const Json* reading = &token;
    try {
        std::vector<float> numbers;
        if (token.is_array()) {
            for (const Json& number : token) numbers.push_back(JsonToken::ToFloat(*(reading = &number)));
            reading = &token;
        }
        if (std::ssize(numbers) != Vector::length()) {
            throw FormatError(fmt::format("Wrong data for {} type in a json, expected {} but found {}'{}'",
                                          form.typeName, form.shape, token.is_array() ? " " : "",
                                          JsonToken::ValueText(token)));
        }
        Vector value{};
        for (int i = 0; i < Vector::length(); ++i) value[i] = numbers[i];
        return value;
    } catch (const std::exception&) {
        JsonToken::ThrowParsingError(form.typeName, *reading);
    }
}

uint8_t ReadByte(const Json& token) {
    const int number = JsonToken::ToInt(token);
    if (!std::in_range<uint8_t>(number)) throw FormatError(fmt::format("{} does not fit in a byte.", number));
    return static_cast<uint8_t>(number);
}

std::optional<Color> TryReadColor(const Json& token, const Json*& reading) {
    constexpr size_t Channels = 4;
    if (token.is_array()) {
        std::vector<uint8_t> channels;
        for (const Json& channel : token) channels.push_back(ReadByte(*(reading = &channel)));
        reading = &token;
        if (channels.size() != Channels) return std::nullopt;
        return ToColor({channels[0], channels[1], channels[2], channels[3]});
    }
    if (token.is_number() || token.is_boolean()) throw CastError("A colour that is not an array must be a text.");
    return ParseHtmlColor(JsonToken::ValueText(token));
}

}  // namespace

template <class Vector>
Json VectorConverter<Vector>::WriteValue(const Vector& value) const {
    return WriteNumbers(value);
}

template <class Vector>
Vector VectorConverter<Vector>::ReadValue(const Json& token) const {
    return ReadNumbers<Vector>(token, VectorForms[Vector::length() - Vector2::length()]);
}

template class VectorConverter<Vector2>;
template class VectorConverter<Vector3>;
template class VectorConverter<Vector4>;

Json QuaternionConverter::WriteValue(const Quaternion& value) const {
    return WriteNumbers(ToEulerAngles(value));
}

Quaternion QuaternionConverter::ReadValue(const Json& token) const {
    return FromEulerAngles(ReadNumbers<Vector3>(token, QuaternionForm));
}

Json ColorConverter::WriteValue(const Color& value) const {
    const Color32 bytes = ToColor32(value);
    return Json::array({int{bytes.r}, int{bytes.g}, int{bytes.b}, int{bytes.a}});
}

Color ColorConverter::ReadValue(const Json& token) const {
    const Json* reading = &token;
    try {
        if (const std::optional<Color> color = TryReadColor(token, reading)) return *color;
        throw FormatError("Wrong data for Color type in a json, expected [r, g, b, a] or '#RRGGBB' or '#RRGGBBAA'");
    } catch (const std::exception&) {
        JsonToken::ThrowParsingError("Color", *reading);
    }
}

JsonConverters EngineConverters() {
    return {std::make_shared<Vector2Converter>(), std::make_shared<Vector3Converter>(),
            std::make_shared<Vector4Converter>(), std::make_shared<ColorConverter>(),
            std::make_shared<QuaternionConverter>()};
}

}  // namespace Quorvel
