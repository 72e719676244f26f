/*
 * Signs in through the backend and checks its events, log lines, error lines and the number of
 * calls each service received. An attempt passes a dependency check, then the account's stage
 * behind GooglePlayGamesWrapper, then the authentication behind FirebaseManager; replies queued on
 * Authentication() or SignIn() make one of these steps fail or come late. InitializeOnce, from the
 * base fixture, runs one attempt to its outcome, so consecutive calls act as a player's retries.
 * The last two tests leave that path: one executes an AuthenticateCommand directly, the other uses
 * FakeBackend, which answers without a frame being run.
 */
#include "game/services/backend/authenticate_command.h"
#include "game/services/backend/fake_backend.h"
#include "game/services/backend/firebase_manager.h"
#include "game/services/backend/google_play_games_wrapper.h"
#include "tests/game/services/backend_test.h"

namespace Purrbit::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum ServiceStatus;

class BackendSignInTest : public BackendTest {
protected:
    /// How many times each event of the backend has been raised.
    struct Heard {
        // Raised twice by one successful sign-in, once for the changed state and once for the
        // sign-in's own answer, so tests expect 2 here and not 1.
        int in = 0;
        int out = 0;
        std::vector<AuthErrorType> errors;
    };

    BackendSignInTest() {
        // Subscribed before a test can start an attempt, so the counts begin with the first event.
        IBackendService& backend = FirebaseManager::Instance();
        backend.OnAuthIn.Subscribe(&_owner, [this] { ++_heard.in; });
        backend.OnAuthOut.Subscribe(&_owner, [this] { ++_heard.out; });
        backend.OnAuthError.Subscribe(&_owner, [this](AuthErrorType error) { _heard.errors.push_back(error); });
    }

    // The handlers write to _heard, which is destroyed after this body but before the base
    // destructor runs. Leaving the stop to the base class would let the engine run on with _heard
    // gone.
    ~BackendSignInTest() override { StopEngine(); }

    IBackendService& Backend() { return FirebaseManager::Instance(); }
    const Heard& Events() const { return _heard; }

    // Counts lines that equal the text as a whole; a line that merely contains it is not counted.
    int LinesOf(std::string_view text) const { return static_cast<int>(std::ranges::count(LogLines(), text)); }

private:
    Tracked _owner;
    Heard _heard;
};

TEST_F(BackendSignInTest, AccountSignsInThroughBothStages) {
    EXPECT_EQ(Backend().UserId(), std::nullopt);
    EXPECT_TRUE(InitializeOnce(Backend()));
    EXPECT_TRUE(Backend().IsInitialized());
    EXPECT_EQ(Backend().UserId(), User);
    EXPECT_TRUE(GooglePlayGamesWrapper::Instance().IsAuthenticated());
    // The state's change ends the attempt; the sign-in's own answer then finds no attempt, but is heard.
    EXPECT_EQ(LinesOf("OnAuthentificationPerformed"), 1);
    // The attempt ended with the state's change, so InitializeOnce can return before this line is
    // written. The frames after it give a repeated event time to appear.
    RunUntilSettled([this] { return LinesOf("OnSignedIn NO exception") == 1; });
    RunFrames(3);
    EXPECT_EQ(Events().in, 2);
    EXPECT_EQ(LinesOf("Signed in ann"), 1);
    EXPECT_EQ(LinesOf("OnAuthentificationPerformed"), 1);
    for (const std::string& line : LogLines())
        EXPECT_EQ(line.find("local:"), std::string::npos) << "The token was logged.";
}

