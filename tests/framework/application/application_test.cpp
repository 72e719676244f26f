/*
 * Runs the sample shop through whole engine lives: start-up, taps, purchases, saving and a restart
 * within one process. The fixture keeps the assets in one temporary folder and the save in
 * another, and both outlive the engine, so a restarted application finds what the earlier one
 * stored. Tests reach the services through the project scope and the widgets by path or name.
 * Errors that the application logs are taken out by the test that expects them.
 */
#include <cstdlib>

#include "framework/client/bank/i_bank_item_controller.h"
#include "framework/client/bank/ui/bank_item_view_factory.h"
#include "framework/client/finance/i_finance_processor.h"
#include "framework/client/finance/prices/prices.h"
#include "framework/client/profile/i_player_profile_service.h"
#include "framework/client/sound/i_sound_service.h"
#include "framework/client/sound/scene_sound_manager.h"
#include "framework/core/text/string_extensions.h"
#include "framework/db/game_configs.h"
#include "platform/assets/asset_folder.h"
#include "platform/audio/audio_clip.h"
#include "platform/device/device.h"
#include "platform/device/input.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scope.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/graphics/sprite_image.h"
#include "tests/framework/application/shop_application.h"
#include "tests/support/error_message.h"
#include "tests/support/pixel_test.h"
#include "tests/support/temp_folder.h"

// The key material that the build was configured with, which only this test and the cipher read.
#include "save_key.h"

