/*
 * Plays clips through the engine's audio sources and judges the result in two ways. The loopback
 * tests open the device so that mixed samples arrive in a buffer, run the engine for a stretch of
 * time and compare the loudness of what was heard. The silent tests open no device and time how
 * long a source reports that it is playing. Loudness is mostly checked as a ratio to an earlier
 * full-volume stretch, so the order of the plays within a test matters.
 */
#include <numeric>

#include "platform/assets/asset_catalog.h"
#include "platform/assets/asset_folder.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/runtime/files.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"
#include "tests/support/content_errors.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace Platform::Testing {
namespace {

constexpr double Inaudible = 1e-4;

Asset<AudioClip> Effect() {
    return Assets().Get<AudioClip>("near_saw");
}

Asset<AudioClip> Tune() {
    return Assets().Get<AudioClip>("music_one");
}

AudioSource& AddSource(Asset<AudioClip> clip, MixerGroup group = MixerGroup::Effects) {
    return SceneObject::Create("Source").AddComponent<AudioSource>(group, std::move(clip));
}

class LoopbackTest : public EngineTest {
protected:
    LoopbackTest() {
        _listening = AudioDevice::Open(AudioOutput::Loopback).Mixed.Subscribe([this](std::span<const float> samples) {
            _heard.insert(_heard.end(), samples.begin(), samples.end());
        });
    }

    /// The root mean square of the next stretch of sound.
    double Listen(double seconds) {
        _heard.clear();
        RunSeconds(seconds);
        // Starting from 0.0 keeps the sum in double. If no samples arrived this is 0/0, a NaN,
        // which fails both the loud and the silent checks.
        return std::sqrt(std::inner_product(_heard.begin(), _heard.end(), _heard.begin(), 0.0) /
                         static_cast<double>(_heard.size()));
    }

    /// The device fades a change over a few milliseconds.
    double ListenAfterChange(double seconds) {
        // These frames let the fade finish before Listen clears the buffer; otherwise its tail
        // would count as sound.
        RunFrames(3);
        return Listen(seconds);
    }

