/*
 * Puts the game's screens on top of the game control fixture and gives tests the player's actions:
 * dying, pressing buttons, receiving fish and opening a gift. The constructor loads the tables,
 * completes the shop container, prepares the bank's assets, then injects, registers and
 * initializes the screens before the first frames run. Screens that need a tick get it from a
 * connection to the engine's update, which the destructor cuts first.
 */
#include "tests/game/play/run_screens_test.h"

#include "framework/assets/catalog_asset_provider.h"
#include "framework/client/finance/prices/prices.h"
#include "framework/client/finance/rewards/rewards.h"
#include "framework/client/profile/player_profile_model.h"
#include "framework/client/startup/async_initializable.h"
#include "framework/engine/effects/blur_shader.h"
#include "framework/engine/effects/rt_manager.h"
#include "game/scenes/objects/level_templates.h"
#include "game/scenes/run/fly_rewards.h"
#include "game/shell/game_types.h"
#include "platform/device/input.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/rect_transform.h"

namespace Purrbit::Testing {
namespace {

/// The shop's tables, and the planet table's templates which they name.
IGameConfigs& LoadTables(Container& project, const std::function<void(const Task<>&)>& await) {
    // Types and templates are registered before the load, because the tables refer to them by
    // name.
    RegisterGameTypes();
    RegisterLevelTemplates();
    auto& configs = project.Resolve<IGameConfigs>();
    await(configs.LoadDataAsync(nullptr, {}));
    return configs;
}

}  // namespace

// Members are built in the order of the header, where configs comes first, so the tables are
// loaded before the main screen and the daily bonus take them.
RunScreensTest::RunScreensTest(std::vector<LevelDefinition> levels, std::vector<LevelDefinition> nextLevels)
    : GameControlTest(std::move(levels), {}, std::move(nextLevels)),
      configs(LoadTables(project, [this](const Task<>& task) { Await(task); })),
      cards(EnemyInfoDefinitions::Load()),
      flyRewards(AddFlyRewards(root, worldCamera)),
      reward(root.CreateChild("RewardController")
                 .AddComponent<RewardController>({.window = rewardWindow.window,
                                                  .transformParent = rewardWindow.panel,
                                                  .giftAnimatorController = rewardWindow.giftAnimator,
                                                  .prompt = rewardWindow.prompt,
                                                  .outInvisible = Ease::OutBack,
                                                  .duration = 0.35f})) {
    // One entry for each of the two planets.
    respawnCosts.costLife = {30, 40};
    bonusValues.costLife = {15, 20};
    seen.LoadSegment(nullptr);
    shop.BindShared(std::make_shared<CatDefinitions>(CatDefinitions::Load()));
    shop.Bind<CatsModel>().AsInterfaces();
    shop.Bind<CatRewardProcessor>().AsInterfaces();
    shop.Initialize();
    dynamic_cast<IPlayerProfileModel&>(shop.Resolve<ICatsModel>()).LoadSegment(nullptr);
    // This follows Initialize, so finance receives the shop with the cat reward's processor
    // already bound.
    Finance().LateResolve(shop);
    // The bank blurs what lies behind it.
    root.CreateChild("Effects").AddComponent<RtManager>(RtManager::References{BlurShader::MakeMaterial()});
    auto& assets = dynamic_cast<CatalogAssetProvider&>(project.Resolve<IAssetProvider>());
    // The steps build on one another: the asset provider starts, the sprites are loaded, the
    // bank's templates are registered, and only then does the item factory initialize.
    Await(assets.InitializeAsync());
    Await(assets.PreloadSpritesAsync());
    BankTemplates::Register();
    Await(dynamic_cast<IAsyncInitializable&>(project.Resolve<IBankItemViewFactory>()).InitializeAsync({}));
    // The fixture's own checkpoint screen makes way for checkpointBanner, which is registered with
    // the other screens below.
    screens.Unregister(checkpointScreen);
    flyRewards.Inject(Finance(), audio);
    reward.Inject(rateUs, control, character, runState, {animator}, flyRewards, audio, Finance());
    // As the container does.
    mainScreen.Inject(screens);
    countdown.Inject(screens);
    card.Inject(screens);
    checkpointBanner.Inject(screens);
    bankScreen.Inject(screens);
    for (IUIScreenBase* screen : _screens) screens.Register(*screen);
    tablet.Initialize();
    card.Initialize();
    dailyBonus.Initialize();
    // The callback holds this object and its screens, so the connection is kept for the destructor
    // to cut.
    _ticks = GetEngine().On(FramePhase::Update, [this] {
        // The back key goes to the screen on top.
        dynamic_cast<ITickable&>(screens).Tick();
        countdown.Tick();
        dailyBonus.Tick();
    });
    RunFrames();
}

RunScreensTest::~RunScreensTest() {
    // The ticks stop before the screens go. The screens are members of this class while the
    // manager belongs to the base and outlives them, so each is unregistered to leave no dangling
    // pointer behind.
    _ticks.Disconnect();
    for (IUIScreenBase* screen : _screens) screens.Unregister(*screen);
}

void RunScreensTest::DieOnce(EnemysNames kind) {
    // The count is taken before the death is raised, so the wait also works for a second or third
    // death in one test.
    const int deaths = model.DeathCount();
    character.OnDeath.Raise(lose, kind);
    RunUntil([this, deaths] {
        return model.DeathCount() > deaths &&
               (screens.IsInStack<CountdownScreen>() || control.UIState() == GameControl::GameUIState::NeedReplay);
    });
}

void RunScreensTest::ShowMainScreen() {
    Await(screens.ShowAsync<MainScreen>());
    RunFrames();
}

SceneObject& RunScreensTest::OnMain(std::string_view path) const {
    SceneObject* object = views.main.Object().Find(path);
    if (!object) throw Error(fmt::format("No {} on the main screen", path));
    return *object;
}

void RunScreensTest::Press(const Button& button) {
    // The button's centre is turned into a screen point by the root canvas and tapped as real
    // input, so the press goes the player's way instead of calling the button's handler.
    const Canvas& canvas = button.Object().GetComponentInParent<Canvas>()->Root();
    Input::Tap(canvas.WorldToScreen(RectTransform::Of(button.Object()).WorldBounds().Center()));
    RunFrames();
}

const BankItemDefinition& RunScreensTest::Offer(std::string_view id) const {
    return configs.Get<BankItemDefinition>(DbEntityId(id));
}

double RunScreensTest::PriceOf(std::string_view id) const {
    // The cast to a reference throws for an offer whose price is of another kind, so a wrong id
    // cannot pass as a price of 0.
    return dynamic_cast<const SingleValuePrice&>(*Offer(id).price).amount;
}

void RunScreensTest::GiveFish(double amount) {
    // The fish come in as a reward and are awaited, so the balance is up to date when this
    // returns.
    Await(Finance().ProcessAsync(SoftCurrencyReward(amount, "", "")));
}

void RunScreensTest::OpenGift() {
    // The window must be open or about to open. The tap waits for the prompt and the full-size
    // panel, and the method returns once the window has closed.
    RunUntil(
        [this] { return rewardWindow.prompt.IsActiveInHierarchy() && rewardWindow.panel.LocalScale() == Vector3(1); });
    RunFrames();
    Input::Tap({100, 100});
    RunFrames();
    RunUntil([this] { return !RewardWindowOpen(); });
}

}  // namespace Purrbit::Testing
