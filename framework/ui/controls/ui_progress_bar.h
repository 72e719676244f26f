// A filled image that shows a value between 0 and 1, with or without a text.
#pragma once

#include <string>

#include "framework/ui/controls/fill_image_utility.h"
#include "platform/scene/component.h"

namespace Platform {
class Label;
}

namespace Quorvel {

class UIProgressBar final : public Component {
public:
    struct References {
        SpriteImage& imgFill;
        Handle<Label> txtValue;
    };

    explicit UIProgressBar(References references) : _references(std::move(references)) {}

    void SetValue(float value, AnimDirection direction);
    /// Only a rise is animated.
    void SetValue(float value, bool animate) {
        SetValue(value, animate ? AnimDirection::Forward : AnimDirection::None);
    }

    void SetText(std::string text);

private:
    References _references;
};

}  // namespace Quorvel
