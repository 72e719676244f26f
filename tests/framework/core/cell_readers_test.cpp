/*
 * Pins how text cells of a table row become typed values, and which text is refused. Most checks
 * build a one-column row, read it through the typed getter and compare the value or the whole
 * error message. Defaults are checked apart, because the readers do not agree on when a default
 * applies.
 */
#include "framework/core/tables/cell_readers.h"

#include <gmock/gmock.h>

#include "framework/core/tables/big_integer_reader.h"
#include "framework/core/tables/row_builders.h"

namespace Quorvel {
namespace {

using namespace ::testing;
using namespace RawTableRowExtensions;

BOOST_DEFINE_ENUM_CLASS(Snack, Fish, Milk)

/// A row whose one column is "c".
RowPtr Cell(std::string text) {
    // The sheet name and row number given here come back in the location that FailsWith expects.
    return MakeRow({{"c", std::move(text)}}, "Sheet", 2);
}

auto FailsWith(const std::string& message) {
    return ThrowsMessage<RowValueException>("Error at location:\nSheet[row=2]\n\n'" + message + "'");
}

template <class T>
T Read(std::string text) {
    return GetValue<T>(*Cell(std::move(text)), "c");
}

TEST(CellReadersTest, ReadingIsLenient) {
    for (const char* text : {" YES ", "X", "+", "1"}) EXPECT_TRUE(Read<bool>(text)) << text;
    // An empty cell is a plain false here, whereas reading it as a string throws.
    for (const char* text : {"", " ", "No", "-"}) EXPECT_FALSE(Read<bool>(text)) << text;
    EXPECT_EQ(Read<int>(" +7 "), 7);
    EXPECT_EQ(Read<float>("1,5"), 1.5f);
    EXPECT_EQ(Read<double>("-2.5e-1"), -0.25);
    EXPECT_EQ(Read<Snack>("milk"), Snack::Milk);
    EXPECT_EQ(Read<Range>("5-3"), Range(3, 5));
    // In a single cell the dash is a separator and not a sign, so "-7" reads as 7. A negative
    // bound needs the two-column form below, which also puts its bounds in order.
    EXPECT_EQ(Read<Range>("-7"), Range(7));
    EXPECT_EQ(Read<RangeF>("0,5-2"), RangeF(0.5f, 2));
    EXPECT_EQ(GetRange(*MakeRow({{"a", "4"}, {"b", "-1"}}), "a", "b"), Range(-1, 4));
    // Empty parts are dropped, but spaces inside a part are kept.
    EXPECT_THAT(GetStringArray(*Cell("a,, b"), "c"), ElementsAre("a", " b"));
}

TEST(CellReadersTest, BigIntegerIsExactAndWhole) {
    // This number needs more digits than a double holds exactly, so a detour through floating
    // point would change it.
    EXPECT_EQ(Read<BigInteger>(" -1,25e22"), BigInteger("-12500000000000000000000"));
    EXPECT_EQ(Read<BigInteger>("010.00"), 10);
    // An exponent may not leave a fraction (15e-1 is 1.5), and a huge one must be refused instead
    // of building billions of digits.
    for (const char* text : {"1.5", "15e-1", "0x10", ".", "1e", "1e2000000000"})
        EXPECT_THROW(Read<BigInteger>(text), RowValueException) << text;
}

TEST(CellReadersTest, DefaultServesEachReaderByItsOwnRule) {
    EXPECT_TRUE(GetBool(*Cell(""), "missing", true));
    // For bool the default covers only a missing column, as an empty cell already means false. For
    // int it covers an empty cell but not bad text.
    EXPECT_FALSE(GetBool(*Cell(""), "c", true));
    EXPECT_EQ(GetInt(*Cell(""), "c", 3), 3);
    EXPECT_THROW(GetInt(*Cell("x"), "c", 3), RowValueException);
    EXPECT_EQ(GetEnum<Snack>(*Cell(""), "c", Snack::Milk), Snack::Milk);
    EXPECT_THAT(GetStringArray(*Cell(""), "c", true), IsEmpty());
    // The date reader is the one here whose default also replaces text that cannot be parsed.
    EXPECT_EQ(GetDateTimeUTC(*Cell("x"), "c", "yyyy", DateTime{5}), DateTime{5});
    EXPECT_EQ(GetDateTimeUTC(*Cell(" 2031 "), "c", "yyyy", DateTime{5}), DateTime::Parse("2031-01-01T00:00:00"));
}

TEST(CellReadersTest, ErrorsNameTheRowTheColumnAndTheText) {
    EXPECT_THAT([] { Read<std::string>(""); }, FailsWith("'c' column not found or empty!'"));
    EXPECT_THAT([] { Read<bool>(" Maybe"); }, FailsWith("Cannot convert column 'c' ( Maybe) to bool!"));
    EXPECT_THAT([] { Read<float>("1,2,3"); }, FailsWith("Cannot convert column 'c' (1,2,3) to float!"));
    EXPECT_THAT([] { Read<Snack>("Tea"); },
                FailsWith("Cannot convert column 'c' (Tea): Unknown enum (Snack) value: 'Tea'"));
    EXPECT_THAT([] { Read<Range>("1-2-3"); }, FailsWith("Must be 'int-int' or 'int' in 'c'"));
    // The name is asked for at run time because int64_t stands for different built-in types on
    // different platforms.
    EXPECT_THAT([] { Read<int64_t>("1"); }, FailsWith("Type '" + TypeOf<int64_t>::FullName() + "' is not supported!"));
    EXPECT_THAT([] { GetDateTimeUTC(*Cell(" "), "c", "yyyy"); },
                FailsWith("Cannot convert column 'c' ( ) to DateTime!"));
    EXPECT_THAT([] { GetDateTimeUTC(*Cell("x"), "c", "yyyy"); },
                FailsWith("Cannot convert column 'c' (x) to DateTime (yyyy)!"));
}

}  // namespace
}  // namespace Quorvel
