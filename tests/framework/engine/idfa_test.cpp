/*
 * Checks that a permission request with an already cancelled token still ends as AUTHORIZED, that
 * the advertising identifier stays absent, and that the platform is logged once as unsupported.
 */
#include "framework/engine/idfa/idfa_plugin.h"
#include "tests/support/engine_test.h"

namespace Quorvel {
namespace {

using IdfaTest = Testing::EngineTest;

TEST_F(IdfaTest, RequestNeverHoldsUpTheStartAndNoIdentifierIsRead) {
    CancellationSource source;
    source.Cancel();
    EXPECT_EQ(IDFAPlugin::ShowIDFAIfNeededAsync(source.Token()).Result(), AuthorizationStatus::AUTHORIZED);
    EXPECT_EQ(IDFAPlugin::IdentifierForAdvertising(), std::nullopt);
    EXPECT_THAT(LogLines(), ::testing::ElementsAre("Platform 'Linux' not supported"));
}

}  // namespace
}  // namespace Quorvel
