// The fixture of the cat store's tests: the framework's real profile, economy and screen manager on an empty data
// folder, the game's cat table, the advertising service over the placeholder, and the store's view as the game builds
// it. The run behind the store is the only stand-in: it records what the store asked of it.
#pragma once

#include <optional>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "framework/assets/assets_module.h"
#include "framework/client/client_module.h"
#include "framework/client/core/core_model.h"
#include "framework/client/core/time_cheat_prevention.h"
#include "framework/client/finance/i_finance_model.h"
#include "framework/client/finance/i_finance_processor.h"
#include "framework/client/profile/i_player_profile_service.h"
#include "framework/client/storage/save_game_utils.h"
#include "framework/core/reflection/types.h"
#include "framework/ui/screens/i_screen_manager.h"
#include "framework/ui/ui_module.h"
#include "game/play/definitions/cat_definitions.h"
#include "game/play/definitions/planet_definitions.h"
#include "game/play/model/run_game_model.h"
#include "game/scenes/cat_store/cat_store_scene.h"
#include "game/scenes/objects/level_templates.h"
#include "game/screens/cat_store/cat_store_run.h"
#include "game/screens/cat_store/cat_store_view.h"
#include "game/screens/cat_store/cats_store_screen.h"
#include "game/services/adverts/appodeal_ads.h"
#include "game/services/analytics/analytic_events.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/analytics/engine_analytics_reporter.h"
#include "game/shell/cats/cats_model.h"
#include "game/shell/profile/default_profile_initializer.h"
#include "platform/assets/asset_catalog.h"
#include "platform/assets/localization.h"
#include "platform/assets/text_asset.h"
#include "platform/device/device.h"
#include "platform/device/input.h"
#include "platform/runtime/tasks.h"
#include "platform/runtime/time.h"
#include "platform/services/advert_service.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/graphics/sprite_image.h"
#include "tests/game/support/profile_project.h"
#include "tests/support/temp_folder.h"

namespace Purrbit::Testing {

using namespace ::testing;
using namespace Platform::Testing;

/// A trusted clock that trusts the engine's.
struct StoreClock final : ITimeCheatPrevention {
    using Interfaces = InterfaceList<ITimeCheatPrevention>;

    DateTime GetDateTimeUTC() const override { return Time::UtcNow(); }
    Task<> InitializeAsync(CancellationToken) override { return Tasks::Completed(); }
};

/// The run behind the store, as far as the store can tell.
struct RecordingRun final : ICatStoreRun {
    int timeStops = 0;
    std::vector<bool> resumes;
    int clicks = 0;
    int openSounds = 0;
    int dresses = 0;
    int bankOpenings = 0;
    bool coloured = false;

    void StopTime() override { ++timeStops; }
    void Resume(bool catChanged) override { resumes.push_back(catChanged); }
    void PlayButtonClick() override { ++clicks; }
    void PlayOpenCatAudio() override { ++openSounds; }
    void DressCat() override { ++dresses; }
    void ShowColour() override { coloured = true; }
    void RestoreColour() override { coloured = false; }
    void OpenBank() override { ++bankOpenings; }
};

/// `Base` is `EngineTest` or `PixelTest`.
template <class Base>
class CatStoreTest : public Base {
protected:
    static constexpr int BuildCode = 7;

    CatStoreTest() {
        Device::SetDataFolder(_folder.Path());
        ClientModuleExtensions::RegisterClientTypes();
        Quorvel::Types::Register("GameModule", DeclareRunGameTypes);
        Quorvel::Types::Register("GameModule", DeclareCatsStorage);
        Assets().Add<TextAsset>("version", [] {
            return TextAsset{.text = fmt::format(R"({{"versionString": "1.0", "versionCode": {}}})", BuildCode)};
        });
        Localization::SetCurrentLanguage("English");
        Wire();
    }

    ~CatStoreTest() override {
        _scene.reset();
        _project.reset();
        this->StopEngine();
    }

