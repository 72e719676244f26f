// Plays the picture of the object's renderer as a sheet of frames, in scaled time: from the lower left cell to the
// right, and then a row up.
#pragma once

#include <string>

#include "framework/core/quorvel.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace Quorvel {

struct TextureSheet {
    std::string texName{Material::MainTexture};
    /// Columns and rows.
    Vector2Int dimensions{2, 2};
    float fps = 30;
    int startFrame = 0;
};

class TextureSheetAnimation final : public Component {
public:
    /// Raises `ArgumentError` for a sheet without cells or without a frame rate.
    explicit TextureSheetAnimation(TextureSheet sheet = {});

    int NumFrames() const { return _sheet.dimensions.x * _sheet.dimensions.y; }

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Initialize();
    void UpdateFrame();

    TextureSheet _sheet;
    MaterialPtr _material;
    /// How long the current frame has been shown.
    float _animationTime = 0;
    int _frame = 0;
};

}  // namespace Quorvel
