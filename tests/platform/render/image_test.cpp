/*
 * Checks that images survive PNG coding unchanged, that broken files and misplaced patches are
 * refused, and how colours become bytes.
 */
#include "platform/render/image.h"

#include "tests/support/pixel_test.h"
#include "tests/support/temp_folder.h"

namespace Platform::Testing {
namespace {

TEST(Image, SurvivesPngWithAndWithoutTransparency) {
    Image image({3, 2}, {10, 20, 30, 255});
    image.At(2, 0) = {200, 100, 50, 255};
    EXPECT_EQ(Image::DecodePng(image.EncodePng()), image);

    // Colour must survive low alpha too: stored multiplied, 10 * 7 / 255 would round to 0.
    image.At(0, 1).a = 7;
    EXPECT_EQ(Image::DecodePng(image.EncodePng()), image);
}

TEST(Image, RefusesWhatIsNoWholePng) {
    Bytes png = Image({8, 8}).EncodePng();
    png.resize(png.size() / 2);
    EXPECT_THROW(Image::DecodePng(png), FormatError);
    EXPECT_THROW(Image::DecodePng({}), FormatError);

    const TempFolder folder;
    Files::Write(folder / "page.png", "GIF89a");
    EXPECT_THAT([&] { Image::LoadPng(folder / "page.png"); },
                ::testing::ThrowsMessage<ContentError>(::testing::HasSubstr("page.png")));
}

TEST(Image, RefusesPatchThatSticksOut) {
    Image image({4, 4});
    // Columns 3 and 4 are needed but the last is 3. The bounds check must come before any pixel is
    // written.
    EXPECT_THROW(image.Paste(Image({2, 2}, Color32::White()), {3, 0}), IndexError);
    EXPECT_EQ(image, Image({4, 4}));
}

TEST(Color32, ClampsAndRoundsHalvesToEven) {
    // 0.5 * 255 = 127.5 goes to the even 128, and NAN becomes 0.
    EXPECT_EQ(ToColor32({2, 0.5f, -1, NAN}), (Color32{255, 128, 0, 0}));
}

}  // namespace
}  // namespace Platform::Testing
