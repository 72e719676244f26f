/*
 * Builds a complete little game out of registered templates and scenes, for tests to run. Launch
 * registers them by name and loads the entry scene; RootInstaller then binds the services and
 * starts a chain of coroutines that ends in LoadingState, which prepares the data and hands over
 * to ShopState. The project, the UI scene and the shop scene each have an installer, and what
 * lives in a scene is bound in that scene's container. Later steps rely on earlier ones, so the
 * order of loading and binding matters.
 */
#include "tests/framework/application/shop_application.h"

#include "framework/assets/asset_provider.h"
#include "framework/assets/assets_module.h"
#include "framework/client/bank/ui/bank_single_item_widget.h"
#include "framework/client/bank/ui/iap_purchase_status_screen.h"
#include "framework/client/client_module.h"
#include "framework/client/finance/i_finance_processor.h"
#include "framework/client/finance/player_finance_storage.h"
#include "framework/client/game_states/game_state_declaration.h"
#include "framework/client/game_states/game_state_machine.h"
#include "framework/client/game_states/scene_loader.h"
#include "framework/client/profile/i_player_profile_service.h"
#include "framework/client/profile/profile_initializer.h"
#include "framework/client/sound/i_sound_service.h"
#include "framework/client/startup/app_events_listener.h"
#include "framework/client/startup/async_initializable_helper.h"
#include "framework/client/startup/base_installer.h"
#include "framework/client/startup/entry_point.h"
#include "framework/db/game_configs.h"
#include "framework/engine/effects/blur_shader.h"
#include "framework/engine/effects/rt_manager.h"
#include "framework/ui/effects/ui_blur_texture.h"
#include "framework/ui/ui_module.h"
#include "platform/assets/asset_folder.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/sprite_image.h"
#include "platform/ui/rect_transform.h"
#include "tests/framework/economy/device_clock.h"

namespace Quorvel::ShopApplication {
namespace {

constexpr const char* EntryScene = "Entry";
constexpr const char* ShopScene = "Shop";

// Each row covers a case: "gems" has a price, an icon and a one-time filter; "gift" is free, pays
// an empty pack and spells its view id in capitals; "unseen" has nothing but an id. Tests rely on
// these numbers and on "TILE" occurring once.
constexpr std::string_view Offers = R"({
  "typeName": "Quorvel.Client.Finance.Definitions.BankItemDefinition",
  "items": [{
    "$type": "Quorvel.Client.Finance.Definitions.BankItemDefinition, Quorvel.Client",
    "id": "gems",
    "viewId": "Tile",
    "viewFilters": [{"$type": "Quorvel.Client.Finance.Definitions.ViewFilters.OneTimePurchaseViewFilter, Quorvel.Client"}],
    "price": {"$type": "Quorvel.Client.Finance.Definitions.Price.SoftCurrencyPrice, Quorvel.Client", "amount": 60},
    "reward": {"$type": "Quorvel.Client.Finance.Definitions.Reward.HardCurrencyReward, Quorvel.Client",
               "viewId": "icon_star", "amount": 3}
  }, {
    "$type": "Quorvel.Client.Finance.Definitions.BankItemDefinition, Quorvel.Client",
    "id": "gift",
    "viewId": "TILE",
    "price": {"$type": "Quorvel.Client.Finance.Definitions.Price.FreePrice, Quorvel.Client"},
    "reward": {"$type": "Quorvel.Client.Finance.Definitions.Reward.PackReward, Quorvel.Client", "rewards": []}
  }, {
    "$type": "Quorvel.Client.Finance.Definitions.BankItemDefinition, Quorvel.Client",
    "id": "unseen"
  }]
})";

// Supplies the profile of a first run, when there is no save. The 100 it holds pays for one offer
// of gems at 60, but not for two.
struct NewProfile final : IProfileInitializer {
    ProfileSegments CreateDefault() override {
        auto finance = std::make_shared<PlayerFinanceStorage>();
        finance->resources = {{GameResourceId::SoftCurrency(), StartingFish}};
        return {finance};
    }
};

// The last stop of the start-up: IsRunning asks whether this state is active.
class ShopState final : public IGameState, public IEnterState, public Tracked {
public:
    explicit ShopState(ISoundService& sound) : _sound(sound) {}

    Task<> OnEnterAsync(CancellationToken) override { co_return _sound.PlayMusic(PlayList); }
    Task<> OnExitAsync(CancellationToken) override { co_return; }

private:
    ISoundService& _sound;
};

