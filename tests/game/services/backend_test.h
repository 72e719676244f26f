// The fixture of the backend's tests: the real sign-in, authentication and cloud services, with their worker running
// freely, and a bucket of cloud objects that outlives every engine of the test.
#pragma once

#include <future>
#include <optional>
#include <set>
#include <string>

#include "framework/client/client_module.h"
#include "framework/client/core/time_cheat_prevention.h"
#include "framework/client/profile/json_local_service.h"
#include "framework/client/profile/json_profile_config.h"
#include "framework/client/profile/player_profile_service.h"
#include "framework/client/profile/profile_initializer.h"
#include "framework/client/storage/file_storage_location.h"
#include "framework/client/storage/save_game_utils.h"
#include "framework/core/reflection/module.h"
#include "framework/core/reflection/types.h"
#include "game/services/backend/backend_service.h"
#include "game/services/subscribe_once.h"
#include "platform/assets/asset_catalog.h"
#include "platform/assets/text_asset.h"
#include "platform/runtime/tasks.h"
#include "platform/runtime/time.h"
#include "platform/services/authentication_service.h"
#include "platform/services/cloud_storage.h"
#include "platform/services/sign_in_service.h"
#include "tests/platform/services/services_test.h"

namespace Purrbit::Testing {

using namespace Platform::Testing;
using namespace std::chrono_literals;

/// Waits in real time until the worker has run every job that is due. Between frames only, so that the worker still
/// runs alongside each frame, while virtual time cannot run ahead of a worker that a busy machine keeps waiting.
inline void SettleWorker() {
    const auto reached = std::make_shared<std::promise<void>>();
    auto future = reached->get_future();
    Worker().Post([reached] { reached->set_value(); });
    future.wait();
}

class BackendTest : public ServicesTest {
protected:
    static constexpr const char* User = "ann";
    /// The error line of a sign-in on a device without an account, which playing without one is.
    static constexpr const char* NoAccountLine = "OnAuthentificationFailed(NoAccount)";

    BackendTest() { SetUpServices(); }
    ~BackendTest() override { StopEngine(); }

    /// Runs frames until `condition` holds, each after the worker has caught up.
    void RunUntilSettled(const std::function<bool()>& condition, double limit = 30) {
        RunUntil(
            [&condition] {
                SettleWorker();
                return condition();
            },
            limit);
    }

    /// As the game does at its start: the device's account, if any, and the bucket.
    void SetUpServices(std::optional<std::string> account = User) {
        SignIn().SetAccount(std::move(account));
        Cloud().SetBucket(_bucket.Path());
    }

    /// A new process on the same machine, with the same data folder or the given one.
    void RestartWith(std::optional<std::string> account = User, const std::filesystem::path& dataFolder = {}) {
        Restart();
        if (!dataFolder.empty()) Device::SetDataFolder(dataFolder);
        Device::SetLockstep(false);
        SetUpServices(std::move(account));
    }

    /// A data folder for another device, as empty as a new one, for as long as the fixture lives.
    std::filesystem::path NewDevice() {
        const std::filesystem::path folder = _devices.Path() / std::to_string(++_deviceCount);
        std::filesystem::create_directories(folder);
        return folder;
    }

    std::filesystem::path CloudFile(const std::string& user = User) const {
        return _bucket.Path() / "saves" / (user + ".json");
    }

    /// One attempt, and its outcome once it has come.
    bool InitializeOnce(IInitializeable& service) {
        const auto outcome = std::make_shared<std::optional<bool>>();
        SubscribeOnce(service.Initialized, [outcome](bool success) { *outcome = success; });
        service.Initialize();
        RunUntilSettled([outcome] { return outcome->has_value(); });
        return **outcome;
    }

    /// One request, and its answer once it has come.
    DownloadResult RequestSaveFile(IStorage& storage) {
        const auto answer = std::make_shared<std::optional<DownloadResult>>();
        SubscribeOnce(storage.SaveFileObtained, [answer](const DownloadResult& result) { *answer = result; });
        storage.RequestSaveFile();
        RunUntilSettled([answer] { return answer->has_value(); });
        return **answer;
    }

private:
    TempFolder _bucket;
    TempFolder _devices;
    int _deviceCount = 0;
};

/// A profile of one segment, whose number stands for the player's total progress.
struct ProgressStorage final : IProfileStorageSegment {
    int progress = 0;
};

struct ProgressModel final : PlayerProfileModel<ProgressStorage> {
    std::shared_ptr<ProgressStorage> storage;

    std::shared_ptr<ProgressStorage> Save() override { return storage; }
    void Load(std::shared_ptr<ProgressStorage> loaded) override {
        storage = loaded ? std::move(loaded) : std::make_shared<ProgressStorage>();
    }
};

/// The backend's tests with the framework's real profile service, saving in the data folder.
class BackendProfileTest : public BackendTest {
protected:
    static constexpr int BuildCode = 7;

    BackendProfileTest() {
        ClientModuleExtensions::RegisterClientTypes();
        Types::Register("BackendTests", [](Module& module) {
            module.Class<ProgressStorage>("BackendTests.ProgressStorage")
                .Implements<IProfileStorageSegment>()
                .Data("Progress", &ProgressStorage::progress);
        });
        Wire();
    }

    ~BackendProfileTest() override {
        _project.reset();
        StopEngine();
    }

    /// The profile service of a new start, in the engine that runs now.
    void Wire() {
        Assets().Add<TextAsset>("version", [] {
            return TextAsset{.text = fmt::format(R"({{"versionString": "1.0", "versionCode": {}}})", BuildCode)};
        });
        Container& project = _project.emplace();
        project.Bind<DeviceClock>().As<ITimeCheatPrevention>();
        project.Bind<PlayerProfileService>().AsInterfaces();
        project.Bind<JsonProfileConfig>();
        project.Bind<JsonLocalService>().AsInterfaces();
        project.BindShared(std::make_shared<FileStorageLocation>(FileStorageLocation::DefaultOptions())).AsInterfaces();
        project.Bind<ProgressModel>().AsInterfaces();
        Profiles().LateResolve(project);
    }

    void RestartWired(std::optional<std::string> account = User, const std::filesystem::path& dataFolder = {}) {
        _project.reset();
        RestartWith(std::move(account), dataFolder);
        Wire();
    }

    IPlayerProfileService& Profiles() { return _project->Resolve<IPlayerProfileService>(); }
    int& Progress() { return Profiles().Get<ProgressModel>()->storage->progress; }

    static std::string ProfileJson(int progress, int version = BuildCode) {
        return fmt::format(R"({{"version":{},"segments":[{{"$type":"BackendTests.ProgressStorage, BackendTests",)"
                           R"("progress":{}}}]}})",
                           version, progress);
    }

    /// The progress in a document, as start-up compares saves.
    static int ProgressOf(const ProfileStorage& document) {
        const auto storage = document.FindSegment<ProgressStorage>();
        return storage ? storage->progress : 0;
    }

    /// The names of the files in the data folder's "Data".
    std::set<std::string> SaveFolder() const {
        std::set<std::string> names;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(Device::DataFile("Data"), error))
            names.insert(entry.path().filename());
        return names;
    }

private:
    class DeviceClock final : public ITimeCheatPrevention {
    public:
        DateTime GetDateTimeUTC() const override { return Time::UtcNow(); }
        Task<> InitializeAsync(CancellationToken) override { return Tasks::Completed(); }
    };

    std::optional<Container> _project;
};

}  // namespace Purrbit::Testing
