// How a button of the main screen pops in, shakes when it is clicked, hides and shows, all in unscaled time.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace Platform {
class Button;
}

namespace Purrbit {

class ButtonAnimationsComponent final : public Component {
public:
    struct References {
        Button& button;
        /// What is scaled.
        SceneObject& buttonRect;

        Ease inInvisible = Ease::InBack;
        Ease outInvisible = Ease::OutBack;
        Vector3 punchPower{0.5f};
        float durationsShake = 0.25f;
        float durationVisible = 0.25f;
        Ease easeOpen = Ease::OutBack;
        float timeOpen = 0.8f;
    };

    explicit ButtonAnimationsComponent(References references) : _scene(std::move(references)) {}

    /// Nothing during a shake or a pop-in, or when the button is not interactable.
    void ShakeScale();
    /// Pops it in.
    void OpenButton();
    /// Hides it. It ignores clicks from now until `OutInvisible` has shown it in full.
    void InInvisible();
    void OutInvisible();
    void SetScale(bool open);

private:
    void OnEnable() override;

    References _scene;
    Connection _clicks;
    /// The shake or the pop-in.
    Tween _shake;
};

}  // namespace Purrbit
