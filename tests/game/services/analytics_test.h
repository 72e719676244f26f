// The analytics module in the project's container, installed as the game installs it, on an empty data folder and a
// trusted clock that follows the virtual one. What the services record is read back from their files.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "framework/client/core/core_model.h"
#include "framework/client/finance/finance_model.h"
#include "game/services/analytics/analytics_configs.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/analytics/analytics_module.h"
#include "platform/runtime/files.h"
#include "platform/runtime/tasks.h"
#include "platform/runtime/time.h"
#include "platform/scene/scope.h"
#include "platform/services/analytics_service.h"
#include "tests/support/data_folder_test.h"

namespace Purrbit::Testing {

using namespace ::testing;
using namespace Platform::Testing;

/// Trusts the device's clock, which here is the virtual one. Like the game's, it lives on the project's object.
class TrustedClock final : public Component, public ITimeCheatPrevention {
public:
    using Interfaces = InterfaceList<ITimeCheatPrevention>;

    DateTime GetDateTimeUTC() const override { return Time::UtcNow(); }
    Task<> InitializeAsync(CancellationToken) override { return Tasks::Completed(); }
};

/// What the analytics module needs of the root installer, and the module itself.
class AnalyticsInstaller final : public Installer {
public:
    explicit AnalyticsInstaller(AppMetricaConfig appMetrica) : _appMetrica(std::move(appMetrica)) {}

    void InstallBindings() override {
        Container& container = GetContainer();
        BindNewComponent<TrustedClock>(container).AsInterfaces();
        container.BindShared(std::make_shared<AppMetricaConfig>(_appMetrica));
        container.BindShared(std::make_shared<DevToDevConfig>(
            DevToDevConfig{.androidAppKey = "android-key", .androidSecretKey = "android-secret"}));
        container.Bind<CoreModel>().AsInterfaces();
        container.Bind<FinanceModel>().AsInterfaces();
        AnalyticsModuleExtensions::InstallAnalyticsModule(container);
    }

private:
    AppMetricaConfig _appMetrica;
};

class AnalyticsTest : public DataFolderTest {
protected:
    /// All five reporters' services, in their binding order.
    static constexpr std::array Services{"appmetrica", "firebase", "engine", "devtodev", "facebook"};

    ~AnalyticsTest() override { StopEngine(); }

    /// Builds the project's container, which starts the first session, as the game's start does.
    Container& Start() {
        Templates::Register(Scope::ProjectTemplate,
                            [this](SceneObject& root) { root.AddComponent<AnalyticsInstaller>(appMetrica); });
        Container& project = Scope::Project();
        dynamic_cast<IPlayerProfileModel&>(project.Resolve<ICoreModel>()).LoadSegment(nullptr);
        return project;
    }

    /// Starts, and waits for the reporters' start-up, which the root installer awaits.
    Container& Launch() {
        Container& project = Start();
        Await(AnalyticsModuleExtensions::InitializeAnalyticsAsync(project));
        return project;
    }

    Container& Project() { return Scope::Project(); }
    IAnalyticsManager& Manager() { return Project().Resolve<IAnalyticsManager>(); }

    /// As the player leaves the game and comes back after that long.
    void PauseFor(TimeSpan span) {
        GetEngine().SetPaused(true);
        Clock().Skip(span);
        GetEngine().SetPaused(false);
        RunFrames();
    }

    /// The records in the service's file, as "kind name {fields}", the fields being left out when there are none.
    std::vector<std::string> Recorded(std::string_view service) const {
        std::vector<std::string> lines;
        const auto file = Folder() / "analytics" / (std::string(service) + ".jsonl");
        if (!std::filesystem::exists(file)) return lines;
        std::istringstream text(Files::ReadText(file));
        for (std::string line; std::getline(text, line);) {
            const auto record = nlohmann::ordered_json::parse(line);
            std::string described =
                fmt::format("{} {}", record["kind"].get<std::string>(), record["name"].get<std::string>());
            if (record.contains("fields")) described += " " + record["fields"].dump();
            lines.push_back(std::move(described));
        }
        return lines;
    }

    /// Only the events.
    std::vector<std::string> Events(std::string_view service) const {
        std::vector<std::string> events;
        for (std::string& line : Recorded(service)) {
            if (line.starts_with("event ")) events.push_back(line.substr(6));
        }
        return events;
    }

    /// The log lines that hold the text, with the manager's and the timer's coloured tags taken out.
    std::vector<std::string> Logged(std::string_view part) const {
        std::vector<std::string> found;
        for (std::string line : LogLines()) {
            for (const std::string_view tag : {"<color=#FFEB04>", "</color>"}) {
                for (size_t at; (at = line.find(tag)) != std::string::npos;) line.erase(at, tag.size());
            }
            if (line.find(part) != std::string::npos) found.push_back(std::move(line));
        }
        return found;
    }

    AppMetricaConfig appMetrica{.apiKey = "metrica-key"};
};

}  // namespace Purrbit::Testing
