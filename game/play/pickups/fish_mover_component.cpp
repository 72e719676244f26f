#include "game/play/pickups/fish_mover_component.h"

#include "framework/engine/routines/routine_extensions.h"
#include "game/play/objects/tags.h"
#include "game/play/pickups/flight.h"
#include "platform/runtime/random.h"

namespace Purrbit {
namespace {

/// How far to the left of the counter a fish heads at first, in whole units.
constexpr int ShortestLead = 5;
constexpr int LongestLead = 8;

}  // namespace

void FishMoverComponent::OnTriggerEnter(Collider& other) {
    if (_isTake || other.Object().Tag() != Tags::Player) return;
    _isTake = true;
    RoutineExtensions::StartThrowingRoutine(*this, Move());
}

Routine FishMoverComponent::Move() {
    // Off the planet, the fish is no longer one of the level's objects: it arrives and is paid even after the level.
    _parent.SetParent(nullptr);
    const Flight flight{
        .start = _parent.Position(),
        .end = _point,
        .lead = static_cast<float>(Random::Range(ShortestLead, LongestLead + 1)),
        .turn = Flight::UsualTurn,
    };
    co_yield Fly(_parent, flight);
    if (FishEndPosition) FishEndPosition();
    _parent.Destroy();
}

}  // namespace Purrbit
