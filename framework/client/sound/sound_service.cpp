/*
 * Plays effects at once and music as an endless shuffled round of the current play list.
 * `PlayNextTrackAsync` takes a track from the queue, loads it and fades it in; `PlayTrack` then
 * sets a countdown, and `Tick` asks for the next track when it runs out. Volume changes and
 * `PlayMusic` enter the same path. Before initialisation there are no play lists, so a request
 * leaves only its name behind.
 */
#include "framework/client/sound/sound_service.h"

#include "framework/assets/asset_provider.h"
#include "framework/client/sound/scene_sound_manager.h"
#include "framework/core/collections/enumerable_extensions.h"
#include "framework/core/collections/enumerable_random.h"
#include "framework/engine/scene/scene_object_extensions.h"
#include "platform/audio/audio_device.h"
#include "platform/runtime/time.h"
#include "platform/scene/template.h"

namespace Quorvel {
namespace {

// Linear in decibels: 1 gives 0 dB, 0 gives `Silence`, and 0.5 gives half of `Silence`.
float ToDecibels(float volume) {
    return Lerp(AudioMixer::Silence, 0.0f, volume);
}

}  // namespace

Task<> SoundService::InitializeAsync(CancellationToken token) {
    const Asset<Template> source =
        co_await _assetProvider.LoadAsync<Template>(SceneSoundManager::TemplateName, CatalogCategory::Persistent);
    token.ThrowIfCancelled();
    _manager = SceneObjectExtensions::GetExistingComponent<SceneSoundManager>(source->Instantiate());

    _playLists = co_await _assetProvider.LoadAsync<MusicPlayListConfig>(MusicPlayListConfig::AssetName,
                                                                        CatalogCategory::Persistent);
    token.ThrowIfCancelled();
    // Comes after both loads, since it needs the manager and the lists. It also starts the music
    // whose name `PlayMusic` noted earlier.
    ApplyVolumeSettings();
}

void SoundService::ChangeVolume(StoredValue<float>& setting, float volume) {
    if (setting.Value() == volume) return;
    setting.SetValue(volume);
    ApplyVolumeSettings();
}

void SoundService::ApplyVolumeSettings() {
    if (!_manager) return;
    _manager->Mixer().SetParameter(AudioMixer::EffectsParameter, ToDecibels(SoundVolume()));
    _manager->Mixer().SetParameter(AudioMixer::MusicParameter, ToDecibels(MusicVolume()));
    PlayNextTrackAsync().Forget();
}

void SoundService::SetVibrationMode(bool enabled) {
    if (VibrationMode() != enabled) _vibrationEnabled.SetValue(enabled);
}

void SoundService::Vibrate() {
    if (VibrationMode()) Platform::Vibrate();
}

void SoundService::PlaySoundFx(Asset<AudioClip> clip, float volume, float pitch) {
    if (!clip || !_manager) return;
    _manager->SoundPlayer().SetPitch(pitch);
    _manager->SoundPlayer().PlayOneShot(std::move(clip), volume);
}

void SoundService::PlayMusic(const std::string& playListName) {
    if (playListName == _playListName) return;
    _playListName = playListName;
    // Drops the old list's remaining tracks, so that the next request refills from the new one.
    _queue.clear();
    PlayNextTrackAsync().Forget();
}

void SoundService::StopMusic() {
    if (_manager) _manager->MusicPlayer().Stop();
    // The list's name is kept, so music stopped by a volume of 0 starts again when the volume is
    // raised.
    _secondsToNextTrack.reset();
    _queue.clear();
}

void SoundService::Tick() {
    if (!_secondsToNextTrack) return;
    *_secondsToNextTrack -= Time::UnscaledDelta();
    if (*_secondsToNextTrack > 0) return;
    // Cleared before the request, or the following ticks would ask again while the clip is
    // loading.
    _secondsToNextTrack.reset();
    PlayNextTrackAsync().Forget();
}

Task<> SoundService::PlayNextTrackAsync() {
    if (_queue.empty()) RefillQueue();
    if (MusicVolume() == 0 || _queue.empty()) {
        StopMusic();
        co_return;
    }
    // A copy of the address, because the queue may be cleared or refilled while the clip loads.
    const std::string address = EnumerableExtensions::RemoveLast(_queue).address;
    if (const Asset<AudioClip> clip = co_await LoadTrackAsync(address)) {
        PlayTrack(clip);
    } else {
        Log::Error("Cannot load music={}", address);
    }
}

void SoundService::RefillQueue() {
    const MusicPlayList* list = _playLists ? _playLists->Find(_playListName) : nullptr;
    if (!list) return;
    _queue = list->entries;
    // A source of its own, so that the music takes none of the game's draws.
    const auto random = MakeSeededRandom(static_cast<uint32_t>(Time::UtcNow().ticks));
    // Tracks are taken off the end until none is left, so each entry comes up once before the list
    // is shuffled again.
    EnumerableExtensions::Shuffle(_queue, *random);
}

Task<Asset<AudioClip>> SoundService::LoadTrackAsync(std::string address) {
    try {
        co_return co_await _assetProvider.LoadAsync<AudioClip>(address, CatalogCategory::Persistent);
    } catch (const ContentError&) {
        // The provider has logged the reason.
        co_return nullptr;
    }
}

void SoundService::PlayTrack(const Asset<AudioClip>& clip) {
    FadeAudioSource& player = _manager->MusicPlayer();
    const float length = clip->Length();
    // With the standard speed of 2 this is 0.5 seconds, so a clip of 180 seconds hands over after
    // 179.5, and one of 0.3 after its full 0.3.
    const float fadeSeconds = 1 / player.FadeSpeed();
    // Full volume here, as the player's own setting acts through the mixer. No loop, as the
    // countdown brings the next track.
    player.Fade(clip, 1, false);
    // The fade-out ends with the clip, if the clip is long enough for one.
    _secondsToNextTrack = length > fadeSeconds ? length - fadeSeconds : length;
}

}  // namespace Quorvel
