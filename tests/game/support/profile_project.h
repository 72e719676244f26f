// The project's services of a game with a profile, as start-up installs them: assets, interface and client modules,
// the default profile and the cat and planet tables, with a clock that trusts the engine's. Header-only, so that the
// fuzzers, which link no test library, share it with the tests.
#pragma once

#include "framework/assets/assets_module.h"
#include "framework/client/client_module.h"
#include "framework/ui/ui_module.h"
#include "game/play/definitions/cat_definitions.h"
#include "game/play/definitions/planet_definitions.h"
#include "game/shell/profile/default_profile_initializer.h"
#include "platform/container/container.h"
#include "tests/framework/economy/device_clock.h"

namespace Purrbit::Testing {

/// The engine's own clock, trusted.
using Quorvel::EconomyTesting::DeviceClock;

/// Fills `project`; the tables stay the caller's.
template <class TClock = DeviceClock>
void InstallProfileProject(Container& project, CatDefinitions& cats, PlanetDefinitions& planets) {
    project.Bind<TClock>().AsInterfaces();
    AssetsModuleExtensions::InstallAssetsModule(project);
    ClientModuleExtensions::InstallClientModule(UIModuleExtensions::InstallUIModule(project));
    project.Bind<DefaultProfileInitializer>().AsInterfaces();
    project.BindInstance(cats);
    project.BindInstance(planets);
}

}  // namespace Purrbit::Testing
