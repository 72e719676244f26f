/*
 * Follows rewards that fly as fish to the counter, from the call on the controller to the soft
 * currency in the economy model. The real economy is built from a container over a temporary data
 * folder, and the controller is joined to it, to the run's audio and to the cat. The tests compare
 * three things that move apart in time: the fish alive under the controller, the sounds played and
 * the money paid. A shorter test at the end drives the picture of the winter reward, which needs
 * none of this.
 */
#include "framework/client/client_module.h"
#include "framework/client/finance/i_finance_processor.h"
#include "framework/client/finance/rewards/rewards.h"
#include "framework/client/sound/i_sound_service.h"
#include "framework/ui/ui_module.h"
#include "game/play/audio/audio_manager.h"
#include "game/play/pickups/fish_reward_move.h"
#include "game/play/pickups/fly_rewards_controller.h"
#include "game/play/pickups/gift_component.h"
#include "game/play/reward/winter_level_reward.h"
#include "platform/animation/clip_player.h"
#include "platform/assets/asset_catalog.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/device/device.h"
#include "platform/render/sprite_renderer.h"
#include "tests/framework/economy/device_clock.h"
#include "tests/game/play/cat_scene.h"
#include "tests/support/temp_folder.h"

namespace Purrbit::Testing {
namespace {

// Where the fish fly to. It lies away from the origin, so a fish that has not moved can be told
// from one that has arrived.
constexpr Vector3 Counter{4, 9, 0};

/// Counts the effects that are asked for, since the run's sound needs a sound manager in a scene.
struct CountedSounds final : ISoundService {
    float SoundVolume() const override { return 1; }
    void SetSoundVolume(float) override {}
    float MusicVolume() const override { return 1; }
    void SetMusicVolume(float) override {}
    // Counts only requests that carry a clip, so a sound that was not assigned shows up as a
    // missing count.
    void PlaySoundFx(Asset<AudioClip> clip, float, float) override { played += clip ? 1 : 0; }
    void PlayMusic(const std::string&) override {}
    void Vibrate() override {}

    int played = 0;
};

/// How often the cat has come to touch a solid.
struct Touches final : Component, IContactListener {
    void OnCollisionEnter(Collider&) override { ++count; }

    int count = 0;
};

Template RewardFish() {
    return Template("RewardFish", [](SceneObject& root) {
        // The tests' timings rest on this speed: at 2 a crossing takes half a second. The fish
        // shrinks to half its size on the way.
        root.AddComponent<FishRewardMove>({.speed = 2, .point = Counter, .fishScaleCurve = {{0, 1}, {1, 0.5f}}});
    });
}

/// The economy of the project's container, the run's sounds, and the controller in the run scene.
class FlyingRewardsTest : public CatScene {
protected:
    FlyingRewardsTest() {
        finance.LateResolve(project);
        audio.Inject(sounds, character);
        // The controller gets its wallet and its sounds here and is then handed to the character,
        // which asks it for fish when the cat touches a gift bag.
        rewards.Inject(finance, audio);
        character.Inject(rewards);
    }

    Container& Install(Container& container) const {
        // The data folder is set and the clock bound before the client module is installed over
        // the UI module, so both are in place when the economy is first resolved.
        Device::SetDataFolder(data.Path());
        container.Bind<EconomyTesting::DeviceClock>().AsInterfaces();
        return ClientModuleExtensions::InstallClientModule(UIModuleExtensions::InstallUIModule(container));
    }

    // The fish are made as children of the controller and destroyed on arrival, so its children
    // are the fish still in the air.
    int FlyingFish() const { return rewards.Object().ChildCount(); }

    const TempFolder data;
    Container project;
    // Members are initialised in the order of their declaration. Install uses data and project, so
    // both must stay above this line, and finance, which is resolved from the filled container,
    // below it.
    IFinanceModel& model = Install(project).Resolve<IFinanceModel>();
    IFinanceProcessor& finance = project.Resolve<IFinanceProcessor>();

