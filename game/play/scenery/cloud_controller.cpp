/*
 * Swaps the clouds' sprites, either at once or by a move in which two parents slide together.
 * `Change` stops the drifts, lays out the spares, slides both parents and waits; then the clouds
 * copy the spares and drift on from there. The clouds themselves are back in the middle and the
 * spares parked at the end, so the next move can start from the same arrangement.
 */
#include "game/play/scenery/cloud_controller.h"

#include "framework/core/collections/enumerable_random.h"
#include "platform/tween/transform_tweens.h"

namespace Purrbit {
namespace {

/// A cloud further out than this would cross the screen as its parent leaves.
constexpr float OffScreen = 9;
constexpr Color Unseen = Color::White().WithAlpha(0);

constexpr float SpareStart = 11.5f;
constexpr float SlideSeconds = 0.4f;
constexpr float LeftWaitSeconds = 0.5f;

/// The first spare clouds come in over the planet. The others wait to either side, and drift in later.
constexpr size_t SeenSpares = 3;
constexpr float LowestCloud = 0.5f;
constexpr float HeightJitter = 0.5f;

// The jitter is smaller than the distance between rows, so the heights keep apart: index 0 lies at
// 0 to 1, index 1 at 2.5 to 3.5 and index 2 at 5 to 6.
Vector3 SeenPlace(size_t index) {
    constexpr float Spread = 3;
    constexpr float RowHeight = 2.5f;
    const float x = Random::Range(-Spread, Spread);
    return {x, static_cast<float>(index) * RowHeight + LowestCloud + Random::Range(-HeightJitter, HeightJitter), 0};
}

Vector3 WaitingPlace(size_t index) {
    constexpr float Nearest = 10;
    constexpr float Furthest = 15;
    constexpr float UpwardJitter = 0.4f;
    const float side = Random::Range(0, 2) == 0 ? 1 : -1;
    const float x = side * Random::Range(Nearest, Furthest);
    return {x, static_cast<float>(index) + LowestCloud + Random::Range(-HeightJitter, UpwardJitter), 0};
}

Tween Slide(SceneObject& parent, float from, float to) {
    return Tweens::MoveX(parent, to, SlideSeconds).From(from).SetEase(Ease::Linear).SetUnscaled();
}

}  // namespace

void CloudController::SetClouds(const std::vector<Sprite>& sprites) {
    StopClouds(sprites);
    for (const Cloud& cloud : _references.clouds) {
        cloud.drift.GetSpriteRenderer().SetSprite(EnumerableExtensions::RandomItem(sprites));
        cloud.drift.StartMove();
    }
}

void CloudController::ChangePlanetCloudsMove(const std::vector<Sprite>& sprites, bool left) {
    // A stopped move never reaches its take-over, which would otherwise cut into the new one.
    _routine.Stop();
    _routine = StartRoutine(Change(sprites, left));
}

// The coroutine keeps its own copy of the sprites, so it doesn't depend on how long the caller's
// list lives.
Routine CloudController::Change(std::vector<Sprite> sprites, bool left) {
    StopClouds(sprites);
    for (const Cloud& cloud : _references.clouds) {
        if (std::abs(cloud.drift.Object().Position().x) > OffScreen) cloud.drift.GetSpriteRenderer().SetColor(Unseen);
    }
    PrepareSpares(sprites);

    // With `left` the old clouds go from 0 to 40 and the spares come from -11.5 to 0; otherwise
    // both signs flip.
    const float side = left ? 1 : -1;
    Slide(_references.cloudParent, 0, side * Parking.x);
    const Tween arrival = Slide(_references.dublicateCloudParent, -side * SpareStart, 0);
    co_yield Wait::RealSeconds(left ? LeftWaitSeconds : SlideSeconds);
    // The wait can be over before the slides are, whose last step would then carry the clouds off for good.
    co_yield arrival;

    TakeOverFromSpares();
}

void CloudController::StopClouds(const std::vector<Sprite>& sprites) const {
    for (const Cloud& cloud : _references.clouds) {
        cloud.drift.SetCloudsSprites(sprites);
        cloud.drift.StopMove();
    }
}

void CloudController::PrepareSpares(const std::vector<Sprite>& sprites) const {
    for (size_t i = 0; i < _references.clouds.size(); ++i) {
        SpriteRenderer& spare = _references.clouds[i].spare;
        const bool seen = i < SeenSpares;
        spare.SetSprite(EnumerableExtensions::RandomItem(sprites));
        // A waiting spare stays transparent while its parent slides: with the parent starting at
        // -11.5, a spare at 12 would begin at 0.5, in plain view.
        spare.SetColor(seen ? Color::White() : Unseen);
        spare.Object().SetLocalPosition(seen ? SeenPlace(i) : WaitingPlace(i));
    }
}

void CloudController::TakeOverFromSpares() const {
    _references.cloudParent.SetLocalPosition(_references.dublicateCloudParent.LocalPosition());
    _references.dublicateCloudParent.SetLocalPosition(Parking);
    for (const auto& [drift, spare] : _references.clouds) {
        spare.SetColor(Color::White());
        drift.GetSpriteRenderer().SetColor(Color::White());
        drift.GetSpriteRenderer().SetSprite(spare.GetSprite());
        drift.Object().SetLocalPosition(spare.Object().LocalPosition());
        // The drift starts last, since `StartMove` picks its side from the world position, which
        // the parent's move and the line above have just changed.
        drift.StartMove();
    }
}

}  // namespace Purrbit
