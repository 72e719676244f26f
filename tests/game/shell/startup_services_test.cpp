// Each outside service failing, silent or late at start-up: the game reaches its menu, and the player's cloud copy,
// made on another device, is never replaced by the profile played meanwhile.
#include <thread>

#include <httplib.h>

#include "framework/client/finance/i_finance_model.h"
#include "platform/device/device.h"
#include "platform/runtime/files.h"
#include "platform/scene/scope.h"
#include "platform/services/advert_service.h"
#include "platform/services/analytics_service.h"
#include "platform/services/authentication_service.h"
#include "platform/services/cloud_storage.h"
#include "platform/services/sign_in_service.h"
#include "platform/services/social_service.h"
#include "tests/game/shell/startup_test.h"

namespace Purrbit::Testing {
namespace {

using namespace std::chrono_literals;

// Used in two ways: as the delay of scripted replies and as the time that the time server's
// handler really sleeps.
constexpr auto LateBy = 1500ms;
// Compared as plain text with the saved file, so the key order, the missing spaces and the number
// all count. The 42 has to stay equal to the fish that the test gives to
// `PlaySignedInUntilAPause`.
constexpr const char* CloudFish = R"("key":"Soft","value":42)";

/// How the time server behaves: not there, or answering after a while.
enum class TimeServerKind { None, Refusing, Late };

/// A time server that answers every GET after `LateBy`, or one that was there and is gone.
class TimeServer {
public:
    // With `None` nothing is bound and `_port` stays 0, which `Url()` turns into no address at
    // all. The other two kinds both leave a port set, so the game is given an address to ask.
    explicit TimeServer(TimeServerKind kind) {
        if (kind == TimeServerKind::None) return;
        _server.Get("/time", [](const httplib::Request&, httplib::Response& response) {
            // Blocks a real server thread, so this delay passes in wall time whatever the game's
            // virtual clock does.
            std::this_thread::sleep_for(LateBy);
            response.set_content("2000000000\n", "text/plain");
        });
        // The system picks a free port, so no fixed number can collide with another process.
        // Binding comes before the thread starts, so the port is known once the constructor
        // returns.
        _port = _server.bind_to_any_port("127.0.0.1");
        if (kind == TimeServerKind::Refusing) {
            _server.stop();
            return;
        }
        // The constructor then waits until the server runs. A `stop()` that came before listening
        // had begun would have nothing to end, and joining the thread could then wait for ever.
        _listener = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }
    // The listener thread holds `this`, so the object must stay where it was built.
    TimeServer(const TimeServer&) = delete;
    TimeServer& operator=(const TimeServer&) = delete;
    ~TimeServer() { _server.stop(); }

    std::optional<std::string> Url() const {
        if (!_port) return std::nullopt;
        return fmt::format("http://127.0.0.1:{}/time", _port);
    }

private:
    httplib::Server _server;
    int _port = 0;
    // Declared after `_server`, hence destroyed before it: the destructor stops the server, the
    // thread joins, and only then does the server go.
    std::jthread _listener;
};

// `script` may be empty, as in the time server cases, because `Launch` tests it before calling it.
// `name` becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct ServiceCase {
    const char* name;
    std::function<void()> script;
    TimeServerKind timeServer = TimeServerKind::None;
};

void AllAnalytics(const Reply& reply) {
    for (const char* name : {"appmetrica", "firebase", "engine", "devtodev", "facebook"})
        Analytics(name).Activations.SetDefault(reply);
}

const ServiceCase Cases[] = {
    {"SignInFails", [] { SignIn().Attempts.SetDefault(Reply::Fail()); }},
    {"SignInIsSilent", [] { SignIn().Attempts.SetDefault(Reply::Stall()); }},
    {"SignInIsLate", [] { SignIn().Attempts.Queue({Reply::Late(LateBy)}); }},
    {"AuthenticationFails", [] { Authentication().Attempts.SetDefault(Reply::Fail()); }},
    {"AuthenticationIsSilent", [] { Authentication().Attempts.SetDefault(Reply::Stall()); }},
    {"AuthenticationCheckIsLate", [] { Authentication().DependencyChecks.Queue({Reply::Late(LateBy)}); }},
    {"DownloadFails", [] { Cloud().Downloads.SetDefault(Reply::Fail()); }},
    {"DownloadIsSilent", [] { Cloud().Downloads.SetDefault(Reply::Stall()); }},
    {"DownloadIsLate", [] { Cloud().Downloads.Queue({Reply::Late(LateBy)}); }},
    {"UploadFails", [] { Cloud().Uploads.SetDefault(Reply::Fail()); }},
    {"UploadIsSilent", [] { Cloud().Uploads.SetDefault(Reply::Stall()); }},
    {"SocialFails", [] { Social().Initializations.SetDefault(Reply::Fail()); }},
    {"SocialIsSilent", [] { Social().Initializations.SetDefault(Reply::Stall()); }},
    {"SocialIsLate", [] { Social().Initializations.Queue({Reply::Late(LateBy)}); }},
    {"AdvertsFail", [] { Adverts().Loads.SetDefault(Reply::Fail()); }},
    {"AdvertsAreSilent", [] { Adverts().Loads.SetDefault(Reply::Stall()); }},
    {"AdvertsAreLate", [] { Adverts().Loads.SetDefault(Reply::Late(LateBy)); }},
    {"AnalyticsFail", [] { AllAnalytics(Reply::Fail()); }},
    {"AnalyticsAreSilent", [] { AllAnalytics(Reply::Stall()); }},
    {"AnalyticsAreLate", [] { AllAnalytics(Reply::Late(LateBy)); }},
    {"TimeServerRefuses", {}, TimeServerKind::Refusing},
    {"TimeServerIsLate", {}, TimeServerKind::Late},
};

class StartupServicesTest : public StartupTest, public WithParamInterface<ServiceCase> {};

TEST_P(StartupServicesTest, MenuIsReachedAndTheCloudCopyIsUnharmed) {
    // The first device: the pause writes 42 fish to the cloud under ann's name.
    PlaySignedInUntilAPause("ann", 42);
    Close();
    const std::filesystem::path cloudCopy = CloudFolder() / "saves/ann.json";
    // Without this check the last one could fail for lack of a first save, and not because of the
    // second run.
    ASSERT_THAT(Files::ReadText(cloudCopy), HasSubstr(CloudFish));

    const TimeServer server(GetParam().timeServer);
    // Another data folder means that no local profile of ann's is found, while the cloud folder is
    // left empty here and so falls back to the fixture's, where her copy lies.
    Launch({.dataFolder = folder / "other device", .user = "ann", .game = {.timeUrl = server.Url()}},
           GetParam().script);
    Accept();
    // Waits up to 90 virtual seconds, where `RunUntilTheRun` would give up after 30.
    RunUntil([] { return GameState() == "RunGameState"; }, "the run state", 90);
    RunSeconds(1);
    EXPECT_TRUE(CanPress("btPlayGame")) << "the menu is live";
    // Going to the background saves, so this is the moment when a fresh profile could overwrite
    // the 42 fish.
    Device::SetInBackground(true);
    RunFrames(2);
    Close();
    EXPECT_THAT(Files::ReadText(cloudCopy), HasSubstr(CloudFish));
    // The list is dropped on purpose of the call: errors that a failing service logs do not decide
    // this test.
    TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(EachService, StartupServicesTest, ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Purrbit::Testing
