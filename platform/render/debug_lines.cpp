/*
 * Collects lines during a frame and draws each as a thin quad; the physics phase of the next frame
 * empties the list.
 */
#include "platform/render/debug_lines.h"

#include "platform/runtime/engine.h"

namespace Platform {
namespace {

constexpr float WidthInPixels = 1.5f;

}  // namespace

DebugLines::DebugLines() : _everyFrame(Engine::Current().On(FramePhase::Physics, [this] { _lines.clear(); })) {}

void DebugLines::Draw(Painter& painter) const {
    // Dividing by the scale keeps the thickness constant in pixels: at 60 pixels per unit, each
    // side gets 1.5 / 60 / 2 = 0.0125 units.
    const float halfWidth = WidthInPixels / painter.PixelsPerUnit() / 2;
    for (const Line& line : _lines) {
        const Vector2 along(line.to - line.from);
        // The strip lies along the x axis from the origin; the matrix below turns it and moves it
        // to the line's start.
        const Rect strip{{0, -halfWidth}, {glm::length(along), halfWidth}};
        painter.Draw(MakeQuad(strip, {}, ToColor32(line.color)),
                     MakeMatrix(Vector2(line.from), glm::degrees(std::atan2(along.y, along.x)), {1, 1}));
    }
}

}  // namespace Platform