class LoadingState final : public IGameState, public IEnterState, public Tracked {
public:
    // Takes the container instead of the services, and resolves each when its step is reached.
    explicit LoadingState(Container& project) : _project(project) {}

    Task<> OnEnterAsync(CancellationToken token) override {
        // Throws if the assets aren't initialized yet, which StartAsync sees to before it enters
        // this state.
        co_await _project.Resolve<IAssetProvider>().PreloadSpritesAsync();
        co_await _project.Resolve<IGameConfigs>().LoadDataAsync(nullptr, token);
        // Runs what RootInstaller queued, with the sprites and the tables already loaded. A view
        // template without its widget stops the start-up before the shop.
        co_await AsyncInitializableHelper::InitializeAsync(token);
        // ShopInstaller, which comes with this scene, binds ShopState, so the scene has to be
        // there before the state is entered below.
        co_await _project.Resolve<ISceneLoader>().LoadSceneAsync(ShopScene, nullptr, token);

        auto& profile = _project.Resolve<IPlayerProfileService>();
        profile.ReadLocalFile();
        profile.Load();
        // Subscribed only after the load, so a pause during the start-up can't write a profile
        // that hasn't been read yet over the save.
        _project.Resolve<AppEventsListener>().ApplicationPause.Subscribe(this, [&profile](bool paused) {
            if (paused) profile.Save();
        });
        // Not awaited, so this method can return while the machine moves on to the shop.
        _project.Resolve<IGameStateMachine>().EnterAsync<ShopState>(token).Forget();
    }

    Task<> OnExitAsync(CancellationToken) override { co_return; }

private:
    Container& _project;
};

// Declares only the first state, for the root container. ShopState isn't here because the shop
// scene binds it.
void DeclareStates(Module& module) {
    DeclareGameState<LoadingState>(module, "Shop.LoadingState").Mark(BindToRootInstaller{});
}

class RootInstaller final : public BaseInstaller<RootInstaller> {
    void OnInstallBindings() override {
        Container& project = GetContainer();
        Types::Register("ShopApplication", DeclareStates);
        AssetsModuleExtensions::InstallAssetsModule(project);
        UIModuleExtensions::InstallUIModule(project);
        ClientModuleExtensions::InstallClientModule(project);
        project.Bind<CoreConfig>();
        project.Bind<NewProfile>().As<IProfileInitializer>();
        project.Bind<EconomyTesting::DeviceClock>().AsInterfaces();
        // Eager creates it with the container, not first when LoadingState asks for it.
        BindNewComponent<AppEventsListener>(project).Eager();
    }

    void OnInitialize() override {
        // The queue must be filled before StartAsync, whose last step enters the state that runs
        // it.
        AsyncInitializableHelper::QueueAsyncInitializers(GetContainer());
        // Nobody awaits the chain, so a failure in it shows up in the error log, and IsRunning
        // stays false.
        StartAsync().Forget();
    }

    void OnDispose() override {}

    Task<> StartAsync() {
        co_await AssetsModuleExtensions::InitializeAssetsAsync(GetContainer());
        co_await UIModuleExtensions::InitializeUIAsync(GetContainer());
        co_await ClientModuleExtensions::InitializeClientAsync(GetContainer());
        co_await GetContainer().Resolve<IGameStateMachine>().EnterAsync<LoadingState>();
    }
};

// The popup exists only in the UI scene, so it is bound here and not in the project's container,
// which is built earlier.
class UiInstaller final : public BaseInstaller<UiInstaller> {
public:
    explicit UiInstaller(IAPPurchaseStatusView& popup) : _popup(popup) {}

private:
    void OnInstallBindings() override {
        GetContainer().BindInstance(_popup);
        GetContainer().Bind<IAPPurchaseStatusScreen>().AsInterfaces();
    }

    // The finance processor belongs to the project and is older than this scene. It gets the
    // scene's container here, through which it can find the popup's screen.
    void OnInitialize() override { GetContainer().Resolve<IFinanceProcessor>().LateResolve(GetContainer()); }
    void OnDispose() override {}

    IAPPurchaseStatusView& _popup;
};

class ShopInstaller final : public BaseInstaller<ShopInstaller> {
    void OnInstallBindings() override { GetContainer().Bind<ShopState>(); }
    // Makes ShopState, just bound in the scene's container, known to the state machine before
    // LoadingState enters it.
    void OnInitialize() override { ClientModuleExtensions::ResolveGameStates(GetContainer()); }
    void OnDispose() override {}
};

SceneObject& AddPart(SceneObject& parent, std::string name, float y) {
    return RectTransform::Create(parent, std::move(name), {200, 100}, {0, y}).Object();
}

