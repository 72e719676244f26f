/*
 * Turns the cat's two sound events into playback on three audio sources: main, low and death. A
 * nearby object's kind goes through HearingRuleFor, which names the source and the row to play,
 * and PlayRow starts that row unless the source is busy. Deaths skip the rules and use their own
 * table. Subscriptions need both the cat and an enabled component, so Inject and OnEnable may come
 * in either order.
 */
#include "game/play/audio/enemy_audio_manager.h"

#include "game/play/audio/enemy_sound_rules.h"
#include "game/play/cat/character.h"
#include "game/play/control/game_control.h"
#include "platform/audio/audio_source.h"

namespace Purrbit {

void EnemyAudioManager::Inject(GameControl& gameControl, Character& character) {
    _gameControl = &gameControl;
    _character = &character;
    // A manager that woke before it was given the cat subscribes now.
    if (IsActiveAndEnabled()) OnEnable();
}

// Clearing first keeps a second call, as from Inject on an active manager, from subscribing twice
// and handling each event twice.
void EnemyAudioManager::OnEnable() {
    if (!_character) return;
    _subscriptions.Clear();
    _subscriptions.Add(_character->OnEnemySound.Subscribe([this](EnemysNames kind) { EnemySound(kind); }));
    _subscriptions.Add(_character->OnDeathSound.Subscribe([this](EnemysNames kind) { PlayDeathSound(kind); }));
}

void EnemyAudioManager::EnemySound(EnemysNames enemysName) {
    const HearingRule rule = HearingRuleFor(enemysName);
    switch (rule.hearing) {
        // Without a game control this counts as not boosted, and nothing plays.
        case Hearing::WhenBoosted:
            if (_gameControl && _gameControl->IsBoost()) PlaySound(rule.row);
            break;
        case Hearing::Always: PlaySound(rule.row); break;
        case Hearing::Low: PlayLowSound(rule.row); break;
        case Hearing::Silent: break;
    }
}

void EnemyAudioManager::PlaySound(EnemysNames kind) {
    PlayRow(_scene.enemyAudioSource, ReturnSound(kind));
}

void EnemyAudioManager::PlayLowSound(EnemysNames kind) {
    PlayRow(_scene.lowEnemyAudioSource, ReturnSound(kind));
}

void EnemyAudioManager::PlayDeathSound(EnemysNames kind) {
    AudioSource& death = _scene.deathAudioSource;
    if (death.IsPlaying()) return;
    // The main source is silenced even when the kind has no death row and nothing follows. The low
    // source plays on.
    _scene.enemyAudioSource.Stop();
    PlayRow(death, ReturnDeathSound(kind));
}

}  // namespace Purrbit
