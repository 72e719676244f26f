// The economy's services in a container, on the engine's clock and without scenes.
#pragma once

#include "framework/client/client_module.h"
#include "framework/client/finance/i_finance_processor.h"
#include "framework/client/finance/prices/prices.h"
#include "framework/client/finance/rewards/rewards.h"
#include "framework/ui/ui_module.h"
#include "platform/device/device.h"
#include "tests/framework/economy/device_clock.h"
#include "tests/support/engine_test.h"
#include "tests/support/error_message.h"
#include "tests/support/temp_folder.h"

namespace Quorvel::EconomyTesting {

using namespace ::testing;
using namespace Platform::Testing;

// T is deduced from the argument, so the pointer keeps the concrete class that processor lookup
// and type tags depend on.
template <class T>
std::shared_ptr<T> Shared(T value) {
    return std::make_shared<T>(std::move(value));
}

class EconomyTest : public EngineTest {
protected:
    // Runs after the members below are built, so project is already filled. LateResolve then lets
    // finance find the price and reward processors bound there.
    EconomyTest() { finance.LateResolve(project); }

    /// Records each change of the resource as "Soft=10", the report on subscribing included.
    void Listen(const GameResourceId& id) {
        finance.AddResourceChanged(id, &listener, [this](const GameResourceId& changed, double amount) {
            heard.push_back(fmt::format("{}={}", changed, amount));
        });
    }

    // Called from the initialiser of model, when data and project exist but listener and heard do
    // not, so it may touch no later member. The data folder is set before any service is resolved.
    Container& Install(Container& container) const {
        Device::SetDataFolder(data.Path());
        container.Bind<DeviceClock>().AsInterfaces();
        return ClientModuleExtensions::InstallClientModule(UIModuleExtensions::InstallUIModule(container));
    }

    const GameResourceId soft = GameResourceId::SoftCurrency();
    const GameResourceId hard = GameResourceId::HardCurrency();
    const GameResourceId milk{"Milk"};

    const TempFolder data;
    Container project;
    // Declaration order matters: this installs the modules into project, and finance below
    // resolves from the filled container.
    IFinanceModel& model = Install(project).Resolve<IFinanceModel>();
    IFinanceProcessor& finance = project.Resolve<IFinanceProcessor>();
    // Identifies the subscriptions made by Listen. Removal needs this same address.
    Tracked listener;
    std::vector<std::string> heard;
};

}  // namespace Quorvel::EconomyTesting
