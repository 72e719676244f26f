/*
 * Pins the small core helpers for math, random ranges, bit packing, text, Unicode, flag
 * enumerations and dates. The tests concentrate on edges: ties and infinities in rounding, sign
 * bits, characters outside ASCII, broken UTF-8 and text that nearly fits a format. Random results
 * come from rolls queued in the Dice, where a roll runs from 0 to 1 and is scaled to the range by
 * the helper.
 */
#include "framework/core/enums/enums.h"
#include "framework/core/math/convert_utils.h"
#include "framework/core/math/math_ex.h"
#include "framework/core/text/dates.h"
#include "framework/core/text/string_extensions.h"
#include "framework/core/text/unicode.h"
#include "tests/support/engine_test.h"

namespace Quorvel {
namespace {

using namespace ::testing;
using HelpersTest = Testing::EngineTest;

// Bit 4 has no name, so a value such as 5 cannot be spelled out in names and exercises the numeric
// form.
enum class Sides { None = 0, Left = 1, Right = 2, Top = 8 };
BOOST_DESCRIBE_ENUM(Sides, None, Left, Right, Top)
QUORVEL_FLAGS(Sides)

TEST_F(HelpersTest, RoundingGoesToEvenAndSaturates) {
    using namespace MathEx;
    EXPECT_THAT((std::array{RoundToInt(2.5f), RoundToInt(3.5f), RoundToInt(-2.5f), FloorToInt(-1.5f)}),
                ElementsAre(2, 4, -2, -1));
    EXPECT_EQ(RoundToInt(Infinity), INT32_MAX);
    EXPECT_EQ(RoundToLong(NAN), 0);
    // The bounds are crossed here, and the lower one wins.
    EXPECT_EQ(Clamp(5, 10, 0), 10);
    // The sum covers three terms from the second one on, with 1 as the first term and 2 as the
    // step.
    EXPECT_EQ(ArithmeticProgressionSum(1, 2, 2, 3), 3 + 5 + 7);
    EXPECT_EQ(GeometricProgressionSum(3, 2, 2, 3), 6 + 12 + 24);
    // A ratio of 1 needs its own case, because the closed formula divides by the ratio minus one.
    EXPECT_EQ(GeometricProgressionSum(3, 1, 2, 3), 9);
}

TEST_F(HelpersTest, RandomIntegersStayWithinEvenHugeBounds) {
    using RandomExtensions::RandomRange;
    // There are five rolls for six calls, as equal bounds need none. A roll of 1 must give the top
    // value and not one beyond it.
    Dice().QueueFloats({1, 0, 1, 0.25f, 0.7f});
    EXPECT_EQ(RandomRange(Dice(), 7, 7), 7);
    EXPECT_EQ(RandomRange(Dice(), 0, INT32_MAX - 1), INT32_MAX - 1);
    // This bound is 2^24 + 1, which a float cannot hold, so the sum must be done in integers.
    EXPECT_EQ(RandomRange(Dice(), 16'777'217, 16'777'300), 16'777'217);
    EXPECT_EQ(RandomRange(Dice(), INT64_MIN, INT64_MAX - 1), INT64_MAX - 1);
    // Crossed bounds are swapped: a quarter of the way from 1 to 9 is 3.
    EXPECT_EQ(RandomRange(Dice(), 9, 1), 3);
    EXPECT_EQ(RandomRange(Dice(), 0, 12, 5), 5);

    Dice().QueueFloats({0.25f});
    EXPECT_EQ(MathEx::RandomWeight(std::array{0.0f, 0.0f}, Dice(), std::identity()), std::nullopt);
    // The roll scales to 0.25 * 4 = 1, just past the first weight, so index 1 is chosen.
    EXPECT_EQ(MathEx::RandomWeight(std::array{1.0f, 3.0f}, Dice(), std::identity()), 1);
}

TEST_F(HelpersTest, PackedPartsComeBackWithTheirTopBitSet) {
    EXPECT_THAT(ConvertUtils::ToShortArray(32768), ElementsAre(0, 0, 0, -32768));
    // Each 16-bit part is signed. When joined again it must not spread its sign into the higher
    // parts, or 32768 would come back negative.
    for (const int64_t number : {int64_t{32768}, int64_t{-1}, INT64_MIN, int64_t{0x1234'8000'FFFF'0001}})
        EXPECT_EQ(std::apply(ConvertUtils::ToLong, ConvertUtils::ToShortArray(number)), number);
}

TEST_F(HelpersTest, TextIsCutInSixteenBitUnitsButNeverInsideACharacter) {
    using namespace StringExtensions;
    // The cat takes two units, so a cut at 4 would split it and the whole character is left out.
    EXPECT_EQ(Take("кот😺!", 4), "кот");
    EXPECT_EQ(Take("кот😺!", 5), "кот😺");
    EXPECT_THROW(Take("a", -1), ArgumentError);
    // The dots count towards the limit: two letters and three dots. A limit of 3 leaves no room
    // for text beside them, so the text is simply cut.
    EXPECT_EQ(ClampWithEllipsis("абвгдежзик", 5), "аб...");
    EXPECT_EQ(ClampWithEllipsis("абвгдежзик", 3), "абв");
    EXPECT_EQ(ClampWithEllipsis("абвгд", 5), "абвгд");
    EXPECT_EQ(ClampWithEllipsis("абвгд", -1), "");
    EXPECT_EQ(ReplaceAt("😺ab", 2, U'я'), "😺яb");
    EXPECT_THROW(ReplaceAt("я", 1, 'a'), IndexError);
}

TEST_F(HelpersTest, CaseAndWhiteSpaceReachBeyondAscii) {
    using namespace StringExtensions;
    EXPECT_EQ(Replace("Ёж, ёЖ, Уж", "ёж", "кот", StringComparison::OrdinalIgnoreCase), "кот, кот, Уж");
    // Replaced text is not searched again: the first "aa" becomes "a", and the remaining "aA"
    // differs in case.
    EXPECT_EQ(Replace("aaaA", "aa", "a"), "aaA");
    EXPECT_EQ(Trim("\u00A0\t a b\r\n"), "a b");
    EXPECT_FALSE(Unicode::EqualsIgnoreCase("кот", "КОТЫ"));
    EXPECT_EQ(Unicode::ToLower("A\xFF\xD0"), "a\uFFFD\uFFFD");
}

TEST_F(HelpersTest, EachBadByteBecomesOneReplacementAndWholeCharactersStay) {
    const struct {
        std::string_view text;
        std::u32string characters;
        // Counted in bytes, not characters: the last row gives 4 because the whole cat before the
        // fault takes four bytes.
        std::optional<size_t> firstBad;
    } cases[] = {
        {"aЖ😺", U"aЖ😺", std::nullopt},
        {"\xFF\xFE", U"\uFFFD\uFFFD", 0},
        {"a\xC3", U"a\uFFFD", 1},
        {"\xC3(", U"\uFFFD(", 0},
        {"\xC0\xAF", U"\uFFFD\uFFFD", 0},                      // an overlong slash
        {"\xED\xA0\x80z", U"\uFFFD\uFFFD\uFFFDz", 0},          // half of a surrogate pair
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD", 0},  // beyond the last plane
        {"😺\xF0\x9F\x98", U"😺\uFFFD\uFFFD\uFFFD", 4},        // a character cut short
    };
    for (const auto& [text, characters, firstBad] : cases) {
        EXPECT_EQ(Unicode::ToUtf32(text), characters) << text;
        EXPECT_EQ(Unicode::FindInvalid(text), firstBad) << text;
    }
    EXPECT_EQ(Unicode::ToUtf8(std::u32string{U'a', char32_t{0xD800}, char32_t{0x110000}, U'😺'}), "a\uFFFD\uFFFD😺");
    // A broken byte counts as content, so this text is not blank.
    EXPECT_FALSE(StringExtensions::IsBlank(" \xFF"));
    EXPECT_TRUE(StringExtensions::IsBlank("\u00A0\t\n"));
}

TEST_F(HelpersTest, EnumerationsPassThroughText) {
    using enum Sides;
    EXPECT_TRUE(EnumExtensions::Has(Left, None));
    // All the asked bits must be present, which is also why None is always contained.
    EXPECT_FALSE(EnumExtensions::Has(Left, Left | Top));
    EXPECT_EQ(EnumExtensions::With(Left | Top, Top | Right, false), Left);
    // The number is widened without its sign, so it fills 32 bits and not 64.
    EXPECT_EQ(Enums::ToIntegral(static_cast<Sides>(-1)), 0xFFFF'FFFF);

    const std::pair<Sides, const char*> cases[] = {
        {None, "None"}, {Top | Left, "Left, Top"}, {static_cast<Sides>(5), "5"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(Enums::ToString(value), text);
        EXPECT_EQ(Enums::ToEnum<Sides>(text), value);
    }
    EXPECT_EQ(Enums::ToEnum<Sides>(" right "), Right);
    EXPECT_THAT([] { Enums::ToEnum<Sides>("right", false); },
                ThrowsMessage<StateError>("Unknown enum (Sides) value: 'right'"));
    // Names and numbers cannot be mixed in one list, although a number alone is accepted.
    for (const char* text : {"", "Left,", "Left,4"}) EXPECT_THROW(Enums::ToEnum<Sides>(text), StateError) << text;
}

TEST_F(HelpersTest, DateMustFollowItsFormatExactly) {
    // The weekday has to agree with the date, "dd" insists on two digits, and trailing space is
    // refused. A format without a date takes its day from elsewhere, here the first of January
    // 2030.
    const std::array<const char*, 3> cases[] = {
        {"29.02.2024 23:05", "dd.MM.yyyy HH:mm", "2024-02-29T23:05:00"},
        {"3 march 99 at 12:30 am", "d MMMM yy 'at' h:mm tt", "1999-03-03T00:30:00"},
        {"Tue, 01 Jan 2030 01:02:03 GMT", "r", "2030-01-01T01:02:03"},
        {"18:00", "HH:mm", "2030-01-01T18:00:00"},
        {"29.02.2023", "dd.MM.yyyy", ""},
        {"1.02.2023", "dd.MM.yyyy", ""},
        {"01.02.2023 ", "dd.MM.yyyy", ""},
        {"24:00", "HH:mm", ""},
        {"Mon, 01 Jan 2030 01:02:03 GMT", "r", ""},
    };
    for (const auto& [text, format, expected] : cases)
        EXPECT_EQ(Dates::TryParseExact(text, format), DateTime::Parse(expected)) << text;
    // The digits are a decimal fraction, so .25 means 250 milliseconds and not 25.
    EXPECT_EQ(Dates::TryParseExact("01.25", "ss.FFF")->TimeOfDay(), std::chrono::milliseconds(1250));
}

}  // namespace
}  // namespace Quorvel
