// The five stars of the rate-us window. The first tap after a reset lights the stars up to the tapped one, one after
// another in real time, and only then tells how many; any other tap is ignored until the next reset.
#pragma once

#include <vector>

#include "game/shell/purrbit.h"
#include "platform/runtime/event.h"
#include "platform/runtime/math.h"
#include "platform/runtime/routine.h"
#include "platform/scene/component.h"

namespace Platform {
class Button;
class SpriteImage;
}  // namespace Platform

namespace Purrbit {

class StarSystemWidget final : public Component {
public:
    /// Seconds of real time between two stars, and after the last before the answer.
    static constexpr float StarDelay = 0.15f;
    static constexpr float AnswerDelay = 0.25f;

    struct References {
        /// From the first star to the fifth.
        std::vector<Button*> btStars;
        std::vector<SpriteImage*> imgStars;
        /// Of a star that is not lit.
        float alphaValue = 0.25f;
    };

    /// With the number of stars.
    Event<int> StarClick;

    explicit StarSystemWidget(References references) : _references(std::move(references)) {}

    void ResetStars();

private:
    void Awake() override;

    void OnStarClick(int index);
    Routine StarAnimation(int stars);

    References _references;
    Color _color = Color::White();
    bool _firstOpen = true;
};

}  // namespace Purrbit
