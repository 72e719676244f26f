/*
 * Checks that the room shows the scene levels that match the item choices in the home model, and
 * that the choices reach the save when the controller is disposed. The fixture loads the profile,
 * builds one ItemObject per id and then hands them to the controller, which lays out the room in
 * InitItems and changes one group at a time in SetActiveItem. Tests compare what shows, through
 * Shown(), with what is stored, through Pairs(), because the two may differ. The last test is
 * separate and covers the camera height for each screen shape.
 */
#include "game/home/items/home_items_controller.h"
#include "game/home/items/item_object.h"
#include "game/home/items/orthographic_camera_scaler.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "tests/game/home/home_test.h"

namespace Purrbit::Testing {
namespace {

// The tests count on "basket" and "plain" being active at level 1 from the start: no test adds
// them, yet both appear in the first layout.
HomeTables Room() {
    return {.groups = {Group("bed", "basket"), Group("bowl", "plain")},
            .items = {Item("basket", "bed", 0, false), Item("cushion", "bed", 100), Item("rocket", "bed", 300),
                      Item("plain", "bowl", 0, false), Item("fountain", "bowl", 50)}};
}

class RoomItemsTest : public HomeTest {
protected:
    // The profile is loaded before the controller exists, since disposing a controller over a
    // profile that has not finished loading must not save.
    RoomItemsTest() : HomeTest(Room()) {
        Profile().Load();
        // The fountain has no object in the room; the cushion has two levels.
        for (const auto& [id, levels] : {std::pair{"basket", 1}, {"cushion", 2}, {"rocket", 1}, {"plain", 1}}) {
            SceneObject& object = SceneObject::Create(id);
            ItemObject::References references{.itemId = DbEntityId(id)};
            // Levels count from 1 but children from 0, so "Level1" is child 0; Shown() adds the 1
            // back.
            for (int level = 1; level <= levels; ++level)
                references.levelSceneObjects.push_back(&object.CreateChild(fmt::format("Level{}", level)));
            objects.push_back(&object.AddComponent<ItemObject>(std::move(references)));
        }
        controller.emplace(objects, Model(), Configs(), Profile());
    }

    // Runs before the base class is torn down, so the controller goes while the model, configs and
    // profile it was given still exist.
    ~RoomItemsTest() override { controller.reset(); }

    /// The objects' levels that show: "basket:1".
    std::vector<std::string> Shown() const {
        // Lines follow the order of objects (basket, cushion, rocket, plain), which the
        // ElementsAre checks rely on.
        std::vector<std::string> shown;
        for (const ItemObject* item : objects)
            for (int index = 0; index < item->Object().ChildCount(); ++index)
                if (item->Object().Child(index).IsActiveSelf())
                    shown.push_back(fmt::format("{}:{}", item->ItemId(), index + 1));
        return shown;
    }

