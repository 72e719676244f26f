/*
 * Follows text on its way to the screen: tags are parsed into styled characters, the characters
 * are laid out as placed glyphs, and the glyphs are looked up in an atlas. Helpers turn the
 * results back into UTF-8 strings, so that expectations read as plain text. Many layout tests
 * measure a sample in the default font and build the room from that width, so they need no fixed
 * glyph widths.
 */
#include <utf8.h>

#include "platform/runtime/files.h"
#include "platform/text/font.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/rich_text.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace Platform::Testing {
namespace {

using ::testing::ElementsAre;

// Joins the codes that are left after parsing, so a tag taken for a real one vanishes and a
// rejected one stays as typed.
std::string Shown(std::string_view text) {
    std::string shown;
    for (const StyledCharacter& character : ParseRichText(text, 40)) utf8::append(character.code, shown);
    return shown;
}

TEST(RichTextTest, TagsAreSkippedAndAllElseIsShown) {
    // An unclosed "<a " is plain text, yet the real tag right after it is still skipped. The byte
    // D0 opens a two-byte sequence that never ends, so it shows as the replacement character.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>Кот</b> <material=2>cat", "Кот cat"},
        {"1 < 2 > 0, <3 <> </> <", "1 < 2 > 0, <3 <> </> <"},
        {"<a <b>c", "<a c"},
        {"</color></size>x", "x"},
        {"cut \xD0", "cut \uFFFD"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Shown(text), shown);
}

TEST(RichTextTest, ColoursAndSizesNestAndBadValuesChangeNothing) {
    // A bad value still opens a level that repeats the current one, so its closing tag has
    // something to close. Hence "c" and "d" stay red after "#oops" and "e" has no colour. A size
    // without a percent sign is divided by the base of 40, so 80 gives a scale of 2.
    const auto text = ParseRichText(
        "<color=#FF0000>a<color=#0000FF00><size=50%>b</color><color=#oops><size=-1>c</color></size>"
        "</size><size=80>d</color>e",
        40);
    ASSERT_EQ(text.size(), 5U);
    EXPECT_EQ(text[1].color, Color::Rgb(0x0000FF, 0));
    for (const int red : {0, 2, 3}) EXPECT_EQ(text[red].color, Color::Rgb(0xFF0000));
    EXPECT_EQ(text[4].color, std::nullopt);
    EXPECT_THAT((std::array{text[0].scale, text[1].scale, text[2].scale, text[3].scale}), ElementsAre(1, 0.5, 0.5, 2));
}

class TextTest : public EngineTest {
protected:
    static float Width(std::string_view text) { return MeasureText(Font::Default(), text, {}, 1e6).x; }

    static TextLayout LayOut(std::string_view text, Vector2 room, const TextStyle& style = {}) {
        return LayOutText(Font::Default(), text, style, {{0, 0}, room});
    }

