/*
 * Turns the cat's first touch into an event carrying the note's id and a flight to the given
 * point, after which the note's root is destroyed. The id and the point must be set before that
 * touch.
 */
#include "game/play/pickups/history_part_moving.h"

#include "framework/engine/routines/routine_extensions.h"
#include "game/play/objects/tags.h"
#include "game/play/pickups/flight.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

namespace Purrbit {

void HistoryPartMoving::SetCloseState() {
    _scene.collider.SetEnabled(false);
    _scene.sprite.SetEnabled(false);
}

void HistoryPartMoving::OnTriggerEnter(Collider& other) {
    if (_isTake || other.Object().Tag() != Tags::Player) return;
    // Set before the event and never cleared, so further contacts during the flight neither report
    // the note again nor start a second routine.
    _isTake = true;
    TakePartHistory.Raise(_id);
    RoutineExtensions::StartThrowingRoutine(*this, Move());
}

Routine HistoryPartMoving::Move() {
    _scene.parent.SetParent(nullptr);
    // Straight to the map button, and on while a window has stopped the game.
    const Flight flight{
        .start = _scene.parent.Position(),
        .end = _point,
        .turn = -Flight::UsualTurn,
        .unscaled = true,
    };
    co_yield Fly(_scene.parent, flight);
    _scene.parent.Destroy();
}

}  // namespace Purrbit
