// The revival's clock: a ring that empties round the whole seconds left.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/scene/component.h"

namespace Platform {
class Label;
class SpriteImage;
}  // namespace Platform

namespace Purrbit {

class CountdownTimerWidget final : public Component {
public:
    struct References {
        SpriteImage& imgTimer;
        Label& txtTimer;
        /// The seconds of a full ring.
        float clampValue = 10;
    };

    explicit CountdownTimerWidget(References references) : _references(references) {}

    void SetValue(float seconds);

private:
    References _references;
};

}  // namespace Purrbit
