// The picture and the progress bar of the loading screen.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/ui/controls/slider.h"

namespace Purrbit {

class LoadingView final : public Component {
public:
    struct References {
        Slider& slider;
    };

    explicit LoadingView(References references) : _references(references) {}

    /// From 0 to 1.
    void SetProgress(float value) { _references.slider.SetValue(value); }

private:
    References _references;
};

}  // namespace Purrbit