namespace Quorvel {
namespace {

using namespace ::testing;
using namespace Platform::Testing;
using ShopApplication::Find;

// Resolves anew at each call, so the answer belongs to the application that runs now. Don't keep
// the reference across Restart, which quits the engine and starts another.
template <class T>
T& Service() {
    return Scope::Project().Resolve<T>();
}

// Reads the tables that LoadingState loads, so the shop must have started.
const BankItemDefinition& Offer(const char* id) {
    return Service<IGameConfigs>().Get<BankItemDefinition>(DbEntityId(id));
}

// Null for an offer such as "unseen", whose row has only an id. An offer whose view or price the
// factory can't handle throws instead.
BankItemWidget* Shelve(const BankItemDefinition& offer) {
    return Service<IBankItemViewFactory>().CreateView(offer, Find("Canvas/Shelf"));
}

// Neither lookup is checked, so the name must be one of the children that BuildTile makes, and T a
// component on it.
template <class T>
T& Part(const BankItemWidget* widget, const char* name) {
    return *widget->Object().Find(name)->GetComponent<T>();
}

// Looks at the parents too: "Canvas/Popup/Ok" counts as shown only while the popup itself is
// active.
bool IsShown(const char* path) {
    return Find(path).IsActiveInHierarchy();
}

/// The plaintext of a save, by the commands that docs/saves.md gives, with the key material in the environment.
std::string DecryptAsTheDocsSay(const std::filesystem::path& save, const std::filesystem::path& folder) {
    setenv("PASSWORD", SaveKey::Password, 1);
    setenv("SALT", SaveKey::Salt, 1);
    setenv("IV", SaveKey::Iv, 1);
    const std::filesystem::path plain = folder / "plain";
    // The first part derives a 16-byte key and strips the colons from its hex; the second turns
    // the first 16 characters of IV into hex. The tail starts at byte 5, counted from one, and so
    // skips a header of four bytes. The last tr drops the zeros that fill up the final block,
    // which leaves the JSON text alone.
    const std::string command =
        fmt::format(R"(key=$(openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt "pass:$PASSWORD" -kdfopt "salt:$SALT" )"
                    R"(-kdfopt iter:1000 PBKDF2 | tr -d :) && iv=$(printf %.16s "$IV" | od -An -tx1 | tr -d ' \n') && )"
                    R"(tail -c +5 '{}' | openssl enc -d -aes-128-cfb -K $key -iv $iv | tr -d '\0' > '{}')",
                    save.string(), plain.string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    return Files::ReadText(plain);
}

class ApplicationTest : public PixelTest {
protected:
    // WriteAssets links to and copies from the current asset root, so it has to run before Launch
    // points the root at this very folder.
    ApplicationTest() { ShopApplication::WriteAssets(assets.Path()); }
    // The body runs before the members are destroyed, so the engine stops while its folders still
    // exist.
    ~ApplicationTest() override { StopEngine(); }

    void Launch() {
        AssetFolder::SetRoot(assets.Path());
        Device::SetDataFolder(data.Path());
        ShopApplication::Launch();
    }

    void Start() {
        Launch();
        RunUntil(ShopApplication::IsRunning);
    }

    /// As closing the window does.
    void Restart() {
        // Going to the background raises the pause on which LoadingState's subscription saves the
        // profile, so it comes while the engine still runs.
        Device::SetInBackground(true);
        GetEngine().Quit();
        StartEngine();
        AttachWindow();
        Start();
    }

    // A frame runs before the position is read and two after the tap, so a test can create a
    // widget, tap it and check the outcome without running frames itself.
    void Tap(const SceneObject& object) {
        RunFrames();
        Input::Tap(Find("Canvas").GetComponent<Canvas>()->WorldToScreen(object.Position()));
        RunFrames(2);
    }

    const TempFolder assets;
    const TempFolder data;
};

TEST_F(ApplicationTest, BuysAnOfferPlaysMusicAndFindsItsStateAfterARestart) {
    Start();
    EXPECT_THAT(LogLines(), IsSupersetOf({"EntryPoint: Awake", "[Data] Found 1 tables: bank_items"}));
    std::vector<std::string> queue;
    std::ranges::copy_if(LogLines(), std::back_inserter(queue),
                         [](const std::string& line) { return line.starts_with("InitializeAsync: "); });
    // Checks the order as well as the names, and fails if a further initializer joins the queue.
    EXPECT_THAT(queue,
                ElementsAre(EndsWith("SoundService"), EndsWith("BankItemViewFactory"), EndsWith("FinanceProcessor")));
    EXPECT_FALSE(Service<IPlayerProfileService>().LoadedFromSave());

    RunSeconds(1);
    const auto& music = Scenes().Surviving().FindComponents<SceneSoundManager>().at(0)->MusicPlayer();
    ASSERT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.Clip()->Name(), ShopApplication::Track);
    EXPECT_GT(music.Volume(), 0);
    // A quarter is exact in binary, so it can be compared for equality after the restart.
    Service<ISoundService>().SetSoundVolume(0.25f);

    auto& bank = Service<IBankItemController>();
    const BankItemDefinition& gems = **bank.GetVisibleItems().begin();
    // Taken before another frame runs, so it is the moment of the listing above, which finance
    // records as the first view of the offer.
    const int64_t listed = Clock().UtcNow().ticks;
    BankItemWidget* tile = Shelve(gems);
    tile->BuyClick = [&] { bank.BuyItemAsync(gems, PurchaseOptions::Default).Forget(); };
    Tap(*tile->Object().Find("btBuy"));
    Tap(Find("Canvas/Popup/btClose"));
    const int64_t bought = Service<IFinanceModel>().GetLastPurchaseTime(gems.id);
    EXPECT_GT(bought, listed);

    Restart();
    const auto& finance = Service<IFinanceModel>();
    EXPECT_TRUE(Service<IPlayerProfileService>().LoadedFromSave());
    // Of the 100 at the start, the price of 60 leaves 40, and the reward adds 3 of the hard
    // currency.
    EXPECT_EQ(finance.Soft(), ShopApplication::StartingFish - 60);
    EXPECT_EQ(finance.Hard(), 3);
    EXPECT_EQ(finance.GetFirstViewTime(DbEntityId("gems")), listed);
    EXPECT_EQ(finance.GetLastPurchaseTime(DbEntityId("gems")), bought);
    // The offer carries the one-time purchase filter, which has to find the restored purchase and
    // hide it.
    EXPECT_FALSE(Service<IBankItemController>().CanView(Offer("gems")));
    EXPECT_EQ(Service<ISoundService>().SoundVolume(), 0.25f);
    EXPECT_THAT(ToText(Service<IPlayerProfileService>().ExportForRemote()),
                ContainsRegex("PlayerFinanceStorage.*CoreStorage"));
}

TEST_F(ApplicationTest, SaveIsTheProfileEncipheredAsTheDocsSayToTheByte) {
    Start();
    Service<IFinanceModel>().SetSoft(77);
    Restart();

    const std::filesystem::path save = Service<IPlayerProfileService>().GetRawSaveFilePath();
    // Nothing has changed the profile since the restart read it, so the export equals the
    // plaintext of the file.
    const std::string profile = ToText(Service<IPlayerProfileService>().ExportForRemote());
    ASSERT_THAT(profile, HasSubstr(R"({"key":"Soft","value":77.0})"));
    const Bytes file = Files::ReadBytes(save);
    // Rounds up to blocks of 16 after the header: 33 bytes give (33 + 15) / 16 * 16 = 48 and a
    // file of 52, while 32 bytes stay 32, with no extra block.
    ASSERT_EQ(file.size(), 4 + (profile.size() + 15) / 16 * 16) << "zeros up to whole blocks";
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 4), Bytes({1, 0, 0, 0}));
    EXPECT_EQ(DecryptAsTheDocsSay(save, data.Path()), profile) << "the padding is zeros";
}