Button& AddButton(SceneObject& parent, std::string name, float y) {
    SceneObject& object = AddPart(parent, std::move(name), y);
    object.AddComponent<SpriteImage>();
    return object.AddComponent<Button>();
}

// The parts are 100 high and 100 apart, from 300 down to 0, so they touch without overlapping and
// a tap on btBuy hits nothing else. Tests look the parts up by these names.
void BuildTile(SceneObject& root) {
    RectTransform::Of(root);
    root.AddComponent<BankSingleItemWidget>({.imgIcon = &AddPart(root, "Icon", 300).AddComponent<SpriteImage>(),
                                             .txtAmount = &AddPart(root, "Amount", 200).AddComponent<Label>(),
                                             .txtPrice = AddPart(root, "Price", 100).AddComponent<Label>(),
                                             .btBuy = AddButton(root, "btBuy", 0)});
}

// The backdrop is created first, so it lies behind the close button. That button sits at -400,
// away from the tile's btBuy at 0, so a tap aimed at the tile doesn't close the popup.
IAPPurchaseStatusView& BuildPopup(SceneObject& canvas) {
    SceneObject& popup = RectTransform::CreateStretched(canvas, "Popup").Object();
    SceneObject& backdrop = RectTransform::CreateStretched(popup, "Blur").Object();
    backdrop.AddComponent<RawImage>();
    return popup.AddComponent<IAPPurchaseStatusView>({.pOk = popup.CreateChild("Ok"),
                                                      .pFailed = popup.CreateChild("Failed"),
                                                      .btClose = {nullptr, AddButton(popup, "btClose", -400)},
                                                      .imgBlur = backdrop.AddComponent<UIBlurTexture>()});
}

void BuildUiScene(Scene& scene) {
    scene.CreateObject("Camera").AddComponent<Camera>();
    scene.CreateObject("Effects").AddComponent<RtManager>({BlurShader::MakeMaterial()});
    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    // The shelf precedes the popup, which BuildPopup adds to the same canvas below. Later siblings
    // lie on top, so an open popup covers the tiles.
    RectTransform::CreateStretched(canvas, "Shelf");
    Scope::AddTo(scene).AddComponent<UiInstaller>(BuildPopup(canvas));
}

}  // namespace

void WriteAssets(const std::filesystem::path& folder) {
    // Linked, not copied, as nothing here writes into them.
    for (const char* built : {"atlases", "audio", "fonts", "version.json"})
        std::filesystem::create_symlink(AssetFolder::Path(built), folder / built);
    // Copied one by one, because the play list goes into the same folder below: through a link to
    // the whole folder it would land in the built assets.
    for (const char* config : {"config/atlas_info_config.json", "config/ui_globals.json"})
        Files::Write(folder / config, Files::ReadText(AssetFolder::Path(config)));

    Files::Write(folder / "db_configs/bank_items.json", Offers);
    // Doubled braces come out of the format as single ones: {"lists": [{"name": "Shop", "entries":
    // ["music_one"]}]}. The name has to match the one that ShopState plays.
    Files::Write(folder / "config/music_play_list_config.json",
                 fmt::format(R"({{"lists": [{{"name": "{}", "entries": ["{}"]}}]}})", PlayList, Track));
}

void Launch() {
    // Default values, as in the CoreConfig that RootInstaller binds, so the scenes are registered
    // under the names the framework uses.
    const CoreConfig config;
    Templates::Register(Scope::ProjectTemplate, [](SceneObject& root) { root.AddComponent<RootInstaller>(); });
    Templates::Register("Tile", BuildTile);
    Scenes().Register(EntryScene, [](Scene& scene) { scene.CreateObject("EntryPoint").AddComponent<EntryPoint>(); });
    Scenes().Register(config.emptySceneName, [](Scene&) {});
    Scenes().Register(config.uiSceneName, BuildUiScene);
    Scenes().Register(ShopScene, [](Scene& scene) { Scope::AddTo(scene).AddComponent<ShopInstaller>(); });
    // Comes last, since loading the entry scene sets off the start-up, which looks up the
    // templates and scenes above by name.
    Scenes().Load(EntryScene);
}

bool IsRunning() {
    return Scope::Project().Resolve<IGameStateMachine>().IsActive<ShopState>();
}

// Searches the first loaded scene only. With the shop running that is the UI scene, so objects of
// the shop scene aren't found.
SceneObject& Find(std::string_view path) {
    return *Handle(Scenes().Loaded().front()->Find(path));
}

}  // namespace Quorvel::ShopApplication
