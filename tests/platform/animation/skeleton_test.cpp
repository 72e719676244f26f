/*
 * Poses a small rig, written here as JSON, and checks where its one sprite ends up, then does a
 * few checks on the real rigs. The pose comes either straight from `ShowClip` or over frames from
 * an animator that is driven by triggers. Positions are compared with numbers worked out from the
 * rig's text, at 60 frames a second. The tests at the end show the real rigs in their skins and
 * compare the cat in the world with the cat on a canvas.
 */
#include <nlohmann/json.hpp>

#include "platform/animation/animator.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/animation/skeleton_renderer.h"
#include "platform/assets/asset_folder.h"
#include "platform/device/screen.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas/canvas.h"
#include "tests/support/content_errors.h"
#include "tests/support/pixel_test.h"
#include "tests/support/temp_folder.h"

namespace Platform::Testing {
namespace {

using Json = nlohmann::ordered_json;

/// A hand on an arm that points right.
constexpr std::string_view ArmRig = R"({
  "bones": [{"name": "arm", "y": -10}, {"name": "hand", "parent": "arm", "x": 100}],
  "slots": [{"name": "hand", "bone": "hand", "sprite": "held", "x": 5}],
  "skins": {"Star": {"held": "particle_star"}, "Leaf": {"held": "particle_leaf"}, "Bare": {"held": null}},
  "clips": {
    "Rest": {"duration": 1, "loop": true},
    "Spin": {"duration": 1, "loop": true, "bones": {"arm": {"rotation": [[0, 0], [1, 360, "Linear"]]}}},
    "Reach": {
      "duration": 1,
      "bones": {"hand": {"x": [[0.2, 10], [0.6, 50], [0.8, 100, "Step"]]}},
      "slots": {"hand": {"alpha": [[0, 1], [1, 0.5, "InQuad"]], "sprite": [[0.5, "particle_puff"]]}}
    },
    "Vanish": {"duration": 1, "bones": {"arm": {"scaleX": [[0, 0]]}}}
  },
  "controllers": {"Default": {
    "start": "Rest",
    "states": {
      "Rest": {"clip": "Rest"},
      "Spin": {"clip": "Spin"},
      "Reach": {"clip": "Reach", "tag": "Busy", "speed": 2, "next": "Rest", "fade": 0.5}
    },
    "triggers": [
      {"name": "Go", "from": ["Rest"], "to": "Reach"},
      {"name": "Spin", "to": "Spin"},
      {"name": "Rest", "to": "Rest", "fade": 1}
    ]
  }}
})";

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return glm::distance(arg, Vector2(x, y)) < 0.1f;
}

class SkeletonTest : public EngineTest {
protected:
    // The file's name becomes the rig's, so failures speak of 'arm'. Writing again replaces the
    // text, which lets one test load many faulty rigs.
    Asset<Rig> LoadRig(std::string_view text) {
        Files::Write(_folder / "arm.json", text);
        return Rig::Load(_folder / "arm.json");
    }

    // The rig has one slot, so there is at most one piece. `at` throws when the hand is hidden;
    // tests of that look at `Pieces` instead.
    Skeleton::Piece Hand() const { return _skeleton.Pieces().at(0); }
    // The origin of the sprite in rig space, with the slot's offset: 100 of the bone and 5 of the
    // slot make 105.
    Vector2 HandPosition() const { return TransformPoint(Hand().toRig, {0, 0}); }

    TempFolder _folder;
    // `LoadRig` writes into `_folder`, and the components below take `_rig`, so the order of these
    // members matters.
    Asset<Rig> _rig = LoadRig(ArmRig);
    SceneObject& _object = SceneObject::Create("Arm");
    Skeleton& _skeleton = _object.AddComponent<SkeletonRenderer>(SkeletonData{_rig});
    Animator& _animator = _object.AddComponent<Animator>(_rig->GetController());
};

TEST_F(SkeletonTest, TheFilesClockwiseAndDownBecomeTheEnginesSpace) {
    EXPECT_THAT(HandPosition(), IsAt(105, 10));
    // A quarter of the clockwise turn swings (105, 0) to (0, -105). The arm's -10 in the file
    // means 10 up here, which makes -95.
    _skeleton.ShowClip("Spin", 0.25f, 1);
    EXPECT_THAT(HandPosition(), IsAt(0, -95));
    _skeleton.ShowClip("Vanish", 0, 1);
    EXPECT_THAT(_skeleton.Pieces(), ::testing::IsEmpty());
}

