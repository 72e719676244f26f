// The sounds of level objects: what the cat hears near them, and when they kill it.
#pragma once

#include "game/play/audio/sounds_definition.h"
#include "platform/scene/component.h"

namespace Platform {
class AudioSource;
}

namespace Purrbit {

class Character;
class GameControl;

class EnemyAudioManager final : public Component {
public:
    struct References {
        SoundsDefinition soundsStorage;
        SoundsDefinition soundsDeathStorage;
        AudioSource& enemyAudioSource;
        AudioSource& lowEnemyAudioSource;
        AudioSource& deathAudioSource;
    };

    explicit EnemyAudioManager(References references) : _scene(std::move(references)) {}
    void Inject(GameControl& gameControl, Character& character);

    /// Harmless things are always heard, and deadly ones only during a boost. A kind that has no rule is an
    /// `ArgumentError`.
    void EnemySound(EnemysNames enemysName);

    /// Each of these has a source of its own, and does nothing while that is playing.
    void PlaySound(EnemysNames kind);
    void PlayLowSound(EnemysNames kind);
    void PlayDeathSound(EnemysNames kind);

    /// Null for a kind without a sound.
    const Sound* ReturnSound(EnemysNames kind) const { return _scene.soundsStorage.Find(kind); }
    const Sound* ReturnDeathSound(EnemysNames kind) const { return _scene.soundsDeathStorage.Find(kind); }

private:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }

    References _scene;
    GameControl* _gameControl = nullptr;
    Character* _character = nullptr;
    ConnectionSet _subscriptions;
};

}  // namespace Purrbit
