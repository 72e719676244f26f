/*
 * Pins the JSON form of the special value types: ids, big integers, flags and ranges. Most tests
 * write a value, compare the exact text and read that text back, then add looser forms that are
 * accepted on reading alone. The failure cases fix both the type of the exception and its message.
 * One test covers the ratio of big integers, which has no JSON form.
 */
#include <cmath>

#include "framework/core/json/big_integer_converter.h"
#include "framework/core/math/big_integer.h"
#include "framework/core/math/range.h"
#include "framework/db/db_entity_id.h"
#include "tests/framework/json/json_test.h"

namespace Quorvel::JsonTesting {
namespace {

// All is the union of the two single flags, 1 | 2 = 3, and is declared first to show that the
// written order does not follow the declaration.
enum class Source { All = 3, None = 0, ByGameplay = 1, ByPurchase = 2 };
BOOST_DESCRIBE_ENUM(Source, All, None, ByGameplay, ByPurchase)
QUORVEL_FLAGS(Source)

TEST(Converters, IdsArePlainStrings) {
    const std::vector ids{DbEntityId("a"), DbEntityId()};
    EXPECT_EQ(Write(ids), R"(["a",null])");
    // The empty id is written as null, and both null and an empty string read as empty.
    EXPECT_EQ(Read<std::vector<DbEntityId>>(R"(["a",null])"), ids);
    EXPECT_TRUE(Read<DbEntityId>(R"("")").IsEmpty());
    EXPECT_EQ(ReadError<DbEntityId>("5"),
              "Expected String but found Integer while reading Quorvel.DbFramework.Types.DbEntityId");
}

TEST(Converters, BigIntegersAreTheirShortestBytes) {
    // The bytes are two's complement with the lowest first, in Base64. A sign byte is added only
    // where it is needed: 128 takes 80 00, since a lone 80 means -128, and 255 takes FF 00 for the
    // same reason.
    const std::pair<int, std::string> cases[] = {{0, "AA=="},    {1, "AQ=="},      {-1, "/w=="},  {127, "fw=="},
                                                 {128, "gAA="},  {255, "/wA="},    {256, "AAE="}, {-128, "gA=="},
                                                 {-129, "f/8="}, {1000000, "QEIP"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(Write(BigInteger(value)), '"' + text + '"');
        EXPECT_EQ(Read<BigInteger>('"' + text + '"'), value);
    }
    const BigInteger huge = -(BigInteger(1) << 300) + 5;
    EXPECT_EQ(Read<BigInteger>(Write(huge)), huge);
    // An empty string and null both read as zero.
    EXPECT_EQ(Read<std::vector<BigInteger>>(R"(["",null])"), (std::vector<BigInteger>{0, 0}));
    EXPECT_THROW(Read<BigInteger>("5"), CastError);
}

TEST(Converters, DecimalBigIntegersAreNeverOctal) {
    const JsonSettings decimal{.converters = {std::make_shared<BigIntegerConverter>(true)}};
    EXPECT_EQ(JsonSerializer::Serialize(BigInteger(-12), decimal), R"("-12")");
    // A leading zero does not switch to base 8, which would give -8, and a hexadecimal prefix is
    // refused.
    EXPECT_EQ(*JsonSerializer::Deserialize<BigInteger>(R"("-010")", decimal), -10);
    EXPECT_THROW(JsonSerializer::Deserialize<BigInteger>(R"("0x1")", decimal), FormatError);
}

TEST(BigIntegerExtensions, RatioIsFiniteBeyondTheRangeOfADouble) {
    using namespace BigIntegerExtensions;
    const BigInteger huge = BigInteger(1) << 2000;
    // Both operands are far above the largest double, near 2^1024, so converting them first would
    // divide infinity by infinity.
    EXPECT_NEAR(Divide(huge * 6, huge), 6, 1e-9);
    EXPECT_EQ(Divide(0, 5), 0);
    EXPECT_EQ(Divide(5, 0), INFINITY);
    // Zero by zero is not a number, and neither is a ratio with a negative operand such as -4 / 2.
    EXPECT_TRUE(std::isnan(Divide(0, 0)) && std::isnan(Divide(-4, 2)));
    EXPECT_EQ(ToDouble(-huge), -INFINITY);
}

TEST(Converters, FlagsListEveryMemberThatIsSet) {
    // Members are listed by ascending value. None is among them because its zero bits are
    // contained in any value.
    EXPECT_EQ(Write(Source::All), R"(["None","ByGameplay","ByPurchase","All"])");
    EXPECT_EQ(Write(Source::None), R"(["None"])");
    // Unknown names and null are skipped, and numbers can be mixed with names: 1 | 2 gives All. A
    // bare string is refused, even with a valid name.
    EXPECT_EQ(Read<Source>(R"(["ByPurchase","Other",null,"bygameplay"])"), Source::ByPurchase);
    EXPECT_EQ(Read<Source>(R"([1,"ByPurchase"])"), Source::All);
    EXPECT_EQ(ReadError<Source>(R"("All")"), "StartArray required but found String");
}

TEST(Converters, RangesAreOneNumberOrTwo) {
    EXPECT_EQ(Write(std::vector{Range(4), Range(4, 9)}), "[4,[4,9]]");
    // A range with equal ends may be a number or a list of one. In [9,4,1] the first two are put
    // in order and the third does not count.
    EXPECT_EQ(Read<std::vector<Range>>("[4,[4],[9,4,1]]"), (std::vector{Range(4), Range(4), Range(4, 9)}));
    const std::vector floats{RangeF(2), RangeF(0.1f, 2.5f), RangeF(INFINITY)};
    EXPECT_EQ(Write(floats), R"([2.0,[0.1,2.5],"Infinity"])");
    EXPECT_EQ(Read<std::vector<RangeF>>(R"([2,[2.5,0.1],"Infinity"])"), floats);
}

TEST(Converters, BadRangeNamesTheValueAndKeepsTheCause) {
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((ReadError<Range, FormatError>("[]")), "Error parsing Range from ''");
    // This is 2^32, which is too large for an int.
    EXPECT_EQ((ReadError<Range, FormatError>("4294967296")), "Error parsing Range from '4294967296'");
    EXPECT_EQ((ReadError<Range, FormatError>(R"([1,"x"])")), "Error parsing Range from 'x'");
    // The third element has no effect on the range, but it must still be readable as a number.
    EXPECT_EQ((ReadError<RangeF, FormatError>("[1,2,[]]")), "Error parsing Range from ''");
    try {
        Read<RangeF>(R"("x")");
        FAIL();
    } catch (const FormatError& error) {
        // The outer error names the range and the nested one says what was expected, so rethrowing
        // the nested one must give a FormatError too.
        EXPECT_EQ(MessageOfError<FormatError>([&error] { std::rethrow_if_nested(error); }),
                  "Wrong data for Range type in a json, expected Float or [min, max] but found 'x'");
    }
}

}  // namespace
}  // namespace Quorvel::JsonTesting