    /// Services, models, the view and the screen, on the same data folder, as after a start; the profile is loaded
    /// from the local save, or new.
    void Wire() {
        _scene.reset();
        _project.reset();
        if (_root) _root->Destroy();
        Container& project = _project.emplace();
        InstallProfileProject<StoreClock>(project, _cats, _planets);
        project.template Bind<EngineAnalyticsReporter>().AsInterfaces();
        project.template Bind<AnalyticsManager>().AsInterfaces();
        project.template Bind<AnalyticEvents>();
        project.Initialize();
        Profile().LateResolve(project);
        Finance().LateResolve(project);

        _root = &SceneObject::Create("Store");
        _ads = &_root->CreateChild("AppodealAds").AddComponent<AppodealAds>();
        _ads->Inject({.androidAppKey = "key"});
        _view = &BuildCatStoreView(*_root);
        this->RunFrames();

        Container& scene = _scene.emplace(&project);
        scene.Bind<RunGameModel>().AsInterfaces();
        scene.Bind<CatsModel>().AsInterfaces();
        scene.BindInstance(*_view);
        scene.template BindInstance<ICatStoreRun>(run);
        scene.template BindInstance<IAdvertisementManager>(*_ads);
        scene.Bind<CatsStoreScreen>().AsSelfAndInterfaces();
        scene.Initialize();
        Profile().LateResolve(scene);
        Finance().LateResolve(scene);
        Screens().Resolve(scene);

        Profile().ReadLocalFile();
        Profile().Load();
    }

    /// Adverts load after a moment, as on a phone.
    void LoadAdverts() {
        _ads->Initialize();
        this->RunUntil([this] { return _ads->CanShowRewardAd(); });
    }

    void Open() {
        this->Await(Screens().template ShowAsync<CatsStoreScreen>());
        this->RunFrames();
    }

    /// By pointer, where the button is on the screen.
    void Click(Button& button) {
        const Vector2 middle = button.GetRectTransform().WorldBounds().Center();
        Input::Tap(_view->Object().template GetComponent<Canvas>()->WorldToScreen(middle));
        this->RunFrames();
    }

    /// A page turn and its slides.
    void Turn(bool right) {
        Click(right ? View().Scene().btRight : View().Scene().btLeft);
        this->RunSeconds(0.6);
    }

    /// The placeholder advertisement, watched to its end or closed before it, and the store's answer.
    void WatchAdvert(bool toTheEnd) {
        this->RunUntil([] { return Adverts().Showing().has_value(); });
        if (toTheEnd) this->RunUntil([] { return Adverts().Showing()->IsFinished(); });
        Adverts().Close();
        this->RunFrames(3);
    }

    void SetFish(double amount) { Fish().SetSoft(amount); }

    std::string Shown(const Label& label) const { return label.Text(); }
    const CatStoreInfoPanel& Panel() const { return View().Scene().current; }
    /// The objects of the panel's buttons that show.
    std::vector<std::string> ShownButtons() const {
        std::vector<std::string> names;
        for (Button* button : {&View().Scene().btChoice, &View().Scene().btWatchAdsCloth, &View().Scene().btFishBy,
                               &View().Scene().btWatchAds}) {
            if (button->Object().IsActiveSelf()) names.push_back(button->Object().Name());
        }
        return names;
    }

    int SaveCount() const {
        return static_cast<int>(std::ranges::count(this->LogLines(), "[PlayerProfileService] Save"));
    }

    IScreenManager& Screens() { return _project->Resolve<IScreenManager>(); }
    IPlayerProfileService& Profile() { return _project->Resolve<IPlayerProfileService>(); }
    IFinanceProcessor& Finance() { return _project->Resolve<IFinanceProcessor>(); }
    IFinanceModel& Fish() { return _project->Resolve<IFinanceModel>(); }
    ICatsModel& Cats() { return _scene->Resolve<ICatsModel>(); }
    CatsStoreScreen& Store() { return _scene->Resolve<CatsStoreScreen>(); }
    CatStoreView& View() const { return *_view; }
    AppodealAds& Ads() { return *_ads; }
    const CatDefinitions& Table() const { return _cats; }
    const TempFolder& Folder() const { return _folder; }

    RecordingRun run;

private:
    TempFolder _folder;
    CatDefinitions _cats = CatDefinitions::Load();
    /// Before the planet table, which names them.
    const struct Registered {
        Registered() { RegisterLevelTemplates(); }
    } _registered;
    PlanetDefinitions _planets = PlanetDefinitions::Load();
    std::optional<Container> _project;
    std::optional<Container> _scene;
    SceneObject* _root = nullptr;
    CatStoreView* _view = nullptr;
    AppodealAds* _ads = nullptr;
};

}  // namespace Purrbit::Testing