TEST_F(BackendSignInTest, DeviceWithoutAccountPlaysOnWithoutAUser) {
    // Replaces the account "ann" that the fixture's constructor has set.
    SetUpServices(std::nullopt);
    // Having no account still counts as a successful start: the outcome is true while UserId stays
    // empty.
    EXPECT_TRUE(InitializeOnce(Backend()));
    EXPECT_EQ(Backend().UserId(), std::nullopt);
    // Once by the account's stage, once by the whole sign-in.
    EXPECT_THAT(TakeErrors(), ElementsAre(NoAccountLine, NoAccountLine));

    // Once finished, an attempt only answers, in the next frame.
    const int checks = Authentication().DependencyChecks.Count();
    const int attempts = SignIn().Attempts.Count();
    bool answered = false;
    SubscribeOnce(Backend().Initialized, [&answered](bool success) { answered = success; });
    Backend().Initialize();
    // The answer does not come from inside Initialize, even though there is nothing left to do.
    EXPECT_FALSE(answered);
    RunFrames();
    EXPECT_TRUE(answered);
    EXPECT_EQ(Authentication().DependencyChecks.Count(), checks);
    EXPECT_EQ(SignIn().Attempts.Count(), attempts);
}

TEST_F(BackendSignInTest, FailedDependencyCheckIsRepeatedAndTheStateIsFollowedOnce) {
    // One reply for each of the three attempts below: a failure with a status, a failure without
    // one, and a success that takes a second.
    Authentication().DependencyChecks.Queue({Reply::Fail(Unavailable), Reply::Fail(), Reply::Late(1s)});
    EXPECT_FALSE(InitializeOnce(Backend()));
    EXPECT_FALSE(InitializeOnce(Backend()));
    // The account's stage is not reached until a dependency check has succeeded.
    EXPECT_EQ(SignIn().Attempts.Count(), 0);
    EXPECT_TRUE(InitializeOnce(Backend()));
    EXPECT_EQ(Authentication().DependencyChecks.Count(), 3);
    // The two failures are logged differently: Unavailable is named as the state of the
    // dependencies, while the plain failure counts as a check that was not completed.
    EXPECT_EQ(LinesOf("Could not resolve all Firebase dependencies: Unavailable"), 1);
    EXPECT_EQ(LinesOf("Dependency check was not completed. Error : The service was told to fail."), 1);

    // Three checks, one listener: a sign-out is heard once.
    Authentication().SignOut();
    RunUntilSettled([this] { return Events().out > 0; });
    // A second listener, left by one of the failed checks, would raise the sign-out again within
    // these frames.
    RunFrames(5);
    EXPECT_EQ(Events().out, 1);
    EXPECT_EQ(Events().in, 2);
}

TEST_F(BackendSignInTest, FailedOrCancelledSignInIsAFailureAndTheNextAttemptSignsInAgain) {
    for (const Reply& reply : {Reply::Fail(Cancelled), Reply::Fail(), Reply::Fail(Offline, 2s)}) {
        SCOPED_TRACE(ToString(reply.result.status));
        // Queued for the second stage, so the account's stage succeeds first and the failure comes
        // from the authentication.
        Authentication().Attempts.Queue({reply});
        const int attempts = SignIn().Attempts.Count();
        EXPECT_FALSE(InitializeOnce(Backend()));
        EXPECT_FALSE(Backend().IsInitialized());
        EXPECT_EQ(Backend().UserId(), std::nullopt);
        // A retry goes through the account's stage again and does not reuse the earlier result.
        EXPECT_EQ(SignIn().Attempts.Count(), attempts + 1);
        // Reading the errors also empties them, which is why each pass finds just its own two
        // lines.
        EXPECT_THAT(TakeErrors(), ElementsAre(fmt::format("Error code = {0} Message = The service was told to fail.",
                                                          ToString(reply.result.status)),
                                              "OnAuthentificationFailed(NoInternetConnection)"));
    }
    // Cancelled, failed and offline are told apart in the log but reach listeners as the same
    // error.
    EXPECT_THAT(Events().errors, ElementsAre(AuthErrorType::NoInternetConnection, AuthErrorType::NoInternetConnection,
                                             AuthErrorType::NoInternetConnection));
    EXPECT_TRUE(InitializeOnce(Backend()));
    EXPECT_EQ(Backend().UserId(), User);
    // Four attempts, one check: a dependency check that has succeeded is not repeated.
    EXPECT_EQ(Authentication().DependencyChecks.Count(), 1);
}

