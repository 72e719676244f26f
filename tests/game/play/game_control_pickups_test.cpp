/*
 * Checks what lies on a level besides its enemies: fish arcs, notes, button icons and gifts. The
 * templates below build the smallest objects that carry the needed components; the fixture's
 * levels place them, and the tests look them up by name among the level's objects. What the player
 * already has, such as unlocked buttons and found notes, must be set before the level is started,
 * because it decides how the objects appear.
 */
#include "framework/client/finance/i_finance_model.h"
#include "game/play/objects/open_icon_component.h"
#include "game/play/pickups/fish_mover_component.h"
#include "game/play/pickups/gift_component.h"
#include "game/play/pickups/history_part_moving.h"
#include "game/shell/game_progress.h"
#include "tests/game/play/game_control_fixture.h"

namespace Purrbit::Testing {
namespace {

Template Arc(const std::string& name, int fish) {
    return Template(name, [fish](SceneObject& root) {
        for (int i = 0; i < fish; ++i) {
            SceneObject& piece = root.CreateChild(fmt::format("Fish{}", i));
            piece.AddComponent<FishMoverComponent>(piece);
        }
    });
}

// The collider and the sprite sit on the note itself, not on the root, and tests look for them
// there to tell whether the note is closed.
Template Note(const std::string& name) {
    return Template(name, [](SceneObject& root) {
        SceneObject& note = root.CreateChild("Note");
        note.AddComponent<HistoryPartMoving>({.parent = root,
                                              .collider = note.AddComponent<Collider>(ColliderShape::Circle(0.3f)),
                                              .sprite = note.AddComponent<SpriteRenderer>()});
    });
}

// With `flies`, a note is added beside the icon under the same root, so the object has both an
// icon to remove and a part that can move.
Template Icon(const std::string& name, IconNames kind, bool flies) {
    return Template(name, [kind, flies](SceneObject& root) {
        root.CreateChild("Icon").AddComponent<OpenIconComponent>(kind);
        if (!flies) return;
        SceneObject& note = root.CreateChild("Note");
        note.AddComponent<HistoryPartMoving>({.parent = root,
                                              .collider = note.AddComponent<Collider>(ColliderShape::Circle(0.3f)),
                                              .sprite = note.AddComponent<SpriteRenderer>()});
    });
}

Template Gift() {
    return Template("Gift", [](SceneObject& root) { root.CreateChild("Bag").AddComponent<GiftComponent>(); });
}

// An arc is named after its number of fish, so the arcs of one level need different numbers to be
// told apart: {3, 0} and {2, 45} give Arc3 and Arc2.
LevelTrajectoryDefinitions ArcsOf(std::vector<std::pair<int, float>> fishAndAngles) {
    LevelTrajectoryDefinitions level;
    for (const auto& [fish, angle] : fishAndAngles) {
        level.trajectoriesObjects.push_back(
            {.trajectoryTemplate = Arc(fmt::format("Arc{}", fish), fish), .absoluteAngle = angle});
    }
    return level;
}

class PickupsTest : public GameControlTest {
protected:
    // The arc lists match the levels by position. Level 2 turns backwards, level 3 has its objects
    // at angle 0 so that they are there from the start, and level 4 has nothing at all, so
    // whatever appeared on it would be a mistake.
    PickupsTest()
        : GameControlTest({Level(1, 60, {{ScoringEnemy(), 0}}), Level(2, -60, {{ScoringEnemy(), 0}}),
                           Level(3, 60,
                                 {{Icon("Map", IconNames::Menu, false), 0, "OM"},
                                  {Icon("Shop", IconNames::Shop, true), 0, "OS"},
                                  {Note("Found"), 0, "N1"},
                                  {Note("New"), 0, "N2"},
                                  {Gift(), 0, "G1"}}),
                           Level(4, 60, {})},
                          {ArcsOf({{3, 0}, {2, 45}}), ArcsOf({{1, 0}, {4, 45}}), ArcsOf({}), ArcsOf({})}) {}

    std::vector<std::string> Arcs() const {
        std::vector<std::string> names;
        for (const SceneObject* object : LevelObjects()) {
            if (object->Name().starts_with("Arc")) names.push_back(object->Name());
        }
        return names;
    }

    std::vector<FishMoverComponent*> Fish() const {
        return enemyParent.GetComponentsInChildren<FishMoverComponent>(Search::IncludeInactive);
    }

