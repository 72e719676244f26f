/*
 * Layers a material's own values over the defaults of its shader. Setters write to the material
 * alone, so other materials with the same shader are unaffected, and lookups fall back to the
 * shader.
 */
#include "platform/render/material.h"

#include <fmt/format.h>

#include "platform/runtime/errors.h"

namespace Platform {
namespace {

// There is no conversion: a float asked for as a colour throws.
template <class T>
T As(const ShaderValue& value, std::string_view name) {
    if (const T* typed = std::get_if<T>(&value)) return *typed;
    throw CastError(fmt::format("The property '{}' is of another type.", name));
}

}  // namespace

Material::Material(ShaderPtr shader) {
    SetShader(std::move(shader));
}

void Material::SetShader(ShaderPtr shader) {
    // Throwing before the assignment keeps the former shader. The other methods dereference
    // `_shader` unchecked and count on this.
    if (!shader) throw ArgumentError("A material needs a shader.");
    _shader = std::move(shader);
}

// The material's map comes first, so a set value hides the default. A value set under a name the
// shader lacks is found as well. The result refers into one of the two maps and must not outlive
// it.
const ShaderValue& Material::GetValue(std::string_view name) const {
    for (const ShaderProperties* properties : {&_values, &_shader->properties}) {
        if (const auto found = properties->find(name); found != properties->end()) return found->second;
    }
    throw IndexError(fmt::format("The shader '{}' has no property '{}'.", _shader->name, name));
}

float Material::GetFloat(std::string_view name) const {
    return As<float>(GetValue(name), name);
}

Color Material::GetColor(std::string_view name) const {
    return As<Color>(GetValue(name), name);
}

UvTransform Material::TextureTransform(std::string_view texture) const {
    // `find` adds no entry for a texture that was only asked about.
    const auto found = _textureTransforms.find(texture);
    return found == _textureTransforms.end() ? UvTransform{} : found->second;
}

void Material::SetTextureScale(std::string_view texture, Vector2 scale) {
    // A first use creates the identity transform, so the offset stays 0 until it is set.
    _textureTransforms[std::string(texture)].scale = scale;
}

void Material::SetTextureOffset(std::string_view texture, Vector2 offset) {
    _textureTransforms[std::string(texture)].offset = offset;
}

void Material::Set(std::string_view name, ShaderValue value) {
    _values.insert_or_assign(std::string(name), value);
}

}  // namespace Platform