TEST_F(ApplicationTest, SaveThatFailsAtAnyStepLeavesTheLastOneWhole) {
    using enum Files::WriteStep;
    Start();
    double saved = ShopApplication::StartingFish;
    // Puts a good save in place first, for the failing ones to leave whole.
    Restart();
    for (const auto failing : {Open, Write, Sync, Close, Rename, SyncFolder}) {
        // Differs from the last save, so the value read back tells which of the two survived. From
        // Open to Rename 101 is set each time and 100 comes back; at SyncFolder 101 stays.
        const double unsaved = saved + 1;
        Service<IFinanceModel>().SetSoft(unsaved);
        {
            // Lasts for this block only, and the extension keeps it off other files that the
            // restart may write.
            const Files::ScopedWriteFault fault(
                [failing](auto step, const auto& path) { return step == failing && path.extension() == ".save"; });
            Restart();
        }
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("generated exception"))) << static_cast<int>(failing);
        ASSERT_TRUE(Service<IPlayerProfileService>().LoadedFromSave());
        // Only the folder's sync comes after the rename, which puts the new save in place whole.
        if (failing == SyncFolder) saved = unsaved;
        EXPECT_EQ(Service<IFinanceModel>().Soft(), saved) << static_cast<int>(failing);
    }
}

TEST_F(ApplicationTest, SuccessPopupTakesTheTapsAndHoldsBackTheEventUntilItCloses) {
    Start();
    auto& bank = Service<IBankItemController>();
    int started = 0, purchased = 0;
    const Connection counting = bank.ItemPurchased.Subscribe([&](const auto&) { ++purchased; });
    BankItemWidget* tile = Shelve(Offer("gift"));
    tile->BuyClick = [&] {
        ++started;
        bank.BuyItemAsync(Offer("gift"), PurchaseOptions::EnableNotifications).Forget();
    };
    EXPECT_FALSE(IsShown("Canvas/Popup"));

    // The gift is free and has no one-time filter, so it can be bought again, and the second round
    // shows that the popup opens anew.
    for (int round = 1; round <= 2; ++round) {
        Tap(*tile->Object().Find("btBuy"));
        // The popup now lies over the button, so this tap must not start a purchase: started stays
        // equal to round.
        Tap(*tile->Object().Find("btBuy"));
        EXPECT_TRUE(IsShown("Canvas/Popup/Ok"));
        EXPECT_FALSE(IsShown("Canvas/Popup/Failed"));
        EXPECT_EQ(started, round);
        EXPECT_EQ(purchased, round - 1);

        Tap(Find("Canvas/Popup/btClose"));
        EXPECT_FALSE(IsShown("Canvas/Popup"));
        EXPECT_EQ(purchased, round);
    }
}

