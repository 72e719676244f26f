/*
 * Pins the helpers for containers and sequences: safe indexing, removal, adding once, random
 * choice, lazy sequences, array building and number lists. Random tests queue their rolls in the
 * Dice beforehand, so the order and number of draws a helper makes are part of what is checked.
 * Several tests change one list step by step, so each expectation depends on the calls above it.
 * Empty input gets special care, since some helpers throw on it and others return a default.
 */
#include <map>
#include <set>

#include "framework/core/collections/enumerable_arrays.h"
#include "framework/core/collections/enumerable_mapping.h"
#include "framework/core/collections/enumerable_random.h"
#include "framework/core/collections/enumerable_text.h"
#include "framework/core/collections/peekable_enumerator.h"
#include "tests/support/engine_test.h"

namespace Quorvel {
namespace {

using namespace EnumerableExtensions;
using namespace ::testing;
using Ints = std::vector<int>;
using CollectionsTest = Testing::EngineTest;

bool IsEven(int number) {
    return number % 2 == 0;
}

Ints ToList(auto&& sequence) {
    return SelectToArray(sequence, std::identity());
}

TEST_F(CollectionsTest, MissingAndEmptyContainersDifferOnlyInClamping) {
    const std::optional<Ints> missing;
    const Ints list{1, 2};
    EXPECT_TRUE(IsNullOrEmpty(missing) && IsNullOrEmpty(Ints()) && NotEmpty(&list));
    EXPECT_FALSE(IsValidIndex(missing, 0) || IsValidIndex(list, 2) || IsValidIndex(list, -1));
    // Without a container there is nothing to clamp to, so the index comes back unchanged.
    EXPECT_EQ(ClampIndex(missing, 7), 7);
    EXPECT_EQ(ClampIndex(list, 7), 1);
    // A negative index becomes 0 even in an empty list, but any other is cut to the last index,
    // which is -1 there. The result still needs a check before use.
    EXPECT_EQ(ClampIndex(Ints(), -3), 0);
    EXPECT_EQ(ClampIndex(Ints(), 2), -1);
}

TEST_F(CollectionsTest, RemovalsTakeFromTheRightEndAndRefuseAnEmptyList) {
    Ints list{1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(RemoveLast(list, IsEven), 6);
    EXPECT_EQ(RemoveFirst(list, IsEven), 2);
    EXPECT_EQ(RemoveAll(list, IsEven), 1);
    // With no match left the result is the default 0, the same as for a removed 0. Only an empty
    // list throws.
    EXPECT_EQ(RemoveLast(list, IsEven), 0);
    EXPECT_EQ(RemoveFirst(list), 1);
    EXPECT_EQ(RemoveLast(list), 7);
    EXPECT_THAT(list, ElementsAre(3, 5));

    list.clear();
    EXPECT_THAT([&] { RemoveLast(list, IsEven); }, ThrowsMessage<IndexError>("List is empty!"));
    std::multiset<int> set{2, 2, 3};
    EXPECT_EQ(RemoveAll(set, IsEven), 2);

    std::queue<int> queue({8});
    int taken = 0;
    EXPECT_TRUE(TryDequeue(queue, taken) && taken == 8);
    // A failed attempt also overwrites the old value with the default.
    EXPECT_TRUE(!TryDequeue(queue, taken) && taken == 0);
}

TEST_F(CollectionsTest, NothingIsAddedOrCreatedTwice) {
    Ints list{1};
    // Repeats inside the added range count too: of 3, 1, 3 only the first 3 goes in.
    EXPECT_THAT(AddOnce(AddOnce(list, 1), Ints{3, 1, 3}), ElementsAre(1, 3));
    EXPECT_EQ(GetOrAddValue(list, IsEven, [] { return 4; }), 4);
    EXPECT_EQ(GetOrAddValue(list, IsEven), 4);
    EXPECT_THAT(list, ElementsAre(1, 3, 4));

    std::map<std::string, int> map;
    int created = 0;
    // The factory runs only on the first pass; a second run would return 2.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(GetOrAddValue(map, "a", [&] { return ++created; }), 1);
    // Looking up a missing key must not insert it, as operator[] would.
    EXPECT_EQ(FirstOrDefault(map, "b"), 0);
    EXPECT_EQ(map.size(), 1U);
}

TEST_F(CollectionsTest, ItemsAreToldApartByTheirRunTimeClass) {
    const NullError null("null");
    const IoError io("io");
    std::vector<const Error*> errors{&null, &io};
    EXPECT_EQ(DumpTypes(errors), "[NullError,IoError]");
    errors.insert(errors.begin(), nullptr);
    // The null entry in front is skipped here, while DumpTypes has to look at each object and
    // throws on it.
    EXPECT_EQ(FirstOrDefaultType<const IoError>(errors), &io);
    EXPECT_EQ(FirstOrDefaultType<const CastError>(errors), nullptr);
    EXPECT_THROW(DumpTypes(errors), NullError);
}

TEST_F(CollectionsTest, ShufflesSwapEachItemWithOneOfThoseLeft) {
    Ints list{1, 2, 3, 4};
    // Each roll is an offset from the current position. 3 swaps 1 with 4, giving 4 2 3 1; then 1
    // gives 4 3 2 1, 1 gives 4 3 1 2, and 0 leaves the last item in place.
    Dice().QueueInts({3, 1, 1, 0});
    Shuffle(list);
    EXPECT_THAT(list, ElementsAre(4, 3, 1, 2));

    Dice().QueueInts({2, 2});
    EXPECT_THAT(RandomItems(list, 2), ElementsAre(1, 2));
    EXPECT_THAT(RandomItems(list, 9), UnorderedElementsAre(1, 2, 3, 4));
    EXPECT_THAT(RandomItems(list, -1), IsEmpty());

    EXPECT_THAT([] { RandomItem(Ints()); }, ThrowsMessage<IndexError>("Array is empty!"));
    // Given the dice explicitly, an empty list yields the default and does not throw.
    EXPECT_EQ(RandomItem(Ints(), Dice()), 0);
    EXPECT_EQ(RandomIndex(Ints()), -1);
}

TEST_F(CollectionsTest, WeightedPickSkipsZeroWeightsButEndsOnTheLastItem) {
    const auto own = [](int item, int) { return static_cast<float>(item); };
    // The rolls are points on the total weight of 4. At 0.9 the first item wins. A roll of exactly
    // 1 is past it, skips the zero weight and takes 3. A roll of 4 is below no running sum, so the
    // last item is returned even with weight zero.
    Dice().QueueFloats({0.9f, 1, 4});
    EXPECT_EQ(GetWeightedRandom(Ints{1, 0, 3}, own), 1);
    EXPECT_EQ(GetWeightedRandom(Ints{1, 0, 3}, own), 3);
    EXPECT_EQ(GetWeightedRandom(Ints{1, 3, 0}, own), 0);
    EXPECT_THROW(GetWeightedRandom(Ints(), own), Error);
}

TEST_F(CollectionsTest, LazySequencesOwnTemporariesAndRereadNamedSources) {
    const auto owning = Prepend(Append(Ints{1, 2}, 3), 0);
    // A second pass must find the same items, so the sequence has to keep the temporary list alive
    // and not use it up.
    for (int pass = 0; pass < 2; ++pass) EXPECT_THAT(ToList(owning), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(ToList(TakeLast(owning, 2)), ElementsAre(2, 3));
    EXPECT_THAT(ToList(TakeLast(Ints{1}, 5)), ElementsAre(1));

    Ints named{1, 2};
    const auto evens = SelectAs(named, [](int n) { return IsEven(n) ? std::optional(n) : std::nullopt; });
    // The sequence reads the list when it is walked, so an item added after its creation still
    // appears.
    named.push_back(4);
    EXPECT_EQ(JoinToString(evens), "2,4");
}

TEST_F(CollectionsTest, AsyncMappingStartsEveryTaskBeforeItWaits) {
    std::vector<TaskSource<int>> sources(2);
    Ints started;
    const auto all = SelectToArrayAsync(Ints{7, 8}, [&](int item, int index) {
        started.push_back(item);
        return sources[index].GetTask();
    });
    EXPECT_THAT(started, ElementsAre(7, 8));
    // Finishing in reverse order shows that results follow the items and not the order of
    // completion.
    sources[1].SetResult(20);
    sources[0].SetResult(10);
    EXPECT_THAT(all.Result(), ElementsAre(10, 20));
}

TEST_F(CollectionsTest, ArraysAreSizedAndMatchedWithinTheirBounds) {
    const auto tens = [](int n) { return n * 10; };
    // The first function picks the slot and the second the value; slot 0 is given nothing and
    // stays 0.
    EXPECT_THAT(MapToArray(Ints{2, 1}, 3, std::identity(), tens), ElementsAre(0, 10, 20));
    EXPECT_THAT([&] { MapToArray(Ints{3}, 3, std::identity(), tens); },
                ThrowsMessage<IndexError>("3 is not valid for array [0..2]"));

    Ints array = CreateArray(3, [next = 0]() mutable { return ++next; });
    // The number is the length wanted, not the amount to add, so a list of three stays as it is.
    // The product 10 * 20 * 30 below relies on that.
    ExtendArray(array, 2);
    EXPECT_TRUE(IsMatch(array, Ints{2, 3}, 1));
    EXPECT_FALSE(IsMatch(array, Ints{3, 0}, 2) || IsMatch(array, Ints()));
    EXPECT_THROW(IsMatch(array, Ints{1}, -1), IndexError);
    EXPECT_THROW(GetRange(array, 2, 2), ArgumentError);
    EXPECT_TRUE(ArraysEqual(FixSize(GetRange(array, 1, 2), 3), Ints{2, 3, 0}));
    EXPECT_EQ(Multiply(array, tens), 6000);
}

TEST_F(CollectionsTest, OneBadPartSpoilsAListOfNumbers) {
    EXPECT_THAT(SplitIntArray("1,,+2, -3 "), ElementsAre(1, 2, -3));
    // A blank part such as the one in "1, " spoils the list, though a wholly empty part between
    // commas is skipped.
    for (const char* text : {"", "1,x", "1, ", "1.5", "+-1", "2147483648"})
        EXPECT_THAT(SplitIntArray(text), IsEmpty()) << text;
    EXPECT_THAT(SplitLongArray("2147483648"), ElementsAre(2147483648));
    // A comma can serve as the decimal sign once another separator is chosen.
    EXPECT_THAT(SplitFloatArray("0,5;1.5;2e2", ';'), ElementsAre(0.5f, 1.5f, 200.0f));
    EXPECT_THAT(SplitFloatArray("1,1e99"), IsEmpty());
    EXPECT_EQ(JoinToString(std::vector<const char*>{"a", nullptr, "b"}), "a,,b");
}

TEST_F(CollectionsTest, PeekingShowsTheNextItemWithoutTakingIt) {
    PeekableEnumerator items(AsSequence(Ints{1, 2}));
    // Current already shows the first item before any MoveNext.
    EXPECT_EQ(items.Current(), 1);
    EXPECT_TRUE(items.MoveNext() && items.Current() == 1);
    // Peek moves Current on to the peeked item, and the next MoveNext only confirms it. Read
    // Current before peeking if the old item is still needed.
    EXPECT_TRUE(items.Peek() == 2 && items.Current() == 2);
    EXPECT_TRUE(items.MoveNext() && items.Current() == 2);
    EXPECT_FALSE(items.HasNextItem() || items.MoveNext());
    EXPECT_EQ(items.Peek(), 0);
    items.Reset();
    EXPECT_EQ(items.Peek(), 1);
}

}  // namespace
}  // namespace Quorvel
