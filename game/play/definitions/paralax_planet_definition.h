// The pictures of one planet's background.
#pragma once

#include <vector>

#include "game/shell/purrbit.h"
#include "platform/render/sprite.h"

namespace Purrbit {

struct ParalaxPlanetDefinition {
    /// The positions in `sprites`.
    enum Slot : size_t {
        Ground,
        StaticOne,
        StaticTwo,
        OnePlane1,
        OnePlane2,
        TwoPlane1,
        TwoPlane2,
        ThreePlane1,
        ThreePlane2,
        Ground1
    };

    Sprite ground;
    Sprite staticOne;
    Sprite staticTwo;
    /// The two pieces of each layer, nearest layer first.
    Sprite onePlane1, onePlane2;
    Sprite twoPlane1, twoPlane2;
    Sprite threePlane1, threePlane2;
    Sprite ground1;

    /// All that the game reads. It shows neither `StaticTwo` nor `Ground1`.
    std::vector<Sprite> sprites;

    std::vector<Sprite> FieldsInOrder() const;
    /// For a designer: fills `sprites` from the fields, and logs that it has succeeded.
    void ToList();
};

}  // namespace Purrbit