    CountedSounds sounds;
    SceneObject& sources = SceneObject::Create("Sources");
    AudioManager& audio = sources.AddComponent<AudioManager>({
        .nextLevelSource = sources.AddComponent<AudioSource>(),
        .fishSource = sources.AddComponent<AudioSource>(),
        .fallSource = sources.AddComponent<AudioSource>(),
        .fishFlyFromRewardSound = Assets().Get<AudioClip>("near_saw"),
    });
    FlyRewardsController& rewards = SceneObject::Create("FlyRewards").AddComponent<FlyRewardsController>(RewardFish());
};

TEST_F(FlyingRewardsTest, RewardShowsTenFishWhateverTheAmountAndPaysHalfASecondLater) {
    for (const double amount : {100.0, 1.0}) {
        const double before = model.Soft();
        rewards.StartSpawmFish(std::make_shared<SoftCurrencyReward>(amount));
        // The first fish comes out within the call and the tenth by 0.45 seconds. The payment
        // falls between 0.45 and 0.55 seconds, while fish are still flying, so it does not wait
        // for them to arrive.
        EXPECT_EQ(FlyingFish(), 1);
        RunSeconds(0.45);
        EXPECT_EQ(model.Soft(), before);
        EXPECT_EQ(FlyingFish(), 10);
        RunSeconds(0.1);
        EXPECT_EQ(model.Soft(), before + amount);
        // Three crossings of half a second each.
        RunSeconds(1.5);
        EXPECT_EQ(FlyingFish(), 0);
    }
    // One sound for each fish: two rewards of ten fish, although the second was worth only 1.
    EXPECT_EQ(sounds.played, 20);
}

TEST_F(FlyingRewardsTest, NoRewardStillShowsItsFish) {
    rewards.StartSpawmFish(nullptr);
    RunSeconds(1);
    EXPECT_EQ(model.Soft(), 0);
    EXPECT_EQ(sounds.played, 10);
}

TEST_F(FlyingRewardsTest, StoppedTimeHoldsTheFishAndThePayment) {
    Time::SetScale(0);
    rewards.StartSpawmFish(std::make_shared<SoftCurrencyReward>(100));
    RunSeconds(2);
    EXPECT_EQ(model.Soft(), 0);
    // The first fish is made within the call, even with time stopped. It stays at its starting
    // point, and no second one follows.
    EXPECT_EQ(FlyingFish(), 1);
    EXPECT_EQ(rewards.Object().Child(0).Position(), Vector3(0));

    Time::SetScale(1);
    RunSeconds(0.55);
    EXPECT_EQ(model.Soft(), 100);
}

TEST_F(FlyingRewardsTest, GoingToTheBackgroundPaysWhatIsOwedOnceBeforeTheSave) {
    rewards.StartSpawmFish(std::make_shared<SoftCurrencyReward>(100));
    rewards.StartSpawmFish(std::make_shared<SoftCurrencyReward>(7));
    RunSeconds(0.2);
    // Only 0.2 seconds have passed, so neither reward is due yet. Pausing pays both at once, 100 +
    // 7, and the second that runs after the pause must not pay them again.
    GetEngine().SetPaused(true);
    EXPECT_EQ(model.Soft(), 107);
    GetEngine().SetPaused(false);
    RunSeconds(1);
    EXPECT_EQ(model.Soft(), 107);

    // What was paid already is not owed at the next pause.
    rewards.StartSpawmFish(std::make_shared<SoftCurrencyReward>(1));
    // Longer than the half second, so this reward is paid in the usual way and the pause finds
    // nothing owed: 107 + 1 = 108.
    RunSeconds(0.6);
    GetEngine().SetPaused(true);
    GetEngine().SetPaused(false);
    EXPECT_EQ(model.Soft(), 108);
}

TEST_F(FlyingRewardsTest, GiftBagPaysFiveOnceAtTheTouchAndItsFishComeOutOfIt) {
    SceneObject& bag = Place("GiftBag", Tags::GiftBag, 20, ColliderKind::Solid, {0.6f, 0.4f});
    auto& gift = bag.AddComponent<GiftComponent>();
    const auto& touches = bag.AddComponent<Touches>();
    gift.SetId("gift_1");
    speed = Speed;
    // The level turns until the cat touches the bag and is then stopped, so that the cat can come
    // down on the same bag again.
    RunUntil([&] { return gift.IsTake(); });
    speed = 0;
    // The bag pays at the touch itself, unlike other rewards, which pay half a second later.
    EXPECT_EQ(model.Soft(), 5);
    EXPECT_EQ(FlyingFish(), 1);
    // Where the bag was at the touch, before the level turned on in that frame.
    EXPECT_LT(glm::distance(rewards.Object().Child(0).Position(), bag.Position()), 0.1f);

    // The cat lands on the bag once more, and the bag goes with its level meanwhile.
    body.SetVerticalVelocity(8);
    RunSeconds(0.1);
    EXPECT_EQ(FlyingFish(), 3);
    RunSeconds(0.3);
    // Proves that the second touch took place. Without it, the unchanged 5 fish further down would
    // not show that a bag pays once.
    EXPECT_EQ(touches.count, 2);
    bag.Parent()->Destroy();
    RunSeconds(0.6);
    EXPECT_EQ(model.Soft(), 5);
    EXPECT_EQ(sounds.played, 5);
    EXPECT_EQ(FlyingFish(), 0);
}

TEST_F(FlyingRewardsTest, GiftBagThatIsGoneAtOnceStillLetsItsFishOut) {
    SceneObject& bag = SceneObject::Create("Bag");
    bag.SetPosition({-1, 5, 0});
    rewards.StartSpawnFishFromGiftBag(bag);
    // Destroyed right after the call, before a second fish is out. The controller must therefore
    // have taken what it needs from the bag, such as its position, within the call.
    bag.Destroy();
    RunSeconds(0.3);
    EXPECT_EQ(sounds.played, 5);
    EXPECT_EQ(model.Soft(), 5);
}

}  // namespace
}  // namespace Purrbit::Testing

