/*
 * Turns the background layers and changes their pictures. `Update` first puts pieces that have
 * reached the window back at the start angle, then turns the layers by their speed, the multiplier
 * and the direction's sign. `ScanerBool` or `StartCor` has to run before the layers can turn, as
 * the default direction has a sign of 0. A gradual picture change keeps its sprites in
 * `_spriteList`, because the tween callbacks read them after the call has returned.
 */
#include "game/play/scenery/parallax_controller.h"

#include "game/play/definitions/paralax_planet_definition.h"
#include "platform/render/sprite_tweens.h"
#include "platform/runtime/time.h"
#include "platform/tween/transform_tweens.h"

namespace Purrbit {
namespace {

using Slot = ParalaxPlanetDefinition::Slot;

constexpr float ForwardWindowEnd = 90;
constexpr float BackwardWindowStart = 280;

constexpr float SlideSpeedMultiplier = 20;
constexpr float SlideSeconds = 0.55f;

constexpr Vector3 HorizonUp{0, 0, 0};
constexpr Vector3 HorizonDown{0, -7, 0};
constexpr float HorizonSeconds = 0.5f;

constexpr float GroundSwapAlpha = 0.5f;
constexpr float GroundFadeSeconds = 0.15f;

constexpr float LayerSwapSeconds = 0.25f;
constexpr float TurnAway = 120;
constexpr float ComeBackFrom = 300;
/// For a layer's two pieces.
constexpr std::array<float, 2> ComeBackTo{360, ParallaxController::AngleLeft};

}  // namespace

// Left turns the angle down: a piece goes from 55 through 0 to 300, where the window of 280 to 300
// sends it back to 55. Right turns it up, from 305 through 360 to 60, where the window of 60 to 90
// sends it back to 305. Both start angles lie outside both windows, so one jump doesn't set off
// another, even after a change of direction.
void ParallaxController::ScanerBool(bool left) {
    _direction = left ? Direction{AngleRight, BackwardWindowStart, AngleCheckRight, -1}
                      : Direction{AngleLeft, AngleCheckLeft, ForwardWindowEnd, 1};
}

void ParallaxController::StartCor(bool left) {
    ScanerBool(left);
    _move = true;
    StartRoutine(ReturnToNormalSpeed());
    // When the multiplier drops back to 1 the layers go on turning, since `_move` stays set.
    _speedMultiplier = SlideSpeedMultiplier;
}

Routine ParallaxController::ReturnToNormalSpeed() {
    co_yield Wait::RealSeconds(SlideSeconds);
    _speedMultiplier = 1;
}

void ParallaxController::Update() {
    for (SceneObject* object : _references.allTransforms) {
        const float angle = NormalizeAngle(object->Rotation());
        // This runs even while the layers stand still, so a piece that a tween turns can wrap too.
        // A frame's turn must be smaller than the window, or a piece could pass over it.
        if (angle >= _direction.windowFrom && angle <= _direction.windowTo) object->SetRotation(_direction.startAngle);
    }

    if (!_move) return;
    for (const Layer& layer : _references.layers) {
        const float turn = layer.speed * _speedMultiplier * _direction.sign * Time::Delta();
        for (const Piece& piece : layer.pieces) piece.parent.SetLocalRotation(piece.parent.LocalRotation() + turn);
    }
}

void ParallaxController::MoveStaticObjects(bool state) {
    // The tween sets its own start, so the horizon first jumps to the opposite end if it is
    // elsewhere.
    Tweens::Move(_references.staticTransformParent, state ? HorizonUp : HorizonDown, HorizonSeconds)
        .From(state ? HorizonDown : HorizonUp)
        .SetEase(Ease::Linear)
        .SetUnscaled();
}

void ParallaxController::StartSetNewImages(const std::vector<Sprite>& sprites) {
    _references.ground.SetSprite(sprites.at(Slot::Ground));
    ShowLayers(sprites);
}

void ParallaxController::SetNewImages(std::vector<Sprite> sprites) {
    _spriteList = std::move(sprites);
    SetNewGroundTween();
    ParalaxMoveToDownPositions();
}

void ParallaxController::SetNewGroundTween() {
    SpriteRenderer& ground = _references.ground;
    Tweens::NewSequence(*this)
        .Append(Tweens::Fade(ground, GroundSwapAlpha, GroundFadeSeconds))
        .AppendCallback([this] { _references.ground.SetSprite(_spriteList.at(Slot::Ground)); })
        .Append(Tweens::Fade(ground, 1, GroundFadeSeconds));
}

void ParallaxController::ParalaxMoveToDownPositions() {
    Tween last;
    for (const Layer& layer : _references.layers) {
        for (const Piece& piece : layer.pieces) {
            // The start is fixed now, since the piece may wrap before the tween's first step.
            const float from = piece.parent.Rotation();
            last = Tweens::Rotate(piece.parent, from + TurnAway, LayerSwapSeconds)
                       .From(from)
                       .SetEase(_references.ease)
                       .SetUnscaled();
        }
    }
    // The tweens start together and last equally long, so the end of the last one stands for them
    // all.
    last.OnComplete(this, &ParallaxController::ParalaxMoveToUpPositions);
}

void ParallaxController::ParalaxMoveToUpPositions() {
    ShowLayers(_spriteList);
    for (const Layer& layer : _references.layers) {
        for (size_t i = 0; i < layer.pieces.size(); ++i) {
            // The first piece ends at 360 and the second at 305, so they come back 55 degrees
            // apart.
            Tweens::Rotate(layer.pieces[i].parent, ComeBackTo[i], LayerSwapSeconds)
                .From(ComeBackFrom)
                .SetEase(_references.ease)
                .SetUnscaled();
        }
    }
}

void ParallaxController::ShowLayers(const std::vector<Sprite>& sprites) const {
    _references.static1.SetSprite(sprites.at(Slot::StaticOne));
    // The sprites follow layer by layer, two each, so the three layers take six slots in a row
    // from `OnePlane1`. A list too short for them makes `at` throw.
    size_t slot = Slot::OnePlane1;
    for (const Layer& layer : _references.layers) {
        for (const Piece& piece : layer.pieces) piece.sprite.SetSprite(sprites.at(slot++));
    }
}

}  // namespace Purrbit
