// Shapes drawn as debug lines for one frame. Points go through the gizmo matrix, and fewer than 3 sides draw nothing.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/runtime/math.h"

namespace Quorvel::Debug3D {

void DrawCircle(Vector3 center, Vector3 axisX, Vector3 axisY, float radius, int sides, Color color);
void DrawCircleXZ(Vector2 center, float radius, int sides, Color color);

/// Stops one side short of `toDegrees`, and draws nothing unless that is the larger angle.
void DrawArc(Vector3 center, Vector3 axisX, Vector3 axisY, float radius, float fromDegrees, float toDegrees, int sides,
             Color color);
void DrawArcXZ(Vector2 center, float radius, float fromDegrees, float toDegrees, int sides, Color color);

/// Stands on the circle of the two axes.
void DrawCylinder(Vector3 center, Vector3 axisX, Vector3 axisZ, float radius, float height, int sides, Color color);

/// A cross of three lines, each `size` long.
void DrawPoint(Vector3 position, Color color, float size);

}  // namespace Quorvel::Debug3D