TEST_F(BackendSignInTest, FailedAccountStageIsNoAccountWhateverTheReason) {
    for (const Reply& reply : {Reply::Fail(Cancelled), Reply::Fail(Offline)}) {
        SignIn().Attempts.Queue({reply});
        // An empty AuthResult means success, so None marks "no answer yet". A sign-in that wrongly
        // succeeded would end the wait as well and then fail the comparison.
        AuthResult heard = AuthErrorType::None;
        AuthentificatorExtensions::Authenticate(GooglePlayGamesWrapper::Instance(),
                                                [&heard](AuthResult result) { heard = result; });
        RunUntilSettled([&heard] { return heard != AuthErrorType::None; });
        EXPECT_EQ(heard, AuthErrorType::NoAccount);
        EXPECT_THAT(TakeErrors(), ElementsAre(NoAccountLine));
    }
    EXPECT_FALSE(GooglePlayGamesWrapper::Instance().IsAuthenticated());
    EXPECT_EQ(GooglePlayGamesWrapper::Instance().UserId(), std::nullopt);
    EXPECT_TRUE(GooglePlayGamesWrapper::Instance().AuthCode().empty());
}

TEST_F(BackendSignInTest, CommandOutlivesItsCreatorAndAnswersOnce) {
    std::vector<AuthResult> results;
    const Tracked listener;
    {
        const auto command = std::make_shared<AuthenticateCommand>(GooglePlayGamesWrapper::Instance());
        command->Executed.Subscribe(&listener, [&results](AuthResult result) { results.push_back(result); });
        // The answer is due a second later, long after the block has let go of the command, which
        // therefore has to stay alive by itself until then.
        SignIn().Attempts.Queue({Reply::Late(1s)});
        command->Execute();
    }
    RunUntilSettled([&results] { return !results.empty(); });
    RunFrames(5);
    // One empty result, which is a single success; the five frames before it would have shown a
    // second.
    EXPECT_THAT(results, ElementsAre(std::nullopt));
    EXPECT_EQ(GooglePlayGamesWrapper::Instance().UserId(), User);
    // The wrapper outlives the command, so a handler left on either event would be called for a
    // command that is gone.
    EXPECT_FALSE(GooglePlayGamesWrapper::Instance().OnAuthIn.HasSubscribers());
    EXPECT_FALSE(GooglePlayGamesWrapper::Instance().OnAuthError.HasSubscribers());
}

TEST_F(BackendSignInTest, OfflineBackendAnswersAtOnceAndNeverSignsIn) {
    FakeBackend backend;
    std::vector<AuthResult> results;
    AuthentificatorExtensions::Authenticate(backend, [&results](AuthResult result) { results.push_back(result); });
    // Checked without running a frame: the answer came from inside Authenticate, and both handlers
    // were removed all the same.
    EXPECT_THAT(results, ElementsAre(AuthErrorType::NoInternetConnection));
    EXPECT_FALSE(backend.OnAuthError.HasSubscribers());
    EXPECT_FALSE(backend.OnAuthIn.HasSubscribers());
    EXPECT_THAT(TakeErrors(), ElementsAre("OnAuthentificationFailed(NoInternetConnection)"));

    bool initialized = false;
    SubscribeOnce(backend.Initialized, [&initialized](bool success) { initialized = success; });
    backend.Initialize();
    EXPECT_TRUE(initialized);
    EXPECT_TRUE(backend.IsInitialized());
    EXPECT_EQ(&backend.Storage(), &backend);
    EXPECT_EQ(backend.UserId(), "");

    std::optional<DownloadResult> answer;
    SubscribeOnce(backend.SaveFileObtained, [&answer](const DownloadResult& result) { answer = result; });
    backend.RequestSaveFile();
    // Also answered from inside the request, and as Missing, so an offline start looks like one
    // without a cloud save and not like a failed download.
    EXPECT_EQ(answer, DownloadResult::Missing());
    backend.UploadFile(ToBytes("{}"));
    EXPECT_EQ(LogLines().back(), "Do not upload files in editor");
}

}  // namespace
}  // namespace Purrbit::Testing
