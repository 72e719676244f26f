// The run's sound effects, but for those of the level objects.
#pragma once

#include <vector>

#include "game/play/menu/icon_names.h"
#include "game/shell/purrbit.h"
#include "platform/assets/asset.h"
#include "platform/scene/component.h"

namespace Platform {
class AudioClip;
class AudioSource;
}  // namespace Platform

namespace Quorvel {
class ISoundService;
}

namespace Purrbit {

class Character;

class AudioManager final : public Component {
public:
    using Clip = Asset<AudioClip>;

    // The sources are held by reference and not owned, so they have to outlive the manager. As
    // references they have no empty state, and each must be bound when the struct is filled.
    struct References {
        AudioSource& nextLevelSource;
        AudioSource& fishSource;
        /// It brings its own clip.
        AudioSource& fallSource;

        Clip startClip;
        Clip butonClick;
        Clip playClip;
        Clip nextPlanetSound;
        Clip openMenuSound;
        Clip endFishSound;
        Clip takeBoxSound;
        Clip takeMapSound;
        Clip openRewardSound;
        Clip fishFlyFromRewardSound;
        Clip enemyInfoPopupCloseSound;

        // These three kinds of sound hold a list of clips where the others hold one.
        std::vector<Clip> openCatSound;
        std::vector<Clip> catMyawList;
        std::vector<Clip> takeFishSound;
    };

    // Takes the struct by value and moves it on, so a caller that passes a temporary does not have
    // its three clip lists copied.
    explicit AudioManager(References references) : _scene(std::move(references)) {}
    void Inject(ISoundService& soundService, Character& character);

    void PlayMyawAudio();
    void PlayOpenCatAudio();
    // The one-line methods differ only in the clip they hand to Play. The names do not match
    // everywhere: a button plays butonClick, a menu click plays startClip, and starting a game
    // plays playClip.
    void PlayButtonClick() { Play(_scene.butonClick); }
    void PlayMenuClick() { Play(_scene.startClip); }
    void PlayOpenMenuSound() { Play(_scene.openMenuSound); }
    void PlayStartGameSoundClick() { Play(_scene.playClip); }
    void EnemyInfoCloseSound() { Play(_scene.enemyInfoPopupCloseSound); }
    void OpenRewardSound() { Play(_scene.openRewardSound); }
    void FishFlyFromRewardSound() { Play(_scene.fishFlyFromRewardSound); }
    void OpenIconSound(IconNames iconName);
    void PlayNextPlanetAudio();
    /// True when a fish is taken, false when it arrives.
    void FishSound(bool takeSound);
    /// A moment later, in scaled time.
    void PlayFallSound();

private:
    void Start() override;

    void Play(const Clip& clip);
    Routine Fall();

    References _scene;
    // Both pointers are null until Inject has been called.
    ISoundService* _soundService = nullptr;
    Character* _character = nullptr;
};

}  // namespace Purrbit
