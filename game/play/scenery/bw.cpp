/*
 * Registers a shader that mixes each pixel with its luma, and hands out the material with the
 * current intensity on it.
 */
#include "game/play/scenery/bw.h"

namespace Purrbit {
namespace {

constexpr const char* Blend = "_bwBlend";

// The weights add up to 1, so white and grays keep their brightness.
constexpr const char* Desaturate = R"(
vec4 Shade() {
    vec4 color = Sample(uv);
    float luma = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    return vec4(mix(color.rgb, vec3(luma), _bwBlend), color.a);
})";

}  // namespace

void BW::Awake() {
    _material = std::make_shared<Material>(Shaders::Register({
        .name = "Hidden/BWDiffuse",
        .properties = {{Blend, 0.0f}},
        .passes = {Desaturate},
    }));
}

const Material* BW::PrepareEffect() {
    // `Awake` must have made the material before any intensity other than zero gets past here.
    if (_intensity == 0) return nullptr;
    _material->SetFloat(Blend, _intensity);
    return _material.get();
}

}  // namespace Purrbit
