#include "game/play/audio/audio_manager.h"

#include "framework/client/sound/i_sound_service.h"
#include "game/play/cat/character.h"
#include "platform/audio/audio_source.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/random.h"

namespace Purrbit {
namespace {

/// In scaled time, so that the fall is heard as the cat goes over the edge.
constexpr float FallSoundDelay = 0.2f;

/// A clip of the list at random; none from an empty list.
AudioManager::Clip Draw(const std::vector<AudioManager::Clip>& clips) {
    if (clips.empty()) return {};
    return clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))];
}

void PlayOn(AudioSource& source, AudioManager::Clip clip) {
    source.SetClip(std::move(clip));
    source.Play();
}

}  // namespace

void AudioManager::Inject(ISoundService& soundService, Character& character) {
    _soundService = &soundService;
    _character = &character;
}

void AudioManager::Start() {
    if (_character) _character->OnOpenIcon.Subscribe(this, &AudioManager::OpenIconSound);
}

void AudioManager::PlayMyawAudio() {
    Play(Draw(_scene.catMyawList));
}

void AudioManager::PlayOpenCatAudio() {
    Play(Draw(_scene.openCatSound));
}

void AudioManager::OpenIconSound(IconNames iconName) {
    switch (iconName) {
        case IconNames::Menu: Play(_scene.takeMapSound); return;
        case IconNames::Reward: Play(_scene.takeBoxSound); return;
        case IconNames::Note:
        case IconNames::Shop: return;
    }
    throw ArgumentError("iconName is out of range");
}

void AudioManager::PlayNextPlanetAudio() {
    PlayOn(_scene.nextLevelSource, _scene.nextPlanetSound);
}

void AudioManager::FishSound(bool takeSound) {
    // Drawn either way, so that the draws of a run do not depend on which sound it is.
    Clip clip = Draw(_scene.takeFishSound);
    PlayOn(_scene.fishSource, takeSound ? std::move(clip) : _scene.endFishSound);
}

void AudioManager::PlayFallSound() {
    StartRoutine(Fall());
}

Routine AudioManager::Fall() {
    co_yield Wait::Seconds(FallSoundDelay);
    _scene.fallSource.Play();
}

void AudioManager::Play(const Clip& clip) {
    if (_soundService && clip) _soundService->PlaySoundFx(clip, 1, 1);
}

}  // namespace Purrbit
