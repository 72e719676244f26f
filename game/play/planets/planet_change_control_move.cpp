/*
 * Moves the player from one planet to its neighbour. `TryMove` changes the current index first and
 * then starts `PlanetMover`, so the helpers read the new planet as the current one and find the
 * old one a step back. During the slide the real planet and panel leave with the old look while
 * their duplicates bring in the new one; `FinishMove` then gives the real planet the new look and
 * puts it back in the centre. `_nextReady` is cleared when a move is accepted and set again in
 * `FinishMove`, so that moves do not overlap.
 */
#include <string>

#include "framework/client/profile/i_player_profile_service.h"
#include "framework/client/sound/i_sound_service.h"
#include "game/play/audio/audio_manager.h"
#include "game/play/control/game_control.h"
#include "game/play/definitions/planet_definitions.h"
#include "game/play/model/i_run_game_model.h"
#include "game/play/planets/planet_change_control.h"
#include "game/play/revival/respawn_cost_returner.h"
#include "game/play/scenery/black_white_effect.h"
#include "game/play/scenery/cloud_controller.h"
#include "game/play/scenery/parallax_controller.h"
#include "game/play/scenery/set_back_ground_components.h"
#include "game/screens/main/main_screen.h"
#include "game/screens/tablet/tablet_mediator.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/time.h"
#include "platform/tween/transform_tweens.h"

