/*
 * Feeds hand-written save segments to the run model and checks how it repairs, orders and advances
 * the progress on each planet. After loading, the model holds one row for each planet of the
 * table, in table order, and works on the row of the current one. The tests look at the result
 * through the model, its change events or the text it saves.
 */
#include "tests/game/shell/models_test.h"

namespace Purrbit::Testing {
namespace {

const std::string RunTag = R"("$type":"Client.RunGame.Model.Storage.RunGameStorage, GameModule")";

using StartupRunModelTest = ModelsTest;

TEST_F(StartupRunModelTest, DamagedRowsLoadAsPlayableLevelsOfTheirPlanet) {
    // Each entry is damaged in its own way: null rows, a progress of 0 below its checkpoint, 999
    // with a negative checkpoint, and a negative progress on a closed planet. Desert is left out
    // altogether.
    LoadSegment("{" + RunTag + R"(,"currentPlanet":"Dark","planets":[null,
        {"id":"One","progress":0,"progressCheckpoint":5,"isOpen":true},
        null,
        {"id":"Dark","progress":999,"progressCheckpoint":-3,"isOpen":true},
        {"id":"Winter","progress":-2,"progressCheckpoint":0},
        {"id":"Soon","progress":4,"progressCheckpoint":4,"isOpen":true}]})");
    EXPECT_EQ(Run().CurrentPlanetId(), "Dark");
    ASSERT_EQ(Run().Planets().size(), PlanetDefinitions::Load().AllPlanets().size());

