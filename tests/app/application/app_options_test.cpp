/*
 * Feeds command lines to a fresh parser and checks both the refusal of bad user ids and the
 * acceptance of the longest good one.
 */
#include "app/app_options.h"

#include <CLI/CLI.hpp>
#include <gmock/gmock.h>

#include "platform/services/sign_in_service.h"

namespace Purrbit {
namespace {

using ::testing::HasSubstr;

/// The parser's complaint about the command line, or "" when it takes it.
std::string Refusal(const std::vector<std::string>& arguments, AppOptions& options) {
    CLI::App parser;
    AddAppOptions(parser, options);
    // CLI11 takes a vector of arguments last first, so without this the id would come before its
    // option.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        parser.parse(reversed);
    } catch (const CLI::ParseError& error) {
        return error.what();
    }
    return "";
}

TEST(AppOptionsTest, UserIdTooLongForItsCloudFileIsRefusedWithTheRule) {
    const std::string longest(SignInService::LongestUserId, 'a');
    // One character past the limit, far past it, and short enough but starting with a dot.
    for (const std::string& id :
         {std::string(SignInService::LongestUserId + 1, 'a'), std::string(300, 'a'), std::string(".ann")}) {
        AppOptions options;
        EXPECT_THAT(Refusal({"--user", id}, options), HasSubstr("an id is 1 to 128 letters")) << id;
    }
    AppOptions options;
    EXPECT_EQ(Refusal({"--user", longest}, options), "");
    EXPECT_EQ(options.user, longest);
}

}  // namespace
}  // namespace Purrbit
