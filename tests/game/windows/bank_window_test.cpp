/*
 * Plays through the bank and the single-offer window as a player does, with the real shop table,
 * finance model and cats behind them. The fixture builds both windows, binds them to their screens
 * and offers short steps to open, buy and close. Purchases go either through a tile's button or
 * straight to the shop's controller, which shows how the bank follows purchases made elsewhere.
 * Balances, listed widgets and logged errors are then compared. The last tests check the shop
 * table itself and the texts in each language.
 */
#include "game/scenes/windows/bank_window.h"

#include "framework/client/bank/filters/condition_view_filters.h"
#include "framework/client/bank/i_bank_item_controller.h"
#include "framework/client/bank/ui/bank_category_widget.h"
#include "framework/client/bank/ui/bank_item_widget.h"
#include "framework/client/bank/ui/i_bank_item_view_factory.h"
#include "framework/client/bank/ui/iap_purchase_status_screen.h"
#include "framework/client/finance/i_finance_model.h"
#include "framework/client/finance/i_finance_processor.h"
#include "framework/client/finance/prices/prices.h"
#include "framework/client/finance/rewards/rewards.h"
#include "framework/db/game_configs.h"
#include "game/screens/bank/bank_offer_screen.h"
#include "game/screens/bank/bank_screen.h"
#include "game/screens/bank/bank_tile_widget.h"
#include "game/shell/cats/cat_reward.h"
#include "game/shell/cats/cats_model.h"
#include "game/shell/offer_ids.h"
#include "platform/assets/localization.h"
#include "platform/scene/template.h"
#include "platform/ui/graphics/label.h"
#include "tests/game/windows/windows_test.h"

namespace Purrbit::Testing {
namespace {

/// A widget whose price cannot be shown.
struct BrokenWidget final : BankItemWidget {
    void SetAmount(std::string) override {}
    // Throws while a tile is being filled, which makes the showing of the bank fail partway.
    void SetPriceValue(std::string) override { throw Error("The price label is broken."); }
    void SetIcon(Sprite) override {}
};

class BankWindowTest : public WindowsTest {
protected:
    // The members `bank` and `offer` are built before this body runs, so the replaced template
    // reaches only tiles that are created later, when the bank is shown.
    explicit BankWindowTest(bool brokenCatPacks = false) {
        if (brokenCatPacks) {
            Templates::Register(std::string(BankTemplates::CatPackTile), [](SceneObject& root) {
                RectTransform::Of(root);
                root.AddComponent<BrokenWidget>();
            });
        }
        Bind<BankScreen>(bank);
        Bind<BankOfferScreen>(offer);
        Register();
    }

    IBankItemController& Shop() { return Project().Resolve<IBankItemController>(); }
    IFinanceModel& Fish() { return Project().Resolve<IFinanceModel>(); }
    ICatsModel& Cats() { return SceneContainer().Resolve<ICatsModel>(); }
    const BankItemDefinition& Offer(const DbEntityId& id) {
        return Project().Resolve<IGameConfigs>().Get<BankItemDefinition>(id);
    }

    void OpenBank() { Await(Screens().ShowAsync<BankScreen>()); }
    // Passes the address of the table's own row, so no copy of the offer has to be kept alive
    // here.
    void OpenOffer() { Await(Screens().ShowAsync<BankOfferScreen>({&Offer(OfferIds::BetterOffer)})); }
    void ClosePopup() {
        Click("btPurchaseClose");
        RunFrames();
    }

    /// The widgets that are shown under the category, in their order.
    std::vector<BankItemWidget*> Widgets(std::string_view category) const {
        std::vector<BankItemWidget*> widgets;
        // The result of `Find` is used at once, so the category must be one that the window was
        // built with.
        const SceneObject& root = *bank.Object().Find(fmt::format("Panel/Content/{}/pRoot", category));
        for (BankItemWidget* widget : root.GetComponentsInChildren<BankItemWidget>()) widgets.push_back(widget);
        return widgets;
    }

    void Buy(BankItemWidget& widget) {
        // Every tile has a `btBuy`, so the button is taken from this widget and not looked up by
        // name.
        Click(*widget.Object().Find("btBuy")->GetComponent<Button>());
        RunFrames(2);
    }

