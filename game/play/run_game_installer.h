// Fills the run scene's container, and puts the scene to sleep until the run state is entered.
#pragma once

#include "framework/client/startup/base_installer.h"
#include "game/play/definitions/enemy_info_definitions.h"
#include "game/play/revival/list_definition.h"

namespace Platform {
class Animator;
class Camera;
}  // namespace Platform

namespace Purrbit {

class AudioManager;
class BlackWhiteEffect;
class CatJumpAndDeath;
class CatStoreView;
class Character;
class CharacterSkinControl;
class CheckpointView;
class CountdownView;
class DailyBonusView;
class EnemyAudioManager;
class EnemyPopupInfoView;
class FlyRewardsController;
class GameControl;
class MainScreenView;
class ParallaxController;
class PlanetChangeControl;
class RewardController;
class SceneRootObject;
class TabletView;

class RunGameInstaller final : public BaseInstaller<RunGameInstaller> {
public:
    struct References {
        Camera& mainCamera;
        SceneRootObject& sceneRootObject;
        GameControl& gameControl;
        PlanetChangeControl& planetChangeControl;
        BlackWhiteEffect& blackWhiteEffect;
        CharacterSkinControl& characterSkinControl;
        CatJumpAndDeath& catJumpAndDeath;
        ParallaxController& parallaxController;
        FlyRewardsController& flyRewardsController;
        AudioManager& audioManager;
        EnemyAudioManager& enemyAudioManager;
        Character& character;
        Animator& characterAnimator;
        RewardController& rewardController;
        /// Those of the run's screens.
        MainScreenView& mainScreenView;
        DailyBonusView& dailyBonusView;
        CountdownView& countdownView;
        EnemyPopupInfoView& enemyPopupInfoView;
        CheckpointView& checkpointView;
        TabletView& tabletView;
        CatStoreView& catStoreView;
        EnemyInfoDefinitions enemyInfoStorage{};
        /// Fish, one entry for each planet: what a revival costs, and what one by advertisement pays.
        ListDefinition respawnCost{};
        ListDefinition bonusValues{};
    };

    explicit RunGameInstaller(References references) : _scene(std::move(references)) {}

private:
    void OnInstallBindings() override;
    void OnInitialize() override;
    void OnDispose() override {}

    References _scene;
};

}  // namespace Purrbit
