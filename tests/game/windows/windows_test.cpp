/*
 * Gives the window tests a working game without its scenes: a camera, the project container with
 * its modules, a scene container on top of it, and a main screen behind the windows that counts
 * the taps reaching it. The constructor prepares this, a derived fixture then builds its views
 * under the root and binds its screens, and Register() finally initializes the scene and loads the
 * configs and the profile. After that the tests act through input at screen positions, so whatever
 * covers a button also stops its tap. The look helpers take screenshots across screen sizes and
 * languages.
 */
#include "tests/game/windows/windows_test.h"

#include <cstdlib>

#include "framework/assets/asset_provider.h"
#include "framework/assets/assets_module.h"
#include "framework/client/bank/ui/i_bank_item_view_factory.h"
#include "framework/client/bank/ui/iap_purchase_status_screen.h"
#include "framework/client/client_module.h"
#include "framework/client/core/time_cheat_prevention.h"
#include "framework/client/finance/i_finance_processor.h"
#include "framework/client/profile/i_player_profile_service.h"
#include "framework/client/startup/async_initializable.h"
#include "framework/core/reflection/types.h"
#include "framework/db/game_configs.h"
#include "framework/engine/effects/blur_shader.h"
#include "framework/engine/effects/rt_manager.h"
#include "framework/ui/layout/ui_aspect_ratio_scaler.h"
#include "framework/ui/screens/screen_manager.h"
#include "framework/ui/ui_module.h"
#include "game/play/definitions/cat_definitions.h"
#include "game/play/definitions/planet_definitions.h"
#include "game/scenes/kit/canvases.h"
#include "game/scenes/kit/controls.h"
#include "game/scenes/kit/windows.h"
#include "game/scenes/objects/level_templates.h"
#include "game/scenes/windows/bank_window.h"
#include "game/scenes/windows/purchase_result_window.h"
#include "game/shell/cats/cat_reward.h"
#include "game/shell/cats/cats_model.h"
#include "game/shell/cats/cats_storage.h"
#include "game/shell/game_types.h"
#include "game/shell/history/history_model.h"
#include "game/shell/profile/default_profile_initializer.h"
#include "platform/assets/localization.h"
#include "platform/device/device.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/render/graphics.h"
#include "platform/runtime/tasks.h"
#include "platform/runtime/time.h"

namespace Purrbit::Testing {
namespace {

constexpr Color Sky = Color::Rgb(0x4fb4e8);

/// A trusted clock that trusts the engine's.
struct DeviceClock final : ITimeCheatPrevention {
    using Interfaces = InterfaceList<ITimeCheatPrevention>;

