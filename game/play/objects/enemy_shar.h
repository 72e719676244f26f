// A ball ("shar") that grows from nothing, for three seconds, each time it is enabled.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/scene/component.h"

namespace Purrbit {

class EnemyShar final : public Component {
public:
    /// Where the growing transform ends.
    static constexpr float GrownHeight = 0.85f;
    static constexpr float GrownScale = 4.65f;

    explicit EnemyShar(SceneObject& transform) : _transform(transform) {}

    /// Starts the growth again.
    void SC();

private:
    void OnEnable() override { SC(); }
    Routine Grow();

    SceneObject& _transform;
};

}  // namespace Purrbit
