// The effect that turns the picture of the camera beside it gray.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"

namespace Purrbit {

class BW final : public Component, public IImageEffect {
public:
    /// From 0, full colour, to 1, full gray.
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }

    const Material* PrepareEffect() override;

private:
    void Awake() override;

    float _intensity = 0;
    MaterialPtr _material;
};

}  // namespace Purrbit
