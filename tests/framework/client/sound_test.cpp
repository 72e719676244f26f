/*
 * Plays music and effects through the sound service and looks at the results where they arrive:
 * the fading music source, the mixer, the stored preferences and the log. The service picks a
 * track from a named list, and the manager's source, which lives outside the scenes, fades and
 * plays it. Lists come from the asset catalogue, so a test that wants its own must add them before
 * the service starts. Fades take time, so most checks follow a run of some seconds.
 */
#include "framework/assets/catalog_asset_provider.h"
#include "framework/client/sound/scene_sound_manager.h"
#include "framework/client/sound/sound_service.h"
#include "platform/device/preferences.h"
#include "platform/scene/scene_manager.h"
#include "tests/framework/client/client_test.h"

namespace Quorvel::Testing {
namespace {

using namespace ::testing;

class SoundTest : public ClientTest {
protected:
    SoundTest() {
        SceneSoundManager::RegisterTemplate();
        _container.Bind<CatalogAssetProvider>().AsInterfaces();
        _container.Bind<SoundService>().AsSelfAndInterfaces();
        _container.Initialize();
    }

    /// With the game's own play lists.
    void Start() { Await(Sound().InitializeAsync({})); }

    // Replaces the game's lists by one named "Mix". The entries are copied into the maker, which
    // can run after the caller's list is gone.
    void StartWithList(const std::vector<MusicPlayList::PlayListEntry>& entries) {
        Assets().Add<MusicPlayListConfig>(MusicPlayListConfig::AssetName,
                                          [entries] { return MusicPlayListConfig{{{"Mix", entries}}}; });
        Start();
    }

    SoundService& Sound() { return _container.Resolve<SoundService>(); }
    static SceneSoundManager& Manager() { return *Scenes().Surviving().FindComponents<SceneSoundManager>().at(0); }
    static FadeAudioSource& Music() { return Manager().MusicPlayer(); }
    // An empty name means silence; the clip is asked for only while the source plays.
    static std::string Playing() { return Music().IsPlaying() ? Music().Clip()->Name() : ""; }

private:
    Container _container;
};

TEST_F(SoundTest, EveryShippedPlayListPlays) {
    Start();
    const auto config = Assets().Get<MusicPlayListConfig>(MusicPlayListConfig::AssetName);
    ASSERT_THAT(config->lists, Not(IsEmpty()));
    for (const MusicPlayList& list : config->lists) {
        Sound().PlayMusic(list.name);
        // Long enough for the list before to fade out and for the new one to reach full volume.
        RunSeconds(1.5);
        EXPECT_THAT(list.entries, Contains(Field(&MusicPlayList::PlayListEntry::address, Playing())));
        EXPECT_EQ(Music().Volume(), 1);
    }
}

TEST_F(SoundTest, NewListFadesTheOldOutInScaledTimeAndTheSameListChangesNothing) {
    Start();
    Sound().PlayMusic("One");
    RunSeconds(1);
    // Asking for the list that plays must not start a fade, so the volume is still 1 a quarter of
    // a second later.
    Sound().PlayMusic("One");
    RunSeconds(0.25);
    EXPECT_EQ(Music().Volume(), 1);

    // List names are matched without regard to case.
    Sound().PlayMusic("dARK");
    RunSeconds(0.25);
    // With the scale at 0 the fade stands still: two more seconds leave the volume near the half
    // it had reached after 0.25 s.
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(Playing(), "music_one");
    EXPECT_NEAR(Music().Volume(), 0.5, 0.05);
    Time::SetScale(1);
    RunSeconds(0.5);
    EXPECT_EQ(Playing(), "music_dark");

    // An unknown name stops the music at once, without a fade.
    Sound().PlayMusic("Unknown");
    EXPECT_EQ(Playing(), "");
}

TEST_F(SoundTest, AllTracksPlayBeforeAnyRepeats) {
    StartWithList({{"death_saw"}, {"cat_open_1"}, {"reward_open"}});
    std::vector<std::string> played;
    const Connection recording =
        Music().OnClipDeleted.Subscribe([&played](const Asset<AudioClip>& clip) { played.push_back(clip->Name()); });

    Sound().PlayMusic("Mix");
    // Six clips are two rounds of the three. The order within a round is free, but the first three
    // must all differ.
    RunUntil([&played] { return played.size() == 6; });
    EXPECT_THAT(std::span(played).first(3), UnorderedElementsAre("death_saw", "cat_open_1", "reward_open"));
}

TEST_F(SoundTest, TrackTooShortToFadeDoesNotEndTheMusic) {
    StartWithList({{"click_menu"}});
    Sound().PlayMusic("Mix");
    RunSeconds(2);
    // Waits for a moment at which the clip sounds, since a single look could fall between two
    // turns of it.
    RunUntil([] { return Playing() == "click_menu"; }, 1);
}

TEST_F(SoundTest, VolumesAreStoredSetTheMixerAndZeroStopsTheMusic) {
    // Both calls come before the start; the volume and the list are kept and take effect once the
    // service is up.
    Sound().SetSoundVolume(0.25f);
    Sound().PlayMusic("One");
    Start();
    // The scale runs evenly from -80 at 0 to 0 at 1: -80 + 80 * 0.25 = -60.
    EXPECT_EQ(Mixer().Parameter("SFX_Volume"), -60);
    EXPECT_EQ(Prefs().GetFloat("SoundService._soundFxVolume"), 0.25f);
    EXPECT_EQ(Playing(), "music_one");

    Sound().SetMusicVolume(0);
    EXPECT_EQ(Mixer().Parameter("Music_Volume"), -80);
    // The default of 1 makes sure that the 0 was really stored; a missing entry would give 1.
    EXPECT_EQ(Prefs().GetFloat("SoundService._musicVolume", 1), 0);
    // At volume 0 the list is only remembered, and it starts when the volume is raised again.
    Sound().PlayMusic("Winter");
    EXPECT_EQ(Playing(), "");
    Sound().SetMusicVolume(1);
    EXPECT_EQ(Playing(), "music_winter");
}

TEST_F(SoundTest, StoredVolumeOutsideTheRangeIsClampedAtTheMixer) {
    Start();
    // 2 counts as 1 and gives 0, -1 counts as 0 and gives -80, and 0.5 lies within the range: -80
    // + 40 = -40.
    for (const auto& [volume, decibels] : {std::pair(2.0f, 0.0f), {-1.0f, -80.0f}, {0.5f, -40.0f}}) {
        Sound().SetSoundVolume(volume);
        Sound().SetMusicVolume(volume);
        EXPECT_EQ(Mixer().Parameter("SFX_Volume"), decibels) << volume;
        EXPECT_EQ(Mixer().Parameter("Music_Volume"), decibels) << volume;
    }
}

TEST_F(SoundTest, MissingTrackIsLogged) {
    StartWithList({{"no_such_tune"}});
    Sound().PlayMusic("Mix");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Cannot load music=no_such_tune")));
}

TEST_F(SoundTest, EffectSetsThePitchOnlyWhenThereIsAClip) {
    Start();
    Sound().PlaySoundFx(Assets().Get<AudioClip>("click_button"), 1, 1.5f);
    // Without a clip the call must leave the player alone, so the pitch stays 1.5 and does not
    // become 2.
    Sound().PlaySoundFx(nullptr, 1, 2);
    EXPECT_TRUE(Manager().SoundPlayer().IsPlaying());
    EXPECT_EQ(Manager().SoundPlayer().Pitch(), 1.5f);
}

}  // namespace
}  // namespace Quorvel::Testing
