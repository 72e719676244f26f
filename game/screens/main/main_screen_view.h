// The main screen's counters, panels and buttons, and the tap area behind them. It starts hidden.
#pragma once

#include <string>
#include <vector>

#include "framework/core/enums/enum_extensions.h"
#include "game/play/control/game_control.h"
#include "game/screens/main/planet_panel.h"

namespace Platform {
class Animator;
class Button;
class ClipPlayer;
class SkeletonGraphic;
}  // namespace Platform

namespace Purrbit {

class ButtonAnimationsComponent;
class HandWidget;
class HideButtonInGameWidget;
class ScreenButtonWidget;

/// Why the better offer's button is hidden: the player has not come far enough, or has bought the offer.
enum class OfferHideFlags { None = 0, ByGameplay = 1, ByPurchase = 2, All = ByGameplay | ByPurchase };
QUORVEL_FLAGS(OfferHideFlags)

class MainScreenView final : public Component {
public:
    struct References {
        SpriteImage& greenCircle;
        ScreenButtonWidget& screenButton;
        Label& txtFishValue;
        Label& txtLevel;
        /// Shown only in the menu.
        std::vector<SceneObject*> pPauseButtons;

        /// The play button or its parent, which is only shown and hidden.
        Button& btStartRun;
        Button& btSettings;
        Button& btBetterOffer;
        Button& btOpenBank;
        Button& btOpenNote;
        Button& btOpenCatStore;
        Button& btOpenStartMenu;
        Button& btPlayGame;
        Button& btRestart;
        Button& leftButton;
        Button& rightButton;

        PlanetPanel currentPanel;
        PlanetPanel duplicatePanel;
        /// Where collected fish fly to.
        RectTransform& currentPanelFishPoint;
        HideButtonInGameWidget& hideButtonInGame;
        /// The counter's bounce.
        ClipPlayer& fishUI;

        ButtonAnimationsComponent& startButtonAnim;
        ButtonAnimationsComponent& leftPlanetButtonAnim;
        ButtonAnimationsComponent& rightPlanetButtonAnim;
        ButtonAnimationsComponent& menuButtonAnim;
        ButtonAnimationsComponent& noteButtonAnim;
        ButtonAnimationsComponent& catStoreButtonAnim;

        RectTransform& dayBonusButton;
        RectTransform& betterOfferButton;
        Animator& animatorBetterOffer;

        /// The planet's gift at the end of the bar.
        ClipPlayer& animationReward;
        SkeletonGraphic& animationRewardGraphic;

        HandWidget& handWidget;
        Label& txtTutorial;
        SceneObject& pTutorial;
    };

    Event<> SettingsClick;
    Event<> BetterOfferClick;
    Event<> OpenBankClick;
    Event<> OpenNoteClick;
    Event<> OpenCatStoreClick;
    Event<> OpenStartMenuClick;
    Event<> PlayGameClick;
    Event<> RestartClick;
    Event<> LeftMoveClick;
    Event<> RightMoveClick;
    Event<>& ScreenClick() const;

    explicit MainScreenView(References references) : _references(std::move(references)) {}

    Vector3 MapButtonPosition() const;
    Vector3 FishPanelPosition() const;
    HandWidget& TutorialHand() const { return _references.handWidget; }
    HideButtonInGameWidget& HideButtonInGame() const { return _references.hideButtonInGame; }
    /// The level title over the planet.
    const Label& LevelText() const { return _references.txtLevel; }
    const PlanetPanel& CurrentPanel() const { return _references.currentPanel; }
    const PlanetPanel& DuplicatePanel() const { return _references.duplicatePanel; }

    /// Shows whole fish only.
    void SetFish(double amount);
    void PlayFishReceived();
    void SetLevel(std::string text);
    void SetActivePlay(bool on);
    void SetSeasonActivityState(bool on);
    void SetTutorialText(bool on, std::string text);
    bool GetGreenCircleState() const;
    void SetGreenCircleState(bool on);

    void SetButtonState(GameControl::GameUIState state);
    void SetActiveStartButton(bool on);
    void SetVisibleMenuButtons();
    void SetInvisibleMenuButtons();

    /// The buttons that progress unlocks. With `animate`, one that has just been switched on pops in.
    void OpenMenuButton(bool on, bool animate);
    void OpenNoteButton(bool on, bool animate);
    void OpenCatStoreButton(bool on, bool animate);
    void OpenDayBonusButton(bool on);

    void OpenBetterOffer(bool on) { SetOfferHidden(OfferHideFlags::ByGameplay, !on); }
    void SetPackPurchased(bool purchased) { SetOfferHidden(OfferHideFlags::ByPurchase, purchased); }
    void UpdatePackVisibility();

    /// Shows the gift in that skin; with `play` it drops in.
    void PlayRewardAnimation(bool play, std::string_view skin);
    void StopRewardAnimation();

private:
    void Awake() override;
    void SetOfferHidden(OfferHideFlags reason, bool hidden);

    References _references;
    OfferHideFlags _offerHideFlags = OfferHideFlags::All;
};

}  // namespace Purrbit
