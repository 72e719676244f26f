/*
 * Starts the wrapper on a simulated social service and checks which links reach two reporters
 * bound in the project's container. Launch begins a new run of the game and sets the links the
 * network knows, Initialize takes the kit through one start and a few frames more, and Reported
 * hands over what was noted since its last call. The preferences outlast a launch, so a
 * first-launch step taken in one run decides what the next run reports.
 */
#include "game/services/social/facebook_wrapper.h"

#include "game/services/analytics/analytics_reporter.h"
#include "game/services/subscribe_once.h"
#include "platform/device/preferences.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scope.h"
#include "platform/scene/template.h"
#include "platform/services/social_service.h"
#include "tests/game/services/backend_test.h"

namespace Purrbit::Testing {
namespace {

using namespace Platform::Testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// What the reporters of the project have been told, in order.
struct LinkLog {
    std::vector<std::string> lines;
};

// The number makes two distinct types out of one body, so that both can be bound to the same
// interface and a line tells which of them wrote it.
template <int Number>
class LinkReporter final : public Tracked, public IDeepLinkReporter {
public:
    using Interfaces = InterfaceList<IDeepLinkReporter>;

    explicit LinkReporter(LinkLog& log) : _log(log) {}

    void ReportReferralLink(const std::string& url) override {
        _log.lines.push_back(fmt::format("{} referral {}", Number, url));
    }
    void ReportAppOpen(const std::string& url) override {
        _log.lines.push_back(fmt::format("{} open {}", Number, url));
    }

private:
    LinkLog& _log;
};

class ReporterInstaller final : public Installer {
public:
    explicit ReporterInstaller(LinkLog& log) : _log(log) {}

    void InstallBindings() override {
        Container& container = GetContainer();
        container.BindInstance(_log);
        container.Bind<LinkReporter<1>>().AsInterfaces();
        container.Bind<LinkReporter<2>>().AsInterfaces();
    }

private:
    LinkLog& _log;
};

class FacebookWrapperTest : public ServicesTest {
protected:
    FacebookWrapperTest() { Start(); }
    // Stops the engine while _log still exists: the members are destroyed before the base class's
    // destructor runs, and the installer and the reporters hold references to the log.
    ~FacebookWrapperTest() override { StopEngine(); }

    /// A launch of the game, with the links that the social network knows of.
    void Launch(const std::string& deferredLink, const std::string& appLink = {}) {
        Restart();
        Start();
        Social().SetDeferredLink(deferredLink);
        Social().SetAppLink(appLink);
    }

    bool Initialize() {
        // The handler shares ownership of the outcome, so it stays valid however long the
        // subscription lives. An empty optional means that there is no answer yet, which a plain
        // false could not express.
        const auto outcome = std::make_shared<std::optional<bool>>();
        // Subscribed ahead of the start, so that an answer given within Initialize itself is not
        // missed.
        SubscribeOnce(FacebookWrapper::Instance().Initialized, [outcome](bool success) { *outcome = success; });
        FacebookWrapper::Instance().Initialize();
        RunUntil([outcome] {
            SettleWorker();
            return outcome->has_value();
        });
        // The link comes in a later frame.
        RunFrames(3);
        return **outcome;
    }

    std::vector<std::string> Reported() { return std::exchange(_log.lines, {}); }

private:
    void Start() {
        Device::SetLockstep(false);
        Templates::Register(Scope::ProjectTemplate,
                            [this](SceneObject& root) { root.AddComponent<ReporterInstaller>(_log); });
    }

    LinkLog _log;
};

TEST_F(FacebookWrapperTest, InstallationLinkIsAskedForOnceAndThenTheOpeningLink) {
    Launch("");
    EXPECT_TRUE(Initialize());
    EXPECT_TRUE(FacebookWrapper::Instance().IsInitialized());
    EXPECT_THAT(Reported(), IsEmpty());
    // The default of 1 would come back if nothing had been stored, so the 0 shows that a launch
    // without a link uses up the step too.
    EXPECT_EQ(Prefs().GetInt(FacebookWrapper::FacebookFirstLaunch, 1), 0);

    Launch("purrbit://friend", "purrbit://gift");
    EXPECT_TRUE(Initialize());
    EXPECT_THAT(Reported(), ElementsAre("1 open purrbit://gift", "2 open purrbit://gift"));
    // The kit forgets the link once it has been passed on, so a second start of the kit does not report it again.
    EXPECT_TRUE(Initialize());
    EXPECT_THAT(Reported(), IsEmpty());
}

TEST_F(FacebookWrapperTest, ReferralOnTheFirstLaunchOnly) {
    Launch("purrbit://friend", "purrbit://gift");
    EXPECT_TRUE(Initialize());
    EXPECT_THAT(Reported(), ElementsAre("1 referral purrbit://friend", "2 referral purrbit://friend"));
    Launch("purrbit://friend");
    EXPECT_TRUE(Initialize());
    EXPECT_THAT(Reported(), IsEmpty());
}

TEST_F(FacebookWrapperTest, FailedStartIsReportedAndTheFirstLaunchStepIsTakenAtTheFirstAnswer) {
    Launch("purrbit://friend", "purrbit://gift");
    Social().Initializations.Queue({Reply::Fail()});
    EXPECT_FALSE(Initialize());
    EXPECT_FALSE(FacebookWrapper::Instance().IsInitialized());
    // The referral goes out although the start failed, and the step is spent with it: the second
    // start succeeds and moves on to the opening link.
    EXPECT_THAT(Reported(), ElementsAre("1 referral purrbit://friend", "2 referral purrbit://friend"));
    EXPECT_TRUE(Initialize());
    EXPECT_THAT(Reported(), ElementsAre("1 open purrbit://gift", "2 open purrbit://gift"));
}

TEST_F(FacebookWrapperTest, OneWrapperOnAnObjectNamedAfterIt) {
    FacebookWrapper& wrapper = FacebookWrapper::Instance();
    EXPECT_EQ(&FacebookWrapper::Instance(), &wrapper);
    EXPECT_EQ(wrapper.Object().Name(), "FacebookWrapper");
}

}  // namespace
}  // namespace Purrbit::Testing
