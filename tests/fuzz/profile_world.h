// What the fuzzers of the save and the cloud copy load into: the game's real profile service and models, wired as
// start-up wires them, the home room's included, on an engine with a virtual clock and a data folder of their own. One
// per process, since the tables take long to load; each input replaces the whole profile, as a start does.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "framework/client/profile/i_player_profile_service.h"
#include "game/play/definitions/cat_definitions.h"
#include "game/play/definitions/planet_definitions.h"
#include "platform/container/container.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/temp_folder.h"
#include "platform/runtime/time.h"

namespace Purrbit::Fuzzing {

class ProfileWorld {
public:
    ProfileWorld();
    ~ProfileWorld();

    IPlayerProfileService& Profile() { return _project->Resolve<IPlayerProfileService>(); }
    const PlanetDefinitions& Planets() const { return _planets; }

    /// Makes the bytes the local save file, as it lies on the disk, or none with an empty span.
    void SetSaveFile(std::span<const uint8_t> file) const;
    /// Makes the text this build's local save, encrypted as the game writes it.
    void SetSaveText(std::string_view profileJson) const;

    /// Uses the loaded profile as a start and a little play do, saves it, and checks that what was saved and exported
    /// reads back. A check that fails aborts, so the fuzzer keeps the input.
    void PlayAndSave();

private:
    void RunFrames(int count);

    VirtualClock _clock;
    std::unique_ptr<Engine> _engine;
    TempFolder _folder;
    CatDefinitions _cats;
    PlanetDefinitions _planets;
    std::optional<Container> _project;
    std::optional<Container> _scene;
};

/// The one world of this process.
ProfileWorld& World();

}  // namespace Purrbit::Fuzzing
