/*
 * Fixes how vectors, colours and rotations look in JSON and how bad input is reported. Write and
 * Read go through the serializer with the engine's converters, while Refusal calls one converter
 * directly to see its raw error. An error has two levels: the outer one names the type and the
 * value at fault, the nested one gives the reason.
 */
#include "framework/engine/json/engine_converters.h"

#include <gmock/gmock.h>

#include "framework/core/json/json_serializer.h"

namespace Quorvel {
namespace {

using namespace ::testing;

JsonSettings Settings() {
    return JsonSettings::Preset(JsonFormatting::Compact, EngineConverters());
}

template <class T>
std::string Write(T value) {
    return JsonSerializer::Serialize(value, Settings());
}

template <class T>
T Read(std::string_view text) {
    return JsonSerializer::Deserialize<T>(text, Settings()).value();
}

/// The error's text, and that of the one nested in it.
template <class Converter>
std::pair<std::string, std::string> Refusal(std::string_view text) {
    try {
        Converter().ReadValue(Json::parse(text));
    } catch (const FormatError& error) {
        // The reference cast throws if the error carries no nested one, so a missing reason fails
        // the test.
        return {error.what(), MessageOf(dynamic_cast<const std::nested_exception&>(error).nested_ptr())};
    }
    // Reached when the text was accepted. The empty pair matches none of the expected messages.
    return {};
}

TEST(EngineConvertersTest, VectorsAreArraysOfShortNumbers) {
    // 0.1f is written with the fewest digits that read back as the same float, not with the long
    // tail it has as a double.
    EXPECT_EQ(Write(Vector2(1.5f, 0.1f)), "[1.5,0.1]");
    EXPECT_EQ(Read<Vector3>("[1.5,-2,0.1]"), Vector3(1.5f, -2, 0.1f));
    EXPECT_EQ(Read<Vector4>(Write(Vector4(1, 2, 3, 4))), Vector4(1, 2, 3, 4));
}

TEST(EngineConvertersTest, ColoursAreBytesOrHexadecimalText) {
    // Channels are held to 0 to 1, then scaled to bytes: 0.5 * 255 = 127.5 becomes 128, -1 becomes
    // 0 and 2 becomes 255.
    EXPECT_EQ(Write(Color{1, 0.5f, -1, 2}), "[255,128,0,255]");
    EXPECT_EQ(Read<Color>("[255,0,0,128]"), (Color{1, 0, 0, 128.0f / 255}));
    EXPECT_EQ(Read<Color>(R"("#FF000080")"), (Color{1, 0, 0, 128.0f / 255}));
    // Six digits leave out the alpha, which then is 1. Small letters are accepted too.
    EXPECT_EQ(Read<Color>(R"("#00ff00")"), (Color{0, 1, 0, 1}));
}

TEST(EngineConvertersTest, RotationsKeepTheirAnglesAlsoLookingStraightDown) {
    // Angles come back within 0 to 360, so -10 turns into 350. At a pitch of 90 or -90 the other
    // two turn about the same axis, so the result keeps roll at 0 and merges them: 50 - 20 = 30
    // looking one way, 50 + 20 = 70 the other.
    const std::pair<Vector3, Vector3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                                 {{-10, 200, -30}, {350, 200, 330}},
                                                 {{90, 50, 20}, {90, 30, 0}},
                                                 {{-90, 50, 20}, {270, 70, 0}}};
    for (const auto& [given, expected] : cases) {
        // A vector's text is read as a rotation, and the rotation's text as a vector. This works
        // because both are arrays of three numbers.
        const auto written = Read<Vector3>(Write(Read<Quaternion>(Write(given))));
        EXPECT_LT(glm::distance(written, expected), 0.01f) << Write(written);
    }
    EXPECT_EQ(Write(Quaternion(1, 0, 0, 0)), Write(Vector3(0)));
}

TEST(EngineConvertersTest, WrongDataNamesTheTypeAndTheReason) {
    const std::string wrongVector = "Wrong data for Vector2 type in a json, expected [x, y] but found ";
    // For an array the quoted value is empty, while plain text or a number is quoted as it stands.
    EXPECT_THAT(Refusal<Vector2Converter>("[1,2,3]"), Pair("Error parsing Vector2 from ''", wrongVector + " ''"));
    EXPECT_THAT(Refusal<Vector2Converter>(R"("abc")"), Pair("Error parsing Vector2 from 'abc'", wrongVector + "'abc'"));
    EXPECT_THAT(Refusal<QuaternionConverter>("5"), Pair("Error parsing Quaternion from '5'", HasSubstr("[y, p, r]")));

    // These have the wrong shape: a wrong count, kind or hexadecimal text. The next group fails in
    // other ways, so just its outer message is checked.
    for (const char* text : {"[1,2,3]", "null", R"("#12345")", R"("#12345g")", "{}"}) {
        EXPECT_THAT(Refusal<ColorConverter>(text), Pair(StartsWith("Error parsing Color"), StartsWith("Wrong data")));
    }
    for (const char* text : {"[1,2,3,256]", "[1,2,3,-1]", "7"}) {
        EXPECT_THAT(Refusal<ColorConverter>(text).first, StartsWith("Error parsing Color")) << text;
    }
}

TEST(EngineConvertersTest, AnElementThatCannotBeReadIsTheValueNamed) {
    // This array is also too long, but elements are read before the count is checked, so the bad
    // element is the one reported.
    EXPECT_THAT(Refusal<Vector2Converter>(R"([1,"x",3])"),
                Pair("Error parsing Vector2 from 'x'", "Cannot read String 'x' as Single."));
    EXPECT_EQ(Refusal<QuaternionConverter>("[0,true,0]").first, "Error parsing Quaternion from 'true'");
    // Both arrays have five elements. The first fails at 256, beyond a byte, before its length
    // matters; the second has no bad element, so no value is named.
    EXPECT_EQ(Refusal<ColorConverter>("[1,2,3,256,5]").first, "Error parsing Color from '256'");
    EXPECT_EQ(Refusal<ColorConverter>("[1,2,3,4,5]").first, "Error parsing Color from ''");
}

}  // namespace
}  // namespace Quorvel
