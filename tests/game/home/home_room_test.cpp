// The home room on the real engine, screens and profile: a core scene with the home views and the home model, the home
// scene loaded beside it, and the room entered and left through the game-state machine.
#include "framework/assets/asset_provider.h"
#include "framework/assets/assets_module.h"
#include "framework/client/client_module.h"
#include "framework/client/core/time_cheat_prevention.h"
#include "framework/client/finance/i_finance_model.h"
#include "framework/client/finance/i_finance_processor.h"
#include "framework/client/game_states/game_state_machine.h"
#include "framework/client/profile/i_player_profile_service.h"
#include "framework/client/profile/profile_initializer.h"
#include "framework/client/startup/base_installer.h"
#include "framework/core/reflection/types.h"
#include "framework/db/game_configs.h"
#include "framework/ui/screens/i_screen_manager.h"
#include "framework/ui/ui_module.h"
#include "game/home/definitions/home_definitions.h"
#include "game/home/items/home_items_controller.h"
#include "game/home/items/item_object.h"
#include "game/home/model/home_model.h"
#include "game/home/screen/home_screen.h"
#include "game/home/screen/home_windows.h"
#include "game/home/state/home_game_state.h"
#include "game/scenes/home/home_scene.h"
#include "game/scenes/kit/canvases.h"
#include "game/shell/game_types.h"
#include "game/shell/states/game_state_controller.h"
#include "platform/assets/localization.h"
#include "platform/device/device.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/tasks.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scope.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/pixel_test.h"
#include "tests/support/temp_folder.h"

namespace Purrbit::Testing {
namespace {

using namespace ::testing;
using namespace Platform::Testing;

// Home is loaded on top of Core, and Empty stands for neither: loading it alone in Restart is what
// unloads the other two, and with them the room.
constexpr const char* CoreScene = "Core";
constexpr const char* HomeScene = "Home";
constexpr const char* EmptyScene = "Empty";

// Gives the device's own UTC time and counts as initialised at once, so the start in Start does
// not wait for any time check.
struct DeviceClock final : ITimeCheatPrevention {
    using Interfaces = InterfaceList<ITimeCheatPrevention>;

    DateTime GetDateTimeUTC() const override { return Time::UtcNow(); }
    Task<> InitializeAsync(CancellationToken) override { return Tasks::Completed(); }
};

// The default profile has no segments, so what a test finds in a new room comes from the models'
// own defaults and not from data prepared here.
struct NewProfile final : IProfileInitializer {
    ProfileSegments CreateDefault() override { return {}; }
};

/// Stands for the settings (0) and bank (1) windows: shown until the test closes them.
template <int Kind>
class Window final : public UIScreen<> {
public:
    ScreenStyle Style() const override { return ScreenStyle::Default; }

private:
    // Showing and hiding finish without waiting, so a test needs just a few frames between opening
    // a window and looking for it on top of the screens.
    Task<> ShowAsync() override { co_return; }
    Task<> HideAsync() override { co_return; }
};

/// What the run would be: a state that the play button leads to.
class RunState final : public Tracked, public IGameState, public IEnterState {
public:
    // Entering and leaving finish at once too. The tests ask the state machine whether this state
    // is active; nothing else happens in it.
    Task<> OnEnterAsync(CancellationToken) override { co_return; }
    Task<> OnExitAsync(CancellationToken) override { co_return; }
};

/// Switches at once, without the loading screen.
class Switches final : public IGameStateController, public Tracked {
public:
    using Interfaces = InterfaceList<IGameStateController>;

    // Keeps a reference and not a copy, so the machine has to outlive this controller.
    explicit Switches(IGameStateMachine& machine) : _machine(machine) {}

