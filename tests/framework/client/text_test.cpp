/*
 * Pins the exact strings the client shows for durations, clock faces, amounts and rich-text tags.
 * The tests call the formatting functions directly and compare whole strings, so a change in
 * rounding, padding or unit choice shows up at once.
 */
#include <limits>

#include "framework/client/text/big_integer_notation.h"
#include "framework/client/text/rich_tag.h"
#include "framework/client/text/time_extensions.h"
#include "tests/support/engine_test.h"

namespace Quorvel {
namespace {

using ClientTextTest = Platform::Testing::EngineTest;

TEST_F(ClientTextTest, DurationsShowTheirTwoLargestUnits) {
    using namespace TimeExtensions;
    struct Case {
        double seconds;
        const char* brief;
        const char* full;
    };
    // 90061 is 86400 + 3600 + 61, so minutes and seconds fall away behind days and hours. The
    // brief form drops a second unit only when nothing is left over: 7200 gives "2h", but the half
    // second in 7200.5 keeps "0m".
    for (const Case& row : {Case{90'061, "1d 1h", "1d 1h"},
                            {86'400, "1d 0h", "1d 0h"},
                            {7200, "2h", "2h 0m"},
                            {7200.5, "2h 0m", "2h 0m"},
                            {7199.9999, "2h", "2h 0m"},
                            {3599, "59m 59s", "59m 59s"},
                            {60, "1m", "1m 0s"},
                            {59.9, "59s", "59s"},
                            {-65, "-5s", "-5s"},
                            {std::numeric_limits<double>::max(), "∞", "∞"}}) {
        EXPECT_EQ(SecondsToLocalizedTime(row.seconds), row.brief);
        EXPECT_EQ(SecondsToTime(row.seconds, false), row.full);
    }
    // Widened to double, this is far below the double maximum, yet it must also read as endless.
    EXPECT_EQ(SecondsToLocalizedTime(std::numeric_limits<float>::max()), "∞");
}

TEST_F(ClientTextTest, ClockTextsPadTheDigitsAndNotTheSign) {
    using namespace TimeExtensions;
    EXPECT_EQ(SecondsToMinutes(125.9f), "02:05");
    EXPECT_EQ(SecondsToMinutes(-5), "00:-05");
    EXPECT_EQ(SecondsToMinutesNoZeroMin(65), "1:05");
    EXPECT_EQ(SecondsToHours(2 * Hour + 5 * Minute + 30), "02:05");
    EXPECT_EQ(SecondsToLocalizedMinutes(179), "2 m");
}

TEST_F(ClientTextTest, AmountsAreCutAndSaturate) {
    using namespace ScientificNotation;
    EXPECT_EQ(ToShortString(-12.99), "-12");
    // Infinity saturates at the largest signed 64-bit number.
    EXPECT_EQ(ToShortString(std::numeric_limits<double>::infinity()), "9223372036854775807");
    EXPECT_EQ(ToShortString(std::numeric_limits<double>::quiet_NaN()), "0");
    EXPECT_EQ(ToShortString(BigInteger(BigInteger(1) << 64)), "18446744073709551616");
    EXPECT_EQ(ToPerSeconds(3.7), "3/s");
    EXPECT_EQ(FormatRewardValue(2.5, true), "2.5+");
    EXPECT_EQ(FormatRewardValue(2.5, 4'000'000, true), "2.5-4000000");
    // With false, both the fraction and the upper bound vanish.
    EXPECT_EQ(FormatRewardValue(2.5, 4, false), "2");
}

TEST_F(ClientTextTest, TagsNestAndColoursAreClamped) {
    // Channels are clamped, then scaled: 0.04 * 255 = 10.2 gives 0A. Alpha is not written.
    EXPECT_EQ(RichTag::Colored(Color{2, 0.04f, -1, 0}, "x"), "<color=#FF0A00>x</color>");
    EXPECT_EQ(RichTag::BigNumber("7"), "<size=120%><color=#48cd6f>7</color></size>");
}

}  // namespace
}  // namespace Quorvel
