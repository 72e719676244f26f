// The background behind the planet: a ground strip, a horizon, and three layers whose pieces orbit the planet's centre.
#pragma once

#include <array>
#include <vector>

#include "game/shell/purrbit.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/ease.h"

namespace Purrbit {

/// Its sprite lists are those of `ParalaxPlanetDefinition`.
class ParallaxController final : public Component {
public:
    /// In degrees: where a piece comes in, and where it is past the other edge of the screen.
    static constexpr float AngleLeft = 305;
    static constexpr float AngleRight = 55;
    static constexpr float AngleCheckLeft = 60;
    static constexpr float AngleCheckRight = 300;

    struct Piece {
        /// Turns about the planet's centre.
        SceneObject& parent;
        SpriteRenderer& sprite;
    };

    struct Layer {
        /// Degrees per second.
        float speed = 0;
        std::array<Piece, 2> pieces;
    };

    struct References {
        SpriteRenderer& ground;
        SpriteRenderer& static1;
        SceneObject& staticTransformParent;
        /// The nearest first.
        std::array<Layer, 3> layers;
        /// Those that wrap back to a start angle.
        std::vector<SceneObject*> allTransforms;
        /// Of the layer swap.
        Ease ease = Ease::Linear;
    };

    explicit ParallaxController(References references) : _references(std::move(references)) {}

    /// Whether the layers turn.
    void SetMove(bool state) { _move = state; }
    /// Sets their direction: left is that of a level with a negative speed.
    void ScanerBool(bool left);
    /// Runs them fast for the length of a slide between levels.
    void StartCor(bool left);
    /// Raises the static objects for the run view, or sinks them behind the ground for the menu.
    void MoveStaticObjects(bool state);

    /// Shows a planet's pictures at once.
    void StartSetNewImages(const std::vector<Sprite>& sprites);
    /// Changes over to them by the two swaps below.
    void SetNewImages(std::vector<Sprite> sprites);
    void SetNewGroundTween();
    /// Turns the pieces away, and brings them back with their new pictures.
    void ParalaxMoveToDownPositions();

private:
    struct Direction {
        /// A piece between the two ends of the window jumps to the start.
        float startAngle = 0;
        float windowFrom = 0;
        float windowTo = 0;
        float sign = 0;
    };

    void Update() override;
    Routine ReturnToNormalSpeed();
    void ParalaxMoveToUpPositions();
    void ShowLayers(const std::vector<Sprite>& sprites) const;

    References _references;
    std::vector<Sprite> _spriteList;
    Direction _direction;
    float _speedMultiplier = 1;
    bool _move = false;
};

}  // namespace Purrbit
