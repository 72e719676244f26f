// The base of every installer of the game. It logs its steps, and registers the screens that its container binds.
//
//     class CoreInstaller final : public BaseInstaller<CoreInstaller> { ... };
#pragma once

#include <string_view>
#include <typeindex>

#include "framework/core/quorvel.h"
#include "platform/scene/scope.h"

namespace Quorvel {

namespace InstallerHelpers {

void LogStep(std::type_index installer, std::string_view step);
void RegisterScreens(Container& container);

}  // namespace InstallerHelpers

template <class TDerived>
class BaseInstaller : public Installer, public IInitializable, public IDisposable {
public:
    void InstallBindings() final {
        InstallerHelpers::LogStep(typeid(TDerived), "InstallBindings");
        GetContainer().BindInstance(static_cast<TDerived&>(*this)).AsInterfaces();
        OnInstallBindings();
    }

    void Initialize() final {
        InstallerHelpers::LogStep(typeid(TDerived), "Initialize");
        InstallerHelpers::RegisterScreens(GetContainer());
        OnInitialize();
    }

    void Dispose() final {
        InstallerHelpers::LogStep(typeid(TDerived), "Dispose");
        OnDispose();
    }

protected:
    virtual void OnInstallBindings() = 0;
    /// Ahead of all that the installer has bound.
    virtual void OnInitialize() = 0;
    /// After all that the installer has bound.
    virtual void OnDispose() = 0;
};

}  // namespace Quorvel
