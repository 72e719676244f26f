/*
 * Pins the arithmetic of Range and RangeF by calling them directly and comparing exact results,
 * with edge values chosen where rounding, overflow or reversed ends would show.
 */
#include "framework/core/math/range.h"

#include <climits>
#include <set>

#include "tests/support/engine_test.h"

namespace Quorvel {
namespace {

using RangeTest = Testing::EngineTest;

TEST_F(RangeTest, EndsAreOrderedByTheFirstUse) {
    EXPECT_EQ(Range(5, 2).ToString(), "[2, 5]");
    EXPECT_EQ(Range(3).ToString(), "[3]");
    EXPECT_EQ((RangeF(1, 3) * -1).ToString(), "[-3.000, -1.000]");

    // Writing the fields directly bypasses the constructor, so the ends stay reversed until a
    // method such as IsInRange puts them in order.
    Range range;
    range.min = 7;
    range.max = 1;
    EXPECT_TRUE(range.IsInRange(7));
    EXPECT_EQ(range, Range(1, 7));
}

TEST_F(RangeTest, ArithmeticRoundsToEvenAndNeverOverflows) {
    EXPECT_EQ(Range(1, 2).GetMiddle(), 2);
    EXPECT_EQ(Range(2, 3).GetMiddle(), 2);
    // Both ends count, so 2 to 5 has length 4; the full int range would need 2^32 and stops at
    // INT_MAX.
    EXPECT_EQ(Range(2, 5).Length(), 4);
    EXPECT_EQ(Range(INT_MIN, INT_MAX).Length(), INT_MAX);
    EXPECT_EQ(Range(INT_MAX).GetRandom(), INT_MAX);
    EXPECT_EQ(Range(2, 4).Lerp(7), 4);
}

TEST_F(RangeTest, FloatsAreHeldInside) {
    const RangeF range(0, 10);
    EXPECT_EQ((std::array{range.GetK(-5), range.GetK(5), range.GetK(15), RangeF(2).GetK(9)}),
              (std::array{0.0f, 0.5f, 1.0f, 0.0f}));
    // The delta is cut so the sum stays inside: 8 + 5 is held at 10, leaving 2.
    EXPECT_EQ((std::array{range.ClampDelta(8, 5), range.ClampDelta(8, -9), range.ClampDelta(8, 1)}),
              (std::array{2.0f, -8.0f, 1.0f}));
}

TEST_F(RangeTest, RandomPicksReachBothEnds) {
    std::set<int> plain;
    std::set<int> stepped;
    for (int i = 0; i < 100; ++i) {
        plain.insert(Range(1, 3).GetRandom());
        stepped.insert(Range(0, 12).GetRandom(Dice(), 5));
    }
    EXPECT_EQ(plain, (std::set{1, 2, 3}));
    // Steps start from the minimum, so 12 is never picked.
    EXPECT_EQ(stepped, (std::set{0, 5, 10}));
    EXPECT_EQ(Range(5, 9).GetRandom(Dice(), 0), 0);
}

}  // namespace
}  // namespace Quorvel
