/*
 * Plays simulated adverts and checks that the game stands still beneath them and that their news
 * comes in the right order. The fixture initializes the service and sets a listener for both
 * kinds; LoadAndShow then caches an advert, waits until it is ready and shows it. News may arrive
 * on the worker thread, so it goes through an Inbox and is read after the jobs that are due.
 */
#include "platform/services/advert_service.h"

#include "platform/device/input.h"
#include "platform/runtime/time.h"
#include "tests/platform/services/services_test.h"

namespace Platform::Testing {
namespace {

using enum AdvertKind;
using enum AdvertNews::What;

class AdvertServiceTest : public ServicesTest {
protected:
    AdvertServiceTest() {
        Adverts().Initialize({.kinds = {Interstitial, Rewarded}});
        for (const AdvertKind kind : {Interstitial, Rewarded}) {
            Adverts().SetListener(kind, [this](AdvertNews news) { _news.Add(news); });
        }
    }

    // The listeners write to _news, so the engine has to stop before that member is destroyed; the
    // base destructor would be too late.
    ~AdvertServiceTest() override { StopEngine(); }

    void LoadAndShow(AdvertKind kind) {
        Adverts().Cache(kind);
        RunUntil([kind] { return Adverts().CanShow(kind); });
        Adverts().Show(kind);
        // Showing uses up the loaded advert, so another show needs another Cache.
        EXPECT_FALSE(Adverts().CanShow(kind));
    }

    void ExpectNews(const std::vector<AdvertNews>& expected) { EXPECT_EQ(_news.Take(), expected); }

private:
    Inbox<AdvertNews> _news;
};

TEST_F(AdvertServiceTest, GameStandsStillUntilTheAdvertIsClosed) {
    int updates = 0;
    const Connection game = GetEngine().On(FramePhase::Update, [&] { ++updates; });
    LoadAndShow(Rewarded);
    RunSeconds(0.1);
    // Taken once the advert is up; from here neither updates nor game time may move.
    const auto before = std::pair(updates, Time::Now());
    RunSeconds(AdvertService::RewardedSeconds);
    EXPECT_EQ(std::pair(updates, Time::Now()), before);

    Adverts().Close();
    // The second Close is ignored: the news holds a single Closed.
    Adverts().Close();
    RunFrames();
    // Exactly one update for the one frame run, with no catching up on the time under the advert.
    EXPECT_EQ(updates, before.first + 1);
    ExpectNews({{Loaded}, {Shown}, {Finished}, {Closed, true}});
}

TEST_F(AdvertServiceTest, TheFrameInWhichAnAdvertAppearsIsAlreadySuspended) {
    int updatesUnderAnAdvert = 0;
    const Connection game =
        GetEngine().On(FramePhase::Update, [&] { updatesUnderAnAdvert += Adverts().Showing() ? 1 : 0; });
    for (const AdvertKind kind : {Interstitial, Rewarded}) {
        LoadAndShow(kind);
        RunUntil([] { return Adverts().Showing().has_value(); });
        const double appeared = Time::Now();
        RunSeconds(AdvertService::RewardedSeconds);
        EXPECT_EQ(Time::Now(), appeared);
        Adverts().Close();
        RunFrames();
        EXPECT_FALSE(Adverts().Showing());
    }
    EXPECT_EQ(updatesUnderAnAdvert, 0);
}

TEST_F(AdvertServiceTest, TimeInTheBackgroundEarnsNoReward) {
    LoadAndShow(Rewarded);
    RunSeconds(1);
    // One jump of an hour counts as time away and not as watching, so there is no Finished and
    // Closed carries false.
    Clock().Advance(1h);
    RunFrames();
    Adverts().Close();
    ExpectNews({{Loaded}, {Shown}, {Closed, false}});
}

TEST_F(AdvertServiceTest, BackKeyClosesAnInterstitialOnlyAtItsEndAndNeverReachesTheGame) {
    const Connection game = GetEngine().On(FramePhase::Update, [] { EXPECT_FALSE(Input::IsBackHeld()); });
    LoadAndShow(Interstitial);
    for (const bool staysOpen : {true, false}) {
        // The first press comes at 0.6 of the advert's length and is ignored; the second comes at
        // 1.2 and closes it.
        RunSeconds(AdvertService::InterstitialSeconds * 0.6);
        Input::PressBack();
        RunFrames(2);
        EXPECT_EQ(Adverts().Showing().has_value(), staysOpen);
    }
}

TEST_F(AdvertServiceTest, ShowThatCannotHappenEndsInFailure) {
    // Nothing has been cached, so the answer is a failure and not silence.
    Adverts().Show(Rewarded);
    RunFrames();
    ExpectNews({{ShowFailed}});

    for (const Reply& reply : {Reply::Fail(), Reply::Stall()}) {
        Adverts().Shows.Queue({reply});
        LoadAndShow(Rewarded);
        // A stalled reply never comes, so the service has to give up by itself within these six
        // seconds.
        RunSeconds(6);
        ExpectNews({{Loaded}, {ShowFailed}});
    }

    LoadAndShow(Rewarded);
    // The rewarded advert is still on screen, so this one loads but cannot be shown.
    LoadAndShow(Interstitial);
    RunFrames();
    ExpectNews({{Loaded}, {Shown}, {Loaded}, {ShowFailed}});
}

TEST_F(AdvertServiceTest, LoadFailsOfflineAndALoadedAdvertCanExpire) {
    for (const bool online : {false, true}) {
        Device::SetOnline(online);
        Adverts().Cache(Rewarded);
        RunFrames();
        // In the offline pass nothing was loaded, so expiring it brings no news.
        Adverts().Expire(Rewarded);
    }
    EXPECT_FALSE(Adverts().CanShow(Rewarded));
    ExpectNews({{FailedToLoad}, {Loaded}, {Expired}});
}

}  // namespace
}  // namespace Platform::Testing
