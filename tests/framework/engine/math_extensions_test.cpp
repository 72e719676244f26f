/*
 * Pins the edge cases of the maths helpers: conversion to big integers, intersections and random
 * picks. Geometry that does not meet gives an empty result, and the weighted picks queue their
 * draws on the dice, so the chosen item can be predicted.
 */
#include "framework/engine/math/math_extensions.h"

#include "framework/engine/math/engine_random_extensions.h"
#include "framework/engine/math/geometry.h"
#include "framework/engine/math/math_3d.h"
#include "framework/engine/math/to_big_integer.h"
#include "tests/support/engine_test.h"

namespace Quorvel {
namespace {

using namespace MathExtensions;
using namespace EngineRandomExtensions;

constexpr double Infinity = std::numeric_limits<double>::infinity();

using MathExtensionsTest = Platform::Testing::EngineTest;

TEST_F(MathExtensionsTest, OnlyPositiveInfinityBecomesABigInteger) {
    EXPECT_EQ(ToBigInteger(-2.9), -2);
    // Positive infinity becomes the largest finite value of its own type, so a float must not be
    // widened to double on the way.
    EXPECT_EQ(ToBigInteger(Infinity), (BigInteger(1) << 1024) - (BigInteger(1) << 971));
    EXPECT_EQ(ToBigInteger(static_cast<float>(Infinity)), (BigInteger(1) << 128) - (BigInteger(1) << 104));
    EXPECT_THROW(ToBigInteger(-Infinity), FormatError);
    EXPECT_THROW(ToBigInteger(std::nan("")), FormatError);
}

TEST_F(MathExtensionsTest, LinesMeetUnlessParallelOrSkew) {
    // Arguments are point, direction, point, direction. Here x = 3 gives t = 1.5 on the first
    // line, hence y = 3.
    EXPECT_EQ(Math3D::LineLineIntersection({0, 0, 1}, {2, 2, 0}, {3, 0, 1}, {0, 1, 0}), Vector3(3, 3, 1));
    EXPECT_FALSE(Math3D::LineLineIntersection({0, 0, 0}, {1, 1, 0}, {3, 0, 0}, {2, 2, 0}));
    EXPECT_FALSE(Math3D::LineLineIntersection({0, 0, 0}, {1, 1, 0}, {3, 0, 1}, {0, 1, 0}));
}

TEST_F(MathExtensionsTest, RayMeetsOnlyAPlaneAheadOfIt) {
    // This plane holds the points where y + 2 = 0, so a ray falling from y = 1 lands after t = 3.
    const Plane floor{.normal = {0, 1, 0}, .distance = 2};
    EXPECT_EQ(Raycast(floor, {{0, 1, 0}, {1, -1, 0}}), Vector3(3, -2, 0));
    EXPECT_FALSE(Raycast(floor, {{0, 1, 0}, {0, 1, 0}}));
    EXPECT_FALSE(Raycast(floor, {{0, 1, 0}, {1, 0, 0}}));
}

TEST_F(MathExtensionsTest, WeightedPickIncludesEachUpperBound) {
    const std::vector<int> items{10, 20, 30};
    const std::vector<float> chances{1, 1, 2};
    // The running totals are 1, 2 and 4, and the first one not below the draw wins; a draw past
    // the total gives the last item.
    for (const auto& [draw, item] : {std::pair(1.0f, 10), {1.01f, 20}, {2.0f, 20}, {4.0f, 30}, {4.01f, 30}}) {
        Dice().QueueFloats({draw});
        EXPECT_EQ(RandomItem(items, chances), item) << draw;
    }

    Dice().QueueInts({1});
    // Weights that are all zero make the pick use an integer draw as the index.
    EXPECT_EQ(RandomItem(items, std::vector<float>(3)), 20);
    EXPECT_EQ(RandomItem(std::vector<int>(), {}), 0);
    EXPECT_THROW(RandomItem(items, {}), IndexError);
}

TEST_F(MathExtensionsTest, RandomIntReachesBothBounds) {
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(RandomInt(3, 5));
    EXPECT_THAT(drawn, ::testing::ElementsAre(3, 4, 5));
}

}  // namespace
}  // namespace Quorvel
