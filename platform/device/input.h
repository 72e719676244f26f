// What the player does: one pointer, the wheel and the back key. Whatever is fed between two frames shows in the next
// one, whole and in order, so a press and a release inside one frame are both seen. Positions are screen points.
#pragma once

#include <span>

#include "platform/runtime/math.h"

namespace Platform {

struct PointerEvent {
    /// `Cancel` ends a press that must not count as a click, as when the game loses the screen.
    enum class Kind { Down, Move, Up, Cancel, Wheel };

    Kind kind = Kind::Move;
    Vector2 position{0, 0};
    /// Notches of the wheel: y is positive away from the player, x to the right.
    Vector2 wheel{0, 0};
};

namespace Input {

/// This frame's events. Every `Down` is followed, now or later, by one `Up` or `Cancel` before the next.
std::span<const PointerEvent> PointerEvents();

/// As this frame's events leave it.
Vector2 PointerPosition();
bool IsPointerHeld();
bool WasPointerPressed();
bool WasPointerReleased();

/// True for one frame per press.
bool IsBackHeld();

// Fed by the window, by playtest and by tests.

void PressPointer(Vector2 position);
void MovePointer(Vector2 position);
void ReleasePointer(Vector2 position);
void CancelPointer();
/// A press and a release.
void Tap(Vector2 position);
void TurnWheel(Vector2 position, Vector2 notches);
void PressBack();

}  // namespace Input
}  // namespace Platform