    // Hands back the machine's own task, so whoever awaits the switch goes on when the state has
    // been entered.
    Task<> SwitchToHomeStateAsync(CancellationToken token) override {
        return _machine.EnterAsync<HomeGameState>(token);
    }
    Task<> SwitchToPlayRunStateAsync(CancellationToken token) override { return _machine.EnterAsync<RunState>(token); }

private:
    IGameStateMachine& _machine;
};

class RootInstaller final : public BaseInstaller<RootInstaller> {
    void OnInstallBindings() override {
        Container& project = GetContainer();
        AssetsModuleExtensions::InstallAssetsModule(project);
        // The UI module is installed first, as the argument, and the container it returns then
        // takes the client module.
        ClientModuleExtensions::InstallClientModule(UIModuleExtensions::InstallUIModule(project));
        project.Bind<DeviceClock>().AsInterfaces();
        project.Bind<NewProfile>().As<IProfileInitializer>();
        project.Bind<Switches>().AsInterfaces();
    }
    void OnInitialize() override {}
    void OnDispose() override {}
};

/// Binds what the core scene binds for the home room.
class CoreInstaller final : public BaseInstaller<CoreInstaller> {
public:
    // The views are built before the installer exists and are kept in it, because the bindings are
    // made later, in OnInstallBindings.
    explicit CoreInstaller(HomeViews views) : _views(views) {}

private:
    void OnInstallBindings() override {
        Container& core = GetContainer();
        BindHomeViews(core, _views);
        core.Bind<HomeModel>().AsInterfaces();
        // Tells the room which screen types to open: Window<0> for the settings and Window<1> for
        // the bank. Both are also bound below, in the same container, so that they can be created.
        core.BindShared(std::make_shared<HomeWindows>(HomeWindows::Of<Window<0>, Window<1>>()));
        core.Bind<Window<0>>().AsInterfaces();
        core.Bind<Window<1>>().AsInterfaces();
        core.Bind<RunState>();
    }
    // The profile service is made in the project scope, before this scene exists, and so gets the
    // core container afterwards. This has to follow the bindings above, HomeModel and RunState
    // among them, and come before Start loads the profile.
    void OnInitialize() override {
        Container& core = GetContainer();
        core.Resolve<IPlayerProfileService>().LateResolve(core);
        ClientModuleExtensions::ResolveGameStates(core);
    }
    void OnDispose() override {}

    HomeViews _views;
};

class HomeRoomTest : public PixelTest {
protected:
    // The types are registered once for a test, ahead of the first start; Restart and
    // QuitAndStartAgain do not repeat it. Start needs a running engine, which those two bring up
    // themselves before they call it.
    HomeRoomTest() {
        // The room's scene loads every table of the game.
        RegisterGameTypes();
        Start();
    }

    // The body of a destructor runs before the members are destroyed, so the engine stops, and may
    // still write its save, while _folder exists.
    ~HomeRoomTest() override { StopEngine(); }

    /// Loads the scenes and the profile that the data folder holds, and enters the room.
    void Start() {
        // Each start within a test points at the same folder. That is how a save written before a
        // restart is found after it.
        Device::SetDataFolder(_folder.Path());
        // The template and the scenes are registered ahead of the first Scope::Project() below,
        // since the project container gets its bindings from RootInstaller.
        Templates::Register(Scope::ProjectTemplate, [](SceneObject& root) { root.AddComponent<RootInstaller>(); });
        Scenes().Register(CoreScene, [](Scene& scene) {
            scene.CreateObject("UICamera").AddComponent<Camera>().SetCullingMask(LayerBit(Layers::Interface));
            SceneObject& ui = scene.CreateObject("UI");
            // BuildHomeViews runs as the argument, so the views are complete by the time the
            // installer receives them.
            Scope::AddTo(scene).AddComponent<CoreInstaller>(BuildHomeViews(ui));
        });
        Scenes().Register(HomeScene, [](Scene& scene) { BuildHomeScene(scene, CoreScene); });
        Scenes().Register(EmptyScene, [](Scene&) {});

        Container& project = Scope::Project();
        // The modules come up in turn, each awaited before the next. Sprites and tables are loaded
        // before any scene, so the room can be built from them without waiting.
        Await(AssetsModuleExtensions::InitializeAssetsAsync(project, {}));
        Await(UIModuleExtensions::InitializeUIAsync(project, {}));
        Await(ClientModuleExtensions::InitializeClientAsync(project, {}));
        Await(project.Resolve<IAssetProvider>().PreloadSpritesAsync());
        Await(project.Resolve<IGameConfigs>().LoadDataAsync(nullptr, {}));
        project.Resolve<IFinanceProcessor>().LateResolve(project);
        // Core goes first and gets its frames, since its installer binds what the room relies on.
        // Home is added last, and Home() below counts on that order.
        Scenes().Load(CoreScene);
        RunFrames();
        Scenes().Load(HomeScene, LoadMode::Additive);
        RunFrames();
        // The file is read and then loaded, both after the scenes, when the core installer has
        // already passed its container to the profile service. In the first start of a test the
        // folder is new, so a new profile results.
        Profile().ReadLocalFile();
        Profile().Load();
    }