    std::vector<ItemObject*> objects;
    std::optional<HomeItemsController> controller;
};

TEST_F(RoomItemsTest, RoomShowsTheActiveItemsOnlyOnceLaidOut) {
    EXPECT_THAT(Shown(), IsEmpty());
    controller->InitItems();
    EXPECT_THAT(Shown(), ElementsAre("basket:1", "plain:1"));
}

TEST_F(RoomItemsTest, SwitchingHidesThePreviousItemAndClampsToWhatIsOwned) {
    controller->InitItems();
    // The cushion has objects for two levels but only level 1 is owned, so the request for 2 is
    // cut to 1 by ownership and not by a lack of objects.
    Model().UpgradeOrAddItem(DbEntityId("cushion"), 1);
    controller->SetActiveItem(DbEntityId("cushion"), 2);
    EXPECT_THAT(Shown(), ElementsAre("cushion:1", "plain:1"));
    EXPECT_THAT(Pairs(), ElementsAre("bed=cushion:1", "bowl=plain:1"));

    // Again on the current item: it shows once more.
    controller->SetActiveItem(DbEntityId("cushion"), 1);
    EXPECT_THAT(Shown(), ElementsAre("cushion:1", "plain:1"));

    // An item not owned is stored at level 0 and shows nothing.
    controller->SetActiveItem(DbEntityId("rocket"), 1);
    // The rocket is owned at level 0, so the request for 1 becomes 0. The choice is still stored
    // and the cushion still hidden, which leaves the bed empty.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Level of item you try to set is invalid: 0")));
    EXPECT_THAT(Shown(), ElementsAre("plain:1"));
    EXPECT_THAT(Pairs(), ElementsAre("bed=rocket:0", "bowl=plain:1"));
}

TEST_F(RoomItemsTest, ItemsWithoutAnObjectAreLoggedAndSkipped) {
    Model().UpgradeOrAddItem(DbEntityId("fountain"), 1);
    // Owning the item is not enough: without an object the switch is refused before the model
    // changes, so the bowl keeps "plain".
    controller->SetActiveItem(DbEntityId("fountain"), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("There is no object in scene with id:fountain"));
    EXPECT_THAT(Pairs(), ElementsAre("bed=basket:1", "bowl=plain:1"));

    // A stored choice without an object: the room lays out the rest, and switching away from it skips the hiding.
    Model().SetOrAddActiveItem(DbEntityId("fountain"), 1);
    controller->InitItems();
    EXPECT_THAT(TakeErrors(), ElementsAre("There is no object in scene with id:fountain"));
    EXPECT_THAT(Shown(), ElementsAre("basket:1"));
    controller->SetActiveItem(DbEntityId("plain"), 1);
    EXPECT_THAT(Shown(), ElementsAre("basket:1", "plain:1"));
    EXPECT_THAT(Pairs(), ElementsAre("bed=basket:1", "bowl=plain:1"));
}

TEST_F(RoomItemsTest, DisposingSavesTheChoicesOnce) {
    Model().UpgradeOrAddItem(DbEntityId("rocket"), 1);
    controller->SetActiveItem(DbEntityId("rocket"), 1);
    // Counted after the switch, so that only a save made by Dispose can raise it.
    const int before = SaveCount();
    controller->Dispose();
    EXPECT_EQ(SaveCount(), before + 1);

    ReloadHome();
    EXPECT_THAT(Pairs(), ElementsAre("bed=rocket:1", "bowl=plain:1"));
}

TEST_F(RoomItemsTest, ClosingBeforeTheProfileHasLoadedLeavesTheSaveAlone) {
    // A value that has nothing to do with items, to show at the end that the rest of the save
    // survived too.
    Fish().SetSoft(77);
    Model().UpgradeOrAddItem(DbEntityId("rocket"), 1);
    controller->SetActiveItem(DbEntityId("rocket"), 1);
    controller->Dispose();

    // The next start has read the save and waits, say for a cloud copy, when the game is closed.
    controller.reset();
    RewireHome();
    Profile().ReadLocalFile();
    const int before = SaveCount();
    // This controller sees a profile that was read but not fully loaded. A save from here could
    // replace the stored rocket and the 77 fish.
    HomeItemsController(objects, Model(), Configs(), Profile()).Dispose();
    EXPECT_EQ(SaveCount(), before);

    ReloadHome();
    EXPECT_THAT(Pairs(), ElementsAre("bed=rocket:1", "bowl=plain:1"));
    EXPECT_EQ(Fish().Soft(), 77);
}

using CameraScalerTest = EngineTest;

TEST_F(CameraScalerTest, EachShapeOfScreenShowsItsHeight) {
    const std::pair<Vector2Int, float> cases[] = {
        {{768, 1024}, 1440},   // 4:3
        {{1024, 768}, 1440},   // the long side counts, whichever it is
        {{1600, 2560}, 5},     // 16:10 keeps the camera's own size
        {{1080, 1920}, 1280},  // 16:9
        {{1080, 2160}, 1440},  // 18:9, where a float ratio falls just short of 2
        {{1080, 2400}, 1600},  // 20:9
        {{1080, 2600}, 1600},
    };
    for (const auto& [size, expected] : cases) {
        // The size must be set before the scaler is added, because the camera is checked at once,
        // without running a frame.
        Screen::SetSize(size);
        SceneObject& object = SceneObject::Create("Camera");
        Camera& camera = object.AddComponent<Camera>();
        object.AddComponent<OrthographicCameraScaler>();
        EXPECT_EQ(camera.OrthographicSize(), expected) << size.x << "x" << size.y;
        object.Destroy();
    }
}

}  // namespace
}  // namespace Purrbit::Testing
