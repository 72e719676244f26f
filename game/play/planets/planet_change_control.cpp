/*
 * Sets up the run scene from the current planet's definition: sprites, colours, clouds, music,
 * parallax, moon, gift and season text. The model decides which planet is current, and everything
 * here reads it afresh, so the same helpers serve whichever planet is current when they are
 * called. Parts that live on the main screen are updated only while that screen is on the stack,
 * and the gift's state is passed on through an event.
 */
#include "game/play/planets/planet_change_control.h"

#include "framework/client/sound/i_sound_service.h"
#include "framework/ui/screens/i_screen_manager.h"
#include "game/play/definitions/planet_definitions.h"
#include "game/play/model/i_run_game_model.h"
#include "game/play/revival/respawn_cost_returner.h"
#include "game/play/scenery/cloud_controller.h"
#include "game/play/scenery/parallax_controller.h"
#include "game/play/scenery/set_back_ground_components.h"
#include "game/screens/main/main_screen.h"
#include "game/screens/tablet/tablet_mediator.h"
#include "platform/animation/skeleton.h"
#include "platform/assets/localization.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprite_tweens.h"
#include "platform/tween/transform_tweens.h"

namespace Purrbit {
namespace {

/// Degrees: the moon of every planet but the dark one has set.
constexpr float MoonDown = -80;
constexpr float MoonUp = 0;
constexpr float MoonFadeSeconds = 0.2f;

}  // namespace

void PlanetChangeControl::Inject(IRunGameModel& runGameModel, IScreenManager& screenManager,
                                 TabletMediator& tabletMediator, RespawnCostReturner& respawnCostReturner,
                                 AudioManager& audioManager, ISoundService& soundService,
                                 const PlanetDefinitions& planetsModel, IPlayerProfileService& playerProfileService,
                                 GameControl& gameControl) {
    // Kept as bare pointers and used without null checks, so this must run before the scene is
    // first dressed, and the objects must outlive this component.
    _runGameModel = &runGameModel;
    _screenManager = &screenManager;
    _tabletMediator = &tabletMediator;
    _respawnCostReturner = &respawnCostReturner;
    _audioManager = &audioManager;
    _soundService = &soundService;
    _planetsModel = &planetsModel;
    _playerProfileService = &playerProfileService;
    _gameControl = &gameControl;
}

void PlanetChangeControl::Starting() {
    _startCharPos = _references.cat.head.Position();
    // Must come before the definition is read: everything below uses the current planet, and would
    // otherwise dress the scene for a closed one.
    if (!_runGameModel->IsPlanetOpened(_runGameModel->CurrentPlanetIndex())) _runGameModel->SetFirstPlanetToCurrent();

    const PlanetDefinition& planet = _runGameModel->CurrentPlanetDef();
    _references.checkPointImage.SetSprite(planet.checkPointImage);
    ShowProgress();
    _references.planet.sprite.SetSprite(planet.sprite);
    // The gradient's "top" colour shows along the lower edge.
    _references.backGround.SetTopColor(planet.botColor);
    _references.backGround.SetBottomColor(planet.topColor);
    _references.cloudController.SetClouds(planet.spriteClouds);
    _soundService->PlayMusic(planet.musicName);
    _references.paralaxController.StartSetNewImages(planet.paralax.sprites);
    // The dark planet gets 0 degrees, with its moon up at once; the others get -80.
    _references.moon.transform.SetLocalRotation(planet.id == PlanetIds::Dark ? MoonUp : MoonDown);
    _references.winterPart.SetActive(planet.id == PlanetIds::Winter);
    ShowGift(false);
    // Read after the fallback above, so it names the planet actually shown.
    _respawnCostReturner->SetPlanetIndex(_runGameModel->CurrentPlanetIndex());

    // Each entry replaces the subscription of the last.
    _relocalized = Localization::Relocalized().Subscribe([this] { SetSeason(); });
    // The subscription only covers later language changes, so the text is also set once now.
    SetSeason();
    _defaultCharacterPosition = _references.cat.transform.Position();
}

void PlanetChangeControl::TabletMove(bool up) {
    _tabletMediator->TabletMove(up);
}

void PlanetChangeControl::MoonToAlpha() const {
    Tweens::Fade(_references.moon.sprite, 0, MoonFadeSeconds);
}

MainScreen* PlanetChangeControl::FindMainScreen() const {
    // The main screen is off the stack while the checkpoint shows; asking for it then would log an error.
    return _screenManager->IsInStack<MainScreen>() ? _screenManager->GetFromStack<MainScreen>() : nullptr;
}

std::string PlanetChangeControl::SeasonText() const {
    // The season number is text, not a number: a translation "Season" with "2" gives "Season 2".
    return Localization::Translate(SeasonTerm) + " " + _runGameModel->CurrentPlanetDef().seasonNumber;
}

void PlanetChangeControl::SetSeason() const {
    if (MainScreen* mainScreen = FindMainScreen()) mainScreen->SetSeasonText(SeasonText());
}

void PlanetChangeControl::ShowProgress() const {
    const PlanetDefinition& planet = _runGameModel->CurrentPlanetDef();
    // Without the main screen the slider is left as it was, so progress must be shown again once
    // the screen is back.
    if (MainScreen* mainScreen = FindMainScreen()) {
        mainScreen->SetCurrentSlider(planet.LevelCount(), _runGameModel->CurrentLevel(), planet.planetSliderColor);
    }
}

void PlanetChangeControl::ShowGift(bool play) const {
    const PlanetDefinition& planet = _runGameModel->CurrentPlanetDef();
    // A passed planet has no gift left to show: listeners get both flags false and an empty skin
    // name, and the gift's own skin is left alone.
    if (_runGameModel->CurrentPlanet().passed) {
        RewardAnimationChanged.Raise(false, false, "");
        return;
    }
    // The same skin goes to the scene's gift and to the listeners, which keeps the two alike.
    _references.gift.SetSkin(planet.podarokSkinName);
    RewardAnimationChanged.Raise(true, play, planet.podarokSkinName);
}

void PlanetChangeControl::MoveMoon() const {
    const Moon& moon = _references.moon;
    // Restores full opacity, since an earlier fade may have left the sprite at alpha 0 and the
    // moon would rise unseen.
    moon.sprite.SetColor(Color::White());
    // Starts from -80 whatever the present angle, so the moon makes the full rise to 0 each time,
    // even while the time scale is zero.
    Tweens::LocalRotate(moon.transform, MoonUp, moon.riseSeconds).From(MoonDown).SetEase(moon.ease).SetUnscaled();
}

}  // namespace Purrbit
