// Raises the drag threshold on a dense screen, once, so that a tap there is no more likely to turn into a drag.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/scene/component.h"

namespace Quorvel {

class DragThresholdUtil final : public Component {
public:
    /// The density for which the threshold is right as it is.
    explicit DragThresholdUtil(float mediumSizedScreenDevicesDpi = 160) : _mediumDpi(mediumSizedScreenDevicesDpi) {}

private:
    void Start() override;

    float _mediumDpi;
};

}  // namespace Quorvel
