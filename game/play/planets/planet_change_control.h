// Dresses the run scene for the current planet, and carries out the menu's moves to the planets next to it.
#pragma once

#include <string>

#include "game/shell/purrbit.h"
#include "platform/runtime/event.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/curve.h"
#include "platform/tween/ease.h"

namespace Platform {
class Animator;
class RigidBody;
class Skeleton;
class SpriteRenderer;
}  // namespace Platform

namespace Quorvel {
class IPlayerProfileService;
class IScreenManager;
class ISoundService;
}  // namespace Quorvel

namespace Purrbit {

class AudioManager;
class BlackWhiteEffect;
class CloudController;
class GameControl;
class IRunGameModel;
class MainScreen;
class ParallaxController;
class PlanetDefinitions;
class RespawnCostReturner;
class SetBackGroundComponents;
class TabletMediator;

/// Whether the planet's gift shows, whether it plays its animation, and its skin.
using RewardAnimationEvent = Event<bool, bool, const std::string&>;

class PlanetChangeControl final : public Component {
public:
    static constexpr std::string_view SeasonTerm = "All/season";
    /// How far apart planets sit. The spare one waits that far to the right.
    static constexpr float PlanetSpacing = 11.15f;

    struct Cat {
        /// Switched off on a closed planet.
        SceneObject& character;
        /// Carries the cat from planet to planet.
        SceneObject& head;
        /// Hops.
        SceneObject& transform;
        /// Is mirrored to face the way.
        SceneObject& visible;
        RigidBody& body;
        Animator& animator;
    };

    struct Planet {
        /// Slides.
        SceneObject& transform;
        SpriteRenderer& sprite;
    };

    struct Moon {
        /// Turns to raise it.
        SceneObject& transform;
        SpriteRenderer& sprite;
        float riseSeconds = 1;
        Ease ease = Ease::Linear;
    };

    struct References {
        Planet planet;
        /// Brings the new planet in.
        Planet dublicate;
        SpriteRenderer& checkPointImage;
        SetBackGroundComponents& backGround;
        BlackWhiteEffect& blackWhiteEffect;
        CloudController& cloudController;
        ParallaxController& paralaxController;
        Moon moon;
        SceneObject& winterPart;
        Skeleton& gift;
        Cat cat;
        /// The height of the cat's hop.
        Curve jumpCurve;
    };

    RewardAnimationEvent RewardAnimationChanged;

    explicit PlanetChangeControl(References references) : _references(std::move(references)) {}

    void Inject(IRunGameModel& runGameModel, IScreenManager& screenManager, TabletMediator& tabletMediator,
                RespawnCostReturner& respawnCostReturner, AudioManager& audioManager, ISoundService& soundService,
                const PlanetDefinitions& planetsModel, IPlayerProfileService& playerProfileService,
                GameControl& gameControl);

    /// Each time the run is entered, once the main screen shows. A closed current planet gives way to the first.
    void Starting();

    /// To the planet before, or the next. Nothing happens during a move or while the cat is in the air.
    void LeftMove() { TryMove(true); }
    void RightMove() { TryMove(false); }
    /// False while a move runs.
    bool ReturnStateMove() const { return _nextReady; }

    void TabletMove(bool up);
    void MoonToAlpha() const;

private:
    // These two sources are planet_change_control.cpp, which dresses the scene, and planet_change_control_move.cpp.

    /// Null while it is off the stack.
    MainScreen* FindMainScreen() const;
    std::string SeasonText() const;
    void SetSeason() const;
    void ShowProgress() const;
    void ShowGift(bool play) const;
    void MoveMoon() const;

    void TryMove(bool left);
    Routine PlanetMover(bool left);
    void ChangeScenery(bool left) const;
    void CarryCat(bool left);
    Routine ChatacterMover(bool left);
    void ShowWhetherOpen();
    void SlidePanels(bool left) const;
    void FinishMove();

    References _references;

    IRunGameModel* _runGameModel = nullptr;
    IScreenManager* _screenManager = nullptr;
    TabletMediator* _tabletMediator = nullptr;
    RespawnCostReturner* _respawnCostReturner = nullptr;
    AudioManager* _audioManager = nullptr;
    ISoundService* _soundService = nullptr;
    const PlanetDefinitions* _planetsModel = nullptr;
    IPlayerProfileService* _playerProfileService = nullptr;
    GameControl* _gameControl = nullptr;

    /// Where the cat's head and the cat itself were when the run was entered.
    Vector3 _startCharPos{0};
    Vector3 _defaultCharacterPosition{0};
    bool _nextReady = true;
    Connection _relocalized;
};

}  // namespace Purrbit
