// The fixture of the windows' tests: the real screen manager and blur on an offscreen screen of 540x960, the game's
// sprites, terms and shop on an empty data folder with a new profile, the purchase popup, and a stand-in for the main
// screen behind the windows, whose button tells whether a tap got through. Windows are built under `Root()`, their
// screens bound in a scene's container beside the cats and history models, as the core scene does.
#pragma once

#include <optional>
#include <string>

#include "framework/ui/screens/i_screen_manager.h"
#include "game/shell/purrbit.h"
#include "platform/container/container.h"
#include "platform/ui/controls/button.h"
#include "tests/support/pixel_test.h"
#include "tests/support/temp_folder.h"

namespace Purrbit::Testing {

using namespace ::testing;
using namespace Platform::Testing;

class WindowsTest : public PixelTest {
protected:
    WindowsTest();
    ~WindowsTest() override;

    Container& Project() { return *_project; }
    Container& SceneContainer() { return *_scene; }
    IScreenManager& Screens() const;
    SceneObject& Root() const { return *_root; }

    /// The view as an instance, the screen as itself and its interfaces. Call `Register` when all are bound.
    template <class Screen, class View>
    void Bind(View& view) {
        _scene->BindInstance(view);
        _scene->Bind<Screen>().AsSelfAndInterfaces();
    }
    /// Initialises the scene's container, hands its screens to the manager, registers the bank's templates, loads the
    /// tables and a new profile.
    void Register();

    template <class T>
    T& The() {
        return _scene->Resolve<T>();
    }

    /// The active button under the windows whose path ends with `name`. It fails the test when there is none.
    Button& ButtonNamed(std::string_view name) const;
    /// Taps the button's middle, as a player would, and runs a frame: a button that is covered does not hear it.
    void Click(std::string_view name);
    void Click(const Button& button);
    /// At a fraction of the screen, from the top left, as playtest's `tap`.
    void TapAt(float x, float y);
    void PressBack();
    /// How often the main screen's stand-in has been tapped.
    int TapsBehind() const { return _tapsBehind; }
    std::string StackText() const;

    /// Draws a frame and, when PURRBIT_SHOTS names a folder, saves it there as Suite.Test.name.png.
    Image Look(std::string_view name);
    /// `Look` in each language at 540x960, 540x1200 and 720x960, the window opened afresh by `open` and closed by
    /// `close` for each.
    void LookInEveryLanguage(std::string_view name, const std::function<void()>& open,
                             const std::function<void()>& close);

private:
    TempFolder _data;
    mutable std::optional<Container> _project;
    std::optional<Container> _scene;
    Handle<SceneObject> _root;
    int _tapsBehind = 0;
};

}  // namespace Purrbit::Testing
