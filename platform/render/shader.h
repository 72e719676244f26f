// Fragment programs by name. A pass is GLSL ES 3.00 text that defines `vec4 Shade()`, the premultiplied colour of a
// fragment. It may use:
//
//     vec2 uv                 the texture coordinates
//     vec4 tint               the vertex colour, premultiplied
//     vec4 Sample(vec2 at)    the texture being drawn, premultiplied; white when there is none
//     vec2 texelSize          one pixel of that texture, in texture coordinates
//
// and also each property by its name, and each enabled keyword as a macro. Without a graphics card every `Sample` is
// paid for in processor time: take few.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/runtime/math.h"

namespace Platform {

/// A `float` or a `vec4` to the shader. Colours arrive as they are, not premultiplied.
using ShaderValue = std::variant<float, Color>;
using ShaderProperties = std::map<std::string, ShaderValue, std::less<>>;

enum class BlendMode { Alpha, Additive, Replace };

struct Shader {
    std::string name;
    /// With their default values.
    ShaderProperties properties;
    /// Meshes are drawn with the first; a blit picks one.
    std::vector<std::string> passes;
    BlendMode blend = BlendMode::Alpha;
};

using ShaderPtr = std::shared_ptr<const Shader>;

namespace Shaders {

/// The texture times the vertex colour: what is drawn without a material.
inline constexpr std::string_view Default = "Default";
/// The same, added to what is behind.
inline constexpr std::string_view Additive = "Additive";

/// Returns the shader of that name, which is `shader` unless one was registered before. It is compiled at first use;
/// text that does not compile is logged, and draws nothing.
ShaderPtr Register(Shader shader);
/// Raises `ContentError` when the name is unknown.
ShaderPtr Get(std::string_view name);

}  // namespace Shaders
}  // namespace Platform
