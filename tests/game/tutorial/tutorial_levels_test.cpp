/*
 * Checks the rules that `TutorialLevels::Problems` applies to a planet's tutorial levels, on
 * planets built in memory. `Sound()` gives a planet without problems, and the tests change single
 * levels of a fresh one, then compare the reported messages. Levels are counted from 1 in the
 * messages but from 0 in the vector, so `levels[8]` is level 9. The order of triggers by angle
 * matters: one that stops the planet needs one on the same level that arms the tap.
 */
#include "game/play/tutorial/tutorial_levels.h"

#include "framework/core/enums/enums.h"
#include "game/play/objects/tutorial_part_component.h"
#include "tests/support/engine_test.h"

namespace Purrbit::Testing {
namespace {

using namespace ::testing;
using namespace Platform::Testing;
using enum TutorialPartTypes;

class TutorialLevelsTest : public EngineTest {
protected:
    /// A trigger whose marker sits deep in the template, as a level object's does.
    static EnemyDefinition Trigger(float at, TutorialPartTypes type) {
        // The component sits on a child, not the root, so a check that looked at the root alone
        // would find no trigger here.
        const Template trigger(fmt::format("Trigger{}", Enums::ToString(type)), [type](SceneObject& root) {
            root.CreateChild("Body").AddComponent<TutorialPartComponent>(type);
        });
        return {.absoluteAngle = at, .enemy = trigger};
    }

    // Carries no tutorial component, so it neither arms the tap nor stops the planet.
    static EnemyDefinition Stick(float at) {
        return {.absoluteAngle = at, .enemy = Template("Palka", [](SceneObject&) {})};
    }

    static LevelDefinition Level(std::vector<EnemyDefinition> objects, float speed = TutorialLevels::Speed) {
        return {"", speed, 0, std::move(objects)};
    }

    /// Nine levels that keep every rule; level 1 teaches the jump.
    static PlanetLevelsDefinition Sound() {
        PlanetLevelsDefinition planet;
        // The trigger at 0 degrees teaches the jump and arms the tap, which is what allows the
        // pause at 80.
        planet.levels.push_back(Level({Trigger(0, OneTapSeqWithText), Stick(40), Trigger(80, Pause)}));
        for (int i = 2; i <= 9; ++i) planet.levels.push_back(Level({Stick(0)}));
        // A tenth level that would break two rules, with its speed of -90 and its unarmed pause.
        // As it is expected to pass, it shows that the rules end with level 9.
        planet.levels.push_back(Level({Trigger(0, Pause)}, -90));
        return planet;
    }
};

TEST_F(TutorialLevelsTest, LevelsThatKeepTheRulesHaveNoProblems) {
    EXPECT_THAT(TutorialLevels::Problems(Sound()), IsEmpty());

    // A trigger that stops the planet may come after any arming trigger, and an arming trigger may stop it itself.
    PlanetLevelsDefinition planet = Sound();
    // Levels 5 and 6. `CloudTwoTap` arms the first for both triggers that follow;
    // `TwoTapSeqWithText` opens the second with nothing before it.
    planet.levels[4] = Level({Trigger(0, CloudTwoTap), Trigger(30, PalkaText), Trigger(60, TwoTapSeq)});
    planet.levels[5] = Level({Trigger(0, TwoTapSeqWithText), Trigger(30, OneTapSeq), Trigger(60, CloudOneTap)});
    EXPECT_THAT(TutorialLevels::Problems(planet), IsEmpty());
}

TEST_F(TutorialLevelsTest, EachBrokenRuleNamesItsLevelAndTrigger) {
    // `broken` only labels a failure; `problem` is the complete message, not a part of it.
    struct Case {
        std::string broken;
        std::function<void(PlanetLevelsDefinition&)> change;
        std::string problem;
    };
    // Each change breaks one rule and keeps the others, so that one message is due. Level 2's
    // pause is reported although level 1 arms the tap, because arming does not carry over to the
    // next level. The two cases on level 8 start with `CloudTwoTap`, so the trigger at 20 degrees
    // is rejected for its type and not for being unarmed.
    const std::vector<Case> cases = {
        {"a tutorial level at another speed", [](auto& planet) { planet.levels[8].speedMain = 90; },
         "Level 9: runs at 90 degrees a second, not 60"},
        {"a backward tutorial level", [](auto& planet) { planet.levels[2].speedMain = -60; },
         "Level 3: runs at -60 degrees a second, not 60"},
        {"no jump taught on level 1", [](auto& planet) { planet.levels[0] = Level({Trigger(0, CloudOneTap)}); },
         "Level 1: has no OneTapSeqWithText trigger to teach the jump"},
        {"a pause armed only on an earlier level",
         [](auto& planet) { planet.levels[1] = Level({Stick(0), Trigger(50, Pause)}); },
         "Level 2: the Pause trigger at 50 degrees stops the planet, and no trigger before it arms the tap that "
         "starts it again"},
        {"a stick's hint before its arming",
         [](auto& planet) { planet.levels[3] = Level({Trigger(10, PalkaText), Trigger(20, CloudOneTap)}); },
         "Level 4: the PalkaText trigger at 10 degrees stops the planet, and no trigger before it arms the tap that "
         "starts it again"},
        {"the double finger unarmed", [](auto& planet) { planet.levels[6] = Level({Trigger(0, TwoTapSeq)}); },
         "Level 7: the TwoTapSeq trigger at 0 degrees stops the planet, and no trigger before it arms the tap that "
         "starts it again"},
        {"a saw's hint placed",
         [](auto& planet) { planet.levels[7] = Level({Trigger(0, CloudTwoTap), Trigger(20, SawText)}); },
         "Level 8: the SawText trigger at 20 degrees is not a trigger that the game takes"},
        {"a two-tap pause placed",
         [](auto& planet) { planet.levels[7] = Level({Trigger(0, CloudTwoTap), Trigger(20, TwoTapPause)}); },
         "Level 8: the TwoTapPause trigger at 20 degrees is not a trigger that the game takes"},
    };
    for (const auto& [broken, change, problem] : cases) {
        // A new planet for each case, so changes do not add up.
        PlanetLevelsDefinition planet = Sound();
        change(planet);
        // A second message would fail this as surely as a wrong one.
        EXPECT_THAT(TutorialLevels::Problems(planet), ElementsAre(problem)) << broken;
    }
}

TEST_F(TutorialLevelsTest, APlanetWithoutLevelsCannotTeachTheJump) {
    // An empty planet has no first level to look into, yet it must yield exactly one problem, the
    // missing jump lesson.
    EXPECT_THAT(TutorialLevels::Problems({}), ElementsAre(HasSubstr("no OneTapSeqWithText")));
}

}  // namespace
}  // namespace Purrbit::Testing
