// The flag of the checkpoint: it stands beside the cat, on the side that the next level will turn it away to.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/runtime/event.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace Platform {
class SpriteRenderer;
}

namespace Purrbit {

class GameControl;

class CheckPointController final : public Component {
public:
    struct References {
        SpriteRenderer& spriteRenderer;
        /// Turns the flag about the planet's centre.
        SceneObject& checkPointParentTransform;
    };

    /// The full animation has ended, and the menu has not opened meanwhile.
    Event<> AnimEnd;

    /// Hidden at rest, until a death or a slide shows it.
    explicit CheckPointController(References references);
    void Inject(GameControl& gameControl) { _gameControl = &gameControl; }

    /// Stands the flag beside the cat.
    void SpawnCheckPoint();
    /// Turns it away, and then hides it.
    void CheckPointOffBeforeLevel();
    void CheckPointOff() { CheckPointOffBeforeLevel(); }
    /// Hides it at once.
    void StopAll();
    /// The same as `StopAll`.
    void SetNoMenu() { StopAll(); }
    /// Stands it, waits, and turns it away.
    void TestFullAnimation();

private:
    Routine FullAnimation();
    void Hide();
    /// 1, or -1 when the current level runs backwards.
    float Direction() const;

    References _scene;
    GameControl* _gameControl = nullptr;
    bool _noMenu = true;
    RoutineHandle _fullAnimation;
    Tween _turnAway;
};

}  // namespace Purrbit