TEST_F(ApplicationTest, UnaffordableOfferFailsAfterItsPopupAndWithItsOwnError) {
    Start();
    // One short of the price of 60.
    Service<IFinanceModel>().SetSoft(59);
    const auto buy = [] {
        return Service<IBankItemController>().BuyItemAsync(Offer("gems"), PurchaseOptions::Default);
    };
    const Task<> purchase = buy();
    RunFrames(3);
    EXPECT_TRUE(IsShown("Canvas/Popup/Failed"));
    EXPECT_FALSE(IsShown("Canvas/Popup/Ok"));
    EXPECT_FALSE(purchase.IsCompleted());

    // The popup is busy with the first purchase, so the second can't show its own. That refusal
    // goes to the log, and the task ends at once, without a frame, with the error of the price.
    EXPECT_THROW(buy().Result(), NotEnoughResourceException) << "not the error of the popup that is open already";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("already in stack")));

    Input::PressBack();
    EXPECT_THROW(Await(purchase), NotEnoughResourceException);
    EXPECT_EQ(Service<IFinanceModel>().Soft(), 59);
    // True with 59 in hand: the check doesn't look at the balance, and the failed purchase leaves
    // the offer open for another try.
    EXPECT_TRUE(Service<IBankItemController>().CanPurchase(Offer("gems")));
}

TEST_F(ApplicationTest, ReusedWidgetShowsNothingOfItsLastOfferAndComesLast) {
    Start();
    auto& factory = Service<IBankItemViewFactory>();
    BankItemWidget* tile = Shelve(Offer("gems"));
    EXPECT_EQ(Part<Label>(tile, "Price").Text(), "60");
    EXPECT_EQ(Part<Label>(tile, "Amount").Text(), "x3");
    EXPECT_THAT(Part<SpriteImage>(tile, "Icon").GetSprite().name, StartsWith("icon_star"));

    // A handle, as the object is destroyed below and the variable is still used after that.
    const Handle<BankItemWidget> other = Shelve(Offer("gems"));
    // Only deactivates the widget and keeps it for reuse, so the pointer stays good for the checks
    // that follow.
    factory.DestroyView(tile);
    EXPECT_FALSE(tile->Object().IsActiveSelf());
    ASSERT_EQ(Shelve(Offer("gift")), tile) << "view ids that differ in case share a template";
    EXPECT_EQ(Part<Label>(tile, "Price").Text(), "");
    EXPECT_EQ(Part<Label>(tile, "Amount").Text(), "x");
    EXPECT_FALSE(Part<SpriteImage>(tile, "Icon").IsEnabled());
    // The tile was made before the other one, so reuse has to move it to the end of the shelf.
    EXPECT_GT(tile->Object().SiblingIndex(), other->Object().SiblingIndex());

    other->Object().Destroy();
    RunFrames();
    factory.DestroyView(other);
}

TEST_F(ApplicationTest, OfferThatCannotBeShownLeavesNoWidget) {
    Start();
    EXPECT_EQ(Shelve(Offer("unseen")), nullptr);

    // A copy, so that the changes don't reach the loaded table.
    BankItemDefinition offer = Offer("gems");
    offer.price = std::make_shared<RewardedVideoPrice>();
    EXPECT_THROW(Shelve(offer), IndexError);
    // The price is still the one that threw above, so the new error shows that the template is
    // looked up before the price is filled in.
    offer.viewId = "Banner";
    EXPECT_EQ(MessageOfError<ContentError>([&] { Shelve(offer); }),
              "View 'Banner' not found for bankItem gems HardCurrencyReward=3");
    EXPECT_EQ(Find("Canvas/Shelf").ChildCount(), 0);
}

TEST_F(ApplicationTest, TemplateWithoutAWidgetStopsTheStartUp) {
    const auto table = assets / "db_configs/bank_items.json";
    // Only the gift's row has "TILE" in capitals. WriteAssets writes this table as a file of its
    // own, so the change doesn't touch the built assets.
    Files::Write(table, StringExtensions::Replace(Files::ReadText(table), "TILE", "Bare"));
    Templates::Register("Bare", [](SceneObject&) {});
    // Not Start, which would wait for a shop that is never reached.
    Launch();
    RunSeconds(1);
    EXPECT_FALSE(ShopApplication::IsRunning());
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("BankItemWidget"), HasSubstr("Bare"))));
}

}  // namespace
}  // namespace Quorvel
