/*
 * Runs AppodealAds against a scripted advertising service and checks loading, retrying, showing
 * and the passing of news to the game. InitializeAndLoad brings the manager to the point where a
 * rewarded advert and an interstitial are ready; Ask then requests a showing through a one-shot
 * helper and collects the answers, while the test itself closes the advert. Failures and delays
 * are set in the service before the step that meets them. Retry pauses are measured from log
 * lines, which the fixture stamps with real time.
 */
#include "game/services/adverts/advertisement_manager_extensions.h"
#include "game/services/adverts/appodeal_ads.h"
#include "platform/device/device.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"
#include "platform/services/advert_service.h"
#include "tests/game/services/backend_test.h"

namespace Purrbit::Testing {
namespace {

using namespace Platform::Testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Extensions = std::function<void(IAdvertisementManager&, std::function<void(bool)>)>;

/// In lockstep, so that every answer of the advertising service comes in the same frame of every run.
class AdvertsAppodealTest : public DataFolderTest {
protected:
    // The key is injected here, before a test can call Initialize, and the log is tapped from the
    // start so that no message goes without its time.
    AdvertsAppodealTest() : _ads(SceneObject::Create("AppodealAds").AddComponent<AppodealAds>()) {
        _ads.Inject({.androidAppKey = "key"});
        GetEngine().GetLogger().Tap.Subscribe(
            &_owner, [this](const LogEntry& entry) { _logTimes.emplace_back(entry.message, Time::Real()); });
    }

    // A destructor's body runs before the members are destroyed, so the engine stops while
    // _logTimes, which the log handler writes to, still exists.
    ~AdvertsAppodealTest() override { StopEngine(); }

    AppodealAds& Ads() { return _ads; }

    // Waits for two kinds only: a banner request is expected to be refused even after this.
    void InitializeAndLoad() {
        Ads().Initialize();
        RunUntil([this] { return Ads().CanShowRewardAd() && Ads().CanShowInterstitial(); });
    }

    /// The times of the log lines that say that.
    std::vector<double> TimesOf(std::string_view line) const {
        // Compares the whole message, so the text must equal the logged line exactly, brackets
        // included. Times keep the order of logging, which lets callers subtract neighbours.
        std::vector<double> times;
        for (const auto& [message, time] : _logTimes)
            if (message == line) times.push_back(time);
        return times;
    }

    /// Asks through the one-shot helper, and records each answer.
    std::shared_ptr<std::vector<bool>> Ask(const Extensions& show) {
        // The callback shares the vector, so it stays alive for an answer that comes after the
        // caller has let go. A list, unlike a flag, also shows a missing answer or a second one.
        auto answers = std::make_shared<std::vector<bool>>();
        show(Ads(), [answers](bool answer) { answers->push_back(answer); });
        return answers;
    }

