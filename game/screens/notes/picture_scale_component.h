// Zooms the notebook's picture in and out, in real time. Its tweens carry the id "Picture".
#pragma once

#include "game/shell/purrbit.h"
#include "platform/runtime/math.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace Platform {
class RectTransform;
}

namespace Purrbit {

class PictureScaleComponent final : public Component {
public:
    static constexpr const char* TweenId = "Picture";

    struct References {
        /// What is scaled.
        RectTransform& buttonRect;
        Ease bigScaleEase = Ease::InBack;
        Ease standartScaleEase = Ease::OutBack;
        Vector3 scalePower{1.5f};
        /// Seconds.
        float durationOpen = 0.25f;
        float durationClose = 0.25f;
    };

    explicit PictureScaleComponent(References references) : _references(std::move(references)) {}

    void BigScale();
    void StandartScale();
    /// Stops any zoom where it is, and shows the picture at its own size at once.
    void FastStandartScale();

private:
    References _references;
};

}  // namespace Purrbit
