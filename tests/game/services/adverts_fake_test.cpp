/*
 * Exercises FakeAds, which raises its events by itself and plays a showing by letting time pass.
 * The fixture subscribes to the ready events of the three kinds before a test begins and notes
 * them as text in one list, so the order across kinds is checked along with the values. Tests then
 * run time forward to the end of a showing and of the wait for the next advert.
 */
#include "game/services/adverts/advertisement_manager_extensions.h"
#include "game/services/adverts/fake_ads.h"
#include "game/services/subscribe_once.h"
#include "tests/support/engine_test.h"

namespace Purrbit::Testing {
namespace {

using namespace Platform::Testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AdvertsFakeTest : public EngineTest {
protected:
    // Stops the engine while ads and the list that its handlers fill still exist.
    ~AdvertsFakeTest() override { StopEngine(); }

    /// What the ready events have said, kind by kind.
    std::vector<std::string> ready;
    // Stays above the connections: they subscribe to its events as they are initialized, and are
    // destroyed before it.
    FakeAds ads;
    const Connection rewarded = ads.RewardAdReady.Subscribe([this](bool value) { Note("rewarded", value); });
    const Connection interstitial =
        ads.InterstitialReady.Subscribe([this](bool value) { Note("interstitial", value); });
    const Connection banner = ads.BannerReady.Subscribe([this](bool value) { Note("banner", value); });

private:
    void Note(std::string_view kind, bool value) { ready.push_back(fmt::format("{} {}", kind, value)); }
};

TEST_F(AdvertsFakeTest, EverythingIsReadyOnceInitialized) {
    bool initialized = false;
    SubscribeOnce(ads.Initialized, [&initialized](bool success) { initialized = success; });
    EXPECT_FALSE(ads.CanShowRewardAd());
    ads.Initialize();
    EXPECT_TRUE(initialized);
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_THAT(ready, ElementsAre("banner true", "interstitial true", "rewarded true"));
    EXPECT_TRUE(ads.CanShowBanner() && ads.CanShowInterstitial() && ads.CanShowRewardAd());
}

TEST_F(AdvertsFakeTest, ShowingSucceedsAfterThreeSecondsAndTheNextIsReadyThreeLater) {
    ads.Initialize();
    // Drops the three entries made by Initialize, so that the list begins with the showing.
    ready.clear();
    std::vector<bool> answers;
    AdvertisementManagerExtensions::ShowRewardAd(ads, [&answers](bool answer) { answers.push_back(answer); });
    EXPECT_THAT(ready, ElementsAre("rewarded false"));
    // The first showing is still on, so this request is refused at once: the false is its answer
    // and comes ahead of the first request's true.
    AdvertisementManagerExtensions::ShowRewardAd(ads, [&answers](bool answer) { answers.push_back(answer); });
    EXPECT_THAT(answers, ElementsAre(false));

    // 2.9 and 3.1 seconds lie either side of the showing's end at 3. The next advert is due at 6,
    // and the last checks fall at 6.1.
    RunSeconds(2.9);
    EXPECT_THAT(answers, ElementsAre(false));
    RunSeconds(0.2);
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_FALSE(ads.CanShowRewardAd());
    RunSeconds(3);
    EXPECT_TRUE(ads.CanShowRewardAd());
    EXPECT_THAT(ready, ElementsAre("rewarded false", "rewarded true"));
    EXPECT_FALSE(ads.RewardAdShown.HasSubscribers());
}

TEST_F(AdvertsFakeTest, ServiceThatEndsMidShowingSaysNothingMore) {
    auto shortLived = std::make_unique<FakeAds>();
    shortLived->Initialize();
    shortLived->ShowInterstitial();
    // Destroyed in the middle of the showing. Seven seconds run past its end at 3 and the next
    // advert at 6, so a callback left behind would have time to fire.
    shortLived.reset();
    RunSeconds(7);
}

}  // namespace
}  // namespace Purrbit::Testing
