/*
 * Checks how a planet's level file is parsed into level definitions, changed through them and
 * written back. The file stores positions from the start of a level, while the definitions also
 * carry the gap to the object before, so reading has to derive the gaps. Writing puts the changed
 * levels into the text already held, so that keys the definitions do not know survive with their
 * layout. The last test covers unreadable input, where the error must lead to the exact place.
 */
#include "game/play/definitions/level_tool_file.h"

#include "game/play/definitions/level_tools.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/files.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace Purrbit::Testing {
namespace {

using namespace ::testing;
using namespace Platform::Testing;

using LevelToolFileTest = EngineTest;

// The "note" keys and the uneven layout are there to be preserved: the tests compare the written
// text with this one character by character.
const std::string Planet = R"({
  "levels": [
    {
      "name": "Level1", "speed": 60,
      "objects": [
        {"at": 0, "object": "Palka"},
        {"at": 40, "object": "Saw", "kind": "Saw"},
        {"at": 62.5, "object": "Fish", "id": "One_0"},
        {"at": 70, "object": "IconMenu", "id": "OM", "kind": "OpenObj", "note": "kept"}
      ],
      "fish": [
        {"at": 0, "arc": "SmallArc", "type": "Small"}
      ]
    },
    {
      "name": "Level2", "speed": -90, "note": "backward",
      "objects": []
    }
  ]
}
)";

TEST_F(LevelToolFileTest, LevelsComeWithTheirGapsAndTemplatesThatNobodyRegisteredStandByName) {
    // Saw is the one template this test registers, so the others in the text have to be stood in
    // for by name.
    const Template registered = Templates::Register("Saw", [](SceneObject&) {});
    const LevelToolFile file = LevelToolFile::Parse(Planet, "one.json");
    const std::vector<LevelDefinition> levels = file.Levels();

    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].id, "Level1");
    EXPECT_EQ(levels[1].speedMain, -90);
    const std::vector<EnemyDefinition>& objects = levels[0].enemys;
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_EQ(objects[1].enemy, registered);
    EXPECT_EQ(objects[2].enemy.Name(), "Fish");
    EXPECT_FALSE(objects[2].enemy.Holds<Component>());
    std::vector<float> gaps, angles;
    for (const EnemyDefinition& object : objects) {
        gaps.push_back(object.angle);
        angles.push_back(object.absoluteAngle);
    }
    // A gap is the position less the one before it: 62.5 - 40 = 22.5 and 70 - 62.5 = 7.5. The
    // first object keeps its own position.
    EXPECT_THAT(gaps, ElementsAre(0, 40, 22.5f, 7.5f));
    EXPECT_THAT(angles, ElementsAre(0, 40, 62.5f, 70));
    // Without a kind, the one that the template is named after, or none.
    EXPECT_EQ(objects[0].enemyType, EnemysNames::None);
    EXPECT_EQ(objects[1].enemyType, EnemysNames::Saw);
    EXPECT_EQ(objects[2].enemyType, EnemysNames::Fish);
    EXPECT_EQ(objects[2].id, "One_0");
    // The template is called IconMenu, so this kind can come only from the "kind" key.
    EXPECT_EQ(objects[3].enemyType, EnemysNames::OpenObj);
}

TEST_F(LevelToolFileTest, UnchangedLevelsAreWrittenBackAsTheyWere) {
    LevelToolFile file = LevelToolFile::Parse(Planet, "one.json");
    file.SetLevels(file.Levels());
    EXPECT_EQ(file.Text(), Planet);
}

TEST_F(LevelToolFileTest, ToolsChangeTheObjectsAndAddLevelsAndTheRestOfTheFileStays) {
    LevelToolFile file = LevelToolFile::Parse(Planet, "one.json");
    PlanetLevelsTools tools;
    tools.levels = file.Levels();
    tools.Palka = Template("Palka", [](SceneObject&) {});
    // Two sticks with a gap of 30 become a third level, which has no counterpart in the file yet.
    tools.string = "0,P;30,P";
    tools.TestSt();
    // Removes the fish at 62.5 and adds its gap of 22.5 to the icon's 7.5. The icon's gap becomes
    // 30, and 40 + 30 keeps it at 70.
    tools.ClearFishsAndCandy();
    // Skips the first level and widens the new level's second gap from 30 to 55; a gap of 0 stays
    // 0.
    tools.AddAngle();
    // Must follow the tools that change gaps, because it sums them into the absolute angles.
    tools.SetEnemiesAngleToAbsoluteAngle();
    tools.NameL();
    file.SetLevels(tools.levels);

    const TempFolder folder;
    const std::filesystem::path path = folder.Path() / "one.json";
    file.Save(path);
    // The first stick has no "kind" because it had none when read. The new sticks need one: their
    // kind is WoodStick, while the name Palka alone would read back as None.
    EXPECT_EQ(Files::ReadText(path), R"({
  "levels": [
    {
      "name": "Level1", "speed": 60,
      "objects": [
        {"at": 0, "object": "Palka"},
        {"at": 40, "object": "Saw", "kind": "Saw"},
        {"at": 70, "object": "IconMenu", "id": "OM", "kind": "OpenObj", "note": "kept"}
      ],
      "fish": [
        {"at": 0, "arc": "SmallArc", "type": "Small"}
      ]
    },
    {
      "name": "Level2", "speed": -90, "note": "backward",
      "objects": []
    },
    {
      "name": "Level3", "speed": 0,
      "objects": [
        {"at": 0, "object": "Palka", "kind": "WoodStick"},
        {"at": 55, "object": "Palka", "kind": "WoodStick"}
      ]
    }
  ]
}
)");
    const std::vector<LevelDefinition> reread = LevelToolFile::Load(path).Levels();
    ASSERT_EQ(reread.size(), 3u);
    // Reading the saved file again recovers the gap from the positions, 55 - 0.
    EXPECT_EQ(reread[2].enemys[1].angle, 55);
    EXPECT_EQ(reread[2].enemys[1].enemyType, EnemysNames::WoodStick);
}

TEST_F(LevelToolFileTest, WhatCannotBeReadIsNamedWithTheFileAndTheKey) {
    struct Case {
        std::string text;
        std::string where;
    };
    // Indices in the reported place count from zero, so the second level is levels[1]. Text that
    // breaks off has no key to name, and just the file name is checked.
    for (const auto& [text, where] : std::vector<Case>{
             {R"({"levels": [{"objects": [{"at": 0, "object": "Palka", "kind": "Stick"}]}]})",
              "one.json: levels[0].objects[0].kind"},
             {R"({"levels": [{}, {"objects": [{"object": "Palka"}]}]})", "one.json: levels[1].objects[0].at"},
             {R"({"levels": [{"objects": {}}]})", "one.json: levels[0].objects"},
             {R"({"levels": 3})", "one.json: levels"},
             {R"({"levels": [)", "one.json: "},
         }) {
        try {
            LevelToolFile::Parse(text, "one.json");
            // Reached only when parsing succeeds, which would otherwise let the case pass without
            // a check.
            ADD_FAILURE() << text;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), StartsWith(where)) << text;
        }
    }
}

}  // namespace
}  // namespace Purrbit::Testing
