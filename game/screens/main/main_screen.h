// The run's display and menu in one screen. The play loop drives it through the setters, and every window that the
// player opens from the run goes through its gate, which stops time meanwhile.
#pragma once

#include <string>

#include "framework/ui/screens/ui_screen.h"
#include "game/screens/main/main_screen_data_provider.h"
#include "game/screens/main/main_screen_view.h"

namespace Quorvel {
class IBankItemController;
class ICoreModel;
class IFinanceProcessor;
class IGameConfigs;
}  // namespace Quorvel

namespace Purrbit {

class OpenMenuController;
class PlanetChangeControl;
class RunStateController;

class MainScreen final : public UIScreen<>, public IMainScreenDataProvider {
public:
    using Interfaces = InterfaceList<UIScreen::Interfaces, IMainScreenDataProvider>;

    static constexpr std::string_view LevelTerm = "All/level";

    MainScreen(MainScreenView& view, IFinanceProcessor& finance, IGameConfigs& gameConfigs,
               RunStateController& runState, IBankItemController& bank, GameControl& gameControl,
               PlanetChangeControl& planetChange, OpenMenuController& openMenu, ICoreModel& coreModel);

    ScreenStyle Style() const override { return ScreenStyle::None; }

    Vector3 MapButtonPosition() const override { return _view.MapButtonPosition(); }
    Vector3 FishPanelPosition() const override { return _view.FishPanelPosition(); }
    HandWidget& TutorialHand() const { return _view.TutorialHand(); }

    /// The window gate: shows a `T`, with its record if it takes one, and waits with time stopped until it has closed.
    /// Nothing happens while the run is busy.
    template <class T, class... TArgs>
    Task<> ShowAndWaitAsync(TArgs... args) {
        return PauseForAsync([this, args...] { return Screens().ShowAndWaitAsync<T>(args...); });
    }

    void SetLevel(int level);
    /// The level's text.
    void SetActivePlay(bool on) { _view.SetActivePlay(on); }
    /// Plays the start button and the arrows in or out.
    void SetActiveMenu(bool on) { on ? _view.SetVisibleMenuButtons() : _view.SetInvisibleMenuButtons(); }
    /// Off on a closed planet, where it stays off, and play is refused, until this turns it on again.
    void SetActiveStartButton(bool on);
    void SetSeasonActivityState(bool on) { _view.SetSeasonActivityState(on); }
    void SetTutorialText(bool on, std::string text) { _view.SetTutorialText(on, std::move(text)); }
    void SetGreenCircleState(bool on) { _view.SetGreenCircleState(on); }

    // The panel of the current planet

    void SetSeasonText(std::string text) { Current().SetSeasonText(std::move(text)); }
    void SetCurrentSlider(int max, int value, Color color) { Current().SetSlider(max, value, color); }
    void SetCurrentDoSliderValue(int value) { Current().slider.DoSliderValue(value); }
    void SetCurrentSliderMaxValue(int max) { Current().slider.SetSliderMaxValue(max); }
    void SetCurrentSliderValue(int value) { Current().slider.SetSliderValue(value); }
    void SetCurrentSliderImgColor(Color color) { Current().slider.SetSliderImgColor(color); }
    void SetCurrentPanelPosition(float x) { Current().SetPosition(x); }
    void MoveCurrentPanel(float endX, float startX, float duration) { Current().Move(endX, startX, duration); }

    // The panel of the planet that slides in

    void SetDuplicateSeasonText(std::string text) { Duplicate().SetSeasonText(std::move(text)); }
    void SetDuplicateSlider(int max, int value, Color color) { Duplicate().SetSlider(max, value, color); }
    void SetDuplicateDoSliderValue(int value) { Duplicate().slider.DoSliderValue(value); }
    void SetDuplicateSliderMaxValue(int max) { Duplicate().slider.SetSliderMaxValue(max); }
    void SetDuplicateSliderValue(int value) { Duplicate().slider.SetSliderValue(value); }
    void SetDuplicateSliderImgColor(Color color) { Duplicate().slider.SetSliderImgColor(color); }
    void SetDuplicatePanelPosition(float x) { Duplicate().SetPosition(x); }
    void MoveDuplicatePanel(float endX, float startX, float duration) { Duplicate().Move(endX, startX, duration); }

private:
    Task<> ShowAsync() override;
    Task<> HideAsync() override;

    const PlanetPanel& Current() const { return _view.CurrentPanel(); }
    const PlanetPanel& Duplicate() const { return _view.DuplicatePanel(); }

    void UpdateOpenedButtons(bool animate);
    void UpdateDynamicItems();
    void OpenStartMenu();
    void PlayGame();

    // main_screen_windows.cpp

    void ConnectWindowButtons();
    Task<> PauseForAsync(std::function<Task<>()> window);
    Task<> OpenCatStoreAsync();
    void ResumeRun();

    MainScreenView& _view;
    IFinanceProcessor& _finance;
    IGameConfigs& _gameConfigs;
    RunStateController& _runState;
    IBankItemController& _bank;
    GameControl& _gameControl;
    PlanetChangeControl& _planetChange;
    OpenMenuController& _openMenu;
    ICoreModel& _coreModel;

    ConnectionSet _whileShown;
    bool _canStart = true;
};

}  // namespace Purrbit