    std::vector<float> _heard;
    // Declared after _heard so that it is destroyed first, while the buffer its callback fills
    // still exists.
    Connection _listening;
};

TEST_F(LoopbackTest, VolumesAndTheGroupsDecibelsScaleTheMix) {
    AudioSource& source = AddSource(Effect());
    source.Play();
    const double full = Listen(1);
    ASSERT_GT(full, 0.01);
    // One second holds twice the rate because the two channels are interleaved.
    EXPECT_NEAR(_heard.size(), 2 * AudioDevice::LoopbackRate, 2);

    source.SetVolume(0.5f);
    source.PlayOneShot(Effect(), 0.5f);
    // The one-shot's own volume multiplies the source's: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(Listen(1) / full, 0.25, 0.01);

    source.Play();
    source.PlayOneShot(Effect());
    // Both sounds start together at the source's 0.5, so they add up to the full level again.
    EXPECT_NEAR(Listen(1) / full, 1, 0.01);

    Mixer().SetParameter("Music_Volume", -80);
    Mixer().SetParameter("SFX_Volume", -20);
    source.Play();
    // -20 dB is a factor of 0.1, times the source's 0.5 gives 0.05. The muted music group must not
    // affect this source.
    EXPECT_NEAR(Listen(1) / full, 0.05, 0.005);
    EXPECT_THROW(Mixer().SetParameter("Purr", 0), ArgumentError);
}

TEST_F(LoopbackTest, ATuneStreamsToItsEndWithoutGapsAndLoops) {
    AudioSource& music = AddSource(Tune(), MixerGroup::Music);
    constexpr float Pitch = 4;
    music.SetPitch(Pitch);
    music.SetLoop(true);
    music.Play();
    // One second more than the tune lasts at this pitch, so the seam of the loop is part of what
    // is heard.
    Listen(Tune()->Length() / Pitch + 1);

    // Skips the first half second (the rate counts one channel, the buffer holds two) and looks
    // for 50 silent frames in a row.
    const auto gap = std::search_n(_heard.begin() + AudioDevice::LoopbackRate, _heard.end(), 100, 0.0f);
    EXPECT_TRUE(gap == _heard.end()) << "Silence at sample " << gap - _heard.begin();
    EXPECT_TRUE(music.IsPlaying());

    music.SetLoop(false);
    music.Play();
    // The checks straddle the end: the first listens from 0.5 s to 0.1 s before it, the second
    // starts 0.1 s after it.
    RunSeconds(Tune()->Length() / Pitch - 0.5);
    EXPECT_GT(Listen(0.4), 0.01);
    RunSeconds(0.2);
    EXPECT_LT(Listen(0.2), Inaudible);
}

TEST_F(LoopbackTest, MutingStoppingAndDestroyingSilenceWhatIsPlaying) {
    AudioSource& music = AddSource(Tune(), MixerGroup::Music);
    // Destroying the object must stay last, since each later round would use music again.
    const std::function<void()> ways[] = {
        [&] { Mixer().SetParameter("Music_Volume", -80); },
        [&] { music.SetVolume(0); },
        [&] { music.Stop(); },
        [&] { music.SetClip(Effect()); },
        [&] { music.Object().Destroy(); },
    };
    for (const auto& silence : ways) {
        Mixer().SetParameter("Music_Volume", 0);
        music.SetVolume(1);
        music.SetClip(Tune());
        music.Play();
        EXPECT_GT(Listen(0.5), 0.01);
        silence();
        EXPECT_LT(ListenAfterChange(0.2), Inaudible);
    }
}

TEST_F(LoopbackTest, ADelayedSoundComesInRealTime) {
    Time::SetScale(0);
    AddSource(Effect()).PlayDelayed(0.5f);
    // Covers 0 to 0.45 s, and the next stretch 0.45 to 0.75 s, so the start at 0.5 s falls in the
    // second although scaled time stands still.
    EXPECT_LT(Listen(0.45), Inaudible);
    EXPECT_GT(Listen(0.3), 0.01);
}

TEST_F(LoopbackTest, AFloodOfOneShotsLeavesTheDeviceUsable) {
    AudioSource& source = AddSource(Effect());
    for (int i = 0; i < 500; ++i) source.PlayOneShot(Effect(), 0);
    RunSeconds(1);
    source.Play();
    EXPECT_GT(Listen(0.5), 0.01);
}

using SilentTest = EngineTest;

TEST_F(SilentTest, ASourceKeepsTimeWithoutADevice) {
    AudioSource& source = AddSource(Effect());
    const auto secondsPlaying = [&] {
        const double start = Time::UnscaledNow();
        RunUntil([&] { return !source.IsPlaying(); });
        return Time::UnscaledNow() - start;
    };
    Time::SetScale(0);

    source.Play();
    EXPECT_NEAR(secondsPlaying(), Effect()->Length(), 0.02);
    source.PlayDelayed(1);
    EXPECT_NEAR(secondsPlaying(), 1 + Effect()->Length(), 0.04);

    source.SetPitch(2);
    source.PlayOneShot(Effect());
    // The pause outlasts nothing if it works: the full half length must still remain after it.
    GetEngine().SetPaused(true);
    RunSeconds(1);
    GetEngine().SetPaused(false);
    EXPECT_NEAR(secondsPlaying(), Effect()->Length() / 2, 0.02);

    source.Object().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentTest, EveryRealClipOpensAndADamagedOneIsNamed) {
    const auto files = AssetFolder::List(AudioClip::Folder, AudioClip::Extension);
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) EXPECT_GT(Assets().Get<AudioClip>(file.stem().native())->Length(), 0) << file;

    const TempFolder folder;
    Files::Write(folder / "hiss.ogg", "not a sound");
    EXPECT_THAT([&] { AudioClip(folder / "hiss.ogg").Length(); }, FailsNaming("hiss.ogg"));
}

}  // namespace
}  // namespace Platform::Testing
