// A shader with values for its properties. Meshes are batched only when they share one material object.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/render/shader.h"

namespace Platform {

/// Texture coordinates are scaled and then offset; those of a sprite within its own picture.
struct UvTransform {
    Vector2 scale{1, 1};
    Vector2 offset{0, 0};

    bool operator==(const UvTransform&) const = default;
    Vector2 Apply(Vector2 uv) const { return uv * scale + offset; }
};

class Material {
public:
    using KeywordSet = std::set<std::string, std::less<>>;

    /// The name of the texture that is being drawn.
    static constexpr std::string_view MainTexture = "_MainTex";

    explicit Material(ShaderPtr shader);
    explicit Material(std::string_view shaderName = Shaders::Default) : Material(Shaders::Get(shaderName)) {}

    const ShaderPtr& GetShader() const { return _shader; }
    /// Values that were set are kept, and count wherever the new shader has that property.
    void SetShader(ShaderPtr shader);

    /// Whether the shader has it.
    bool HasProperty(std::string_view name) const { return _shader->properties.contains(name); }
    /// What was set, else the shader's default. Raises `IndexError` when there is neither.
    const ShaderValue& GetValue(std::string_view name) const;
    /// These raise `CastError` for a property of the other type.
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, value); }

    const KeywordSet& Keywords() const { return _keywords; }
    bool IsKeywordEnabled(std::string_view keyword) const { return _keywords.contains(keyword); }
    void EnableKeyword(std::string_view keyword) { _keywords.emplace(keyword); }
    void DisableKeyword(std::string_view keyword) { _keywords.erase(std::string(keyword)); }

    UvTransform TextureTransform(std::string_view texture = MainTexture) const;
    void SetTextureScale(std::string_view texture, Vector2 scale);
    void SetTextureOffset(std::string_view texture, Vector2 offset);

private:
    void Set(std::string_view name, ShaderValue value);

    ShaderPtr _shader;
    ShaderProperties _values;
    KeywordSet _keywords;
    std::map<std::string, UvTransform, std::less<>> _textureTransforms;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace Platform
