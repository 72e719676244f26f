// Takes the daily bonus and the better offer off the screen while a level is played, except in the first session.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/scene/component.h"

namespace Platform {
class Animator;
}

namespace Purrbit {

class ButtonAnimationsComponent;

class HideButtonInGameWidget final : public Component {
public:
    /// The preference that counts sessions. While it is absent, every session is the first.
    static constexpr const char* SESSIONNUMBER = "session_number";

    struct References {
        ButtonAnimationsComponent& dayliReward;
        ButtonAnimationsComponent& betterOffer;
        Animator& animatorBetter;
    };

    explicit HideButtonInGameWidget(References references) : _references(references) {}

    void Hide();
    void Show();

private:
    void Start() override;

    References _references;
    bool _firstSession = true;
};

}  // namespace Purrbit
