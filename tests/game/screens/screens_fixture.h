// The fixture of the tests of the run's screens: the real engine drawing offscreen at 540x960, with the game's assets,
// under a sky-blue camera that stands for the run.
#pragma once

#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/scenes/kit/palette.h"
#include "platform/assets/localization.h"
#include "platform/device/input.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/controls/control.h"
#include "tests/support/pixel_test.h"

namespace Purrbit::Testing {

using namespace ::testing;
using namespace Platform::Testing;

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
