// Spins its object while it is enabled, whatever the time scale. Disabling it ends every tween of the object.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/scene/component.h"

namespace Quorvel {

class UIRotateIt final : public Component {
public:
    /// Counter-clockwise when positive.
    explicit UIRotateIt(float degPerSec = 180) : _degPerSec(degPerSec) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    float _degPerSec;
};

}  // namespace Quorvel