    /// Without their blanks.
    static std::vector<std::string> Lines(const TextLayout& layout) {
        // Sized by the line count of the layout rather than by the glyphs, so a line without
        // glyphs still appears as an empty string.
        std::vector<std::string> lines(layout.lineLengths.size());
        for (const PlacedGlyph& glyph : layout.glyphs) utf8::append(glyph.code, lines[glyph.line]);
        return lines;
    }
};

TEST_F(TextTest, LinesBreakAtBlanksHyphensAndLineEnds) {
    // The room is exactly as wide as the sample, and a least scale of 1 forbids shrinking, so a
    // text that is too wide has to break.
    const auto linesIn = [](std::string_view widest, std::string_view text) {
        return Lines(LayOut(text, {Width(widest), 1000}, {.minScale = 1}));
    };
    EXPECT_THAT(linesIn("кот и рыба", "кот и рыба   спят"), ElementsAre("котирыба", "спят"));
    EXPECT_THAT(linesIn("one-t", "one-tap"), ElementsAre("one-", "tap"));
    // A hyphen that begins a number is no place to break, so "-100" moves down whole although "-"
    // would fit.
    EXPECT_THAT(linesIn("fish -1", "fish -100"), ElementsAre("fish", "-100"));
    // The carriage return and line feed end one line together; the second line feed makes the
    // empty one.
    EXPECT_THAT(linesIn("abcdef", "a\r\n\nb"), ElementsAre("a", "", "b"));
    EXPECT_THAT(linesIn("", "ab"), ElementsAre("a", "b"));
    EXPECT_THAT(linesIn("abc", ""), ElementsAre());
}

TEST_F(TextTest, AWordShrinksJustEnoughRatherThanBreak) {
    const TextLayout layout = LayOut("Конфиденциальность", {Width("Конфиденциальность") * 0.75f, 1000});
    EXPECT_EQ(layout.lineLengths.size(), 1U);
    // The word has no place to break, so the size drops from the default 44 to about 33.
    EXPECT_NEAR(layout.size, 44 * 0.75f, 0.2f);
    EXPECT_TRUE(layout.fits);
}

TEST_F(TextTest, AParagraphShrinksToItsHeightAndNoFurtherThanTheLeastSize) {
    const char* paragraph = "The cat runs round a small planet and jumps over all that stands in its way.";
    const TextLayout fitted = LayOut(paragraph, {500, 120});
    EXPECT_LT(fitted.size, 44);
    EXPECT_LE(fitted.extent.y, 120.01f);

    // Half of 44 is the floor. A line at size 22 is still taller than 20, so the layout stops
    // there and reports that it does not fit.
    const TextLayout overflowing = LayOut(paragraph, {500, 20}, {.minScale = 0.5f});
    EXPECT_EQ(overflowing.size, 22);
    EXPECT_FALSE(overflowing.fits);
}

TEST_F(TextTest, AlignmentIgnoresTrailingBlanksAndCentresTheCapitals) {
    const auto penOf = [](Vector2 alignment) {
        return LayOut("H  ", {400, 200}, {.alignment = alignment}).glyphs[0].pen;
    };
    EXPECT_EQ(penOf({0, 1}).x, 0);
    EXPECT_NEAR(penOf({1, 0}).x, 400 - Width("H"), 0.01f);
    // The pen stands on the baseline, so half the height of a capital above it must be the middle
    // of the room, 100.
    EXPECT_NEAR(penOf({0.5f, 0.5f}).y + Font::Default().CapitalHeight() * 44 / 2, 100, 0.01f);
    // From bottom to top the line travels the height that it leaves free: 200 less a line of 52.8.
    EXPECT_NEAR(penOf({0, 1}).y - penOf({0, 0}).y, 200 - 44 * 1.2f, 0.01f);
}

TEST_F(TextTest, AFullPageIsReplacedAndLeftWholeForThoseWhoHoldIt) {
    auto& atlas = Engine::Instance<GlyphAtlas>();
    const auto small = LayOut("cat", {1000, 100}).glyphs;
    const GlyphAtlas::Lookup first = atlas.Find(small, 0, 1);
    // A slightly different last argument finds the glyph at the same place.
    EXPECT_EQ(atlas.Find(small, 0, 0.9f).glyphs[0].fillUv, first.glyphs[0].fillUv);

    // Letters this large do not fit beside the small ones, which forces a new page. The huge room
    // keeps them from being shrunk.
    const auto large = LayOut("ABCDEFGHIJKLMNOPQRSTUVWXYZ", {1e5, 1e5}, {.size = 300}).glyphs;
    const GlyphAtlas::Lookup second = atlas.Find(large, 0.1f, 1);
    EXPECT_NE(second.page, first.page);
    EXPECT_EQ(second.glyphs.size(), large.size());
    // The first lookup still holds the old page, and its opaque pixels show that the page was not
    // wiped for reuse.
    const Image kept = first.page->ReadPixels();
    EXPECT_TRUE(std::ranges::any_of(kept.Pixels(), [](Color32 pixel) { return pixel.a == 255; }));
}

TEST_F(TextTest, AFileThatIsNoFontIsNamed) {
    const TempFolder folder;
    Files::Write(folder / "broken.ttf", "not a font");
    EXPECT_THAT([&] { Font font(folder / "broken.ttf"); },
                ::testing::ThrowsMessage<ContentError>(::testing::HasSubstr("broken.ttf")));
}

}  // namespace
}  // namespace Platform::Testing
