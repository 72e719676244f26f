// Where a development build would bind its cheats. The game has none.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/scene/scope.h"

namespace Purrbit {

class CheatsInstaller final : public Installer {
public:
    void InstallBindings() override {}
};

}  // namespace Purrbit
