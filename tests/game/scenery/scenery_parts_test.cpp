// The behaviours of the scenery one by one, on the engine's virtual clock: their timing, their directions and what
// they leave behind.
#include "framework/ui/effects/ui_gradient.h"
#include "game/play/scenery/black_white_effect.h"
#include "game/play/scenery/bw.h"
#include "game/play/scenery/cloud_controller.h"
#include "game/play/scenery/parallax_controller.h"
#include "game/play/scenery/random_image.h"
#include "game/play/scenery/set_back_ground_components.h"
#include "platform/runtime/time.h"
#include "tests/support/engine_test.h"
#include "tests/support/pixel_test.h"

namespace Purrbit::Testing {
namespace {

using namespace ::testing;
using namespace Platform::Testing;

// The tests tell pictures apart by their page, so each colour stands for one picture.
Sprite Named(Color color) {
    return SolidSprite(color, {10, 10});
}

class SceneryPartsTest : public EngineTest {};

TEST_F(SceneryPartsTest, ARandomImageDrawsAnewEachTimeItIsEnabledAndRefusesAnEmptyList) {
    const std::vector<Sprite> sprites{Named(Red), Named(Green), Named(Blue)};
    SceneObject& object = SceneObject::Create("Flower");
    auto& renderer = object.AddComponent<SpriteRenderer>();
    // Adding the component enables it and takes the first draw, index 2; switching the object off
    // and on takes the second, index 0.
    Dice().QueueInts({2, 0});
    object.AddComponent<RandomImage>({.spriteRenderer = renderer, .sprites = sprites});
    EXPECT_EQ(renderer.GetSprite().page, sprites[2].page);
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(renderer.GetSprite().page, sprites[0].page);

    SceneObject& empty = SceneObject::Create("Empty");
    auto& other = empty.AddComponent<SpriteRenderer>();
    empty.AddComponent<RandomImage>({.spriteRenderer = other, .sprites = {}});
    // The empty list is reported as one logged error. Taking the errors also shows that the draws
    // above logged none.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Array is empty!")));
}

class GrayTest : public EngineTest {
protected:
    SceneObject& camera = SceneObject::Create("Camera");
    // Declared before the effect, which is handed a reference to it.
    BW& bw = camera.AddComponent<BW>();
    BlackWhiteEffect& effect = camera.AddComponent<BlackWhiteEffect>({.bw = bw});
};

TEST_F(GrayTest, AFadeTakesHalfASecondOfRealTimeAndGoesOnWhileTimeStands) {
    // Game time stands still for the whole test, so progress in the fade can come from real time
    // alone.
    Time::SetScale(0);
    effect.SetWhiteCor();
    RunSeconds(0.25);
    // Half of the half second has passed, so the intensity should be near 0.5; the wide bounds
    // leave room for frame steps.
    EXPECT_GT(bw.Intensity(), 0.3f);
    EXPECT_LT(bw.Intensity(), 0.7f);
    // An effect is handed out while there is gray to show; at intensity 0 the next test gets null
    // instead.
    EXPECT_NE(bw.PrepareEffect(), nullptr);
    RunSeconds(0.3);
    EXPECT_EQ(bw.Intensity(), 1);
}

TEST_F(GrayTest, AFadeStartsFromItsOwnEndAndOneToTheLookShownChangesNothing) {
    bw.SetIntensity(0.5f);
    effect.SetBlackCor();
    RunFrames();
    // The fade to colour starts at full gray whatever is shown. Had it gone on from 0.5, the value
    // after the first frames could not be above 0.9.
    EXPECT_GT(bw.Intensity(), 0.9f);
    RunSeconds(1);
    EXPECT_EQ(bw.Intensity(), 0);
    EXPECT_EQ(bw.PrepareEffect(), nullptr);

    // Shown in colour already: the fade to gray before it stays the one that counts.
    effect.SetWhiteCor();
    RunSeconds(1);
    bw.SetIntensity(0);
    effect.SetBlackCor();
    RunSeconds(1);
    // Had the last fade to colour really run, it would be the remembered one and this would give
    // 0.
    effect.SetBefore();
    EXPECT_EQ(bw.Intensity(), 1);
}

TEST_F(GrayTest, TheStoreShowsColourAndGivesBackTheLastCompletedFade) {
    effect.SetWhiteCor();
    RunSeconds(1);
    // Takes effect at once, without a fade, and leaves the remembered fade alone.
    effect.SetWhite();
    EXPECT_EQ(bw.Intensity(), 0);
    // A stray value that no fade ended on, so the 1 below must come from the remembered fade and
    // not from the intensity last set.
    bw.SetIntensity(0.3f);
    effect.SetBefore();
    EXPECT_EQ(bw.Intensity(), 1);
    effect.SetBWEffect(false);
    EXPECT_EQ(bw.Intensity(), 0);
}

class CloudsTest : public EngineTest {
protected:
    CloudsTest() {
        for (int i = 0; i < 5; ++i) {
            SceneObject& cloud = parent.CreateChild(fmt::format("Cloud{}", i));
            // The five clouds stand at x = -5, -2.5, 0, 2.5 and 5 and at y = 0 to 4, so clouds[2]
            // starts exactly on the middle line.
            cloud.SetLocalPosition(static_cast<float>(i) * 2.5f - 5, static_cast<float>(i));
            auto& sprite = cloud.AddComponent<SpriteRenderer>();
            auto& spareSprite = spares.CreateChild(fmt::format("Cloud{}", i)).AddComponent<SpriteRenderer>();
            clouds.push_back({cloud.AddComponent<CloudComponent>({.sprite = sprite}), spareSprite});
        }
        // The spares have no positions of their own yet; the whole group is parked by moving its
        // parent.
        spares.SetLocalPosition(CloudController::Parking);
        // Created last, because it is handed the list of clouds that the loop has just filled.
        // That is why it is held by a pointer.
        controller = &SceneObject::Create("Controller")
                          .AddComponent<CloudController>(
                              {.cloudParent = parent, .dublicateCloudParent = spares, .clouds = clouds});
    }

