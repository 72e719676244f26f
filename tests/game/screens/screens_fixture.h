// The fixture of the tests of the run's screens: the real engine drawing offscreen at 540x960, with the game's assets,
// under a sky-blue camera that stands for the run.
#pragma once

#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/scenes/kit/palette.h"
#include "game/screens/main/main_screen_view.h"
#include "platform/assets/localization.h"
#include "platform/device/input.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/controls/control.h"
#include "tests/support/pixel_test.h"

namespace Purrbit::Testing {

using namespace ::testing;
using namespace Platform::Testing;

/// Whether the two share more than an edge.
inline bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Shows the main screen in that state with every button that the player can unlock, and the better offer.
inline void ShowEveryButton(MainScreenView& view, GameControl::GameUIState state) {
    view.Object().SetActive(true);
    view.SetButtonState(state);
    view.OpenMenuButton(true, false);
    view.OpenNoteButton(true, false);
    view.OpenCatStoreButton(true, false);
    view.OpenDayBonusButton(true);
    view.OpenBetterOffer(true);
    view.SetPackPurchased(false);
}

class ScreensTest : public PixelTest {
protected:
    ScreensTest() { AddCamera(9).SetBackground(Palette::Blue); }

    /// Presses and releases the middle of the control, as the player would.
    void Press(const Control& control) {
        const Canvas& canvas = *control.Object().GetComponentInParent<Canvas>();
        Input::Tap(canvas.WorldToScreen(Vector2(control.Object().Position())));
        RunFrames();
    }

    /// Draws the frame in the language; the file is named after the test and the language.
    Image LookIn(std::string_view language) {
        Localization::SetCurrentLanguage(language);
        RunFrames();
        Image shot = Shot();
        if (const char* folder = std::getenv("PURRBIT_SHOTS")) {
            const auto& test = *UnitTest::GetInstance()->current_test_info();
            shot.SavePng(std::filesystem::path(folder) /
                         fmt::format("{}.{}.{}.png", test.test_suite_name(), test.name(), language));
        }
        return shot;
    }

    SceneObject& core = SceneObject::Create("Core");
};

}  // namespace Purrbit::Testing