    // Both windows are made by initialisers, so they exist when the constructor binds the screens
    // to them.
    BankView& bank = BuildBankWindow(Root());
    BankOfferView& offer = BuildBankOfferWindow(Root());
};

TEST_F(BankWindowTest, OffersAreListedOnceUnderTheirCategoriesAtEveryOpening) {
    // The second round would show doubled tiles if closing left the first ones in place, or
    // missing ones if they were not handed out again.
    for (int opening = 0; opening < 2; ++opening) {
        OpenBank();
        EXPECT_THAT(Widgets(BankCategories::Gifts), SizeIs(3)) << "the daily bonus is not the bank's";
        EXPECT_THAT(Widgets(BankCategories::Offers), SizeIs(2));
        EXPECT_THAT(Widgets(BankCategories::Cats), SizeIs(3));
        PressBack();
        EXPECT_FALSE(Screens().IsInStack<BankScreen>());
        EXPECT_FALSE(bank.IsVisible());
    }
    // Addresses are compared: an unknown category gives the very Gifts object, not merely an equal
    // one.
    EXPECT_EQ(&bank.GetCategory(BankCategory("Nowhere")), &bank.GetCategory(BankCategory(BankCategories::Gifts)));
    EXPECT_EQ(TapsBehind(), 0);
}

TEST_F(BankWindowTest, GiftIsTakenOnceFromAReusedWidgetAndThenWaits) {
    OpenBank();
    // The offer window has a `btClose` as well, so the path names the window. Closing and opening
    // again hands the same widgets out a second time; a tap handler left over from the first
    // opening would then act on the purchase below.
    Click("Bank/Panel/btClose");
    RunFrames();
    OpenBank();

    BankItemWidget& gift = *Widgets(BankCategories::Gifts).front();
    EXPECT_EQ(gift.Object().Find("btBuy/Price/txtPrice")->GetComponent<Label>()->Text(), "Free");
    Buy(gift);
    EXPECT_TRUE(Screens().IsOnTop<IAPPurchaseStatusScreen>());
    ClosePopup();
    EXPECT_EQ(Fish().Soft(), 10) << "one purchase, though the widget had been handed out before";
    EXPECT_THAT(Widgets(BankCategories::Gifts), SizeIs(3)) << "a gift waits where it is";

    // The gift still has its button while it waits. The tap reaches the shop, which refuses it, so
    // the balance stays at 10 and an error is logged.
    Buy(gift);
    EXPECT_EQ(Fish().Soft(), 10);
    EXPECT_TRUE(Screens().IsOnTop<BankScreen>()) << "a waiting gift opens no popup";
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Cannot purchase")));
}

TEST_F(BankWindowTest, WaitingGiftShowsTheTimeLeftAndItsPooledWidgetForgetsIt) {
    // Looks the widgets up anew at each call, because closing and opening the bank may change
    // which widget stands where.
    const auto prices = [this] {
        std::vector<std::string> texts;
        for (BankItemWidget* widget : Widgets(BankCategories::Gifts))
            texts.push_back(widget->Object().Find("btBuy/Price/txtPrice")->GetComponent<Label>()->Text());
        return texts;
    };
    OpenBank();
    Buy(*Widgets(BankCategories::Gifts).back());
    ClosePopup();
    EXPECT_THAT(prices(), ElementsAre("Free", "Free", "12h")) << "the last gift waits half a day";
    // 12 hours less 61 seconds is 11:58:59, shown as 11h 59m because a started minute counts as
    // whole.
    RunSeconds(61);
    EXPECT_THAT(prices(), ElementsAre("Free", "Free", "11h 59m")) << "counted down while time stands still";

    // The widgets go back to the pool in their order and come out again in another.
    PressBack();
    RunFrames();
    OpenBank();
    // Only the beginning of the text is compared, so 11h 50m to 11h 59m all pass. The two "Free"
    // texts prove that the widget that waited before does not carry its countdown to another gift.
    EXPECT_THAT(prices(), ElementsAre("Free", "Free", StartsWith("11h 5")));

    auto& tile = *dynamic_cast<BankTileWidget*>(Widgets(BankCategories::Gifts).front());
    // Set on the tile directly, with no purchase. 1.5 seconds are rounded up to "2s", and the two
    // seconds run below outlast them.
    tile.SetWaiting(1.5f);
    EXPECT_EQ(prices().front(), "2s");
    RunSeconds(2);
    EXPECT_EQ(prices().front(), "Free") << "the price is back when the wait is over";
}

TEST_F(BankWindowTest, BoughtPackLeavesAtOnceAndItsCatComesWithTheFish) {
    Fish().SetSoft(1000);
    OpenBank();
    Buy(*Widgets(BankCategories::Cats).front());
    ClosePopup();

    // Counted without reopening the bank: three packs before the purchase, two after it.
    EXPECT_THAT(Widgets(BankCategories::Cats), SizeIs(2));
    EXPECT_TRUE(Screens().IsOnTop<BankScreen>());
    // The pack costs 400 and holds 50 fish, so 650 remain.
    EXPECT_EQ(Fish().Soft(), 1000 - 400 + 50);
    EXPECT_EQ(Cats().GetCat(DbEntityId("Baron")).state, StoreItemState::Open);
}

TEST_F(BankWindowTest, PurchasesElsewhereRefreshOnlyAnOpenBank) {
    Fish().SetSoft(3000);
    // Bought while the bank is closed; the opening that follows has to leave the pack out.
    Await(Shop().BuyItemAsync(Offer(DbEntityId("4002")), PurchaseOptions::None));
    OpenBank();
    EXPECT_THAT(Widgets(BankCategories::Cats), SizeIs(2));

    // Now the bank is open, and its offers drop from two to one without another opening.
    Await(Shop().BuyItemAsync(Offer(OfferIds::BetterOffer), PurchaseOptions::None));
    EXPECT_THAT(Widgets(BankCategories::Offers), SizeIs(1));
    PressBack();
    Await(Shop().BuyItemAsync(Offer(DbEntityId("4003")), PurchaseOptions::None));
    // At most two of the three cat packs are sold by now, so a refresh would have put at least one
    // tile back. An empty list means that the closed bank did not react.
    EXPECT_THAT(Widgets(BankCategories::Cats), IsEmpty());
}

// A fixture of its own, because the broken template has to be chosen when the base class is
// constructed.
class BrokenBankTest : public BankWindowTest {
protected:
    BrokenBankTest() : BankWindowTest(true) {}
};

TEST_F(BrokenBankTest, FailedShowingLeavesNoWidgetAndHearsNoPurchase) {
    // The error must reach the caller, and the screen must not stay in the stack half shown. Tiles
    // of the healthy categories have to be gone too, as the next checks show.
    EXPECT_THROW(OpenBank(), Error);
    EXPECT_FALSE(Screens().IsInStack<BankScreen>());
    EXPECT_THAT(Widgets(BankCategories::Gifts), IsEmpty());
    EXPECT_THAT(Widgets(BankCategories::Offers), IsEmpty());

    // A bank that still listened after its failure would add tiles or log an error here.
    Await(Shop().BuyItemAsync(Offer(DbEntityId("2001")), PurchaseOptions::None));
    EXPECT_THAT(Widgets(BankCategories::Gifts), IsEmpty());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(BankWindowTest, OfferWindowClosesAfterAPurchaseAndStaysAfterAFailure) {
    OpenOffer();
    EXPECT_EQ(offer.Object().Find("Panel/btBuy/Caption")->GetComponent<Label>()->Text(), "250");
    // The first try is made without enough fish for the price of 250. A failure also opens the
    // status popup, which has to be closed before the offer window is on top again.
    Click("BankOffer/Panel/btBuy");
    RunFrames(2);
    ClosePopup();
    EXPECT_TRUE(Screens().IsOnTop<BankOfferScreen>()) << "too few fish";
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("was not bought")));

