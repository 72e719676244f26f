/*
 * Checks the engine's clock and log, the seeded random source and date arithmetic at their limits.
 * The EngineTest cases work on a running engine with a clock they advance by hand; the others need
 * no engine.
 */
#include "tests/support/engine_test.h"

#include <set>

#include "platform/runtime/time.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using Testing::EngineTest;

TEST_F(EngineTest, StallCountsInFullOnlyForRealTime) {
    Clock().Advance(5s);
    GetEngine().Update();

    // The game sees at most the longest permitted frame after a stall, while real time keeps all
    // five seconds.
    EXPECT_FLOAT_EQ(Time::Delta(), Engine::LongestFrame);
    EXPECT_DOUBLE_EQ(Time::Real(), 5);
}

TEST_F(EngineTest, FilterHidesLinesFromListenersButNotFromTheTap) {
    std::vector<std::string> written;
    Logger& logger = GetEngine().GetLogger();
    const Connection listener =
        logger.Written.Subscribe([&](const LogEntry& entry) { written.push_back(entry.message); });
    logger.SetFilter(LogLevel::Warning);

    Log::Info("quiet {}", 1);
    // With no arguments the text is not treated as a format, so its braces stay.
    Log::Warning("loud {}");

    EXPECT_THAT(written, ElementsAre("loud {}"));
    EXPECT_THAT(LogLines(), ElementsAre("quiet 1", "loud {}"));
}

TEST(RandomTest, IntegersCoverTheRangeWithoutItsEnd) {
    const auto source = MakeSeededRandom(7);
    std::set<int> forward, backward;
    for (int i = 0; i < 200; ++i) {
        forward.insert(source->Range(-1, 2));
        // The first bound is included and the second is not, in either direction: 2 down to -1
        // gives 2, 1 and 0.
        backward.insert(source->Range(2, -1));
    }

    EXPECT_THAT(forward, ElementsAre(-1, 0, 1));
    EXPECT_THAT(backward, ElementsAre(0, 1, 2));
    EXPECT_EQ(source->Range(4, 4), 4);
}

TEST(RandomTest, FloatsStayInTheirRangeAndASeedGivesTheSameNumbersEverywhere) {
    const auto source = MakeSeededRandom(7);
    for (int i = 0; i < 200; ++i) {
        const float forward = source->Range(-1.0f, 2.0f);
        const float backward = source->Range(2.0f, -1.0f);
        ASSERT_TRUE(forward >= -1 && forward <= 2) << forward;
        ASSERT_TRUE(backward >= -1 && backward <= 2) << backward;
    }
    EXPECT_EQ(source->Range(0.5f, 0.5f), 0.5f);

    // The words of the standard generator for that seed, scaled: a seeded run must repeat on every machine and with
    // every standard library.
    const auto again = MakeSeededRandom(7);
    // Braces evaluate their elements from left to right, so the three draws use the generator's
    // words in order.
    EXPECT_THAT((std::array{again->Range(0, 1000), again->Range(0, 1000), again->Range(-5, 5)}),
                ElementsAre(76, 227, 2));
    EXPECT_FLOAT_EQ(again->Range(0.0f, 1.0f), 0.31897223f);
}

TEST(DateTimeTest, ConvertsExactlyAndSaturates) {
    const DateTime date = DateTime::Parse("2030-01-01T12:00:00Z").value();
    EXPECT_EQ(date.UnixSeconds(), 1'893'499'200);
    // Date() drops the time of day, so one second less falls in the previous year.
    EXPECT_EQ((date.Date() - 1s).ToString(), "2029-12-31T23:59:59");

    for (const char* bad :
         {"", "2030-02-30T12:00:00", "2030-01-01T24:00:00", "2030-01-01 12:00:00", "20x0-01-01T12:00:00"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
    // The first second of the year 10000, one past the last date with a four-digit year.
    EXPECT_FALSE(DateTime::FromUnixSeconds(253'402'300'800));
    // Sums and differences too large for 64 bits must stop at the limit rather than wrap round.
    EXPECT_EQ((date + FromSeconds(1e300)).ticks, INT64_MAX);
    EXPECT_EQ(date - DateTime{INT64_MIN}, TimeSpan::max());
}

}  // namespace
}  // namespace Platform