    /// As if the game were closed and started again on the same data, on a screen of that size.
    void Restart(Vector2Int screenSize = Screen::DefaultSize) {
        // Loading without Additive replaces both scenes, and the room saves as it unloads. The
        // frames let that finish before the new engine starts.
        Scenes().Load(EmptyScene);
        RunFrames();
        StartEngine();
        AttachWindow();
        // The size is set before Start, so that the views are built and laid out for it from the
        // beginning.
        Screen::SetSize(screenSize);
        Start();
    }

    /// As if the game were closed from where it stands, with no pause to save it first, and started again.
    void QuitAndStartAgain() {
        // No scene is unloaded beforehand, unlike in Restart, so whatever is saved has to be saved
        // while the engine itself shuts down.
        Engine::Current().Quit();
        StopEngine();
        StartEngine();
        AttachWindow();
        Start();
    }

    // Goes through the controller as the game does, to Switches and on to HomeGameState, and
    // returns when the state has been entered.
    void EnterRoom() { Await(Project().Resolve<IGameStateController>().SwitchToHomeStateAsync({})); }

    // These helpers look their object up anew on each call, because a restart replaces the
    // containers. Do not keep a reference from them across Restart or QuitAndStartAgain.
    static Container& Project() { return Scope::Project(); }
    // Takes the scene loaded last, which is Home after Start. A test that loads another scene on
    // top of it would get that scene's scope instead.
    static Container& Home() { return Scenes().Loaded().back()->Find("Scope")->GetComponent<Scope>()->GetContainer(); }
    static IPlayerProfileService& Profile() { return Project().Resolve<IPlayerProfileService>(); }
    static IHomeModel& Model() { return Home().Resolve<IHomeModel>(); }
    static IFinanceModel& Fish() { return Project().Resolve<IFinanceModel>(); }
    static IScreenManager& Screens() { return Project().Resolve<IScreenManager>(); }

    // Searches the scenes in the order they were loaded and returns the first match. Inactive
    // objects are found as well, which the checks for hidden panels need. A wrong path throws with
    // its name instead of leaving a null pointer.
    static SceneObject& Find(std::string_view path) {
        for (Scene* scene : Scenes().Loaded())
            if (SceneObject* found = scene->Find(path)) return *found;
        throw StateError(fmt::format("No object '{}'.", path));
    }

    /// Presses the middle of a control, by its path.
    void Press(std::string_view path) { Press(Find(path)); }

    // The centre of the control is turned from world to screen coordinates by the canvas of
    // UI/Home, and the tap goes through the input as a finger's would. It therefore suits controls
    // on that canvas, not those of other screens. The two frames let the press take effect before
    // the test looks.
    void Press(SceneObject& control) {
        const Rect bounds = RectTransform::Of(control).WorldBounds();
        const Canvas& canvas = *Find("UI/Home").GetComponent<Canvas>();
        Input::Tap(canvas.WorldToScreen(bounds.Center()));
        RunFrames(2);
    }

