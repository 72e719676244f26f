/*
 * Pictures the cat store in its different states, in two languages and on three screen sizes. A
 * test prepares fish, cats or advertisements, opens the store, brings a cat to the middle and ends
 * in a shot. Shots of movement are taken at a fixed moment inside it, the others once it has
 * settled.
 */
#include "platform/device/screen.h"
#include "tests/game/cat_store/cat_store_test.h"
#include "tests/support/pixel_test.h"

namespace Purrbit::Testing {
namespace {

/// Screenshots of the store, which are looked at; what they must show is tested where the store is.
class StoreLookTest : public CatStoreTest<PixelTest>, public WithParamInterface<std::tuple<std::string, Vector2Int>> {
protected:
    StoreLookTest() {
        Localization::SetCurrentLanguage(std::get<0>(GetParam()));
        Screen::SetSize(std::get<1>(GetParam()));
        // The base has already wired the store under English, so it is built again for this
        // language and size.
        Wire();
    }

    // The size belongs to the device, not the fixture, and would stay for the next test.
    ~StoreLookTest() override { Screen::SetSize(Screen::DefaultSize); }

    /// Turns to the cat, and lets the slides and moods settle.
    void ShowCat(std::string_view id) {
        while (Table().CatSkins().at(static_cast<size_t>(Store().VisibleCatIndex())).id.ToString() != id) Turn(true);
        // Each turn waits 0.6 seconds, enough for its slides; this second is for the slower moods.
        RunSeconds(1);
    }
};

TEST_P(StoreLookTest, TheCurrentCat) {
    SetFish(1234);
    Open();
    RunSeconds(1);
    Shot();
}

TEST_P(StoreLookTest, ACatForFishAndAdvertisements) {
    Cats().ReportAdsViewed(DbEntityId("Pearl"), 1);
    Open();
    ShowCat("Pearl");
    Shot();
}

TEST_P(StoreLookTest, ACatForFishOnly) {
    LoadAdverts();
    Open();
    ShowCat("Baron");
    Shot();
}

TEST_P(StoreLookTest, AHiddenCat) {
    Open();
    ShowCat("Patch");
    Shot();
}

TEST_P(StoreLookTest, AnOwnedCatToChoose) {
    Cats().OpenCat(DbEntityId("Bubbles"));
    LoadAdverts();
    Open();
    ShowCat("Bubbles");
    Shot();
}

// A quarter of a second falls inside the slide, for which Turn allows 0.6.
TEST_P(StoreLookTest, DuringAPageTurn) {
    Open();
    Click(View().Scene().btRight);
    RunSeconds(0.25);
    Shot();
}

TEST_P(StoreLookTest, ACatLeavingItsCageAfterItWasBoughtForFish) {
    SetFish(500);
    Open();
    ShowCat("Pearl");
    Click(View().Scene().btFishBy);
    RunSeconds(0.35);
    Shot();
}

TEST_P(StoreLookTest, ACatBoughtByAdvertisements) {
    Cats().ReportAdsViewed(DbEntityId("Comet"), 4);
    LoadAdverts();
    Open();
    ShowCat("Comet");
    Click(View().Scene().btWatchAds);
    WatchAdvert(true);
    RunSeconds(1);
    Shot();
}

INSTANTIATE_TEST_SUITE_P(Screens, StoreLookTest,
                         Combine(Values("English", "Russian"),
                                 Values(Vector2Int{540, 960}, Vector2Int{540, 1200}, Vector2Int{720, 960})),
                         [](const auto& info) {
                             // Gives names such as English_540x960, since a test name takes only
                             // letters, digits and underscores.
                             const Vector2Int size = std::get<1>(info.param);
                             return fmt::format("{}_{}x{}", std::get<0>(info.param), size.x, size.y);
                         });

}  // namespace
}  // namespace Purrbit::Testing
