#include "game/play/definitions/level_tools.h"

#include "game/play/objects/enemy_info_helper.h"
#include "game/play/objects/enemy_sound_component.h"
#include "game/play/objects/open_icon_component.h"
#include "game/scenes/objects/level_templates.h"
#include "platform/runtime/errors.h"
#include "tests/support/engine_test.h"

namespace Purrbit::Testing {
namespace {

using namespace ::testing;
using namespace Platform::Testing;

/// A level object that holds nothing but, perhaps, one marker deep inside.
template <class Marker = void, class... Args>
Template Object(std::string name, Args... args) {
    // The arguments are captured by value because the builder can run after this function has
    // returned.
    return Template(std::move(name), [args...](SceneObject& root) {
        // Without a marker type this branch is not compiled, and the root stays bare. With one,
        // the component sits two children down, so a tool finds it only by searching below the
        // root.
        if constexpr (!std::is_void_v<Marker>)
            root.CreateChild("Body").CreateChild("Trigger").AddComponent<Marker>(args...);
    });
}

// The slots' names and their templates' names differ, as in Candy and "Konfeta". Text codes choose
// a slot, while several tools go by the template's name, so tests must keep the two apart.
class LevelToolsTest : public EngineTest {
protected:
    LevelToolsTest() {
        tools.Palka = Object("Palka");
        tools.Saw = Object("SawEnemy");
        tools.Fish = Object("Fish");
        tools.FishUP = Object("FishUp");
        tools.Candy = Object("Konfeta");
        tools.CandleBig = Object("CandleBig");
        tools.Cilinder = Object("Cilinder");
        tools.Kust = Object("Kust");
        tools.VAZ = Object("Vase");
        // The one slot filled here with a marker, from which the reversed text can take a kind
        // other than its fallback.
        tools.MYM = Object<EnemySoundComponent>("Mummy", EnemysNames::MummyAction);
        tools.DKA = Object("Board");
        // Remembers how much was logged before the test body starts, so that InfoLines can leave
        // out lines from the setup.
        _linesBefore = static_cast<ptrdiff_t>(LogLines().size());
    }

    // The default kind is the one that classic text gives its objects.
    static EnemyDefinition Placed(float gap, Template object, EnemysNames kind = EnemysNames::WoodStick) {
        return {.angle = gap, .enemy = std::move(object), .enemyType = kind};
    }

    /// The objects of a level as "template@gap".
    std::vector<std::string> Gaps(size_t level) const {
        // Lists the gap and not the absolute angle, so a tool that changes one without the other
        // is noticed.
        std::vector<std::string> gaps;
        for (const EnemyDefinition& object : tools.levels.at(level).enemys) {
            gaps.push_back(fmt::format("{}@{}", object.enemy.Name(), object.angle));
        }
        return gaps;
    }

    std::vector<std::string> Ids(size_t level) const {
        std::vector<std::string> ids;
        for (const EnemyDefinition& object : tools.levels.at(level).enemys) ids.push_back(object.id);
        return ids;
    }

    /// What the tools have logged.
    std::vector<std::string> InfoLines() const { return {LogLines().begin() + _linesBefore, LogLines().end()}; }