    SceneObject& parent = SceneObject::Create("Clouds");
    SceneObject& spares = SceneObject::Create("Spare clouds");
    std::vector<CloudController::Cloud> clouds;
    CloudController* controller = nullptr;
    const std::vector<Sprite> oldLook{Named(Red)};
    const std::vector<Sprite> newLook{Named(Blue)};
};

TEST_F(CloudsTest, ACloudDriftsAwayFromItsSideAndBackForLegsOfTenToNineteenSeconds) {
    SceneObject& middle = clouds[2].drift.Object();
    SceneObject& right = clouds[3].drift.Object();
    // Just right of the middle, so that drifting left shows the side rule and not a turn at the
    // far edge.
    right.SetLocalPosition(0.1f, 3);
    // Each cloud draws its picture, and then the length of its first leg.
    Dice().QueueInts({0, 19, 0, 19, 0, 10, 0, 19, 0, 19});
    // The third pair of draws, 0 and 10, belongs to the middle cloud: the one picture in the list,
    // and a leg of ten seconds. The cloud at the right gets 19 from the fourth pair.
    controller->SetClouds(oldLook);
    RunSeconds(5);
    EXPECT_GT(middle.Position().x, 0) << "at x = 0 a cloud goes right";
    EXPECT_LT(right.Position().x, 0.1f);
    RunSeconds(4.5);
    // The leg runs from 0 to 12, so after 9.5 of its 10 seconds the cloud should be at 11.4.
    EXPECT_NEAR(middle.Position().x, 12 * 9.5f / 10, 0.3f) << "at a steady pace over its ten seconds";
    EXPECT_EQ(middle.Position().y, 2);

    // The drift follows game time, unlike the gray fade, so a stopped clock holds the clouds in
    // place.
    Time::SetScale(0);
    const Vector3 stopped = right.Position();
    RunSeconds(3);
    EXPECT_EQ(right.Position(), stopped);
}

TEST_F(CloudsTest, OnAMoveTheFarCloudsHideAndTheSparesTakeOverWhereTheyCameIn) {
    controller->SetClouds(oldLook);
    // Far out to the side, so this cloud is hidden for the move, while clouds[1] near the middle
    // stays visible.
    clouds[0].drift.Object().SetLocalPosition(-10, 1);
    controller->ChangePlanetCloudsMove(newLook, true);
    RunFrames();
    EXPECT_EQ(clouds[0].drift.GetSpriteRenderer().GetColor().a, 0);
    EXPECT_EQ(clouds[1].drift.GetSpriteRenderer().GetColor().a, 1);
    EXPECT_EQ(clouds[4].spare.GetColor().a, 0) << "from the fourth on, spares wait unseen";
    EXPECT_EQ(clouds[1].spare.GetColor().a, 1);
    // Kept for later: the drifting cloud has to end up exactly where its spare came in.
    const Vector3 spareTwo = clouds[2].spare.Object().LocalPosition();
    EXPECT_LE(std::abs(spareTwo.x), 3);

    // Stopping game time freezes the drift, so positions can be compared exactly, while the move
    // itself still finishes in real time.
    Time::SetScale(0);
    RunSeconds(0.6);
    EXPECT_EQ(parent.LocalPosition(), Vector3(0));
    EXPECT_EQ(spares.LocalPosition(), CloudController::Parking);
    // The parents are back in their places, so the drifting clouds now carry the new look
    // themselves. All are opaque again, including the one hidden for the move.
    for (const auto& [drift, spare] : clouds) {
        EXPECT_EQ(drift.GetSpriteRenderer().GetColor(), Color::White());
        EXPECT_EQ(drift.GetSpriteRenderer().GetSprite().page, newLook[0].page);
        EXPECT_EQ(drift.CloudsSprites().size(), 1);
    }
    EXPECT_EQ(clouds[2].drift.Object().LocalPosition(), spareTwo);
    // The absolute value accepts either side; a cloud whose spare waited unseen is placed 10 to 15
    // units out.
    const float waiting = std::abs(clouds[4].drift.Object().LocalPosition().x);
    EXPECT_GE(waiting, 10);
    EXPECT_LE(waiting, 15);
}

class ParallaxTest : public EngineTest {
protected:
    // The pivot is what turns, and the picture hangs on it as a child. Each pivot is also noted in
    // the list that the controller gets as allTransforms.
    ParallaxController::Piece Piece(std::string name, float start) {
        SceneObject& pivot = SceneObject::Create(std::move(name));
        pivot.SetLocalRotation(start);
        all.push_back(&pivot);
        return {pivot, pivot.CreateChild("Picture").AddComponent<SpriteRenderer>()};
    }

