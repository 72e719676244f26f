// The sound service over the template "SoundManager". Until it has initialised it is silent, and only takes note.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/client/sound/i_sound_service.h"
#include "framework/client/sound/music_play_list_config.h"
#include "framework/client/startup/async_initializable.h"
#include "framework/engine/settings/stored_value.h"
#include "platform/container/contracts.h"

namespace Quorvel {

class IAssetProvider;
class SceneSoundManager;

class SoundService final : public ISoundService, public ITickable, public IAsyncInitializable, public Tracked {
public:
    using Interfaces = InterfaceList<ISoundService, IAsyncInitializable>;

    explicit SoundService(IAssetProvider& assetProvider) : _assetProvider(assetProvider) {}

    Task<> InitializeAsync(CancellationToken token) override;
    void Tick() override;

    float SoundVolume() const override { return _soundFxVolume.Value(); }
    void SetSoundVolume(float volume) override { ChangeVolume(_soundFxVolume, volume); }
    float MusicVolume() const override { return _musicVolume.Value(); }
    void SetMusicVolume(float volume) override { ChangeVolume(_musicVolume, volume); }
    bool VibrationMode() const { return _vibrationEnabled.Value(); }
    void SetVibrationMode(bool enabled);

    void PlaySoundFx(Asset<AudioClip> clip, float volume, float pitch) override;
    void PlayMusic(const std::string& playListName) override;
    void StopMusic();
    void Vibrate() override;

private:
    void ChangeVolume(StoredValue<float>& setting, float volume);
    void ApplyVolumeSettings();
    void RefillQueue();
    Task<> PlayNextTrackAsync();
    /// No clip when it does not load.
    Task<Asset<AudioClip>> LoadTrackAsync(std::string address);
    void PlayTrack(const Asset<AudioClip>& clip);

    StoredValue<float> _soundFxVolume{"SoundService._soundFxVolume", 1};
    StoredValue<float> _musicVolume{"SoundService._musicVolume", 1};
    StoredValue<bool> _vibrationEnabled{"SoundService._vibrationEnabled", false};

    IAssetProvider& _assetProvider;
    Handle<SceneSoundManager> _manager;
    Asset<MusicPlayListConfig> _playLists;

    std::string _playListName;
    /// The tracks still to play, the next one last.
    std::vector<MusicPlayList::PlayListEntry> _queue;
    /// In unscaled time; none while no track is due.
    std::optional<float> _secondsToNextTrack;
};

}  // namespace Quorvel
