#include "tests/game/windows/windows_test.h"

#include <cstdlib>

#include "framework/engine/effects/blur_shader.h"
#include "framework/engine/effects/rt_manager.h"
#include "framework/ui/screens/screen_manager.h"
#include "framework/ui/ui_module.h"
#include "game/scenes/kit/canvases.h"
#include "game/scenes/kit/controls.h"
#include "platform/assets/localization.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/render/graphics.h"

namespace Purrbit::Testing {
namespace {

constexpr Color Sky = Color::Rgb(0x4fb4e8);

/// Something to blur: a play button and the fish counter over the sky, on the main screen's canvas, which is a button
/// all over, as the run's tap area is.
SceneObject& BuildMainScreen(SceneObject& root, std::function<void()> onTap) {
    SceneObject& canvas = Kit::AddCanvas(root, "MainScreen", ViewOrder::MainScreen);
    auto& tapArea = Kit::AddLayer(canvas, "TapArea").AddComponent<SpriteImage>(Sprite(), Color::Clear());
    tapArea.SetRaycastTarget(true);
    auto& button = tapArea.Object().AddComponent<Button>();
    button.Clicked.Subscribe(&button, std::move(onTap));
    Kit::AddFishCounter(canvas, "btFish");
    Kit::AddRoundButton(canvas, "btPlay", "icon_play", {0, -300}, Kit::Face::Green, 2);
    Kit::AddPicture(canvas, "icon_cats", {-300, 500}, 1.5f);
    Kit::AddPicture(canvas, "icon_notes", {300, 500}, 1.5f);
    return canvas;
}

}  // namespace

WindowsTest::WindowsTest() {
    AddCamera(10).SetBackground(Sky);
    SceneObject::Create("Effects").AddComponent<RtManager>({BlurShader::MakeMaterial()});
    Localization::SetCurrentLanguage("English");

    _project.emplace();
    UIModuleExtensions::InstallUIModule(*_project);
    _project->Initialize();
    _scene.emplace(&*_project);

    _root = SceneObject::Create("Windows");
    BuildMainScreen(*_root, [this] { ++_tapsBehind; });
}

WindowsTest::~WindowsTest() {
    _scene.reset();
    _project.reset();
}

IScreenManager& WindowsTest::Screens() const {
    return _project->Resolve<IScreenManager>();
}

void WindowsTest::Register() {
    _scene->Initialize();
    Screens().Resolve(*_scene);
}

Button& WindowsTest::ButtonNamed(std::string_view name) const {
    const std::string suffix = "/" + std::string(name);
    for (Button* button : _root->GetComponentsInChildren<Button>()) {
        if (button->Object().Path().ends_with(suffix)) return *button;
    }
    ADD_FAILURE() << "No active button " << name;
    throw Error(fmt::format("No active button {}", name));
}

void WindowsTest::Click(std::string_view name) {
    Click(ButtonNamed(name));
}

void WindowsTest::Click(const Button& button) {
    const Canvas& canvas = button.Object().GetComponentInParent<Canvas>()->Root();
    Input::Tap(canvas.WorldToScreen(RectTransform::Of(button.Object()).WorldBounds().Center()));
    RunFrames();
}

void WindowsTest::TapAt(float x, float y) {
    const Vector2 size(Screen::Size());
    Input::Tap({x * size.x, (1 - y) * size.y});
    RunFrames();
}

void WindowsTest::PressBack() {
    Input::PressBack();
    RunFrames(2);
}

std::string WindowsTest::StackText() const {
    return dynamic_cast<ScreenManager&>(Screens()).ToString();
}

Image WindowsTest::Look(std::string_view name) {
    RunFrames();
    Image shot = Graphics::Screenshot();
    if (const char* folder = std::getenv("PURRBIT_SHOTS")) {
        const auto& test = *UnitTest::GetInstance()->current_test_info();
        shot.SavePng(std::filesystem::path(folder) /
                     fmt::format("{}.{}.{}.png", test.test_suite_name(), test.name(), name));
    }
    return shot;
}

void WindowsTest::LookInEveryLanguage(std::string_view name, const std::function<void()>& open,
                                      const std::function<void()>& close) {
    for (const std::string& language : Localization::Languages()) {
        Localization::SetCurrentLanguage(language);
        open();
        // Past the panel's pop-in.
        RunSeconds(0.5);
        Look(fmt::format("{}.{}", name, language));
        close();
    }
    Localization::SetCurrentLanguage("English");
}

}  // namespace Purrbit::Testing
