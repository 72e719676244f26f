#include "framework/engine/effects/blur_shader.h"

namespace Quorvel::BlurShader {
namespace {

constexpr const char* Copy = "vec4 Shade() { return Sample(uv); }";

// Nine weights in five samples: each outer sample lies between two pixels, and so takes its share of both.
constexpr const char* BlurAlongAxis = R"(
vec4 Shade() {
    vec2 stride = Axis * texelSize * _Radius;
    vec2 inner = stride * 1.3846154;
    vec2 outer = stride * 3.2307692;
    return Sample(uv) * 0.2270270
         + (Sample(uv - inner) + Sample(uv + inner)) * 0.3162162
         + (Sample(uv - outer) + Sample(uv + outer)) * 0.0702703;
})";

std::string PassAlong(const std::string& axis) {
    return "const vec2 Axis = " + axis + ";" + BlurAlongAxis;
}

}  // namespace

MaterialPtr MakeMaterial() {
    return std::make_shared<Material>(Shaders::Register({
        .name = "Hidden/Blur",
        .properties = {{std::string(Radius), 1.0f}},
        .passes = {Copy, PassAlong("vec2(1.0, 0.0)"), PassAlong("vec2(0.0, 1.0)")},
    }));
}

}  // namespace Quorvel::BlurShader