    DateTime GetDateTimeUTC() const override { return Time::UtcNow(); }
    // Already complete, so whoever awaits the clock goes straight on.
    Task<> InitializeAsync(CancellationToken) override { return Tasks::Completed(); }
};

/// Something to blur: a play button and the fish counter over the sky, on the main screen's canvas, which is a button
/// all over, as the run's tap area is.
SceneObject& BuildMainScreen(SceneObject& root, std::function<void()> onTap) {
    SceneObject& canvas = Kit::AddCanvas(root, "MainScreen", ViewOrder::MainScreen);
    auto& tapArea = Kit::AddLayer(canvas, "TapArea").AddComponent<SpriteImage>(Sprite(), Color::Clear());
    // The image is drawn fully clear but must still catch taps, or the button on it would get
    // none.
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
    // Set before the services are built, so that they read and write their files in the fixture's
    // folder.
    Device::SetDataFolder(_data.Path());
    // The fixture loads every table of the game, and the planet table names the level templates.
    RegisterGameTypes();
    RegisterLevelTemplates();
    AddCamera(10).SetBackground(Sky);
    SceneObject::Create("Effects").AddComponent<RtManager>({BlurShader::MakeMaterial()});
    // The language is static state and some tests end in Russian, so each fixture sets its own
    // start.
    Localization::SetCurrentLanguage("English");

    Container& project = _project.emplace();
    project.Bind<DeviceClock>().AsInterfaces();
    AssetsModuleExtensions::InstallAssetsModule(project);
    ClientModuleExtensions::InstallClientModule(UIModuleExtensions::InstallUIModule(project));
    project.Bind<DefaultProfileInitializer>().AsInterfaces();
    project.BindShared(std::make_shared<CatDefinitions>(CatDefinitions::Load()));
    project.BindShared(std::make_shared<PlanetDefinitions>(PlanetDefinitions::Load()));
    project.Initialize();
    // Assets come before sprites, and both before the first window is built, as the views are made
    // out of them.
    Await(AssetsModuleExtensions::InitializeAssetsAsync(project));
    Await(project.Resolve<IAssetProvider>().PreloadSpritesAsync());

    // Derived fixtures build their views in member initializers that call Root(). Those run right
    // after this constructor, so the root has to exist by its end.
    _root = SceneObject::Create("Windows");
    BuildMainScreen(*_root, [this] { ++_tapsBehind; });

    // A child of the project container, so scene classes can draw on the project's services. It is
    // not initialized here, because derived fixtures still add bindings until they call
    // Register().
    Container& scene = _scene.emplace(&project);
    scene.Bind<CatsModel>().AsInterfaces();
    scene.Bind<HistoryModel>().AsInterfaces();
    scene.Bind<CatRewardProcessor>().AsInterfaces();
    // Bound for all fixtures, since a purchase in the bank opens this screen.
    Bind<IAPPurchaseStatusScreen>(BuildPurchaseResultWindow(*_root));
}

WindowsTest::~WindowsTest() {
    // The scene goes before the project it was made from, and the engine stops once both are gone.
    _scene.reset();
    _project.reset();
    StopEngine();
}

IScreenManager& WindowsTest::Screens() const {
    return _project->Resolve<IScreenManager>();
}

// Call it once, at the end of a derived constructor. What is bound after Initialize() would come
// too late for the screens resolved here.
void WindowsTest::Register() {
    _scene->Initialize();
    Screens().Resolve(*_scene);

    auto& profile = _project->Resolve<IPlayerProfileService>();
    auto& finance = _project->Resolve<IFinanceProcessor>();
    // Both services live in the project but also need classes of the scene, which did not exist
    // when they were made. The project's turn comes first, then the scene's.
    for (Container* container : {&*_project, &*_scene}) {
        profile.LateResolve(*container);
        finance.LateResolve(*container);
    }
    BankTemplates::Register();
    Await(_project->Resolve<IGameConfigs>().LoadDataAsync(nullptr, {}));
    // The factory's interface does not offer initialization, hence the cast. Being a cast to a
    // reference, it throws if the factory is not initializable.
    Await(dynamic_cast<IAsyncInitializable&>(_project->Resolve<IBankItemViewFactory>()).InitializeAsync({}));
    // Comes last, when the configs are loaded and the late parts resolved.
    profile.Load();
}

// Compares the end of the path from a slash on, so "btOk" finds Panel/btOk but not a name that
// merely ends in btOk. The first match wins. If several windows have a button of that name, pass
// more of the path.
Button& WindowsTest::ButtonNamed(std::string_view name) const {
    const std::string suffix = "/" + std::string(name);
    for (Button* button : _root->GetComponentsInChildren<Button>()) {
        if (button->Object().Path().ends_with(suffix)) return *button;
    }
    ADD_FAILURE() << "No active button " << name;
    // A reference has to be returned, so after noting the failure there is no way on but to throw.
    throw Error(fmt::format("No active button {}", name));
}

void WindowsTest::Click(std::string_view name) {
    Click(ButtonNamed(name));
}

void WindowsTest::Click(const Button& button) {
    // The root canvas does the conversion, as a button may sit on a nested one.
    const Canvas& canvas = button.Object().GetComponentInParent<Canvas>()->Root();
    Input::Tap(canvas.WorldToScreen(RectTransform::Of(button.Object()).WorldBounds().Center()));
    RunFrames();
}

// Takes fractions of the screen with y counted from the top, while input counts it from the
// bottom. On a 540 by 1200 screen, TapAt(0.1, 0.9) taps at 54, 120.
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
    // Pictures are written just when PURRBIT_SHOTS names a folder. Suite, test and look make up
    // the file name, so looks of different tests do not overwrite one another.
    if (const char* folder = std::getenv("PURRBIT_SHOTS")) {
        const auto& test = *UnitTest::GetInstance()->current_test_info();
        shot.SavePng(std::filesystem::path(folder) /
                     fmt::format("{}.{}.{}.png", test.test_suite_name(), test.name(), name));
    }
    return shot;
}

// Opens, looks and closes once for each pair of size and language. close must take the window off
// the stack, or the next open would find it still there.
void WindowsTest::LookInEveryLanguage(std::string_view name, const std::function<void()>& open,
                                      const std::function<void()>& close) {
    // The common phone, a long one and a squat one.
    for (const Vector2Int& size : {Screen::DefaultSize, Vector2Int(540, 1200), Vector2Int(720, 960)}) {
        // The size changes first and the scalers follow, inactive ones included, because the
        // window to be looked at is closed at this point.
        Screen::SetSize(size);
        // The canvases take their shape once, when they are built, which in the game follows the screen's.
        for (auto* scaler : _root->GetComponentsInChildren<UIAspectRatioScaler>(Search::IncludeInactive))
            scaler->UpdateAspectRatio();
        for (const std::string& language : Localization::Languages()) {
            // Set before opening, so that the window takes its texts in this language.
            Localization::SetCurrentLanguage(language);
            open();
            // Past the panel's pop-in.
            RunSeconds(0.5);
            Look(fmt::format("{}.{}x{}.{}", name, size.x, size.y, language));
            close();
        }
    }
    // Size and language are shared state, so both go back to their defaults for whatever the test
    // does next, such as another round of looks.
    Screen::SetSize(Screen::DefaultSize);
    for (auto* scaler : _root->GetComponentsInChildren<UIAspectRatioScaler>(Search::IncludeInactive))
        scaler->UpdateAspectRatio();
    Localization::SetCurrentLanguage("English");
}

}  // namespace Purrbit::Testing