    PlanetLevelsTools tools;

private:
    ptrdiff_t _linesBefore = 0;
};

TEST_F(LevelToolsTest, ClassicTextAppendsOneLevelWhoseSpawnAnglesComeOnlyWithTheAbsoluteTool) {
    tools.levels.emplace_back("Level1");
    // Spaces around a number and a leading plus or minus are accepted. Each entry is a gap, then a
    // code.
    tools.string = "0,P; 40 ,S;-5,F;+35,FU";
    tools.TestSt();

    ASSERT_EQ(tools.levels.size(), 2u);
    const LevelDefinition& level = tools.levels[1];
    EXPECT_EQ(level.id, "");
    EXPECT_EQ(level.globalId, 0);
    EXPECT_EQ(level.speedMain, 0);
    EXPECT_THAT(Gaps(1), ElementsAre("Palka@0", "SawEnemy@40", "Fish@-5", "FishUp@35"));
    // Parsing fills in the gaps alone; the absolute angles stay 0 until they are asked for.
    for (const EnemyDefinition& object : level.enemys) {
        EXPECT_EQ(object.enemyType, EnemysNames::WoodStick);
        EXPECT_EQ(object.absoluteAngle, 0);
        EXPECT_EQ(object.id, "");
    }

    // A start of 10 shows that the sum begins at the first object's own angle: 10 + 40 = 50, 50 -
    // 5 = 45, 45 + 35 = 80.
    tools.levels[1].enemys[0].absoluteAngle = 10;
    tools.SetEnemiesAngleToAbsoluteAngle();
    std::vector<float> angles;
    for (const EnemyDefinition& object : tools.levels[1].enemys) angles.push_back(object.absoluteAngle);
    // The first keeps its own, which the game never reads.
    EXPECT_THAT(angles, ElementsAre(10, 50, 45, 80));
}

TEST_F(LevelToolsTest, CodesAreCaseSensitiveAndUnknownOnesGiveTheDefault) {
    struct Case {
        std::string_view code;
        // A pointer to a member names the slot a code should select, and it is read from this
        // test's tools below.
        Template LevelTools::* classic;
    };
    for (const auto& [code, expected] : std::vector<Case>{{"P", &LevelTools::Palka},
                                                          {"S", &LevelTools::Saw},
                                                          {"s", &LevelTools::Palka},
                                                          {"FU", &LevelTools::FishUP},
                                                          {"CA", &LevelTools::Candy},
                                                          {"BCANDLE", &LevelTools::CandleBig},
                                                          {"C", &LevelTools::Cilinder},
                                                          {"Q", &LevelTools::Palka},
                                                          {"", &LevelTools::Palka}}) {
        EXPECT_EQ(tools.GetEnemy(code), tools.*expected) << code;
    }
    // The reversed format has its own codes and its own fallback, the vase. "P" is a classic code
    // and so counts as unknown here.
    EXPECT_EQ(tools.GetEgyptEnemy("MYM"), tools.MYM);
    EXPECT_EQ(tools.GetEgyptEnemy("DKA"), tools.DKA);
    EXPECT_EQ(tools.GetEgyptEnemy("dka"), tools.VAZ);
    EXPECT_EQ(tools.GetEgyptEnemy("P"), tools.VAZ);
}

TEST_F(LevelToolsTest, ReversedTextSwapsTheSeparatorsAndTakesTheKindFromTheTemplate) {
    // Here a semicolon parts gap from code and a comma parts the entries, the other way round from
    // classic text.
    tools.string = "0;VAZ,45;MYM,10;dka";
    tools.TestStEgypt();

    ASSERT_EQ(tools.levels.size(), 1u);
    EXPECT_THAT(Gaps(0), ElementsAre("Vase@0", "Mummy@45", "Vase@10"));
    std::vector<EnemysNames> kinds;
    for (const EnemyDefinition& object : tools.levels[0].enemys) kinds.push_back(object.enemyType);
    // The mummy's kind comes from the component inside its template. A vase holds nothing that
    // tells a kind and becomes a Bush.
    EXPECT_THAT(kinds, ElementsAre(EnemysNames::Bush, EnemysNames::MummyAction, EnemysNames::Bush));
}

TEST_F(LevelToolsTest, ReversedTextTakesTheKindOfTheScoringEnemyInTheGamesTemplates) {
    RegisterLevelTemplates();
    // The rocket is heard by nothing, so its scoring enemy alone tells its kind.
    tools.DKA = Templates::Get("Rocket");
    tools.OBL = Templates::Get("Obelisk");
    tools.string = "0;DKA,30;OBL";
    tools.TestStEgypt();

    ASSERT_EQ(tools.levels.size(), 1u);
    std::vector<EnemysNames> kinds;
    for (const EnemyDefinition& object : tools.levels[0].enemys) kinds.push_back(object.enemyType);
    EXPECT_THAT(kinds, ElementsAre(EnemysNames::Rocket, EnemysNames::Obelisk));
}

TEST_F(LevelToolsTest, TextThatCannotBeReadAppendsNothing) {
    struct Case {
        std::string text;
        bool reversed;
    };
    // Covers a trailing separator, a missing or wrong separator and gaps that are not whole
    // numbers. An ending separator counts as the start of another entry, which is then empty and
    // cannot be read.
    for (const auto& [text, reversed] : std::vector<Case>{{"0,P;40,S;", false},
                                                          {"0,P;40S", false},
                                                          {"0,P;4.5,S", false},
                                                          {",P", false},
                                                          {"x,P", false},
                                                          {"", false},
                                                          {"0;VAZ,", true},
                                                          {"0,VAZ", true},
                                                          {"1e2;VAZ", true}}) {
        tools.string = text;
        EXPECT_THROW(reversed ? tools.TestStEgypt() : tools.TestSt(), FormatError) << text;
        // Some texts begin with a good entry, yet no partial level is kept. The tools are shared
        // by the cases, so a level left by one would also fail the later ones.
        EXPECT_THAT(tools.levels, IsEmpty()) << text;
    }
}

TEST_F(LevelToolsTest, StrippedFishAndCandyHandTheirGapsToTheObjectAfterThem) {
    // The gaps of the three stripped objects add up across the run: 0 + 10 + 20 + 30 = 60 for the
    // stick. The last fish has nothing after it, so its gap of 7 goes with it.
    tools.levels.emplace_back(
        std::vector{Placed(0, tools.Fish, EnemysNames::Fish), Placed(10, tools.Fish, EnemysNames::Fish),
                    Placed(20, tools.Candy, EnemysNames::Candy), Placed(30, tools.Palka),
                    Placed(5, tools.Kust, EnemysNames::Bush), Placed(7, tools.FishUP, EnemysNames::Fish)});
    // Uses the fish template with another kind, TutorialFish, which is not stripped.
    tools.levels.emplace_back(std::vector{Placed(0, tools.Fish, EnemysNames::TutorialFish), Placed(15, tools.Palka)});
    tools.ClearFishsAndCandy();

    EXPECT_THAT(Gaps(0), ElementsAre("Palka@60", "Kust@5"));
    // Only the kind counts, not the template.
    EXPECT_THAT(Gaps(1), ElementsAre("Fish@0", "Palka@15"));
}

TEST_F(LevelToolsTest, GapsStretchFromTheSecondLevelOnButForGhostsFishAndNoGap) {
    // Both levels are the same, so any difference afterwards comes from their place in the list.
    for (int i = 0; i < 2; ++i) {
        tools.levels.emplace_back(
            std::vector{Placed(0, tools.Palka), Placed(40, tools.Saw, EnemysNames::Saw),
                        Placed(30, tools.Kust, EnemysNames::KindGhost), Placed(30, tools.Kust, EnemysNames::AngryGhost),
                        Placed(20, tools.Fish, EnemysNames::Fish), Placed(20, tools.Candy, EnemysNames::Candy)});
    }
    tools.AddAngle();

    EXPECT_THAT(Gaps(0), ElementsAre("Palka@0", "SawEnemy@40", "Kust@30", "Kust@30", "Fish@20", "Konfeta@20"));
    // The tool adds 25 to a gap: 40 becomes 65, and the candy's 20 becomes 45. Fish and both
    // ghosts keep theirs, and the 0 at the start stays 0.
    EXPECT_THAT(Gaps(1), ElementsAre("Palka@0", "SawEnemy@65", "Kust@30", "Kust@30", "Fish@20", "Konfeta@45"));
}

TEST_F(LevelToolsTest, KindToolsMarkTemplatesByNameOrByWhatTheyHold) {
    // The card and the icon have names that say nothing to the tools; the component inside is what
    // marks them.
    const Template card = Object<EnemyInfoHelper>("CardTrigger", EnemysNames::Saw);
    const Template icon = Object<OpenIconComponent>("MapIcon", IconNames::Menu);
    const Template gift = Object("Podarok");
    const Template angry = Object("AngryBush");
    const Template konfetaUp = Object("KonfetaUp");
    // All start as WoodStick, so a changed kind is the work of a tool. The last object has an
    // empty template, which the tools must pass over.
    tools.levels.emplace_back(std::vector{Placed(0, tools.Fish), Placed(0, tools.FishUP), Placed(0, tools.Candy),
                                          Placed(0, konfetaUp), Placed(0, gift), Placed(0, angry), Placed(0, card),
                                          Placed(0, icon), Placed(0, tools.Palka), Placed(0, {})});
    const auto kinds = [this] {
        std::vector<EnemysNames> kinds;
        for (const EnemyDefinition& object : tools.levels[0].enemys) kinds.push_back(object.enemyType);
        return kinds;
    };

    tools.SetFishType();
    tools.SetGiftBagType();
    tools.SetAngry();
    tools.SetInfoObjectTypes();
    tools.SetOpenObjectTypes();
    using enum EnemysNames;
    // Candy counts as fish for this tool, in both its forms. The stick and the empty template
    // match no tool and keep their kind.
    EXPECT_THAT(kinds(),
                ElementsAre(Fish, Fish, Fish, Fish, GiftBag, AngryBush, InfoObj, OpenObj, WoodStick, WoodStick));

    // SetOneType reads templateName and currentEnemyName, while SetType reads name and
    // enemysNames. The two pairs are separate, so setting one does not feed the other tool.
    tools.templateName = "Palka";
    tools.currentEnemyName = WoodenStake;
    tools.SetOneType();
    tools.name = "MapIcon";
    tools.enemysNames = Rocket;
    tools.SetType();
    // The icon goes from OpenObj to Rocket: a named template is changed even if an earlier tool
    // had already given it a kind.
    EXPECT_THAT(kinds(),
                ElementsAre(Fish, Fish, Fish, Fish, GiftBag, AngryBush, InfoObj, Rocket, WoodenStake, WoodStick));
}

TEST_F(LevelToolsTest, IdToolsCountAgainEachTimeAndTheNewOneSparesFishThatHaveIds) {
    const Template gift = Object("Podarok");
    tools.levels.emplace_back(std::vector{Placed(0, tools.Fish), Placed(0, gift), Placed(0, tools.Candy)});
    tools.levels.emplace_back(std::vector{Placed(0, tools.FishUP), Placed(0, gift), Placed(0, tools.Palka)});

    // Numbers run on across levels, so this first call gives NF0 to the first level's fish and NF1
    // to the second's. Candy gets no id here.
    tools.SetFishIdNew();
    EXPECT_THAT(Ids(0), ElementsAre("NF0", "", ""));
    // The count restarts at 0 and skips fish that have ids. The inserted fish therefore takes NF0,
    // also in use in the first level, and its neighbour keeps NF1.
    tools.levels[1].enemys.insert(tools.levels[1].enemys.begin(), Placed(0, tools.Fish));
    tools.SetFishIdNew();
    EXPECT_THAT(Ids(1), ElementsAre("NF0", "NF1", "", ""));
    EXPECT_THAT(Ids(0), ElementsAre("NF0", "", ""));

    tools.seasonId = "One_";
    // Unlike the tool before, this one replaces existing ids and includes candy. It puts seasonId
    // before a number that runs through the levels, from One_0 to One_3.
    tools.SetFishId();
    EXPECT_THAT(Ids(0), ElementsAre("One_0", "", "One_1"));
    EXPECT_THAT(Ids(1), ElementsAre("One_2", "One_3", "", ""));
    // Gifts have a count of their own that starts at 0, and the ids of fish are left alone.
    tools.SetGiftId();
    EXPECT_THAT(Ids(0), ElementsAre("One_0", "G0", "One_1"));
    EXPECT_THAT(Ids(1), ElementsAre("One_2", "One_3", "G1", ""));
    // The counter is left at the number of gifts, one past the last number given.
    EXPECT_EQ(tools.startInt, 2);
    // A superset is enough because the repeated calls log further ids.
    EXPECT_THAT(InfoLines(), IsSupersetOf({"NF0", "NF1", "One_3", "G1"}));
}

TEST_F(LevelToolsTest, TemplateSwapAndRenamingChangeEveryLevel) {
    const Template palkaEnemy = Object("PalkaEnemy");
    tools.levels.emplace_back(std::vector{Placed(0, palkaEnemy), Placed(10, tools.Saw)});
    tools.levels.emplace_back(std::vector{Placed(0, tools.Saw)});
    tools.levels.emplace_back(LevelDefinition("Old"));
    // Swaps by template name, PalkaEnemy for the Cilinder slot and SawEnemy for the Kust slot, and
    // leaves the gaps as they were.
    tools.ChandeCilider();
    // Names follow the position in the list, counted from 1, so the existing name "Old" is
    // replaced too.
    tools.NameL();

    EXPECT_THAT(Gaps(0), ElementsAre("Cilinder@0", "Kust@10"));
    EXPECT_THAT(Gaps(1), ElementsAre("Kust@0"));
    std::vector<std::string> names;
    for (const LevelDefinition& level : tools.levels) names.push_back(level.id);
    EXPECT_THAT(names, ElementsAre("Level1", "Level2", "Level3"));
}

TEST_F(LevelToolsTest, ReportsListEveryLevel) {
    const Template note = Object("PF_HistoryPart");
    tools.levels.emplace_back(std::vector{Placed(0, tools.Palka), Placed(40, tools.Saw, EnemysNames::Saw),
                                          Placed(37.5f, note, EnemysNames::HistoryPart)});
    tools.levels.emplace_back(std::vector{Placed(0, tools.Fish), Placed(10, note), Placed(5, note)});
    tools.levels.emplace_back(std::vector{Placed(0, tools.FishUP), Placed(5, tools.Candy), Placed(5, note)});
    tools.NameL();

    // The leftover text shows that a report replaces the buffer instead of adding to it.
    tools.parseBuffer = "old";
    tools.AllLevelToString();
    // The second separator follows the last object of a line too, before the line break.
    EXPECT_EQ(tools.parseBuffer,
              "0;WoodStick,40;Saw,37.5;HistoryPart,\n0;WoodStick,10;WoodStick,5;WoodStick,\n"
              "0;WoodStick,5;WoodStick,5;WoodStick,\n");
    tools.parseSeparatorOne = ":";
    tools.parseSeparatorTwo = " ";
    tools.AllLevelToString();
    EXPECT_THAT(tools.parseBuffer, StartsWith("0:WoodStick 40:Saw 37.5:HistoryPart \n"));

    tools.str = "old";
    tools.GetStrings();
    // The number after the name is the level's index from 0, so Level1 is paired with 0.
    EXPECT_EQ(tools.str, "Level1,0\nLevel2,1\nLevel3,2\n");
    EXPECT_EQ(tools.va, 2);

    tools.SearchHistory();
    // Just the first cell of the first row is split. The empty piece between the two semicolons is
    // kept and logged as an empty line.
    tools.list = {{"a;b;;c", "unread"}, {"unread"}};
    tools.TestParse();
    // The first level's note is not reported.
    EXPECT_THAT(InfoLines(), ElementsAre("1", "1", "2", "a", "b", "", "c"));

    // A row without cells has no first cell to split, which raises an error instead of logging
    // nothing.
    tools.list = {{}};
    EXPECT_THROW(tools.TestParse(), IndexError);
}

TEST_F(LevelToolsTest, TheOlderTableSharesTheTools) {
    LevelsStorage storage;
    storage.Palka = tools.Palka;
    storage.Saw = tools.Saw;
    storage.string = "0,P;40,S";
    storage.TestSt();
    // The report below still shows the parsed gaps and kinds after this call.
    storage.Zapol();
    storage.AllLevelToString();
    EXPECT_EQ(storage.parseBuffer, "0;WoodStick,40;WoodStick,\n");
}

}  // namespace
}  // namespace Purrbit::Testing