namespace Purrbit {
namespace {

// Shared by the planets, the cat's head and the panels, so that they travel and arrive together.
constexpr float MoveSeconds = 0.5f;
/// The height of the cat's head above the planet's centre, where a cat that arrives or leaves with a planet travels.
constexpr float HeadHeight = 3.7f;
/// How far the main screen's planet panels travel, and where the spare one waits.
constexpr float PanelSpacing = 1115;
constexpr float PanelParking = -1500;

/// The hop's time runs this much faster than real time, and passes this point when the cat comes down.
constexpr float HopPace = 2.1f;
// In curve time: at a pace of 2.1 it is passed about 0.33 real seconds after the hop begins.
constexpr float HopLanding = 0.7f;

/// 1 when the old planet leaves to the right, which a move to the left does.
float SideOf(bool left) {
    return left ? 1.0f : -1.0f;
}

// Starts from `from` wherever the object stands, and runs in unscaled time, so a slowed or stopped
// game does not hold it up.
Tween Slide(SceneObject& object, Vector3 from, Vector3 to) {
    return Tweens::Move(object, to, MoveSeconds).From(from).SetEase(Ease::Linear).SetUnscaled();
}

}  // namespace

void PlanetChangeControl::TryMove(bool left) {
    if (!_nextReady || _gameControl->IsFly()) return;
    _audioManager->PlayButtonClick();

    const int index = _runGameModel->CurrentPlanetIndex();
    // Cast before the subtraction, so that an empty table gives -1 and not a huge unsigned number.
    const int last = static_cast<int>(_planetsModel->AllPlanets().size()) - 1;
    // No neighbour on that side: of five planets, index 4 cannot go right and index 0 cannot go
    // left. The click has sounded, but nothing else has changed.
    if (left ? index <= 0 : index >= last) return;

    _nextReady = false;
    // Must come before the routine starts, since `PlanetMover` and its helpers take this index for
    // the destination.
    _runGameModel->SetCurrentPlanet(left ? index - 1 : index + 1);
    const int newIndex = _runGameModel->CurrentPlanetIndex();
    // It keeps an index of its own, and would go on giving the old planet's amounts.
    _respawnCostReturner->SetPlanetIndex(newIndex);
    StartRoutine(PlanetMover(left));
    // The level text belongs to the planet that leaves.
    _gameControl->ShowMenuLevel();
    _soundService->PlayMusic(_runGameModel->CurrentPlanetDef().musicName);
    // Arriving at a locked planet does not ask for a save here.
    if (_runGameModel->IsPlanetOpened(newIndex)) _playerProfileService->Save();
}

Routine PlanetChangeControl::PlanetMover(bool left) {
    const float side = SideOf(left);
    _references.cat.body.SetSimulated(false);

    const int index = _runGameModel->CurrentPlanetIndex();
    const bool open = _runGameModel->IsPlanetOpened(index);
    // The index is already the new one, so the old planet lies against the direction: a move left
    // to 2 came from 3.
    const bool cameFromOpen = _runGameModel->IsPlanetOpened(left ? index + 1 : index - 1);
    // Put away in every case; `ShowWhetherOpen` brings it back with new figures if the destination
    // is locked.
    _tabletMediator->TabletMove(false);
    // The cat hops in place only between two open planets. If either is locked, `CarryCat` slides
    // it along with a planet instead.
    if (open && cameFromOpen) StartRoutine(ChatacterMover(left));
    MainScreen* mainScreen = FindMainScreen();
    if (!open && mainScreen) mainScreen->SetActiveStartButton(false);
    // An earlier `FinishMove` on a locked planet may have hidden the cat, which has to be visible
    // before it rides in.
    if (open) _references.cat.character.SetActive(true);

    ChangeScenery(left);
    CarryCat(left);
    ShowWhetherOpen();
    SlidePanels(left);

    // Not awaited: it takes as long as the next slide, which the routine does wait for. On a move
    // left, the old planet goes from 0 to +`PlanetSpacing` and the new one comes from
    // -`PlanetSpacing` to 0.
    Slide(_references.planet.transform, Vector3(0), {side * PlanetSpacing, 0, 0});
    co_yield Slide(_references.dublicate.transform, {-side * PlanetSpacing, 0, 0}, Vector3(0));
    FinishMove();
}

void PlanetChangeControl::ChangeScenery(bool left) const {
    const PlanetDefinition& planet = _runGameModel->CurrentPlanetDef();
    _references.checkPointImage.SetSprite(planet.checkPointImage);
    // The counterpart of `MoveMoon`, which `FinishMove` calls once the Dark planet has arrived.
    if (planet.id != PlanetIds::Dark) MoonToAlpha();

    ParallaxController& paralax = _references.paralaxController;
    paralax.SetNewImages(planet.paralax.sprites);
    paralax.SetNewGroundTween();
    paralax.ParalaxMoveToDownPositions();
    _references.backGround.SetLerpBG(planet.topColor, planet.botColor);
    _references.cloudController.ChangePlanetCloudsMove(planet.spriteClouds, left);

    // Only the duplicate panel is given the new planet's figures here; the season text of the
    // current one changes in `FinishMove`, after it has left the view.
    if (MainScreen* mainScreen = FindMainScreen()) {
        mainScreen->SetDuplicateSlider(planet.LevelCount(), _runGameModel->CurrentLevel(), planet.planetSliderColor);
        mainScreen->SetDuplicateSeasonText(SeasonText());
    }
    _references.dublicate.sprite.SetSprite(planet.sprite);
}

void PlanetChangeControl::CarryCat(bool left) {
    const float side = SideOf(left);
    const int index = _runGameModel->CurrentPlanetIndex();
    SceneObject& head = _references.cat.head;
    // Any locked destination: the head leaves with the old planet, and `FinishMove` hides the cat
    // afterwards.
    if (!_runGameModel->IsPlanetOpened(index)) {
        Slide(head, _startCharPos, {side * PlanetSpacing, HeadHeight, 0});
    } else if (!_runGameModel->IsPlanetOpened(left ? index + 1 : index - 1)) {
        // From a locked planet to an open one, the cat comes in with the new planet. Between two
        // open ones the head does not slide at all.
        Slide(head, {-side * PlanetSpacing, HeadHeight, 0}, _startCharPos);
    }
}

Routine PlanetChangeControl::ChatacterMover(bool left) {
    _references.cat.visible.SetLocalScale(left ? Vector3(-1, 1, 1) : Vector3(1));
    SceneObject& cat = _references.cat.transform;
    const Vector3 base = _defaultCharacterPosition;
    const float length = _references.jumpCurve.Duration();
    bool landing = false;
    // The step is real time multiplied by the pace, so a curve 2.1 long would be over in one
    // second.
    for (float t = 0; t < length; t += Time::UnscaledDelta() * HopPace) {
        const Vector3 now = cat.Position();
        // Only the height follows the curve; x and z are read anew in each frame and kept.
        cat.SetPosition({now.x, base.y + _references.jumpCurve.Evaluate(t), now.z});
        // The flag makes the trigger fire once, in the first frame past the landing point.
        if (!landing && t > HopLanding) {
            landing = true;
            _references.cat.animator.SetTrigger("JumpEnd");
        }
        co_yield Wait::Frame();
    }
    _references.cat.animator.SetTrigger("Idle");
    // The loop stops without evaluating the curve's end, so the last height may be a little off
    // the ground.
    cat.SetPosition(base);
}

void PlanetChangeControl::ShowWhetherOpen() {
    const PlanetDefinition& planet = _runGameModel->CurrentPlanetDef();
    if (_runGameModel->IsPlanetOpened(_runGameModel->CurrentPlanetIndex())) {
        _references.blackWhiteEffect.SetBlackCor();
        return;
    }
    _tabletMediator->SetTabletInfo(std::to_string(_runGameModel->CalcTotalProgress()), planet.openCost,
                                   planet.fishOpenCoast);
    _tabletMediator->TabletMove(true);
    _references.blackWhiteEffect.SetWhiteCor();
}

// In both calls the goal comes before the start: on a move left, the current panel goes from 0 to
// 1115 and the duplicate from -1115 to 0.
void PlanetChangeControl::SlidePanels(bool left) const {
    const float side = SideOf(left);
    if (MainScreen* mainScreen = FindMainScreen()) {
        mainScreen->MoveCurrentPanel(side * PanelSpacing, 0, MoveSeconds);
        mainScreen->MoveDuplicatePanel(0, -side * PanelSpacing, MoveSeconds);
    }
}

void PlanetChangeControl::FinishMove() {
    const PlanetDefinition& planet = _runGameModel->CurrentPlanetDef();
    const bool open = _runGameModel->IsPlanetOpened(_runGameModel->CurrentPlanetIndex());
    MainScreen* mainScreen = FindMainScreen();
    if (open && mainScreen) mainScreen->SetActiveStartButton(true);

    _references.winterPart.SetActive(planet.id == PlanetIds::Winter);
    if (planet.id == PlanetIds::Dark) MoveMoon();
    ShowGift(true);

    if (mainScreen) {
        ShowProgress();
        mainScreen->SetCurrentPanelPosition(0);
        mainScreen->SetDuplicatePanelPosition(PanelParking);
        mainScreen->SetSeasonText(SeasonText());
    }

    // The real planet takes the sprite that the duplicate shows in the centre, so the exchange of
    // their places cannot be seen.
    _references.planet.sprite.SetSprite(planet.sprite);
    _references.planet.transform.SetPosition(Vector3(0));
    _references.dublicate.transform.SetPosition({PlanetSpacing, 0, 0});
    if (open) {
        _references.cat.head.SetPosition(_startCharPos);
    } else {
        // Not before the slide is over, or the cat would vanish while still riding away.
        _references.cat.character.SetActive(false);
    }
    // Set after the planets, panels and cat are back in their places, because the next move starts
    // from there.
    _nextReady = true;
    _gameControl->ShowMenuLevel();
}

}  // namespace Purrbit
