// Feeds the local save file to a start: read, loaded into the models, played a little and saved again.
//
// The first byte chooses how the rest reaches the disk. Odd, it is the file itself, header and ciphertext; even, it is
// the profile's text under the build's own cipher, which is where nearly all of the reading is.
#include "tests/fuzz/profile_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    using namespace Purrbit::Fuzzing;
    ProfileWorld& world = World();
    const std::span<const uint8_t> rest(data + 1, size - 1);
    if (data[0] % 2 == 1) {
        world.SetSaveFile(rest);
    } else {
        world.SetSaveText(Platform::ToText(rest));
    }
    world.Profile().ReadLocalFile();
    world.Profile().Load();
    world.PlayAndSave();
    return 0;
}
