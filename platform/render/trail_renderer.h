// A ribbon that follows its object and fades out behind it, in scaled time. Switching it off clears it.
#pragma once

#include <deque>

#include "platform/render/renderer.h"
#include "platform/tween/curve.h"
#include "platform/tween/gradient.h"

namespace Platform {

class TrailRenderer final : public Renderer {
public:
    /// How long a point of the ribbon lasts.
    void SetDuration(float seconds) { _duration = seconds; }

    /// This and the width curve run from the head, 0, to the tail, 1.
    const Gradient& ColorGradient() const { return _colors; }
    void SetColorGradient(Gradient colors) { _colors = std::move(colors); }
    void SetWidthCurve(Curve widths) { _widths = std::move(widths); }

    /// In world units.
    float WidthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float width) { _widthMultiplier = width; }

    /// Leaves the ribbon on `ground` and not in the world, so that it streams out behind an object that stands still
    /// while the ground moves.
    void SetGround(Handle<SceneObject> ground);

    void Clear() { _points.clear(); }
    int PointCount() const { return static_cast<int>(_points.size()); }

    void Draw(Painter& painter) override;

private:
    struct Point {
        /// In the ground's space.
        Vector2 position;
        float age = 0;
    };

    void OnDisable() override { Clear(); }
    void LateUpdate() override;

    Matrix GroundToWorld() const;

    float _duration = 0.3f;
    Gradient _colors{{0, Color::White()}, {1, Color::White().WithAlpha(0)}};
    Curve _widths{{0, 1}, {1, 0, -2}};
    float _widthMultiplier = 1;
    Handle<SceneObject> _ground;

    /// The newest first.
    std::deque<Point> _points;
    Mesh _mesh;
};

}  // namespace Platform