TEST_F(SkeletonTest, KeysHoldEaseStepAndSwitchSprites) {
    // Time, x, alpha and sprite. Before its first key x holds 10, so 105 + 10 = 115. 0.3 is a
    // quarter of the way from 10 to 50, which the default ease turns into an eighth: 105 + 15. At
    // 0.7 the Step key still holds 50. Alpha is 1 - 0.5 * t * t, so 0.3 gives 0.955. The sprite is
    // the skin's until its key at 0.5, which already counts at that very time.
    const std::tuple<float, float, float, std::string> cases[] = {
        {0, 115, 1, "particle_star"},         {0.3f, 120, 0.955f, "particle_star"},
        {0.5f, 150, 0.875f, "particle_puff"}, {0.7f, 155, 0.755f, "particle_puff"},
        {1, 205, 0.5f, "particle_puff"},
    };
    for (const auto& [time, x, alpha, sprite] : cases) {
        _skeleton.ShowClip("Reach", time, 1);
        EXPECT_THAT(HandPosition(), IsAt(x, 10)) << time;
        EXPECT_NEAR(Hand().alpha, alpha, 0.001) << time;
        EXPECT_EQ(Hand().sprite->name, sprite) << time;
    }
}

TEST_F(SkeletonTest, ASkinChangesTheSpritesAndKeepsThePose) {
    _skeleton.ShowClip("Spin", 0.5f, 1);
    // Only the skin differs, so the half turn must stay: 105 to the left and still 10 up.
    _skeleton.SetData({_rig, "Leaf"});
    EXPECT_EQ(Hand().sprite->name, "particle_leaf");
    EXPECT_THAT(HandPosition(), IsAt(-105, 10));

    EXPECT_THAT([&] { _skeleton.SetSkin("Fur"); }, FailsNaming("'arm' has no skin 'Fur'"));
    EXPECT_EQ(_skeleton.SkinName(), "Leaf");
    // Bare maps the sprite to null, which hides the slot and is no fault.
    _skeleton.SetSkin("Bare");
    EXPECT_THAT(_skeleton.Pieces(), ::testing::IsEmpty());
}

TEST_F(SkeletonTest, AStatePlaysOnceAtItsSpeedAndFadesIntoTheNext) {
    _animator.SetTrigger("Go");
    EXPECT_EQ(_animator.StateTag(), "Busy");
    // At speed 2 the clip of 1 s lasts 30 frames, so after 29 Reach is still on.
    RunFrames(29);
    // Go fits only Rest. Here it must be dropped, or it would fire as soon as Rest is back.
    _animator.SetTrigger("Go");
    EXPECT_EQ(_animator.StateName(), "Reach");

    // 45 frames in all: 30 of the clip and 15 of the fade's 30, so the hand is halfway from 205 to
    // 105.
    RunFrames(16);
    EXPECT_EQ(_animator.StateName(), "Rest") << "A trigger that fitted nothing was kept.";
    EXPECT_THAT(HandPosition(), IsAt(155, 10));
    RunFrames(15);
    EXPECT_THAT(HandPosition(), IsAt(105, 10));
}

TEST_F(SkeletonTest, AFadeTurnsTheShortWayAndSurvivesInterruption) {
    _animator.SetTrigger("Spin");
    // 1.75 s of the loop leave the arm 270 degrees clockwise, pointing straight up: 10 + 105.
    RunFrames(60 + 45);
    EXPECT_THAT(HandPosition(), IsAt(0, 115));

    _animator.SetTrigger("Rest");
    // Half of the fade of 1 s. The pose that Spin left stands still meanwhile, and the short way
    // to rest leaves the arm 45 degrees above the right: 105 * 0.7071 = 74.25, plus 10 for y. The
    // long way would pass below.
    RunFrames(30);
    EXPECT_THAT(HandPosition(), IsAt(74.25f, 84.25f));
    // Without a `from` the trigger fires in Rest too. The new fade must start from the pose on
    // show, or the hand would jump.
    _animator.SetTrigger("Rest");
    EXPECT_THAT(HandPosition(), IsAt(74.25f, 84.25f));
}

TEST_F(SkeletonTest, OnlyAnEnabledUnscaledAnimatorMovesWhileTimeStands) {
    Time::SetScale(0);
    _animator.SetTrigger("Spin");
    RunFrames(15);
    _animator.SetUnscaled(true);
    _animator.SetEnabled(false);
    // The first 15 frames had no scaled time, and these pass while the animator is disabled.
    // Neither may be made up later: the last 15 alone give the quarter turn.
    RunFrames(15);
    EXPECT_THAT(HandPosition(), IsAt(105, 10));

    _animator.SetEnabled(true);
    RunFrames(15);
    EXPECT_THAT(HandPosition(), IsAt(0, -95));
}

TEST_F(SkeletonTest, TheRigAndTheControllerCanBeSwappedInMidFade) {
    // Starts a fade of 1 s, so rig and controller change while a pose of the two-boned arm is
    // still in use.
    _animator.SetTrigger("Rest");
    const SkeletonData cat = SkeletonData::Get("cat", "Pearl");
    _skeleton.SetData(cat);
    _animator.SetController(cat.rig->GetController("Store"), 0.2f);
    RunFrames();
    EXPECT_EQ(_animator.StateName(), "Idle");
    EXPECT_GT(_skeleton.Pieces().size(), 1U);
}