    /// Runs until the showing has come on screen.
    void RunUntilShowing() {
        RunUntil([] { return Adverts().Showing().has_value(); });
        RunFrames(3);
    }

private:
    Tracked _owner;
    AppodealAds& _ads;
    std::vector<std::pair<std::string, double>> _logTimes;
};

TEST_F(AdvertsAppodealTest, InitializesBeforeItReturnsAndKeepsOneOfEachKindLoaded) {
    std::vector<bool> initialized, rewardedReady;
    const Connection onInitialized =
        Ads().Initialized.Subscribe([&initialized](bool success) { initialized.push_back(success); });
    const Connection onReady =
        Ads().RewardAdReady.Subscribe([&rewardedReady](bool ready) { rewardedReady.push_back(ready); });
    Ads().Initialize();
    // The event is raised inside the call, before a frame has run, so a listener has to subscribe
    // before Initialize.
    EXPECT_THAT(initialized, ElementsAre(true));
    EXPECT_TRUE(Ads().IsInitialized());
    EXPECT_EQ(Adverts().Settings().appKey, "key");
    EXPECT_TRUE(Adverts().Settings().hasConsent);
    EXPECT_FALSE(Ads().CanShowBanner());

    RunSeconds(10);
    EXPECT_TRUE(Ads().CanShowRewardAd());
    EXPECT_TRUE(Ads().CanShowInterstitial());
    // A loaded kind asks for no other; the news and the watcher both tell of it.
    EXPECT_EQ(Adverts().Loads.Count(), 2);
    EXPECT_THAT(rewardedReady, ElementsAre(true, true));

    // A second Initialize answers its listeners again but starts no load, so the count stays at 2.
    Ads().Initialize();
    RunSeconds(1);
    EXPECT_THAT(initialized, ElementsAre(true, true));
    EXPECT_EQ(Adverts().Loads.Count(), 2);
}

TEST_F(AdvertsAppodealTest, FailedLoadIsRetriedAfterAPauseThatGrowsToFiveSeconds) {
    // A default, unlike a queued reply, holds until it is set again, so loads keep failing for the
    // whole thirty seconds.
    Adverts().Loads.SetDefault(Reply::Fail());
    Ads().Initialize();
    RunSeconds(30);
    const std::vector<double> failures = TimesOf("onRewardedVideoFailedToLoad()");
    ASSERT_GE(failures.size(), 8);
    // Eight failures have seven pauses between them: 1, 2, 3, 4, 5, 5 and 5 seconds. They add up
    // to 25, which fits in the 30 that were run.
    for (size_t i = 1; i < 8; ++i) {
        const double pause = std::min<double>(static_cast<double>(i), AppodealAds::MaxSecondsWait);
        EXPECT_NEAR(failures[i] - failures[i - 1], pause, 0.1) << i;
    }

    // A load that succeeds starts the count again.
    Adverts().Loads.SetDefault(Reply::Prompt());
    RunUntil([this] { return Ads().CanShowRewardAd() && Ads().CanShowInterstitial(); });
    // Both failures go to the rewarded kind, as the interstitial is still loaded. They must come 1
    // second apart; with the old count the pause would be 5 seconds, longer than the 3 that are
    // run.
    Adverts().Loads.Queue({Reply::Fail(), Reply::Fail()});
    Adverts().Expire(AdvertKind::Rewarded);
    RunSeconds(3);
    const std::vector<double> after = TimesOf("onRewardedVideoFailedToLoad()");
    ASSERT_EQ(after.size(), failures.size() + 2);
    EXPECT_NEAR(after.back() - after[after.size() - 2], 1, 0.1);
}

TEST_F(AdvertsAppodealTest, NothingIsLoadedWithoutAConnection) {
    // Has to come before Initialize, or loads could start while the device is still online.
    Device::SetOnline(false);
    Ads().Initialize();
    RunSeconds(10);
    EXPECT_EQ(Adverts().Loads.Count(), 0);
    // Coming back online is enough: both loads follow within three frames, without a second
    // Initialize.
    Device::SetOnline(true);
    RunFrames(3);
    EXPECT_EQ(Adverts().Loads.Count(), 2);
}

TEST_F(AdvertsAppodealTest, RewardedAnswerComesOnceWhenItCloses) {
    InitializeAndLoad();
    // Both rounds share one manager, so the second also needs the next advert to have been loaded
    // after the first was closed.
    for (const bool watched : {true, false}) {
        SCOPED_TRACE(watched);
        RunUntil([this] { return Ads().CanShowRewardAd(); });
        const auto answers = Ask(AdvertisementManagerExtensions::ShowRewardAd);
        EXPECT_FALSE(Ads().CanShowRewardAd());
        RunUntilShowing();
        // One second more than the full length counts as watched, one second in all does not. The
        // outcome is told only on closing, hence the empty list before Close.
        RunSeconds(watched ? AdvertService::RewardedSeconds + 1 : 1);
        EXPECT_THAT(*answers, IsEmpty());
        Adverts().Close();
        RunFrames(3);
        EXPECT_THAT(*answers, ElementsAre(watched));
        // A handler left behind would answer again in the next round, for a showing that is not
        // its own.
        EXPECT_FALSE(Ads().RewardAdShown.HasSubscribers());
    }
}

TEST_F(AdvertsAppodealTest, InterstitialAnswersOnceItHasComeOnScreenAndTheGameIsBack) {
    InitializeAndLoad();
    std::vector<bool> shown;
    const Connection onShown = Ads().InterstitialShown.Subscribe([&shown](bool value) { shown.push_back(value); });
    const auto answers = Ask(AdvertisementManagerExtensions::ShowInterstitial);
    RunUntilShowing();
    // The game is suspended from the frame in which it came: the news waits for the game's next frame.
    RunSeconds(AdvertService::InterstitialSeconds + 1);
    EXPECT_THAT(*answers, IsEmpty());
    Adverts().Close();
    RunFrames(3);
    EXPECT_THAT(shown, ElementsAre(true, true)) << "on screen, and closed";
    // The event came twice, but the caller hears only the first, since the helper answers once.
    EXPECT_THAT(*answers, ElementsAre(true));

    RunUntil([this] { return Ads().CanShowInterstitial(); });
    // Queued after the advert has loaded, so it is the showing that fails and not the load.
    Adverts().Shows.Queue({Reply::Fail()});
    const auto failed = Ask(AdvertisementManagerExtensions::ShowInterstitial);
    RunFrames(3);
    EXPECT_THAT(*failed, ElementsAre(false));
    // A failed showing loads the next.
    RunUntil([this] { return Ads().CanShowInterstitial(); });
}

TEST_F(AdvertsAppodealTest, RequestWithNothingReadyAnswersFalseAtOnceAndLeavesNoHandler) {
    // Nothing is initialized yet, so each kind is refused, and the answer is there as soon as Ask
    // returns, with no frame run.
    for (const Extensions& show : {Extensions(AdvertisementManagerExtensions::ShowRewardAd),
                                   Extensions(AdvertisementManagerExtensions::ShowInterstitial),
                                   Extensions(AdvertisementManagerExtensions::ShowBanner)}) {
        EXPECT_THAT(*Ask(show), ElementsAre(false));
    }
    InitializeAndLoad();
    EXPECT_THAT(*Ask(AdvertisementManagerExtensions::ShowBanner), ElementsAre(false));
    for (const Event<bool>* event : {&Ads().RewardAdShown, &Ads().InterstitialShown, &Ads().BannerShown}) {
        EXPECT_FALSE(event->HasSubscribers());
    }
    EXPECT_FALSE(Adverts().Showing().has_value());
}

TEST_F(AdvertsAppodealTest, ExpiredAdvertIsLoadedAgain) {
    InitializeAndLoad();
    std::vector<bool> ready;
    const Connection onReady = Ads().RewardAdReady.Subscribe([&ready](bool value) { ready.push_back(value); });
    Adverts().Expire(AdvertKind::Rewarded);
    RunFrames(3);
    // Contains is used here, and back() below, because one change can be told more than once. The
    // replacement is the third load, after the two of the start.
    EXPECT_THAT(ready, ::testing::Contains(false));
    RunUntil([this] { return Ads().CanShowRewardAd(); });
    EXPECT_EQ(ready.back(), true);
    EXPECT_EQ(Adverts().Loads.Count(), 3);
}

TEST_F(AdvertsAppodealTest, NewsFromAWorkerThatRunsFreelyReachesOnlyTheMainThread) {
    // Without lockstep the worker answers at its own pace, so the waits for its news call
    // SettleWorker in their conditions.
    Device::SetLockstep(false);
    // The first load fails and the next answers 200 milliseconds late, which puts a retry and
    // delayed news into the first round.
    Adverts().Loads.Queue({Reply::Fail(), Reply::Late(std::chrono::milliseconds(200))});
    Ads().Initialize();
    for (int showing = 0; showing < 3; ++showing) {
        RunUntil([this] {
            SettleWorker();
            return Ads().CanShowRewardAd() && Ads().CanShowInterstitial();
        });
        const auto rewarded = Ask(AdvertisementManagerExtensions::ShowRewardAd);
        RunUntilShowing();
        RunSeconds(AdvertService::RewardedSeconds + 0.5);
        Adverts().Close();
        RunUntil([&rewarded] {
            SettleWorker();
            return !rewarded->empty();
        });
        // Its answer may come when it closes: news that is late for the last frames before the game stands still.
        const auto interstitial = Ask(AdvertisementManagerExtensions::ShowInterstitial);
        RunUntilShowing();
        RunSeconds(AdvertService::InterstitialSeconds + 0.5);
        Adverts().Close();
        RunUntil([&interstitial] {
            SettleWorker();
            return !interstitial->empty();
        });
        EXPECT_THAT(*rewarded, ElementsAre(true));
        EXPECT_THAT(*interstitial, ElementsAre(true));
    }
}

}  // namespace
}  // namespace Purrbit::Testing
