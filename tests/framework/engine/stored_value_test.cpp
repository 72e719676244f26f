/*
 * Checks how a setting is cached and which kind of preference entry it is stored as. A StoredValue
 * reads its entry when first asked, keeps the result and writes on SetValue; Clear drops both the
 * entry and the kept value. Tests look at the entry through Prefs and often build a new
 * StoredValue on the same key, so that the value has to come from the entry.
 */
#include "framework/engine/settings/stored_value.h"

#include "tests/support/engine_test.h"

namespace Quorvel {
namespace {

using namespace ::testing;
using StoredValueTest = Testing::EngineTest;

BOOST_DEFINE_ENUM_CLASS(Mood, Calm, Hungry, Sleepy)

/// Stores the value, checks that a new setting reads it back, and gives the text entry if there is one.
template <class T>
std::string Store(T value, T defaultValue = {}) {
    StoredValue<T>("Key", defaultValue).SetValue(value);
    EXPECT_EQ(StoredValue<T>("Key", defaultValue).Value(), value);
    return Prefs().GetString("Key");
}

TEST_F(StoredValueTest, EachTypeHasItsOwnKindOfEntry) {
    Store(7);
    EXPECT_EQ(Prefs().GetInt("Key"), 7);
    Store(true);
    EXPECT_EQ(Prefs().GetInt("Key"), 1);
    Store(0.5f);
    EXPECT_EQ(Prefs().GetFloat("Key"), 0.5f);

    // An empty text is a stored value of its own and does not fall back to the default.
    EXPECT_EQ(Store<std::string>("", "default"), "");
    EXPECT_EQ(Store(Mood::Hungry), "Hungry");
    // This number is beyond 2^53, so a detour through a double would lose its last digit.
    EXPECT_EQ(Store(int64_t{640'290'960'000'000'001}), "640290960000000001");
    EXPECT_EQ(Store(0.1), "0.1");
    EXPECT_EQ(Store(std::vector{1, 2}), "[1,2]");
    // An empty optional needs a marker, since a missing entry would read as the default 3.
    EXPECT_EQ(Store<std::optional<int>>(std::nullopt, 3), "$null");
    EXPECT_THROW((StoredValue<std::map<std::string, int>>("Key", {})), ArgumentError);
}

TEST_F(StoredValueTest, UnchangedValueIsWrittenOnlyBeforeItIsLoaded) {
    StoredValue<float> volume("Key", 1);
    EXPECT_EQ(volume.Value(), 1);
    // The default has been loaded, so setting the same value writes nothing. After Clear nothing
    // is loaded, and the same call creates an entry.
    volume.SetValue(1);
    EXPECT_FALSE(Prefs().HasKey("Key"));

    volume.SetValue(0.5f);
    volume.Clear();
    EXPECT_FALSE(Prefs().HasKey("Key"));
    volume.SetValue(1);
    EXPECT_TRUE(Prefs().HasKey("Key"));

    StoredValue<std::vector<int>> list("List", {1});
    // A list is written even when it equals the loaded one.
    list.SetValue(list.Value());
    EXPECT_TRUE(Prefs().HasKey("List"));
}

TEST_F(StoredValueTest, BadEntryFailsEveryReadUntilItIsReplaced) {
    StoredValue<Mood> mood("Key", Mood::Calm);
    // One object is used for the three texts, so a failed read must not be kept: the next call has
    // to read the entry again. Neither a number nor a combination of names is accepted.
    for (const std::string text : {"Angry", "9", "Hungry, Sleepy"}) {
        Prefs().SetString("Key", text);
        EXPECT_THAT([&] { mood.Value(); },
                    ThrowsMessage<FormatError>("Error loading prefs 'Key': Unknown enum (Mood) value: '" + text + "'"));
    }
    Prefs().SetString("Key", "sleepy");
    EXPECT_EQ(mood.Value(), Mood::Sleepy);

    StoredValue<int64_t> ticks("Key", 4);
    Prefs().SetString("Key", "$null");
    EXPECT_THROW(ticks.Value(), FormatError);
    ticks.Clear();
    EXPECT_EQ(ticks.Value(), 4);
    // Three failed moods and one failed number were logged; the read after Clear gives the default
    // without an error.
    EXPECT_THAT(TakeErrors(), SizeIs(4));

    Prefs().SetInt("Key", 2);
    // An entry of 2 reads as false, not as the default true.
    EXPECT_FALSE(StoredValue<bool>("Key", true).Value());
}

TEST_F(StoredValueTest, ValueThatCannotBeStoredStillHoldsForTheRun) {
    StoredValue<float> volume("Key", 1);
    volume.SetValue(0.5f);
    volume.SetValue(INFINITY);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Error saving prefs 'Key': ")));
    // The failed save leaves 0.5 in the entry, while the setting itself goes on with the new
    // value.
    EXPECT_EQ(volume.Value(), INFINITY);
    EXPECT_EQ(Prefs().GetFloat("Key"), 0.5f);
}

}  // namespace
}  // namespace Quorvel
