/*
 * Builds the GLSL for one pass of a material's shader, links it, and sets its uniforms for
 * drawing. The constructor wraps the pass text in a generated head and `main`, compiles it beside
 * a fixed vertex stage, and looks up uniform locations only after a successful link. `Use` then
 * fills those locations from a material, which must know the same property names. Keywords and
 * texturing are baked into the text, so a change of either needs another program, while property
 * values may change between uses.
 */
#include "platform/render/gl/gpu_program.h"

#include <array>

#include <GLES3/gl3.h>

#include "platform/runtime/log.h"

namespace Platform {
namespace {

// Maps pixels to clip space: in a target 200 wide, x = 50 gives 50 / 200 * 2 - 1 = -0.5. The tint
// is premultiplied here, to match texture pixels that are stored that way.
constexpr const char* VertexText = R"(#version 300 es
layout(location = 0) in vec2 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform vec2 targetSize;
out vec2 uv;
out vec4 tint;
void main() {
    uv = vertexUv;
    tint = vec4(vertexColor.rgb * vertexColor.a, vertexColor.a);
    gl_Position = vec4(vertexPosition / targetSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* FragmentHead = R"(#version 300 es
precision highp float;
precision highp sampler2D;
in vec2 uv;
in vec4 tint;
uniform vec2 texelSize;
out vec4 fragmentColor;
)";

// Only the nearest mipmap is read, at half the cost of blending two. The bias picks the sharper one until it is nearly
// twice too large, so that a picture is never blown up from a smaller one.
constexpr const char* SampleTexture = R"(uniform sampler2D mainTexture;
vec4 Sample(vec2 at) { return texture(mainTexture, at, -0.4); }
)";

constexpr const char* SampleWhite = "vec4 Sample(vec2 at) { return vec4(1.0); }\n";

constexpr size_t LongestReport = 1024;

std::string FragmentText(const Material& material, int pass, bool isTextured) {
    const Shader& shader = *material.GetShader();
    std::string text = FragmentHead;
    for (const std::string& keyword : material.Keywords()) text += fmt::format("#define {} 1\n", keyword);
    for (const auto& [name, value] : shader.properties) {
        text += fmt::format("uniform {} {};\n", std::holds_alternative<float>(value) ? "float" : "vec4", name);
    }
    text += isTextured ? SampleTexture : SampleWhite;
    return text + "#line 1\n" + shader.passes.at(pass) + "\nvoid main() { fragmentColor = Shade(); }\n";
}

/// Returns what the compiler had to say.
std::string AttachStage(GLuint program, GLenum kind, const char* text) {
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    // Zero-filled, so that an empty log reads as an empty string.
    std::array<char, LongestReport> report{};
    glGetShaderInfoLog(stage, report.size(), nullptr, report.data());
    glAttachShader(program, stage);
    // An attached shader is only marked by this; GL frees it together with the program.
    glDeleteShader(stage);
    return report.data();
}

}  // namespace

GpuProgram::GpuProgram(const Material& material, int pass, bool isTextured) : _id(glCreateProgram()) {
    const Shader& shader = *material.GetShader();
    AttachStage(_id, GL_VERTEX_SHADER, VertexText);
    const std::string report = AttachStage(_id, GL_FRAGMENT_SHADER, FragmentText(material, pass, isTextured).c_str());
    glLinkProgram(_id);

    GLint linked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    _isValid = linked == GL_TRUE;
    if (!_isValid) {
        Log::Error("Pass {} of the shader '{}' does not compile: {}", pass, shader.name, report);
        return;
    }

    _targetSize = glGetUniformLocation(_id, "targetSize");
    _texelSize = glGetUniformLocation(_id, "texelSize");
    // A property that the pass does not use gets location -1, which `glUniform` calls ignore.
    for (const auto& [name, value] : shader.properties) {
        _properties.push_back({name, glGetUniformLocation(_id, name.c_str())});
    }
}

GpuProgram::~GpuProgram() {
    glDeleteProgram(_id);
}

void GpuProgram::Use(const Material& material, Vector2Int targetSize, Vector2Int textureSize) const {
    // `glUniform` calls act on the current program, so this has to come first.
    glUseProgram(_id);
    const Vector2 target = targetSize;
    const Vector2 texel = 1.0f / Vector2(textureSize);
    glUniform2f(_targetSize, target.x, target.y);
    glUniform2f(_texelSize, texel.x, texel.y);

    for (const Property& property : _properties) {
        const ShaderValue& value = material.GetValue(property.name);
        if (const auto* color = std::get_if<Color>(&value)) {
            glUniform4f(property.location, color->r, color->g, color->b, color->a);
        } else {
            glUniform1f(property.location, std::get<float>(value));
        }
    }
}

}  // namespace Platform
