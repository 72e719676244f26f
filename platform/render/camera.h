// An orthographic view of the world, centred on its object. Screen points are pixels of the game's area, or of the
// camera's target, and viewport points fractions of it, both from the lower left. Their z is the distance ahead.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/runtime/math.h"
#include "platform/scene/component.h"

namespace Platform {

class Material;
class RenderTexture;

/// A component beside a camera that passes the camera's picture through a material.
class IImageEffect {
public:
    virtual ~IImageEffect() = default;

    /// Asked for every picture. Null leaves it as it is, at no cost.
    virtual const Material* PrepareEffect() = 0;
};

constexpr uint32_t LayerBit(int layer) {
    return 1U << static_cast<unsigned>(layer);
}

class Camera final : public Component {
public:
    static constexpr uint32_t AllLayers = ~0U;

    /// The active and enabled cameras, in the order in which they draw.
    static std::vector<Camera*> All();

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }

    /// Lower ones draw first.
    int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }

    /// The `LayerBit`s of the layers that it sees.
    uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(uint32_t mask) { _cullingMask = mask; }

    /// Without one, the default, the camera draws over what the cameras before it drew. A frame starts black.
    std::optional<Color> Background() const { return _background; }
    void SetBackground(std::optional<Color> color) { _background = color; }

    /// Null is the screen.
    const std::shared_ptr<RenderTexture>& Target() const { return _target; }
    void SetTarget(std::shared_ptr<RenderTexture> target) { _target = std::move(target); }

    /// Draws now: into the camera's own target, or into the given one.
    void Render();
    void RenderInto(RenderTexture& target);

    Vector2Int PixelSize() const;
    /// Width over height.
    float Aspect() const;
    /// For a target of that size.
    Matrix WorldToPixels(Vector2Int targetSize) const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;

private:
    void OnAttached() override;

    float _orthographicSize = 5;
    int _depth = 0;
    uint32_t _cullingMask = AllLayers;
    std::optional<Color> _background;
    std::shared_ptr<RenderTexture> _target;
};

}  // namespace Platform