    // Gives the first match, or null if the level has none; most callers dereference the result at
    // once, so the name has to be on the level.
    SceneObject* Find(const std::string& name) const {
        for (SceneObject* object : LevelObjects()) {
            if (object->Name() == name) return object;
        }
        return nullptr;
    }
};

TEST_F(PickupsTest, FishArcsComeByAngleBesideTheLevelsObjects) {
    Play();
    EXPECT_THAT(Arcs(), ElementsAre("Arc3"));
    TurnTo(40);
    EXPECT_THAT(Arcs(), ElementsAre("Arc3"));
    RunUntil([this] { return Arcs().size() == 2; });
    // Angles are looked at once a frame, so the arc comes a little past its 45 degrees. The five
    // fish are 3 + 2: the first arc is still there when the second arrives.
    EXPECT_GE(control.PlanetAngle(), 45);
    EXPECT_LT(control.PlanetAngle(), 50);
    EXPECT_EQ(Fish().size(), 5u);
}

TEST_F(PickupsTest, ABackwardLevelsArcsAreMirroredAndComeByNegativeAngles) {
    PlayAt(2, 2);
    EXPECT_THAT(Arcs(), ElementsAre("Arc1"));
    EXPECT_EQ(Find("Arc1")->LocalScale().x, -1);
    RunUntil([this] { return Arcs().size() == 2; });
    // The arc is defined at +45; on a level that turns backwards it is due at -45.
    EXPECT_LE(control.PlanetAngle(), -45);
}

TEST_F(PickupsTest, EachFishThatArrivesPaysOneAndIsHeard) {
    Play();
    int received = 0;
    const Connection heard = control.FishReceived.Subscribe([&] { ++received; });
    const double before = project.Resolve<IFinanceModel>().Soft();

    character.OnTakeFish();
    EXPECT_TRUE(Sounds(fishSound, "fish_take_1"));
    // Ends each fish's flight by hand instead of waiting for it. Only Arc3 has come by now, hence
    // three payments of one.
    for (FishMoverComponent* fish : Fish()) fish->FishEndPosition();
    RunFrames();
    EXPECT_EQ(project.Resolve<IFinanceModel>().Soft(), before + 3);
    EXPECT_EQ(received, 3);
    EXPECT_TRUE(Sounds(fishSound, "fish_take_2"));
}

TEST_F(PickupsTest, ALevelWithoutArcsOrWithAnEmptyListHasNone) {
    PlayAt(3, 3);
    EXPECT_TRUE(Arcs().empty());
    PlayAt(4, 4);
    RunSeconds(1);
    EXPECT_TRUE(Arcs().empty());
    EXPECT_TRUE(LevelObjects().empty());
}

TEST_F(PickupsTest, IconsOfUnlockedButtonsGoAndFoundNotesShowClosed) {
    Core().EnableTag(GameProgress::CatStoreButton, true);
    history.AddToHistory("N1");
    PlayAt(3, 3);
    RunFrames();

    EXPECT_NE(Find("Map")->Find("Icon"), nullptr) << "the menu button is still locked";
    EXPECT_EQ(Find("Shop")->Find("Icon"), nullptr) << "the cat store is open already";
    // A found note stays on the level, but with its sprite and collider off it can be neither seen
    // nor touched.
    const auto closed = [this](const std::string& name) {
        const SceneObject& note = *Find(name)->Find("Note");
        return !note.GetComponent<SpriteRenderer>()->IsEnabled() && !note.GetComponent<Collider>()->IsEnabled();
    };
    EXPECT_TRUE(closed("Found"));
    EXPECT_FALSE(closed("New")) << "only the note that was found";
    EXPECT_EQ(Find("Gift")->GetComponentInChildren<GiftComponent>()->GetId(), "G1");
}

TEST_F(PickupsTest, ANewNoteIsAddedToTheHistoryOnce) {
    PlayAt(3, 3);
    auto* note = Find("New")->GetComponentInChildren<HistoryPartMoving>();
    EXPECT_EQ(note->ID(), "N2");
    note->TakePartHistory.Raise("N2");
    // The history used here appends whatever it is given, so the second raise has to be stopped
    // before it gets there; otherwise the list would hold N2 twice.
    note->TakePartHistory.Raise("N2");
    EXPECT_THAT(history.parts, ElementsAre("N2"));
}

}  // namespace
}  // namespace Purrbit::Testing
