/*
 * Runs the picture's zoom as tweens under one shared id, so that the instant reset can find and
 * stop whichever of them is running.
 */
#include "game/screens/notes/picture_scale_component.h"

#include "platform/tween/transform_tweens.h"
#include "platform/ui/rect_transform.h"

namespace Purrbit {

void PictureScaleComponent::BigScale() {
    Tweens::Scale(_references.buttonRect.Object(), _references.scalePower, _references.durationOpen)
        .SetEase(_references.bigScaleEase)
        .SetUnscaled()
        .SetId(TweenId);
}

void PictureScaleComponent::StandartScale() {
    Tweens::Scale(_references.buttonRect.Object(), Vector3(1), _references.durationClose)
        .SetEase(_references.standartScaleEase)
        .SetUnscaled()
        .SetId(TweenId);
}

void PictureScaleComponent::FastStandartScale() {
    // The kill comes first, since a tween still running would overwrite the scale set below.
    Tweens::KillById(TweenId);
    _references.buttonRect.Object().SetLocalScale(Vector3(1));
}

}  // namespace Purrbit
