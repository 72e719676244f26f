// Thin lines in the world, over all that a camera draws, for a developer to see what the code thinks.
#pragma once

#include <vector>

#include "platform/render/painter.h"
#include "platform/runtime/connection.h"

namespace Platform {

/// Reach it with `Engine::Instance`.
class DebugLines {
public:
    struct Line {
        Vector3 from;
        Vector3 to;
        Color color;
    };

    /// The space in which helpers that draw shapes take their points. `Add` itself takes world points.
    glm::mat4 gizmoMatrix{1};

    DebugLines();

    /// Shows the line until the next frame begins.
    void Add(Vector3 from, Vector3 to, Color color) { _lines.push_back({from, to, color}); }
    const std::vector<Line>& Lines() const { return _lines; }

    void Draw(Painter& painter) const;

private:
    std::vector<Line> _lines;
    Connection _everyFrame;
};

}  // namespace Platform
