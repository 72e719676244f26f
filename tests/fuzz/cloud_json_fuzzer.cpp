// Feeds a cloud copy to a start: taken or refused beside the local save, loaded into the models, played a little, saved
// and exported again.
//
// The first byte chooses whether a local save from the middle of the game is there to compare with; the rest is the
// copy's bytes as the cloud hands them over.
#include "game/play/model/run_game_model.h"
#include "game/services/backend/cloud_copy_guard.h"
#include "tests/fuzz/profile_world.h"

namespace {

constexpr std::string_view LocalSave =
    R"({"version":7,"segments":[{"$type":"Client.RunGame.Model.Storage.RunGameStorage, GameModule",)"
    R"("currentPlanet":"One","planets":[{"id":"One","progress":12,"progressCheckpoint":10,"isOpen":true}]}]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    using namespace Purrbit;
    using namespace Purrbit::Fuzzing;
    ProfileWorld& world = World();
    if (data[0] % 2 == 1) {
        world.SetSaveText(LocalSave);
    } else {
        world.SetSaveFile({});
    }
    world.Profile().ReadLocalFile();

    const PlanetDefinitions& planets = world.Planets();
    const CloudCopyGuard guard(world.Profile(), [&planets](const ProfileStorage& document) {
        const auto run = document.FindSegment<RunGameStorage>();
        return RunGameModel::TotalProgressOf(run ? *run : RunGameStorage(), planets);
    });
    guard.TakeAnswer({.isSuccess = true, .bytes = Bytes(data + 1, data + size)});
    world.Profile().Load();
    world.PlayAndSave();
    return 0;
}