    /// The room items that show, by their object's name.
    static std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        // An item's own object stays among the children whether it shows or not; its first child
        // tells. The check covers the whole hierarchy, so nothing counts as shown while Home is
        // inactive.
        for (SceneObject* item : Find("Home/Room").Children())
            if (item->GetComponent<ItemObject>() && item->Child(0).IsActiveInHierarchy()) shown.push_back(item->Name());
        return shown;
    }

    /// The card's title and main button: "Wicker Basket/Buy".
    static std::string Card() {
        return Find("UI/Home/Card/Panel/Title").GetComponent<Label>()->Text() + "/" +
               Find("UI/Home/Card/Panel/btBuy/Caption").GetComponent<Label>()->Text();
    }

    /// The buttons of the item list that show: "price" or "-" for none, then "v" for the check mark and "*" for a dot.
    static std::vector<std::string> ListItems() {
        std::vector<std::string> items;
        for (SceneObject* item : Find("UI/Home/ItemList/Items").Children()) {
            // Buttons are reused between groups, and the spare ones stay in the container,
            // switched off. Without this line they would be listed with the item they last showed.
            if (!item->IsActiveSelf()) continue;
            const SceneObject& price = *item->Find("Price");
            // An item priced at 400 that is new and within reach reads "400*"; one that is bought
            // and stands in the room has no price and reads "-v".
            std::string line = price.IsActiveSelf() ? price.Find("Amount")->GetComponent<Label>()->Text() : "-";
            if (item->Find("ui_badge_check")->IsActiveSelf()) line += "v";
            if (item->Find("ui_badge_new")->IsActiveSelf()) line += "*";
            items.push_back(line);
        }
        return items;
    }

    /// The tabs, with "*" for a dot: "[bed]*".
    static std::vector<std::string> Tabs() {
        std::vector<std::string> tabs;
        for (SceneObject* tab : Find("UI/Home/TabBar").Children())
            tabs.push_back(tab->Name() + (tab->Find("ui_badge_new")->IsActiveSelf() ? "*" : ""));
        return tabs;
    }

    // The index counts all children, switched off or not, whereas ListItems skips those switched
    // off.
    static SceneObject& ListItem(int index) { return Find("UI/Home/ItemList/Items").Child(index); }