    // Must be declared before layers, whose initialisers call Piece and so append to this list.
    std::vector<SceneObject*> all;
    SpriteRenderer& ground = SceneObject::Create("Ground").AddComponent<SpriteRenderer>();
    SpriteRenderer& horizon = SceneObject::Create("Horizon").AddComponent<SpriteRenderer>();
    SceneObject& statics = SceneObject::Create("Statics");
    // The speeds differ so that a test can tell from the angle which layer it reads; each layer's
    // second piece starts at 305, 55 degrees behind the first.
    std::array<ParallaxController::Layer, 3> layers{
        ParallaxController::Layer{.speed = 10, .pieces = {Piece("Near1", 0), Piece("Near2", 305)}},
        ParallaxController::Layer{.speed = 5, .pieces = {Piece("Middle1", 0), Piece("Middle2", 305)}},
        ParallaxController::Layer{.speed = 2, .pieces = {Piece("Far1", 0), Piece("Far2", 305)}},
    };
    ParallaxController& parallax = SceneObject::Create("Parallax")
                                       .AddComponent<ParallaxController>({.ground = ground,
                                                                          .static1 = horizon,
                                                                          .staticTransformParent = statics,
                                                                          .layers = layers,
                                                                          .allTransforms = all});
    SceneObject& near = layers[0].pieces[0].parent;
};

TEST_F(ParallaxTest, ALevelBackwardsTurnsTheLayersTheOtherWayAndWrapsThemToTheOtherSide) {
    parallax.ScanerBool(true);
    parallax.SetMove(true);
    RunSeconds(1);
    // One second backwards at speed 10 goes from 0 to -10, which normalises to 350.
    EXPECT_NEAR(NormalizeAngle(near.Rotation()), 350, 0.2f);

    // 290 lies past the backward edge, so a few frames wrap the piece to the right side. At 70 it
    // is left to turn on, and the tolerance takes up that small turn.
    near.SetLocalRotation(290);
    RunFrames();
    EXPECT_NEAR(NormalizeAngle(near.Rotation()), ParallaxController::AngleRight, 0.5f);
    near.SetLocalRotation(70);
    RunFrames();
    EXPECT_NEAR(NormalizeAngle(near.Rotation()), 70, 0.5f) << "outside the backward window";
}

TEST_F(ParallaxTest, ASlideRunsTheLayersTwentyTimesAsFastForHalfASecondOfRealTime) {
    parallax.ScanerBool(false);
    parallax.StartCor(false);
    RunSeconds(0.25);
    // The far layer's speed of 2, twenty times over for a quarter of a second, gives 10 degrees.
    EXPECT_NEAR(layers[2].pieces[0].parent.LocalRotation(), 2 * 20 * 0.25f, 1);

    // The slide's own clock goes on while the layers stand: 0.25 and 0.4 seconds pass its half
    // second, so it ends during the stop. The second after that adds just the plain speed of 2.
    Time::SetScale(0);
    const float stopped = layers[2].pieces[0].parent.LocalRotation();
    RunSeconds(0.4);
    EXPECT_EQ(layers[2].pieces[0].parent.LocalRotation(), stopped);
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_NEAR(layers[2].pieces[0].parent.LocalRotation(), stopped + 2, 0.2f);
}

TEST_F(ParallaxTest, NewPicturesSwapTheLayersAwayAndBackAndTheGroundThroughAFade) {
    std::vector<Sprite> sprites;
    for (int i = 0; i < 10; ++i) sprites.push_back(Named({i / 10.0f, 0, 0}));
    // Dresses everything at once, with no frame run: picture 0 goes to the ground, 1 to the
    // horizon and 8 to the far layer's second piece.
    parallax.StartSetNewImages(sprites);
    EXPECT_EQ(ground.GetSprite().page, sprites[0].page);
    EXPECT_EQ(horizon.GetSprite().page, sprites[1].page);
    EXPECT_EQ(layers[2].pieces[1].sprite.GetSprite().page, sprites[8].page);

    std::vector<Sprite> next;
    for (int i = 0; i < 10; ++i) next.push_back(Named({0, i / 10.0f, 0}));
    parallax.SetNewImages(next);
    RunSeconds(0.2);
    // After 0.2 seconds the near layer must still hold its old picture, since the swap waits until
    // the pieces have turned away.
    EXPECT_EQ(layers[0].pieces[0].sprite.GetSprite().page, sprites[3].page) << "still turning away";
    RunSeconds(0.6);
    EXPECT_EQ(ground.GetSprite().page, next[0].page);
    EXPECT_EQ(ground.GetColor().a, 1);
    EXPECT_EQ(layers[0].pieces[0].sprite.GetSprite().page, next[3].page);
    // The pieces also have to be back at their resting angles, or the new pictures would be left
    // turned out of place.
    EXPECT_NEAR(NormalizeAngle(layers[0].pieces[0].parent.Rotation()), 0, 0.01f);
    EXPECT_NEAR(NormalizeAngle(layers[0].pieces[1].parent.Rotation()), ParallaxController::AngleLeft, 0.01f);
}

TEST_F(ParallaxTest, TheHorizonRisesForTheRunAndSinksForTheMenuWhateverTheTimeScale) {
    Time::SetScale(0);
    parallax.MoveStaticObjects(false);
    RunSeconds(0.6);
    EXPECT_EQ(statics.LocalPosition(), Vector3(0, -7, 0));
    parallax.MoveStaticObjects(true);
    RunSeconds(0.25);
    // Halfway through the half-second rise from -7 to 0.
    EXPECT_NEAR(statics.LocalPosition().y, -3.5f, 0.2f);
    RunSeconds(0.3);
    EXPECT_EQ(statics.LocalPosition(), Vector3(0));
}

TEST_F(SceneryPartsTest, TheSkyBlendsEachEdgeFromItsOwnColourInHalfASecond) {
    SceneObject& sky = SceneObject::Create("Sky");
    auto& gradient = sky.AddComponent<UIGradient>();
    auto& background = sky.AddComponent<SetBackGroundComponents>({.backGround = gradient});
    // The bottom colour comes first and the top one second, in SetLerpBG as well.
    background.SetBG(Red, Blue);
    EXPECT_EQ(gradient.TopLeft(), Blue);
    EXPECT_EQ(gradient.BottomRight(), Red);

    background.SetLerpBG(Green, Color::White());
    RunSeconds(0.25);
    // Halfway, the bottom edge from red to green has 0.5 of each. The top edge from blue to white
    // gains red while its blue stays at 1.
    EXPECT_NEAR(gradient.BottomLeft().r, 0.5f, 0.05f);
    EXPECT_NEAR(gradient.BottomLeft().g, 0.5f, 0.05f);
    EXPECT_NEAR(gradient.TopLeft().r, 0.5f, 0.05f);
    EXPECT_NEAR(gradient.TopLeft().b, 1, 0.01f);
    RunSeconds(0.3);
    EXPECT_EQ(gradient.BottomLeft(), Green);
    EXPECT_EQ(gradient.TopRight(), Color::White());
}

}  // namespace
}  // namespace Purrbit::Testing
