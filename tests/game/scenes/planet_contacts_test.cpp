// The real templates turned past a cat on the planet: what the cat hears of each, and that each is gone once it has
// passed the removal zone.
#include "game/scenes/objects/level_templates.h"
#include "platform/animation/animator.h"
#include "tests/game/play/cat_scene.h"

namespace Purrbit::Testing {
namespace {

using namespace ::testing;

// Each test turns the planet under a cat that stays at the top, and compares the lines written
// down by the shared listener with those expected for the template.
class PlanetContactsTest : public CatScene {
protected:
    /// Far enough for the cat to hear the widest thing before it touches it.
    static constexpr float Ahead = 35;

    PlanetContactsTest() { RegisterLevelTemplates(); }

    /// Brings the template from ahead of the cat to past the removal zone, and answers what the cat heard.
    std::vector<std::string> Pass(std::string_view name) {
        // The thing passed before may have killed the cat, and a dead one would not answer the
        // next in the same way.
        character.SetCatLive();
        SceneObject& root = Templates::Get(name).Instantiate(&level);
        root.SetRotation(-Ahead);
        heard.enemySounds = 0;
        // The thing starts 35 degrees ahead, so 35 degrees bring it to the cat, RemovalZoneDegrees
        // more to the zone, and the last 10 carry it clear of the zone's edge.
        Turn(Ahead + RemovalZoneDegrees + 10);
        std::vector<std::string> lines = heard.Take();
        // A landing can be reported whatever the template is, so those lines are dropped before
        // the comparison.
        std::erase(lines, "OnEndJump");
        return lines;
    }
};

TEST_F(PlanetContactsTest, EachThingMeetsTheCatAsItsKindAsksAndIsRemovedBehindIt) {
    const struct {
        std::string_view name;
        std::vector<std::string> heard;
        bool sounds;
    } cases[] = {
        {"AngryGhost", {"OnDeathSound AngryGhost", "OnDeath AngryGhost by Level/AngryGhost/Body/Hand"}, true},
        {"ZombieHand", {"OnDeathSound ZombieHand", "OnDeath ZombieHand by Level/ZombieHand/Body"}, true},
        {"Pumpkin", {"OnTikvaScaner", "OnDeathSound Pumpkin", "OnDeath Pumpkin by Head/Cat"}, false},
        {"KindGhost", {}, true},
        {"BonesFish", {"OnTakeFish"}, true},
        {"BonesFishUp", {}, false},
        {"Snowball", {"OnDeathSound Snowball", "OnDeath Snowball by Head/Cat"}, true},
        {"Rocket", {"OnDeathSound Rocket", "OnDeath Rocket by Head/Cat"}, false},
        {"Trampoline", {"OnBatut"}, true},
        {"ThinIce", {"OnDobriy"}, true},
        {"TakeGiftBag", {}, false},
        {"ColdFish", {"OnTakeFish"}, false},
        {"Obelisk", {"OnDeathSound Obelisk", "OnDeath Obelisk by Head/Cat"}, true},
        {"Cactus", {}, true},
        {"Vase", {}, true},
        {"EgyptFishUp", {}, false},
        {"HistoryPart", {}, false},
        {"Candy", {}, false},
        {"InfoSnowball", {"OnEnemyInfoTrigger Snowball"}, false},
    };
    for (const auto& each : cases) {
        // Compares the whole list in order, so an extra line fails as well as a missing one. An
        // empty list means that the cat must hear nothing from that thing.
        EXPECT_EQ(Pass(each.name), each.heard) << each.name;
        EXPECT_EQ(heard.enemySounds > 0, each.sounds) << each.name;
        EXPECT_EQ(level.ChildCount(), 0) << each.name << " is left behind";
        // Does nothing after a pass. After a failure it clears what was left, so that the next
        // case does not meet it too. Counting down keeps the index valid as children go.
        for (int i = level.ChildCount(); i > 0; --i) level.Child(i - 1).Destroy();
        RunFrames();
    }
}

TEST_F(PlanetContactsTest, TheBombBurstsAndTheRocketTakesOffAtTheCatThatTheyKill) {
    for (const std::string_view name : {"SmallBomb", "Rocket"}) {
        character.SetCatLive();
        SceneObject& root = Templates::Get(name).Instantiate(&level);
        const Animator& picture = *root.GetComponentInChildren<Animator>();
        root.SetRotation(-Ahead);
        // Half of 35 is 17.5 degrees, at which point the thing has not reached the cat. The second
        // half brings it to the cat's place.
        Turn(Ahead / 2);
        EXPECT_EQ(picture.StateName(), "Idle") << name << " goes off before it meets the cat";
        Turn(Ahead / 2);
        // Contains and not an exact list, because a death is reported along with other lines, such
        // as OnDeathSound.
        EXPECT_THAT(heard.Take(), Contains(fmt::format("OnDeath {} by Head/Cat", name)));
        EXPECT_NE(picture.StateName(), "Idle") << name;
        root.Destroy();
        RunFrames();
    }
}

TEST_F(PlanetContactsTest, ACatThatFallsOntoTheMummysHeadBouncesAndOneThatRunsIntoItDies) {
    character.SetCatLive();
    Templates::Get("Mummy").Instantiate(&level);
    // Lifted above the mummy, the cat comes down onto its head. The exact match shows that the
    // fall brings the bounce and no death.
    cat.SetLocalPosition(0, 2);
    RunSeconds(0.6);
    EXPECT_THAT(heard.Take(), ElementsAre("OnMym"));

    // Pass brings in a mummy of its own, so the one under the cat has to go first.
    level.Child(0).Destroy();
    cat.SetLocalPosition(0, 0);
    RunSeconds(0.6);
    // Discards whatever the cat's return to the ground has caused, so that it is not counted
    // against the second mummy.
    heard.Take();
    EXPECT_THAT(Pass("Mummy"), ElementsAre("OnDeathSound Mummy", "OnDeath Mummy by Head/Cat"));
}

}  // namespace
}  // namespace Purrbit::Testing
