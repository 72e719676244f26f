/*
 * Handles pick-ups that react to the cat only while open. The base class keeps the id and the open
 * state, reports the touch, flies the root to its target and reports the arrival. The fish and the
 * candy add only their looks, and pass through the base's open and close calls whenever their
 * state changes.
 */
#include "game/play/pickups/openable_pickup.h"

#include <fmt/format.h>

#include "framework/engine/routines/routine_extensions.h"
#include "game/play/objects/tags.h"
#include "game/play/pickups/flight.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/random.h"

namespace Purrbit {
namespace {

constexpr float Lead = 8;
/// A sprite is drawn from the first ones of a list.
constexpr int Looks = 3;
constexpr float ClosedAlpha = 0.5f;

// Indexes without a check, so a list must hold at least three sprites; the draw gives 0, 1 or 2.
const Sprite& DrawLook(const std::vector<Sprite>& sprites) {
    return sprites[static_cast<size_t>(Random::Range(0, Looks))];
}

}  // namespace

void OpenablePickup::Open(std::string id) {
    _open = true;
    _id = std::move(id);
}

void OpenablePickup::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.Object().Tag();
    // Tested before the open state, so the removal zone destroys closed pick-ups as well.
    if (tag == Tags::RemovalZone) {
        _route.parent.Destroy();
    } else if (tag == Tags::Player && _open && !_isFlying) {
        // Stays set, so one pick-up reports and flies once, however many contacts follow.
        _isFlying = true;
        OnFish.Raise(_id);
        RoutineExtensions::StartThrowingRoutine(*this, Move());
    }
}

Routine OpenablePickup::Move() {
    _route.parent.SetParent(nullptr);
    const Flight flight{
        .start = _route.parent.Position(),
        .end = _route.point,
        .lead = Lead,
        .turn = -Flight::UsualTurn,
        .speed = _route.speed,
    };
    // Waits for the whole flight, so the arrival is reported afterwards, while the object still
    // exists.
    co_yield Fly(_route.parent, flight);
    FishMoveEnd.Raise();
    _route.parent.Destroy();
}

FishMoving::FishMoving(Route route, SpriteRenderer& spriteRenderer, Sprite closedSprite)
    : OpenablePickup(std::move(route)), _spriteRenderer(spriteRenderer), _sprite(std::move(closedSprite)) {}

void FishMoving::SetCloseState() {
    Close();
    _spriteRenderer.SetSprite(_sprite);
    _spriteRenderer.SetColor(Color::White().WithAlpha(ClosedAlpha));
}

// Only the alpha differs from the half-seen state; the object stays in the scene and the removal
// zone can still destroy it.
void FishMoving::SetCloseStateZero() {
    Close();
    _spriteRenderer.SetSprite(_sprite);
    _spriteRenderer.SetColor(Color::White().WithAlpha(0));
}

CandySkinChange::CandySkinChange(References references) : _scene(std::move(references)) {
    // Checked once here because the draw itself does not: a list of two sprites throws at
    // construction instead of being read past its end later.
    for (const auto* looks : {&_scene.sprites, &_scene.dark}) {
        if (looks->size() < Looks) {
            throw ContentError(fmt::format("A candy needs {} sprites of each look, and has {}", Looks, looks->size()));
        }
    }
}

void CandySkinChange::SetSkin(bool open) {
    if (open) {
        _scene.spriteRenderer.SetSprite(DrawLook(_scene.sprites));
    } else {
        _scene.spriteRenderer.SetColor(Color::White().WithAlpha(ClosedAlpha));
        _scene.spriteRenderer.SetSprite(DrawLook(_scene.dark));
    }
}

void CandyMove::SetId(std::string id) {
    Open(std::move(id));
    _candySkin.SetSkin(true);
}

void CandyMove::SetCloseState() {
    Close();
    _candySkin.SetSkin(false);
}

}  // namespace Purrbit