    Fish().SetSoft(300);
    Click("BankOffer/Panel/btBuy");
    RunFrames(2);
    ClosePopup();
    EXPECT_FALSE(Screens().IsInStack<BankOfferScreen>());
    EXPECT_FALSE(offer.Object().IsActiveSelf());
    // 300 less the price of 250 plus the 200 fish in the pack makes 250.
    EXPECT_EQ(Fish().Soft(), 300 - 250 + 200);
    EXPECT_EQ(Cats().GetCat(DbEntityId("Pearl")).state, StoreItemState::Open);
}

TEST_F(BankWindowTest, BackKeyAndCrossCloseTheOfferWindow) {
    OpenOffer();
    // The open window has to take this tap itself; nothing behind it may count one.
    TapAt(0.5f, 0.97f);
    EXPECT_EQ(TapsBehind(), 0);
    PressBack();
    EXPECT_FALSE(Screens().IsInStack<BankOfferScreen>());
    OpenOffer();
    Click("BankOffer/Panel/btClose");
    RunFrames();
    EXPECT_FALSE(Screens().IsInStack<BankOfferScreen>());
}

/// Rows that the bank could not show, or that would sell what the code does not expect.
TEST_F(BankWindowTest, ShopTableKeepsTheBanksRules) {
    const auto& rows = Project().Resolve<IGameConfigs>().All<BankItemDefinition>();
    for (const BankItemDefinition& row : rows) {
        SCOPED_TRACE(row.ToString());
        EXPECT_EQ(dynamic_cast<const RewardedVideoPrice*>(row.price.get()), nullptr)
            << "an advertisement price stops the bank from opening";
        // An empty view id is allowed and skipped. Any other must name a template that holds a
        // `BankItemWidget`.
        if (!row.viewId.empty()) EXPECT_TRUE(Templates::Get(row.viewId).Holds<BankItemWidget>());
        if (const auto* pack = dynamic_cast<const PackReward*>(row.reward.get())) {
            // Stops the test here, since the list is dereferenced next.
            ASSERT_TRUE(pack->rewards && !pack->rewards->empty());
            const auto& rewards = *pack->rewards;
            // Finds the first cat. In {fish, cat} it is the last entry and passes; {cat, fish} and
            // {cat, cat} both fail, as does any pack with something after its first cat.
            const auto cat = std::ranges::find_if(
                rewards, [](const auto& reward) { return dynamic_cast<const CatReward*>(reward.get()) != nullptr; });
            EXPECT_TRUE(cat == rewards.end() || cat == rewards.end() - 1) << "the cat saves, so it comes last";
        }
    }
    const BankItemDefinition& better = Offer(OfferIds::BetterOffer);
    // The type cannot be deduced from an argument, which is why the calls below spell out
    // `operator()` with it.
    const auto has = [&]<class T>() {
        return std::ranges::any_of(better.viewFilters,
                                   [](const auto& filter) { return dynamic_cast<const T*>(filter.get()); });
    };
    EXPECT_TRUE(has.operator()<OneTimePurchaseViewFilter>());
    EXPECT_FALSE(has.operator()<HideInBankViewFilter>());
    EXPECT_NO_THROW(Offer(OfferIds::DailyBonus));
}

TEST_F(BankWindowTest, EachOfferSaysWhatItGivesUnderAPictureOfItsOwn) {
    const auto& rows = Project().Resolve<IGameConfigs>().All<BankItemDefinition>();
    std::vector<const BankItemDefinition*> offers;
    // Maps each picture to the first row that uses it. `emplace` keeps the older entry, so on a
    // clash `other` names the row that had the picture first.
    std::map<std::string, std::string> pictures;
    for (const BankItemDefinition& row : rows) {
        // Collected in table order and matched to the tiles by index further down, so the bank has
        // to list its offers in that order too.
        if (row.categoryId == BankCategory(BankCategories::Offers)) offers.push_back(&row);
        const std::string& picture = row.reward->ViewId();
        if (picture.empty()) continue;
        const auto [other, isNew] = pictures.emplace(picture, row.id.ToString());
        EXPECT_TRUE(isNew) << row.ToString() << " shows the picture of " << other->second;
    }
    OpenBank();
    const std::vector<BankItemWidget*> tiles = Widgets(BankCategories::Offers);
    // Guards the indexing below: with fewer tiles than offers, `tiles[i]` would run past the end.
    ASSERT_EQ(tiles.size(), offers.size());

    for (const std::string language : {"English", "Russian"}) {
        // The bank stays open while the language changes, so its labels must follow without being
        // shown again; the frame gives them the chance.
        Localization::SetCurrentLanguage(language);
        RunFrames();
        for (size_t i = 0; i < offers.size(); ++i) {
            const BankItemDefinition& offer = *offers[i];
            SCOPED_TRACE(offer.ToString() + " in " + language);
            const SceneObject* description = tiles[i]->Object().Find("Description");
            ASSERT_NE(description, nullptr);
            const std::string shown = description->GetComponent<Label>()->Text();
            EXPECT_EQ(shown, Localization::Translate(offer.description));
            // A cast to a reference throws when the reward is not a pack, so an offer of another
            // kind fails the test instead of being skipped.
            for (const auto& reward : *dynamic_cast<const PackReward&>(*offer.reward).rewards) {
                if (const auto* fish = dynamic_cast<const SoftCurrencyReward*>(reward.get())) {
                    EXPECT_THAT(shown, HasSubstr(fmt::format("{}", fish->amount)));
                } else if (const auto* cat = dynamic_cast<const CatReward*>(reward.get())) {
                    // The cat's name is the first line of its text, in a size of its own.
                    const std::string text = Localization::Translate("Cats/" + cat->itemId.ToString());
                    // In "<size=9>Pearl</size>" the first '>' is at 7, so the name starts at 8 and
                    // ends before the '<' at 13, which gives "Pearl". Without a tag `find` returns
                    // `npos`, adding 1 wraps to 0, and the whole text is looked for.
                    const size_t start = text.find('>') + 1;
                    EXPECT_THAT(shown, HasSubstr(text.substr(start, text.find('<', start) - start)));
                }
            }
        }
    }
    // The language is shared by the whole process, so it is put back for the tests that follow.
    Localization::SetCurrentLanguage("English");
}

TEST_F(BankWindowTest, LooksFinishedInEveryLanguage) {
    Fish().SetSoft(120);
    // Each look gets its own way to open and to close. The back key takes either window off the
    // stack, so the offer's turn starts with the bank gone.
    LookInEveryLanguage("Bank", [this] { OpenBank(); }, [this] { PressBack(); });
    LookInEveryLanguage("Offer", [this] { OpenOffer(); }, [this] { PressBack(); });
}

}  // namespace
}  // namespace Purrbit::Testing
