/*
 * Draws small SVG pictures, packs them with the real packer program and checks the atlas through
 * its sprites and on the screen. The fixture makes its temporary folder the asset root, so a test
 * writes its pictures with `Draw`, then calls `Pack`, and only then asks for sprites by name. What
 * the packer complains of comes back as text, which the last test compares for one bad picture at
 * a time.
 */
#include <cstdlib>

#include "platform/assets/asset_catalog.h"
#include "platform/assets/asset_folder.h"
#include "platform/assets/sprites.h"
#include "platform/device/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"
#include "tests/support/content_errors.h"
#include "tests/support/pixel_test.h"
#include "tests/support/temp_folder.h"

namespace Platform::Testing {
namespace {

using ::testing::HasSubstr;

/// Takes pictures the whole way: through the packer, into an atlas, onto the screen.
class AtlasTest : public PixelTest {
protected:
    AtlasTest() { AssetFolder::SetRoot(_folder.Path()); }

    void Draw(const std::string& name, std::string_view attributes, std::string_view shapes = "") {
        Files::Write(_folder / (name + ".svg"),
                     fmt::format("<svg xmlns='http://www.w3.org/2000/svg' {}>{}</svg>", attributes, shapes));
    }

    /// What the packer complains of, if it fails.
    std::optional<std::string> Pack() {
        // The packer is expected beside the test program. The shell enters the folder first, so
        // the pictures, the atlas and the file of errors are all there; `*.svg` stays unquoted so
        // that the shell expands it.
        const auto packer = std::filesystem::read_symlink("/proc/self/exe").replace_filename("asset_packer");
        const std::string command =
            fmt::format("cd '{}' && '{}' atlases/toys.json *.svg 2>errors", _folder.Path().string(), packer.string());
        if (std::system(command.c_str()) == 0) return std::nullopt;
        return Files::ReadText(_folder / "errors");
    }

    TempFolder _folder;
};

TEST_F(AtlasTest, ASpriteStandsUprightOnItsPivotWithNoNeighbourAtItsEdges) {
    // The box runs from -2 to 6 across and from -6 to 2 down, with the pivot at its origin: 2
    // units lie left of it and below, 6 right of it and above.
    Draw("flag", "viewBox='-2 -6 8 8' data-slice='1 2 3 4' data-scale='2'",
         "<path d='M-2-6h8v4h-8z' fill='#f00'/><path d='M-2-2h8v4h-8z' fill='#00f'/>");
    // Green would show at the flag's edges if drawing strayed into a neighbour on the page.
    for (const char* name : {"a", "b", "c", "d"}) Draw(name, "viewBox='0 0 16 16'", "<circle r='99' fill='#0f0'/>");
    ASSERT_EQ(Pack(), std::nullopt);

    const Sprite& flag = Sprites::Get("flag");
    EXPECT_EQ(flag.borders, (SliceBorders{.left = 1, .top = 2, .right = 3, .bottom = 4}));

    // Twenty pixels to a unit of the picture.
    AddCamera(Screen::Height() / 2.0f / 20 / CanvasUnitsPerWorldUnit);
    SceneObject::Create("Flag").AddComponent<SpriteRenderer>(flag);
    const Image shot = Shot();
    const Vector2 pivot = Vector2(Screen::Size()) / 2.0f;
    // At 20 pixels a unit the flag reaches 40 left and down, 120 right and up. Two points lie just
    // inside opposite corners, the other two just outside.
    EXPECT_THAT(PixelAt(shot, pivot + Vector2(-39, -39)), IsColor(Blue));
    EXPECT_THAT(PixelAt(shot, pivot + Vector2(118, 118)), IsColor(Red));
    EXPECT_THAT(PixelAt(shot, pivot + Vector2(-42, 0)), IsColor(Color::Black()));
    EXPECT_THAT(PixelAt(shot, pivot + Vector2(0, 122)), IsColor(Color::Black()));
}

TEST_F(AtlasTest, PagesAreSmallAndFollowTheHeightOfTheScreen) {
    for (const char* name : {"east", "west"}) Draw(name, "viewBox='0 0 1100 1100'");
    ASSERT_EQ(Pack(), std::nullopt);
    const Texture& page = *Sprites::Get("east").page;
    EXPECT_NE(&page, Sprites::Get("west").page.get());
    // The full page is 1116, the picture's 1100 and 16 more; at half scale that is 558.
    EXPECT_EQ(page.ReadPixels().Size(), Vector2Int(558, 558));

    // `page` was taken before the change, so the same texture must take on the new size.
    Screen::SetSize({1080, 1920});
    EXPECT_EQ(page.ReadPixels().Size(), Vector2Int(1116, 1116));
    EXPECT_EQ(page.Size(), Vector2Int(1116, 1116));
}

TEST_F(AtlasTest, HandsOutNamedCopiesAndRefusesUnknownNames) {
    Draw("ball", "viewBox='0 0 3 3'");
    ASSERT_EQ(Pack(), std::nullopt);

    const std::vector<Sprite> copies = Assets().Get<SpriteAtlas>("toys")->CopySprites();
    ASSERT_EQ(copies.size(), 1U);
    EXPECT_EQ(copies[0].name, "ball(Clone)");
    EXPECT_EQ(copies[0].page, Sprites::Get("ball").page);
    EXPECT_THAT([] { Sprites::Get("bell"); }, FailsNaming("'bell'"));
}

TEST_F(AtlasTest, ThePackerNamesABadPictureAndWritesNoAtlas) {
    // Borders of 6 and 6 do not fit into 10, and 1100 at scale 2 makes 2200. The last case closes
    // the tag and opens a broken element.
    const std::pair<std::string, std::string> cases[] = {
        {"", "viewBox is missing"},
        {"viewBox='0 0 10'", "viewBox: expected 4"},
        {"viewBox='0 0 0 10'", "the size and data-scale must be above 0"},
        {"viewBox='0 0 10 10' data-slice='6 0 6 0'", "data-slice: the borders do not fit"},
        {"viewBox='0 0 1100 10' data-scale='2'", "a side of 2200 pixels"},
        {"viewBox='0 0 10 10'><g", "rsvg-convert failed"},
    };
    for (const auto& [attributes, message] : cases) {
        Draw("bad", attributes);
        EXPECT_THAT(Pack(), ::testing::Optional(HasSubstr("bad.svg: " + message)));
        EXPECT_FALSE(exists(_folder / "atlases/toys.json"));
    }
}

}  // namespace
}  // namespace Platform::Testing