TEST_F(SkeletonTest, AFaultyRigNamesTheKey) {
    // Place, new value and message. A parent must stand earlier in the list than its child. With
    // Leaf emptied, the slot's 'held' is no longer mapped and is looked up as a sprite itself. A
    // first rotation key moved to 2 is reported at the second, whose 1 is then too early.
    const std::tuple<std::string, Json, std::string> cases[] = {
        {"/bones/0/parent", "hand", "bones[0].parent: there is no earlier bone 'hand'"},
        {"/bones/1/name", "arm", "bones[1].name: the name is used twice"},
        {"/slots/0/rotaton", 1, "slots[0].rotaton: unknown key"},
        {"/skins/Leaf/held", "leaf", "skins.Leaf.held: There is no sprite 'leaf'"},
        {"/skins/Leaf/hled", nullptr, "skins.Leaf.hled: there is no slot or clip"},
        {"/skins/Leaf", Json::object(), "slots[0].sprite: There is no sprite 'held'"},
        {"/clips/Rest/duration", 0, "clips.Rest.duration: expected a number above 0"},
        {"/clips/Spin/bones/leg", Json::object(), "clips.Spin.bones.leg: there is no bone 'leg'"},
        {"/clips/Spin/bones/arm/rotation/1/2", "Wobbly", "clips.Spin.bones.arm.rotation[1][2]: unknown ease"},
        {"/clips/Spin/bones/arm/rotation/0/0", 2, "clips.Spin.bones.arm.rotation[1]: the key is earlier"},
        {"/controllers/Default/states/Rest/clip", "Nap", "controllers.Default.states.Rest.clip: there is no clip"},
        {"/controllers/Default/triggers/0/from/0", "Nap", "controllers.Default.triggers[0].from[0]: there is no state"},
    };
    for (const auto& [where, value, message] : cases) {
        // A fresh copy for each case, so that no earlier fault is left in it. The pointer also
        // creates keys that are not there, such as the misspelt ones.
        Json rig = Json::parse(ArmRig);
        rig[Json::json_pointer(where)] = value;
        EXPECT_THAT([&] { LoadRig(rig.dump()); }, FailsNaming("arm.json: " + message));
    }
}

using RealRigsTest = PixelTest;

TEST_F(RealRigsTest, EveryRigLoadsWithAllItsSpritesAndShowsInEverySkin) {
    const auto files = AssetFolder::List(Rig::Folder, Rig::Extension);
    // With no rigs the loops below would pass without checking anything.
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        const Asset<Rig> rig = Rig::Load(file);
        for (const Rig::Skin& skin : rig->skins) {
            Skeleton skeleton({rig, skin.name});
            const auto shows = [&](const Rig::Clip& clip) {
                skeleton.ShowClip(clip.name, clip.timing.duration / 2, 1);
                return !skeleton.Pieces().empty();
            };
            EXPECT_TRUE(std::ranges::any_of(rig->clips, shows)) << rig->name << " " << skin.name;
        }
    }
}

TEST_F(RealRigsTest, TheCatLooksTheSameInTheWorldAndOnACanvas) {
    const SkeletonData cat = SkeletonData::Get("cat");
    // Half of 1920 canvas units, turned into world units, so that the cat comes out as large as on
    // the canvas.
    AddCamera(1920 / 2 / CanvasUnitsPerWorldUnit);
    auto& renderer = SceneObject::Create("Cat").AddComponent<SkeletonRenderer>(cat);
    const Image inWorld = Shot();
    const Vector2 body = Vector2(Screen::Size()) / 2.0f + Vector2(0, 30);
    // The background is black, so this proves that the point lies on the cat. Two empty pictures
    // would agree as well.
    EXPECT_THAT(PixelAt(inWorld, body), ::testing::Not(IsColor(Color::Black())));
    EXPECT_NEAR(renderer.Bounds().min.y, 0, 0.2);
    EXPECT_NEAR(renderer.Bounds().max.y, 2, 0.4);
    // The next picture must hold the graphic alone, or the first cat could pass for it.
    renderer.SetEnabled(false);

    auto& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>();
    auto& graphic = canvas.Object().CreateChild("Cat").AddComponent<SkeletonGraphic>(cat);
    const Image onCanvas = Shot();
    for (float x = -50; x <= 50; x += 10)
        EXPECT_THAT(PixelAt(onCanvas, body + Vector2(x, x)), IsColor(ToColor(PixelAt(inWorld, body + Vector2(x, x)))));

    graphic.SetAlpha(0);
    EXPECT_THAT(PixelAt(Shot(), body), IsColor(Color::Black()));
}

}  // namespace
}  // namespace Platform::Testing
