// The JSON forms of the engine's values. What cannot be read raises the `FormatError` "Error parsing TYPE from
// 'VALUE'", with the reason nested in it.
#pragma once

#include "framework/core/json/json_converter.h"
#include "framework/core/json/json_settings.h"
#include "framework/engine/math/geometry.h"

namespace Quorvel {

/// [x, y], and so on. It exists for two, three and four dimensions.
template <class Vector>
class VectorConverter final : public JsonConverterOf<Vector> {
public:
    Json WriteValue(const Vector& value) const override;
    Vector ReadValue(const Json& token) const override;
};

using Vector2Converter = VectorConverter<Vector2>;
using Vector3Converter = VectorConverter<Vector3>;
using Vector4Converter = VectorConverter<Vector4>;

/// The Euler angles [x, y, z], in degrees.
class QuaternionConverter final : public JsonConverterOf<Quaternion> {
public:
    Json WriteValue(const Quaternion& value) const override;
    Quaternion ReadValue(const Json& token) const override;
};

/// [r, g, b, a], each from 0 to 255. It also reads "#RRGGBB" and "#RRGGBBAA".
class ColorConverter final : public JsonConverterOf<Color> {
public:
    Json WriteValue(const Color& value) const override;
    Color ReadValue(const Json& token) const override;
};

/// All five, for `JsonSettings::Preset`.
JsonConverters EngineConverters();

}  // namespace Quorvel
