/*
 * Checks how a clip player hands times to its clips, played by hand and under an animator. Both
 * clips share one callback that writes the time into `_shown`, so a test runs frames and then
 * reads that field.
 */
#include "platform/animation/clip_player.h"

#include "platform/animation/animator.h"
#include "platform/scene/scene_object.h"
#include "tests/support/content_errors.h"
#include "tests/support/engine_test.h"

namespace Platform::Testing {
namespace {

class ClipPlayerTest : public EngineTest {
protected:
    ClipPlayerTest() {
        const auto note = [this](float time) { _shown = time; };
        _player.AddClip("Once", {.duration = 0.51f}, note).AddClip("Round", {.duration = 1, .loop = true}, note);
    }

    // No clip here shows a negative time, so a 0 after `Play` proves that the callback was called
    // at once.
    float _shown = -1;
    ClipPlayer& _player = SceneObject::Create("Icon").AddComponent<ClipPlayer>();
};

TEST_F(ClipPlayerTest, AClipIsNotRestartedWhileItPlaysAndEndsExactlyOnItsEnd) {
    _player.Play();
    EXPECT_EQ(_shown, 0);
    RunFrames(15);
    _player.Play("Once");
    EXPECT_NEAR(_shown, 0.25, 0.001);

    // 35 frames of 1/60 s make 0.583 s, yet the last time shown is the end itself, 0.51.
    RunFrames(20);
    EXPECT_EQ(_shown, 0.51f);
    EXPECT_FALSE(_player.IsPlaying());
    _player.Play();
    EXPECT_EQ(_shown, 0);
    EXPECT_THAT([&] { _player.Play("Twice"); }, FailsNaming("'Icon' has no clip 'Twice'"));
}

TEST_F(ClipPlayerTest, AnAnimatorLoopsAndRestartsItsClips) {
    Animator& animator = _player.Object().AddComponent<Animator>(AnimatorController::OfClip("Round"));
    // 1.5 s in a loop of 1 s shows 0.5.
    RunFrames(90);
    EXPECT_NEAR(_shown, 0.5, 0.001);
    animator.Play(0);
    EXPECT_EQ(_shown, 0);
    EXPECT_THROW(animator.Play(1), IndexError);
}

}  // namespace
}  // namespace Platform::Testing
