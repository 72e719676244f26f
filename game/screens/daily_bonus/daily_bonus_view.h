// The daily bonus's button on the main screen, and the label under it.
#pragma once

#include <string>

#include "game/shell/purrbit.h"
#include "platform/runtime/event.h"
#include "platform/scene/component.h"

namespace Platform {
class Button;
class Label;
}  // namespace Platform

namespace Purrbit {

class DailyBonusView final : public Component {
public:
    struct References {
        Label& txtTimer;
        Button& btClick;
    };

    Event<> Click;

    explicit DailyBonusView(References references) : _references(references) {}

    void SetText(std::string text);

private:
    void Awake() override;

    References _references;
};

}  // namespace Purrbit
