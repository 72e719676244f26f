/*
 * Builds the standard sound object, with one child for music and one for effects, each with a
 * source in its own mixer group, and registers it as a template.
 */
#include "framework/client/sound/scene_sound_manager.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"

namespace Quorvel {
namespace {

/// Half a second from full volume to silence.
constexpr float MusicFadeSpeed = 2;

void Build(SceneObject& root) {
    SceneObject& music = root.CreateChild("Music");
    music.AddComponent<AudioSource>(MixerGroup::Music);
    auto& musicPlayer = music.AddComponent<FadeAudioSource>();
    // `SoundService::PlayTrack` reads this speed back to time the next track.
    musicPlayer.SetFadeSpeed(MusicFadeSpeed);

    auto& soundPlayer = root.CreateChild("Effects").AddComponent<AudioSource>(MixerGroup::Effects);
    // Added last, because it takes references to the two players made above.
    root.AddComponent<SceneSoundManager>({.mixer = Mixer(), .musicPlayer = musicPlayer, .soundPlayer = soundPlayer});
}

}  // namespace

void SceneSoundManager::RegisterTemplate() {
    if (!Templates::Find(TemplateName)) Templates::Register(TemplateName, Build);
}

void SceneSoundManager::Awake() {
    Object().KeepAcrossScenes();
}

}  // namespace Quorvel
