/*
 * Calls the operations of AnalyticEvents and compares the events that the recording services
 * received, written as a name with its parameters. The fixture launches the game in its
 * constructor and takes the models from the project container. Sent returns what has come since
 * its last call, so a test can go step by step, while Events returns the whole record. Some events
 * depend on counts kept in the core model or on the session and the clock, so tests repeat calls,
 * pause the game or skip time.
 */
#include "game/services/analytics/analytic_events.h"
#include "tests/game/services/analytics_test.h"

namespace Purrbit::Testing {
namespace {

using namespace std::chrono_literals;

class AnalyticsEventsTest : public AnalyticsTest {
protected:
    AnalyticsEventsTest() { Launch(); }

    // Resolved on each call and not kept, as a test may restart the game in between.
    AnalyticEvents& Catalogue() { return Project().Resolve<AnalyticEvents>(); }
    ICoreModel& Core() { return Project().Resolve<ICoreModel>(); }
    IFinanceModel& Finance() { return Project().Resolve<IFinanceModel>(); }

    /// The events since the last call, as the service with texts only recorded them.
    std::vector<std::string> Sent() {
        // _seen is a position in the whole record, so the record may only grow between calls; each
        // call starts where the last one ended.
        std::vector<std::string> all = Events("engine");
        std::vector<std::string> fresh(all.begin() + static_cast<ptrdiff_t>(_seen), all.end());
        _seen = all.size();
        return fresh;
    }

private:
    size_t _seen = 0;
};

TEST_F(AnalyticsEventsTest, EachOperationSendsItsEventWithItsParameters) {
    AnalyticEvents& events = Catalogue();
    events.StartLevel(1, 1);
    events.RestartLevel(2, 3);
    events.EndLevel(3, 12);
    events.PayRevival(1, 7);
    events.NoRevival(1, 8);
    events.BuyAnimal("Marcus", PaymentType::Soft);
    events.BuyAnimal("Luna", PaymentType::RewardedAds);
    events.RewardedAdsWatch(AdsRewardType::OpenScreen);
    events.TutorialBegin();
    events.Tutorial2NdEnemy(4);
    events.TutorialGetMap(9);
    events.TutorialComplete();
    // Level numbers are joined by a dot, so (3, 12) becomes 3.12. The twelve calls give thirteen
    // events, because EndLevel sends a second one in the first session.
    EXPECT_THAT(Sent(),
                ElementsAre(R"(level_start {"level":"1.1"})", R"(level_restart {"level":"2.3"})",
                            R"(level_end {"level":"3.12"})", R"(end_level_first_session {"level":"3.12"})",
                            R"(pay_revival {"level":"1.7"})", R"(no_revival {"level":"1.8"})",
                            R"(buy_animal {"animalName":"Marcus","paymentType":"Soft"})",
                            R"(buy_animal {"animalName":"Luna","paymentType":"RewardedAds"})",
                            R"(rewarded_ads {"placement":"OpenScreen"})", "tutorial_begin",
                            R"(tutorial_2nd_enemy {"deathCount":"4"})", "tutorial_get_map", "tutorial_complete"));
    // This service keeps the count as a number, 4, where the other record has it as text.
    EXPECT_THAT(Events("firebase"), Contains(R"(tutorial_2nd_enemy {"deathCount":4})"));
}

TEST_F(AnalyticsEventsTest, FirstOpenIsSentOncePerProfileAndEachSessionStartAfterIt) {
    // 25 still counts as small and 25.5 no longer does, so the limit itself is included.
    Finance().SetSoft(25);
    Catalogue().ApplicationStarted();
    EXPECT_THAT(Sent(), ElementsAre("first_open", R"(session_start {"smallSoft":"true"})"));

    Finance().SetSoft(25.5);
    PauseFor(1min);
    EXPECT_THAT(Sent(), ElementsAre(R"(session_start {"smallSoft":"false"})"))
        << "a return within five minutes is a session start for the game too";

    // The same profile in the next run.
    const ProfileSegment saved = dynamic_cast<IPlayerProfileModel&>(Core()).SaveSegment();
    // The core model is carried over by hand: saved before the restart and loaded before
    // ApplicationStarted, so the new run knows that first_open was sent. The finances are not
    // restored, and the last session start says true again. Events is used because the list covers
    // both runs.
    Restart();
    Start();
    dynamic_cast<IPlayerProfileModel&>(Core()).LoadSegment(saved);
    Catalogue().ApplicationStarted();
    EXPECT_THAT(Events("engine"),
                ElementsAre("first_open", R"(session_start {"smallSoft":"true"})",
                            R"(session_start {"smallSoft":"false"})", R"(session_start {"smallSoft":"true"})"));
}

TEST_F(AnalyticsEventsTest, ANewProfileIsOpenedForTheFirstTimeAgain) {
    Catalogue().ApplicationStarted();
    // No segment is loaded after this restart, so the core model starts as a new profile.
    Restart();
    Start();
    Catalogue().ApplicationStarted();
    EXPECT_THAT(Events("engine"), Contains("first_open").Times(2));
}

TEST_F(AnalyticsEventsTest, OnlyTheFirstVisitToTheStoreIsAFirstOpen) {
    Catalogue().OpenShop(1, 1);
    Catalogue().OpenShop(2, 5);
    EXPECT_THAT(Sent(), ElementsAre(R"(open_shop {"level":"1.1","firstOpen":"True"})",
                                    R"(open_shop {"level":"2.5","firstOpen":"False"})"));
    EXPECT_TRUE(Core().ShopWasFirstTimeOpened());
}

struct MilestoneCase {
    std::string name;
    /// Since the first start, when the advertisement is watched.
    TimeSpan age;
    // The extra events expected with the tenth advert, besides its own rewarded_ads.
    std::vector<std::string> tenth;
    std::vector<std::string> twentieth;
};

class RewardedMilestoneTest : public AnalyticsEventsTest, public WithParamInterface<MilestoneCase> {};

TEST_P(RewardedMilestoneTest, TheTenthTwentiethAndThirtiethAdvertAreMilestones) {
    Clock().Skip(GetParam().age);
    std::map<int, std::vector<std::string>> sent;
    // Goes one past the last milestone. Only counts that sent something besides rewarded_ads enter
    // the map, so it also proves that the other 28 sent nothing more.
    for (int count = 1; count <= 31; ++count) {
        Catalogue().RewardedAdsWatch(AdsRewardType::Revival);
        std::vector<std::string> events = Sent();
        EXPECT_EQ(events.at(0), R"(rewarded_ads {"placement":"Revival"})");
        events.erase(events.begin());
        if (!events.empty()) sent[count] = events;
    }
    EXPECT_EQ(Core().AdsSeenCount(), 31);
    // The thirtieth advert must have sent something extra, but what it sent is left open.
    EXPECT_THAT(sent, ElementsAre(Pair(10, GetParam().tenth), Pair(20, GetParam().twentieth), Pair(30, _)));
}

// The ages lie either side of a day: at 23 hours 59 the d0 events are sent too, at exactly 24
// hours they are not.
INSTANTIATE_TEST_SUITE_P(Age, RewardedMilestoneTest,
                         Values(MilestoneCase{"FirstDay", 23h + 59min, {"rv_10", "rv_10_d0"}, {"rv_20", "rv_20_d0"}},
                                MilestoneCase{"SecondDay", 24h, {"rv_10"}, {"rv_20"}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(AnalyticsEventsTest, OnlyTheSecondEnemyCardIsReported) {
    // The argument is the number of deaths and not that of the card: the second call is the one
    // sent, with its own 4, though all three are counted.
    for (const int deaths : {1, 4, 6}) Catalogue().TutorialFirstEnemy(deaths);
    EXPECT_THAT(Sent(), ElementsAre(R"(tutorial_first_enemy {"deathCount":"4"})"));
    EXPECT_EQ(Core().TutorialEnemiesPopupCount(), 3);
}

TEST_F(AnalyticsEventsTest, LevelEndsOfLaterSessionsAreNotFirstSessionOnes) {
    Catalogue().EndLevel(1, 2);
    // Five minutes away are enough to end the first session, so the second EndLevel sends its
    // level_end alone.
    PauseFor(5min);
    Catalogue().EndLevel(1, 3);
    EXPECT_THAT(Sent(), ElementsAre(R"(level_end {"level":"1.2"})", R"(end_level_first_session {"level":"1.2"})",
                                    R"(level_end {"level":"1.3"})"));
}

}  // namespace
}  // namespace Purrbit::Testing