    // A folder of its own for each test, so that no test finds the save of another.
    TempFolder _folder;
};

TEST_F(HomeRoomTest, RoomSleepsUntilEnteredAndShowsItsItemsThen) {
    EXPECT_FALSE(Find("Home").IsActiveSelf());
    EXPECT_FALSE(Find("HomeCamera").IsActiveSelf());
    EXPECT_FALSE(Find("UI/Home/MainMenu").IsActiveSelf());

    EnterRoom();
    EXPECT_TRUE(Find("HomeCamera").IsActiveSelf());
    EXPECT_TRUE(Find("UI/Home/MainMenu").IsActiveSelf());
    EXPECT_TRUE(Find("UI/Home/TopPanel").IsActiveSelf());
    // One default item for each of the four groups, with nothing bought or placed yet.
    EXPECT_THAT(Shown(), UnorderedElementsAre("bed_basket", "bowl_plain", "tower_post", "wall_clock"));
    Shot();
}

TEST_F(HomeRoomTest, FishCountFollowsTheSoftCurrencyWhileTheRoomShows) {
    EnterRoom();
    const Label& count = *Find("UI/Home/TopPanel/btAddSoft/Amount").GetComponent<Label>();
    Fish().SetSoft(1234.9);
    RunFrames();
    // The fraction is cut off, not rounded: 1234.9 shows as 1234, where rounding would give 1235.
    EXPECT_EQ(count.Text(), "1234");

    Press("UI/Home/MainMenu/btPlay");
    EXPECT_TRUE(Project().Resolve<IGameStateMachine>().IsActive<RunState>());
    EXPECT_FALSE(Find("Home").IsActiveSelf());
    EXPECT_FALSE(Find("HomeCamera").IsActiveSelf());
    Fish().SetSoft(20);
    // The hidden room does not follow the balance, so the label keeps its old text until entering
    // the room again refreshes it to 20.
    EXPECT_EQ(count.Text(), "1234");

    EnterRoom();
    EXPECT_EQ(count.Text(), "20");
    EXPECT_THAT(Shown(), UnorderedElementsAre("bed_basket", "bowl_plain", "tower_post", "wall_clock"));
}

TEST_F(HomeRoomTest, TopPanelOpensTheSettingsAndTheBankAndTheBackKeyLeavesTheRoomAlone) {
    EnterRoom();
    // The room's screen is the lowest one, so the back key must not close it. With a window on
    // top, as below, the same key closes that window.
    Input::PressBack();
    RunFrames(2);
    EXPECT_TRUE(Screens().IsOnTop<HomeScreen>());

    Press("UI/Home/TopPanel/btSettings");
    EXPECT_TRUE(Screens().IsOnTop<Window<0>>());
    Input::PressBack();
    RunFrames(2);
    Press("UI/Home/TopPanel/btAddSoft");
    EXPECT_TRUE(Screens().IsOnTop<Window<1>>());
}

TEST_F(HomeRoomTest, ChosenItemsAreFoundAgainAfterARestart) {
    EnterRoom();
    // The bed is added to the owned items at level 1 and then made active at that level. It takes
    // the place of bed_basket, since a group shows one item.
    Model().UpgradeOrAddItem(DbEntityId("bed_rocket"), 1);
    Home().Resolve<IHomeItemsController>().SetActiveItem(DbEntityId("bed_rocket"), 1);
    EXPECT_THAT(Shown(), UnorderedElementsAre("bed_rocket", "bowl_plain", "tower_post", "wall_clock"));

    // Unloading the room saves it.
    Restart();
    EnterRoom();
    EXPECT_THAT(Shown(), UnorderedElementsAre("bed_rocket", "bowl_plain", "tower_post", "wall_clock"));
}

TEST_F(HomeRoomTest, CustomisationOpensOnTheFirstGroupAndClosesBackToTheMainMenu) {
    EnterRoom();
    Press("UI/Home/MainMenu/btCustomize");
    EXPECT_FALSE(Find("UI/Home/MainMenu").IsActiveSelf());
    EXPECT_TRUE(Find("UI/Home/TopPanel").IsActiveSelf());
    // No tab has a dot, because a new profile's fish do not reach the cheapest item, the bowl at
    // 120.
    EXPECT_THAT(Tabs(), ElementsAre("[bed]", "[bowl]", "[tower]", "[wall]"));
    // The group shows its default item, so the first item for sale is chosen.
    EXPECT_THAT(ListItems(), ElementsAre("150", "400"));
    EXPECT_EQ(Card(), "Doughnut Cushion/Buy");
    Shot();

    // The settings can change the language over the card; its title and button follow.
    Localization::SetCurrentLanguage("Russian");
    EXPECT_EQ(Card(), "Подушка-пончик/Купить");
    // Captions are compared in English everywhere else, so the language is put back. A failed
    // EXPECT does not end the test, so this line is reached even then.
    Localization::SetCurrentLanguage("English");

    Press("UI/Home/btBack");
    EXPECT_FALSE(Find("UI/Home/Card").IsActiveSelf());
    EXPECT_FALSE(Find("UI/Home/ItemList").IsActiveSelf());
    EXPECT_FALSE(Find("UI/Home/TabBar").IsActiveSelf());
    EXPECT_TRUE(Find("UI/Home/MainMenu").IsActiveSelf());
    EXPECT_TRUE(Find("UI/Home/TopPanel").IsActiveSelf());
}

TEST_F(HomeRoomTest, TheCardAndTheItemListGrowInWheneverTheyShow) {
    EnterRoom();
    const SceneObject& card = Find("UI/Home/Card/Panel");
    const SceneObject& list = Find("UI/Home/ItemList/Items");
    Press("UI/Home/MainMenu/btCustomize");
    // Press has run just two frames, so the growth is still under way. After 0.3 seconds the scale
    // must be exactly 1, with no remainder left by the animation.
    EXPECT_LT(card.LocalScale().x, 0.99f);
    EXPECT_LT(list.LocalScale().x, 0.99f);
    RunSeconds(0.3);
    EXPECT_EQ(card.LocalScale(), Vector3(1));
    EXPECT_EQ(list.LocalScale(), Vector3(1));

    // Another item shows the card again; another group, the list.
    Press(ListItem(1));
    EXPECT_LT(card.LocalScale().x, 0.99f);
    EXPECT_EQ(list.LocalScale(), Vector3(1));
    RunSeconds(0.3);
    Press("UI/Home/TabBar/[bowl]");
    EXPECT_LT(list.LocalScale().x, 0.99f);
}

TEST_F(HomeRoomTest, ItemIsBoughtPlacedAndFoundAgainAfterARestart) {
    EnterRoom();
    Fish().SetSoft(1000);
    Press("UI/Home/MainMenu/btCustomize");
    // The same button buys first and places second. The cushion costs 150, so 1000 fish become
    // 850, and the caption moves from "Buy" to "Put in room" and then to "In the room", where the
    // button no longer responds.
    Press("UI/Home/Card/Panel/btBuy");
    EXPECT_EQ(Fish().Soft(), 850);
    EXPECT_EQ(Model().GetMaxLevel(DbEntityId("bed_doughnut")), 1);
    EXPECT_EQ(Card(), "Doughnut Cushion/Put in room");
    // The bought cushion has lost its price, and the item at 400 has a dot because 850 fish are
    // enough for it.
    EXPECT_THAT(ListItems(), ElementsAre("-", "400*"));
    EXPECT_THAT(Shown(), UnorderedElementsAre("bed_basket", "bowl_plain", "tower_post", "wall_clock"));

    Press("UI/Home/Card/Panel/btBuy");
    EXPECT_THAT(Shown(), UnorderedElementsAre("bed_doughnut", "bowl_plain", "tower_post", "wall_clock"));
    EXPECT_EQ(Card(), "Doughnut Cushion/In the room");
    EXPECT_FALSE(Find("UI/Home/Card/Panel/btBuy").GetComponent<Button>()->IsInteractable());
    EXPECT_THAT(ListItems(), ElementsAre("-v", "400*"));
    Shot();

    // Neither buying nor placing saved; leaving the room does, as the scene goes.
    Restart();
    EnterRoom();
    EXPECT_THAT(Shown(), UnorderedElementsAre("bed_doughnut", "bowl_plain", "tower_post", "wall_clock"));
    EXPECT_EQ(Fish().Soft(), 850);
}

TEST_F(HomeRoomTest, ClosingTheGameInTheRoomKeepsWhatWasBoughtAndPlaced) {
    EnterRoom();
    Fish().SetSoft(1000);
    Press("UI/Home/MainMenu/btCustomize");
    // Opening a tab chooses its first item for sale. Two presses then buy and place the painting,
    // while the single press under the tower tab buys the cactus and leaves it out of the room.
    Press("UI/Home/TabBar/[wall]");
    Press("UI/Home/Card/Panel/btBuy");
    Press("UI/Home/Card/Panel/btBuy");
    Press("UI/Home/TabBar/[tower]");
    Press("UI/Home/Card/Panel/btBuy");
    EXPECT_THAT(Shown(), UnorderedElementsAre("bed_basket", "bowl_plain", "tower_post", "wall_painting"));

    // The room's scope goes first, and saves while the profile service still stands.
    QuitAndStartAgain();
    EnterRoom();
    EXPECT_THAT(Shown(), UnorderedElementsAre("bed_basket", "bowl_plain", "tower_post", "wall_painting"));
    // The cactus is owned though tower_post still stands in the room, so ownership and placement
    // are both kept. The two purchases cost 300 together, which leaves 700 of the 1000 fish.
    EXPECT_EQ(Model().GetMaxLevel(DbEntityId("tower_cactus")), 1);
    EXPECT_EQ(Fish().Soft(), 700);
}

TEST_F(HomeRoomTest, ItemBeyondTheFishOpensTheBankAndIsBoughtOnlyIfTheFishThenReach) {
    EnterRoom();
    Fish().SetSoft(100);
    Press("UI/Home/MainMenu/btCustomize");
    // 100 fish do not cover the 150 of the cushion, so the press opens the bank and the purchase
    // waits for it to close. With the balance unchanged, nothing is bought or charged.
    Press("UI/Home/Card/Panel/btBuy");
    EXPECT_TRUE(Screens().IsOnTop<Window<1>>());
    Input::PressBack();
    RunFrames(3);
    EXPECT_EQ(Model().GetMaxLevel(DbEntityId("bed_doughnut")), 0);
    EXPECT_EQ(Fish().Soft(), 100);
    EXPECT_EQ(Card(), "Doughnut Cushion/Buy");

    Press("UI/Home/Card/Panel/btBuy");
    // The fish arrive while the bank is open. Closing it completes the purchase without another
    // press: 200 less 150 leaves 50.
    Fish().SetSoft(200);
    Input::PressBack();
    RunFrames(3);
    EXPECT_EQ(Model().GetMaxLevel(DbEntityId("bed_doughnut")), 1);
    EXPECT_EQ(Fish().Soft(), 50);
    EXPECT_EQ(Card(), "Doughnut Cushion/Put in room");
}

TEST_F(HomeRoomTest, DotsMarkNewItemsWithinReachUntilLookedAt) {
    EnterRoom();
    Press("UI/Home/MainMenu/btCustomize");
    EXPECT_THAT(Tabs(), ElementsAre("[bed]", "[bowl]", "[tower]", "[wall]"));
    EXPECT_THAT(ListItems(), ElementsAre("150", "400"));

    // Fish that arrive while the menu shows bring the dots of what they now buy; no tower costs as little.
    Fish().SetSoft(150);
    EXPECT_THAT(Tabs(), ElementsAre("[bed]*", "[bowl]*", "[tower]", "[wall]*"));
    EXPECT_THAT(ListItems(), ElementsAre("150*", "400"));

    // Looking at the cushion clears its mark, and its group's count comes to 0.
    Press(ListItem(1));
    Press(ListItem(0));
    EXPECT_THAT(ListItems(), ElementsAre("150", "400"));
    EXPECT_THAT(Tabs(), ElementsAre("[bed]", "[bowl]*", "[tower]", "[wall]*"));
    EXPECT_FALSE(Model().GetItem(DbEntityId("bed_doughnut"))->isNew);

    // Another tab lists its own items; the one already chosen changes nothing.
    Press("UI/Home/TabBar/[bowl]");
    EXPECT_EQ(Card(), "Drinking Fountain/Buy");
    EXPECT_THAT(ListItems(), ElementsAre("120", "300"));
    EXPECT_THAT(Tabs(), ElementsAre("[bed]", "[bowl]", "[tower]", "[wall]*"));
    Press("UI/Home/TabBar/[bowl]");
    EXPECT_EQ(Card(), "Drinking Fountain/Buy");
    // A second press on the open tab must not switch its toggle off, or no group would be chosen.
    EXPECT_TRUE(Find("UI/Home/TabBar/[bowl]").GetComponent<Toggle>()->IsOn());
}

// The language is a bare pointer, which is enough because the values below are string literals and
// live as long as the program.
struct Look {
    Vector2Int size;
    const char* language;
};

// GoogleTest finds this function by the namespace of Look and prints a parameter as "540x960
// Russian" instead of its raw bytes.
void PrintTo(const Look& look, std::ostream* out) {
    *out << look.size.x << "x" << look.size.y << " " << look.language;
}

/// Each shot is saved under the test's name, with the room on the first and the customisation on the second.
class HomeRoomLookTest : public HomeRoomTest, public WithParamInterface<Look> {
protected:
    // Runs before the destructor of HomeRoomTest, so the engine is still up when the language and
    // the size are put back for the tests that follow.
    ~HomeRoomLookTest() override {
        Localization::SetCurrentLanguage("English");
        Screen::SetSize(Screen::DefaultSize);
    }
};

TEST_P(HomeRoomLookTest, Room) {
    // The fixture has already started at the default size, so the game is started again at the
    // size under test. The language is set after that and before the room is entered.
    Restart(GetParam().size);
    Localization::SetCurrentLanguage(GetParam().language);
    EnterRoom();
    Fish().SetSoft(500);
    RunFrames();
    Shot();

    // The play button's icon and caption stand together in its middle, however long the caption is.
    const Rect face = RectTransform::Of(Find("UI/Home/MainMenu/btPlay")).WorldBounds();
    const Rect icon = RectTransform::Of(Find("UI/Home/MainMenu/btPlay/Content/icon_play")).WorldBounds();
    SceneObject& caption = Find("UI/Home/MainMenu/btPlay/Content/Caption");
    const Rect captionBox = RectTransform::Of(caption).WorldBounds();
    // World units for each unit of the caption's own rectangle: a box 300 wide that spans 3 in the
    // world gives 0.01.
    const float toWorld = captionBox.Width() / RectTransform::Of(caption).Size().x;
    // The caption's box can be wider than its text, so the text's end is worked out from its
    // preferred width. The limit of 10000 is large enough to keep the text on one line. With the
    // factor 0.01, a text 200 wide ends 1 to the right of the box's centre; this assumes that the
    // text is centred in its box.
    const float textEnd = captionBox.Center().x + caption.GetComponent<Label>()->PreferredSize(1e4f).x * toWorld / 2;
    // The gap to the left of the icon must equal the gap to the right of the text, within 2% of
    // the button's width.
    EXPECT_NEAR(icon.min.x - face.min.x, face.max.x - textEnd, face.Width() / 50);
}

TEST_P(HomeRoomLookTest, Customisation) {
    Restart(GetParam().size);
    Localization::SetCurrentLanguage(GetParam().language);
    EnterRoom();
    // 500 fish cover the cushion's 150, so the press below buys it at once and the bank stays
    // closed.
    Fish().SetSoft(500);
    Press("UI/Home/MainMenu/btCustomize");
    Press("UI/Home/Card/Panel/btBuy");
    // Making one side a std::string compares the characters; two bare pointers would compare
    // addresses.
    EXPECT_EQ(Card(), GetParam().language == std::string("Russian") ? "Подушка-пончик/Поставить"
                                                                    : "Doughnut Cushion/Put in room");
    Shot();
}

// Three screen shapes, 9:16, 9:20 and 3:4, each in both languages. With the two tests above that
// makes twelve runs.
INSTANTIATE_TEST_SUITE_P(Shapes, HomeRoomLookTest,
                         Values(Look{{540, 960}, "English"}, Look{{540, 960}, "Russian"}, Look{{540, 1200}, "English"},
                                Look{{540, 1200}, "Russian"}, Look{{720, 960}, "English"},
                                Look{{720, 960}, "Russian"}));

}  // namespace
}  // namespace Purrbit::Testing