    for (int planet = 0; planet < std::ssize(Run().Planets()); ++planet) {
        Run().SetCurrentPlanet(planet);
        const PlanetStorage& row = Run().CurrentPlanet();
        const std::string id = row.id.ToString();
        const int levels = Run().CurrentPlanetDef().LevelCount();
        // A planet may have no levels at all, yet its progress still starts at 1, so the upper
        // bound is never below 1.
        const int top = std::max(1, levels);
        EXPECT_EQ(id, Run().CurrentPlanetDef().id.ToString()) << "rows in table order";
        EXPECT_LE(1, row.progressCheckpoint) << id;
        EXPECT_LE(row.progressCheckpoint, row.progress) << id;
        EXPECT_LE(row.progress, top) << id;
        if (levels > 0) EXPECT_NO_THROW(Run().CurrentLevelModel()) << id;

        // The repaired values: 0 rises to 1, 999 drops to the last level, and 4 stays unless the
        // planet has fewer levels.
        if (id == "One") EXPECT_EQ(row.progress, 1);
        if (id == "Dark") EXPECT_EQ(row.progress, top);
        if (id == "Soon") EXPECT_EQ(row.progress, std::min(4, top));
    }
    EXPECT_TRUE(Run().IsPlanetOpened(1));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// The members must begin with a comma, as they follow straight after the type.
std::string Segment(const std::string& members) {
    return "{" + RunTag + members + "}";
}

TEST_F(StartupRunModelTest, RowsFollowTheTableWhateverOrderTheSaveHolds) {
    // The save has Winter before One, lacks three planets of the table and holds one, Gone, that
    // the table does not know. Loading sorts the known rows, adds the missing ones and drops Gone,
    // so Winter ends up at index 2 with its level 3.
    LoadSegment(Segment(R"(,"currentPlanet":"Winter","planets":[
        {"id":"Winter","progress":3,"progressCheckpoint":1,"isOpen":true},
        {"id":"Gone","progress":7,"progressCheckpoint":6,"isOpen":true},
        {"id":"One","progress":7,"progressCheckpoint":6,"isOpen":true,"passed":true}])"));

    std::vector<std::string> ids;
    for (const PlanetStorage& row : Run().Planets()) ids.push_back(row.id.ToString());
    EXPECT_THAT(ids, ElementsAre("One", "Dark", "Winter", "Desert", "Soon"));
    EXPECT_EQ(Run().CurrentPlanetIndex(), 2);
    EXPECT_EQ(Run().CurrentLevel(), 3);

    const std::string saved = Saved();
    EXPECT_THAT(saved, HasSubstr(R"({"id":"One","progress":7,"progressCheckpoint":6,"isOpen":true,"passed":true})"));
    EXPECT_THAT(saved, HasSubstr(R"({"id":"Dark","progress":1,"progressCheckpoint":1})")) << "a new row, closed";
    EXPECT_THAT(saved, Not(HasSubstr("Gone")));
}

TEST_F(StartupRunModelTest, AStoredPlanetOutsideTheTableGivesWayToTheFirstAndSaysSo) {
    SaveGameUtils::WriteLocalSave(
        fmt::format(R"({{"version":{},"segments":[{}]}})", BuildCode, Segment(R"(,"currentPlanet":"Nowhere")")));
    Wire();
    std::vector<std::string> changes;
    // The subscription has to stand before Load(), because the fallback to the first planet is
    // announced during loading.
    const Connection watch =
        Run().PlanetChanged.Subscribe([&](const DbEntityId& id) { changes.push_back(id.ToString()); });
    Profile().ReadLocalFile();
    Profile().Load();

    EXPECT_EQ(Run().CurrentPlanetId(), "One");
    EXPECT_THAT(changes, ElementsAre("One"));
}

TEST_F(StartupRunModelTest, ThePlanetIndexIsClampedAndOnlyARealChangeIsAnnounced) {
    Profile().Load();
    const int last = static_cast<int>(Run().Planets().size()) - 1;
    int changes = 0;
    const Connection watch = Run().PlanetChanged.Subscribe([&](const DbEntityId&) { ++changes; });

    struct Case {
        int asked, expected, changesAfter;
    };
    // From index 0, asking for 2 is a change and asking again is not. Then -3 is clamped to 0 and
    // 99 to the last index. The final request is clamped to the last index too, where the model
    // already stands, so the count stays at 3.
    for (const Case& step :
         {Case{2, 2, 1}, Case{2, 2, 1}, Case{-3, 0, 2}, Case{99, last, 3}, Case{last + 1, last, 3}}) {
        Run().SetCurrentPlanet(step.asked);
        EXPECT_EQ(Run().CurrentPlanetIndex(), step.expected) << step.asked;
        EXPECT_EQ(changes, step.changesAfter) << step.asked;
    }
}

TEST_F(StartupRunModelTest, TotalProgressCountsThePassedPlanetWholeAndTheClosedOneNotAtAll) {
    LoadSegment(Segment(R"(,"currentPlanet":"One","planets":[
        {"id":"One","progress":1,"progressCheckpoint":1,"isOpen":true,"passed":true},
        {"id":"Dark","progress":4,"progressCheckpoint":1,"isOpen":true},
        {"id":"Winter","progress":9,"progressCheckpoint":6}])"));
    const int levelsOfOne = Run().CurrentPlanetDef().LevelCount();
    ASSERT_GT(levelsOfOne, 9);
    // One is passed, so all its levels count although its progress is 1. Dark adds its 4, and the
    // closed Winter adds nothing until it is opened below, when its 9 join the sum.
    EXPECT_EQ(Run().CalcTotalProgress(), levelsOfOne + 4);

    Run().OpenPlanet(DbEntityId::FromString("Winter"));
    EXPECT_EQ(Run().CalcTotalProgress(), levelsOfOne + 4 + 9);
    Run().OpenPlanet(DbEntityId::FromString("Nowhere"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot find planet Nowhere")));
}

TEST_F(StartupRunModelTest, CompletingALevelLeavesTheCheckpointUntilItIsSaved) {
    LoadSegment(Segment(R"(,"currentPlanet":"One","planets":[
        {"id":"One","progress":5,"progressCheckpoint":1,"isOpen":true}])"));
    // Progress goes from 5 to 6 while the checkpoint stays at 1. Level 5 now counts as completed;
    // level 6, the current one, does not.
    Run().CompleteCurrentLevel();
    EXPECT_EQ(Run().CurrentLevel(), 6);
    EXPECT_FALSE(Run().IsCheckPoint());
    EXPECT_TRUE(Run().IsLevelCompleted(5));
    EXPECT_FALSE(Run().IsLevelCompleted(6));

    Run().ResetToLastCheckPoint();
    EXPECT_EQ(Run().CurrentLevel(), 1);
    // Sets both values to 5. Completing the level moves progress to 6, and SaveCheckPoint() brings
    // the checkpoint along, so this time the reset changes nothing.
    Run().SetCurrentLevelAndCheckPoint(5);
    Run().CompleteCurrentLevel();
    Run().SaveCheckPoint();
    Run().ResetToLastCheckPoint();
    EXPECT_EQ(Run().CurrentLevel(), 6);
    EXPECT_TRUE(Run().IsCheckPoint());
}

}  // namespace
}  // namespace Purrbit::Testing
