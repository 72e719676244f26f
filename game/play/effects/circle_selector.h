// One dot of the row that shows where a carousel stands.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/runtime/math.h"
#include "platform/scene/component.h"

namespace Platform {
class Graphic;
}

namespace Purrbit {

class CircleSelector final : public Component {
public:
    explicit CircleSelector(Graphic& image, Color color = Color::White()) : _image(image), _color(color) {}

    /// Dims it at once.
    void SetAlphaLow();
    /// Fades it to dim or to lit, in unscaled time.
    void SetAlpha(bool low);

private:
    Graphic& _image;
    Color _color;
};

}  // namespace Purrbit
