// The sounds of level objects: the two tables of content/tables/enemy_sounds.json, and the rules by which the enemy
// audio manager plays them on its three sources.
#include "game/play/audio/enemy_sound_rules.h"
#include "game/play/definitions/enemys_names.h"
#include "platform/assets/content_node.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scene_object.h"
#include "tests/support/content_errors.h"
#include "tests/support/engine_test.h"

namespace Purrbit::Testing {
namespace {

using namespace ::testing;
using namespace Platform::Testing;
using enum EnemysNames;

class EnemyAudioTest : public EngineTest {
protected:
    // A source may have no clip yet; the empty name stands for that.
    std::string ClipOf(const AudioSource& source) const { return source.Clip() ? source.Clip()->Name() : ""; }

    SceneObject& root = SceneObject::Create("Run audio");
    AudioSource& main = root.CreateChild("Enemy").AddComponent<AudioSource>();
    const SoundsDefinition near = SoundsDefinition::Load("near");
    const SoundsDefinition death = SoundsDefinition::Load("death");
};

TEST_F(EnemyAudioTest, EveryKindThatCanBeHeardHasARowAndTheFirstPlanetsEnemiesADeathSound) {
    for (const EnemysNames kind :
         {WoodStick,  Saw,         AngryBush, Trap,      AngryGhost, ZombieHand, Snowball, Obelisk,
          Tumbleweed, AngryCactus, Mummy,     Skorpion,  SmallBomb,  BonesFish,  Bush,     KindGhost,
          Trampoline, ThinIce,     Cactus,    Spiderweb, Vase,       MummyAction}) {
        // A kind passes if its rule is not silent and its row has a clip with a length and carries
        // the same kind. The null check asserts, because the lines after it read through the
        // pointer.
        EXPECT_NE(HearingRuleFor(kind).hearing, Hearing::Silent);
        const Sound* sound = near.Find(kind);
        ASSERT_NE(sound, nullptr) << static_cast<int>(kind);
        EXPECT_GT(sound->clip->Length(), 0) << sound->name;
        EXPECT_EQ(sound->enemysName, kind);
    }
    for (const EnemysNames kind : {WoodStick, WoodenStake, Saw, AngryBush, Trap, ThinIce}) {
        ASSERT_NE(death.Find(kind), nullptr) << static_cast<int>(kind);
        EXPECT_GT(death.Find(kind)->clip->Length(), 0);
    }
    // A kind without a row gives null and does not throw, so callers can look up any kind.
    EXPECT_EQ(near.Find(Fish), nullptr);
}

// The row is the kind whose sound is played, and it can differ from the kind asked for:
// WoodenStake and ChristmasStick both borrow the row of WoodStick.
TEST_F(EnemyAudioTest, HarmlessThingsAreAlwaysHeardAndDeadlyOnesOnlyDuringABoost) {
    const struct {
        EnemysNames kind;
        Hearing hearing;
        EnemysNames row;
    } cases[] = {
        {WoodStick, Hearing::WhenBoosted, WoodStick},
        {WoodenStake, Hearing::WhenBoosted, WoodStick},
        {ChristmasStick, Hearing::WhenBoosted, WoodStick},
        {Saw, Hearing::WhenBoosted, Saw},
        {SmallBomb, Hearing::WhenBoosted, SmallBomb},
        {BonesFish, Hearing::Always, BonesFish},
        {Bush, Hearing::Low, Bush},
        {MummyAction, Hearing::Low, MummyAction},
        {Pumpkin, Hearing::Silent, Pumpkin},
        {EgyptFish, Hearing::Silent, EgyptFish},
    };
    for (const auto& [kind, hearing, row] : cases) {
        const HearingRule rule = HearingRuleFor(kind);
        EXPECT_EQ(rule.hearing, hearing) << static_cast<int>(kind);
        EXPECT_EQ(rule.row, row) << static_cast<int>(kind);
    }
}

TEST_F(EnemyAudioTest, AKindWithoutARuleIsRejected) {
    // Silent is itself a rule, as Pumpkin has one; these kinds have none, and asking for them
    // throws an error that names the argument.
    for (const EnemysNames kind :
         {InfoObj, Rocket, OpenObj, BonesFishUp, EgyptFishUp, ColdFishUp, TutorialNewFish, None}) {
        EXPECT_THAT([&] { HearingRuleFor(kind); },
                    Throws<ArgumentError>(Property(&ArgumentError::what, HasSubstr("enemysName"))));
    }
}

TEST_F(EnemyAudioTest, ASourceThatPlaysKeepsItsClipUntilItEnds) {
    // The result tells whether the row was started. The second call is refused while the saw still
    // sounds, and leaves its clip in place.
    EXPECT_TRUE(PlayRow(main, near.Find(Saw)));
    ASSERT_TRUE(main.IsPlaying());
    EXPECT_FALSE(PlayRow(main, near.Find(Trap)));
    EXPECT_EQ(ClipOf(main), "near_saw");

    // Half a second beyond the clip's length, so that the source has surely stopped.
    RunSeconds(main.Clip()->Length() + 0.5);
    EXPECT_FALSE(main.IsPlaying());
    // A missing row, as Find returns it for Fish, is refused even when the source is free.
    EXPECT_FALSE(PlayRow(main, nullptr));
    EXPECT_TRUE(PlayRow(main, near.Find(Bush)));
    EXPECT_EQ(ClipOf(main), "near_bush");
    EXPECT_FLOAT_EQ(main.Volume(), near.Find(Bush)->volume);
}

TEST_F(EnemyAudioTest, ARowThatIsWrongNamesItsFileAndKey) {
    // Parses rows from memory; the name given here is the one that the errors must quote.
    const auto read = [](std::string_view rows) { SoundsDefinition::Read(ContentNode::Parse(rows, "sounds.json")); };
    // The index counts from zero and the first row is valid, so the error has to point at the
    // second row's clip.
    EXPECT_THAT([&] { read(R"([{"kind": "Saw", "clip": "near_saw"}, {"kind": "Saw", "clip": "near_sav"}])"); },
                FailsNaming("sounds.json: [1].clip"));
    EXPECT_THAT([&] { read(R"([{"kind": "Sav", "clip": "near_saw"}])"); }, FailsNaming("sounds.json: [0].kind"));
    // The kind and the clip are valid here, so the volume of 2 alone makes the row fail.
    EXPECT_THAT([&] { read(R"([{"kind": "Saw", "clip": "near_saw", "volume": 2}])"); },
                FailsNaming("sounds.json: [0].volume"));
}

TEST_F(EnemyAudioTest, ANewTableHasABlankRowForEachOfTheFirstTwentyTwoKinds) {
    SoundsDefinition table = SoundsDefinition::Load("near");
    // Set before the rows are created, because each new row takes its mixer group from this
    // default.
    table.defaultAudioMixerGroup = MixerGroup::Music;
    table.CreateSounds();
    // The loaded rows are replaced, not added to. The size is asserted first, since the fixed
    // indexes below rely on it.
    ASSERT_EQ(table.soundList.size(), 22);
    EXPECT_EQ(table.soundList.front().enemysName, WoodStick);
    EXPECT_EQ(table.soundList[19].enemysName, Candy);
    EXPECT_EQ(table.soundList[20].enemysName, HistoryPart);
    EXPECT_EQ(table.soundList.back().enemysName, ColdFish);
    EXPECT_FALSE(table.soundList.back().clip);
    EXPECT_EQ(table.soundList.back().mixerGroup, MixerGroup::Music);
    // Fills in each row's name from its kind, so row 1 becomes "Saw".
    table.SetName();
    EXPECT_EQ(table.soundList[1].name, "Saw");
}

}  // namespace
}  // namespace Purrbit::Testing
