/*
 * Follows a user through both stages of signing in, where the sign-in service yields a token and
 * the authentication backend turns it into a current user, and then checks the social service.
 * Accounts and network state are set by hand before the calls. Callbacks report through inboxes
 * whose Take waits for due jobs, so answers can be compared in call order.
 */
#include "platform/services/authentication_service.h"
#include "platform/services/sign_in_service.h"
#include "platform/services/social_service.h"
#include "tests/platform/services/services_test.h"

namespace Platform::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using enum ServiceStatus;

using SignInTest = ServicesTest;
using SocialServiceTest = ServicesTest;

TEST_F(SignInTest, TwoStagesGiveAUserAndTellTheListeners) {
    Inbox<std::string> users;
    AuthenticationService& backend = Authentication();
    backend.AddStateListener([&] { users.Add(backend.CurrentUser().value_or("nobody")); });
    SignIn().SetAccount("ann");
    SignIn().Initialize({.requestIdToken = true});
    SignIn().Authenticate(Note());
    ASSERT_THAT(Answers(), ElementsAre(Ok));

    // The network is back before the answers are read, and the first is still Offline, so its
    // state counts at the time of the call.
    Device::SetOnline(false);
    backend.SignInWithToken(SignIn().IdToken(), Note());
    Device::SetOnline(true);
    // Names someone other than the account signed in, so the backend refuses it.
    backend.SignInWithToken("local:bob", Note());
    backend.SignInWithToken(SignIn().IdToken(), Note());
    backend.SignOut();
    EXPECT_THAT(Answers(), ElementsAre(Offline, Refused, Ok));
    // Only the successful sign-in and the sign-out reach the listener; the two failed attempts
    // change no state.
    EXPECT_THAT(users.Take(), ElementsAre("ann", "nobody"));
}

TEST_F(SignInTest, WithoutAnAccountThereIsNoToken) {
    SignIn().Initialize({.requestIdToken = true});
    SignIn().Authenticate(Note());
    // Authenticate found no account, so there is no valid token to pass on and the backend
    // refuses.
    Authentication().SignInWithToken(SignIn().IdToken(), Note());
    EXPECT_THAT(Answers(), ElementsAre(NotFound, Refused));
    EXPECT_EQ(Authentication().CurrentUser(), std::nullopt);
}

TEST_F(SignInTest, IdTooLongForItsFileIsRefusedAtOnce) {
    struct Case {
        std::string id;
        ServiceStatus answer;
    };
    // Checks both sides of the length limit, then names that would make a bad file name, such as
    // one with a leading dot or a slash.
    const std::vector<Case> cases{{std::string(SignInService::LongestUserId, 'a'), Ok},
                                  {"ann.b-c_d@e+f", Ok},
                                  {std::string(SignInService::LongestUserId + 1, 'a'), Refused},
                                  {std::string(300, 'a'), Refused},
                                  {".ann", Refused},
                                  {"", Refused},
                                  {"ann/bob", Refused}};
    for (const Case& row : cases) {
        SignIn().SetAccount(row.id);
        SignIn().Authenticate(Note());
        EXPECT_THAT(Answers(), ElementsAre(row.answer)) << row.id;
        EXPECT_EQ(SignInService::IsUserId(row.id), row.answer == Ok) << row.id;
        // The first two rows sign in and the rest are refused, so a refusal must also clear the
        // user left by an earlier row.
        EXPECT_EQ(SignIn().UserId(), row.answer == Ok ? row.id : "") << row.id;
    }
    EXPECT_THAT(SignInService::UserIdRule(), HasSubstr("1 to 128"));
}

TEST_F(SocialServiceTest, ReportsItsOutcomeAndGivesLinksOnTheMainThread) {
    Inbox<bool> outcomes;
    SocialService& social = Social();
    // Fails the first attempt only. The callback runs both times and IsInitialized tells the
    // outcomes apart, so a failure does not rule out a retry.
    social.Initializations.Queue({Reply::Fail()});
    for (int i = 0; i < 2; ++i) social.Initialize([&] { outcomes.Add(social.IsInitialized()); });
    EXPECT_THAT(outcomes.Take(), ElementsAre(false, true));

    social.SetAppLink("purrbit://gift");
    social.FetchAppLink([](const std::string& link) { Log::Info(link); });
    // Cleared before any frame has run, yet the first fetch must still give the link that was set
    // when it was asked.
    social.ClearAppLink();
    social.FetchAppLink([](const std::string& link) { Log::Info(link); });
    RunFrames();
    EXPECT_THAT(LogLines(), ElementsAre("purrbit://gift", ""));
}

}  // namespace
}  // namespace Platform::Testing
