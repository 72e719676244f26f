#include "framework/assets/asset_provider.h"
#include "framework/assets/assets_module.h"
#include "game/home/customisation/customize_menu_mediator.h"
#include "game/home/customisation/customize_views.h"
#include "game/scenes/home/home_scene.h"
#include "platform/scene/scene_object.h"
#include "tests/game/home/home_test.h"

namespace Purrbit::Testing {
namespace {

/// With the icon of a real sprite.
RoomItemDefinition Listed(const char* id, const char* group, double price, const char* icon) {
    RoomItemDefinition item = Item(id, group, price);
    item.levels[0].icon = icon;
    return item;
}

/// A group of five items for sale and one of two, besides their defaults.
HomeTables Shop() {
    const char* const icons[] = {"home_icon_bed_rocket", "home_icon_bowl_feast", "home_icon_tower_cactus",
                                 "home_icon_wall_clock", "home_icon_bed_doughnut"};
    HomeTables tables{.groups = {Group("big", "plain"), Group("small", "basic")},
                      .items = {Listed("plain", "big", 0, icons[0]), Listed("basic", "small", 0, icons[0])}};
    tables.items.front().purchasable = tables.items.back().purchasable = false;
    for (int i = 0; i < 5; ++i)
        tables.items.push_back(Listed(fmt::format("big{}", i).c_str(), "big", 10.0 * (i + 1), icons[i]));
    for (int i = 0; i < 2; ++i)
        tables.items.push_back(Listed(fmt::format("small{}", i).c_str(), "small", 500, icons[i]));
    return tables;
}

class ItemListTest : public HomeTest {
protected:
    ItemListTest() : HomeTest(Shop()) {
        Await(AssetsModuleExtensions::InitializeAssetsAsync(Project(), {}));
        Await(Project().Resolve<IAssetProvider>().PreloadSpritesAsync());
        Finance().LateResolve(Project());
        Profile().Load();
        list.emplace(Finance(), views.itemList, Project().Resolve<IAssetProvider>(), Model(), Configs());
        list->SelectItem = [this](const DbEntityId& id) { selected.push_back(id.ToString()); };
        list->ItemWasSeen = [this](const DbEntityId& group) { seen.push_back(group.ToString()); };
    }

    ~ItemListTest() override { list.reset(); }

    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& button : list->Buttons()) ids.push_back(button.itemId.ToString());
        return ids;
    }

    SceneObject& root = SceneObject::Create("UI");
    HomeViews views = BuildHomeViews(root);
    std::optional<CustomizeMenuMediator> list;
    std::vector<std::string> selected;
    std::vector<std::string> seen;
};

TEST_F(ItemListTest, ButtonsAreRecycledBetweenGroupsAndAnswerForTheirNewItems) {
    Fish().SetSoft(25);
    list->Show();
    list->SetGroup(DbEntityId("big"));
    EXPECT_THAT(Ids(), ElementsAre("big0", "big1", "big2", "big3", "big4"));
    // The default item is shown, so the first one for sale is chosen; it is new and affordable, so it is seen.
    EXPECT_THAT(selected, ElementsAre("big0"));
    EXPECT_THAT(seen, ElementsAre("big"));
    const CustomizeMenuItemView* first = list->Buttons()[0].view;

    list->SetGroup(DbEntityId("small"));
    EXPECT_THAT(Ids(), ElementsAre("small0", "small1"));
    EXPECT_EQ(list->Buttons()[0].view, first);
    // Named after the item it now shows, so that a player's script can find it.
    EXPECT_EQ(first->Object().Name(), "small0");
    EXPECT_EQ(views.itemList.ContainerTransform().ChildCount(), 5);

    list->SetGroup(DbEntityId("big"));
    EXPECT_THAT(Ids(), ElementsAre("big0", "big1", "big2", "big3", "big4"));
    selected.clear();
    // A button reused for another item answers for that item, not for the one it showed before.
    for (const auto& button : list->Buttons()) button.view->OnClick();
    EXPECT_THAT(selected, ElementsAre("big0", "big1", "big2", "big3", "big4"));
    // Only big1, at 20 fish, was still new and within reach.
    EXPECT_THAT(seen, ElementsAre("big", "big"));
    EXPECT_TRUE(Model().GetItem(DbEntityId("big2"))->isNew);
}

TEST_F(ItemListTest, ChoosingTheSameGroupAgainChangesNothing) {
    list->SetGroup(DbEntityId("small"));
    list->SetGroup(DbEntityId("small"));
    EXPECT_THAT(selected, ElementsAre("small0"));
    EXPECT_THAT(seen, IsEmpty());
}

}  // namespace
}  // namespace Purrbit::Testing
