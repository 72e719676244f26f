// Until its class is built, this stands in for what the game control asks of the level objects' sounds, and writes down
// the call.
#include "tests/game/play/unbuilt_collaborators.h"

#include <fmt/format.h>

#include "game/play/audio/enemy_audio_manager.h"

namespace Purrbit {
namespace Testing {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

}  // namespace Testing

namespace {

void Note(std::string call) {
    Testing::Calls().push_back(std::move(call));
}

}  // namespace

// The level objects' sounds
void EnemyAudioManager::OnEnable() {}
void EnemyAudioManager::Inject(GameControl&, Character&) {}
void EnemyAudioManager::PlayDeathSound(EnemysNames kind) {
    Note(fmt::format("DeathSound {}", static_cast<int>(kind)));
}

}  // namespace Purrbit