namespace Purrbit::Testing {
namespace {

using WinterLevelRewardTest = EngineTest;

TEST_F(WinterLevelRewardTest, PictureShowsFadesAndMovesForTheWindowsAnimation) {
    SceneObject& object = SceneObject::Create("Reward");
    auto& sprite = object.AddComponent<SpriteRenderer>();
    auto& clips = object.AddComponent<ClipPlayer>();
    std::vector<std::string> played;
    for (const char* name : {"Show", "Wiggle", "MoveToStart"}) {
        // The callback receives the clip's time, and only time 0 is recorded, so a clip is listed
        // once per start and not once per frame. The name is captured by value because the loop
        // variable changes.
        clips.AddClip(name, {.duration = 1}, [&played, name](float time) {
            if (time == 0) played.emplace_back(name);
        });
    }
    auto& reward =
        object.AddComponent<WinterLevelReward>({.rewardSP = sprite, .animation = clips, .color = Color::Rgb(0x80c0ff)});
    reward.Anim();
    reward.StartRewardMoveToStartAnimations();
    RunFrames();
    EXPECT_THAT(played, ElementsAre("Show", "MoveToStart"));

    reward.SetAlpha(false);
    // The colour comes from the component's settings; hiding changes just the alpha, so showing it
    // again can bring back the full colour.
    EXPECT_EQ(sprite.GetColor(), Color::Rgb(0x80c0ff, 0));
    // The window opens over a stopped game.
    Time::SetScale(0);
    reward.SetAlphaTween(true);
    // The time scale is 0, so the fade can finish only by running on real time.
    RunSeconds(0.2);
    EXPECT_EQ(sprite.GetColor().a, 1);
    reward.SetAlpha(true);
    EXPECT_EQ(sprite.GetColor(), Color::Rgb(0x80c0ff));

    // Despite its name, this call leaves the object switched off.
    reward.SetActiveState();
    EXPECT_FALSE(object.IsActiveSelf());
}

}  // namespace
}  // namespace Purrbit::Testing
