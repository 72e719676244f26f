/*
 * Binds each option to a field of the caller's `AppOptions`. Nothing is written there until the
 * parser runs, and an option left out keeps the field's default.
 */
#include "app/app_options.h"

#include <CLI/CLI.hpp>

#include "platform/services/sign_in_service.h"

namespace Purrbit {
namespace {

// CLI11 takes an empty string from a check as success and other text as the error message, so a
// bad id ends the parse before an `Application` is built.
std::string CheckUserId(const std::string& id) {
    return SignInService::IsUserId(id) ? "" : SignInService::UserIdRule();
}

}  // namespace

void AddAppOptions(CLI::App& parser, AppOptions& options) {
    parser.add_option("--data-dir", options.dataFolder, "Keep the save, preferences and log here")->type_name("DIR");
    parser.add_option("--user", options.user, "Sign in as this user")->type_name("ID")->check(CheckUserId);
    parser.add_option("--cloud-dir", options.cloudFolder, "Keep cloud saves here, not in the data folder's cloud/")
        ->type_name("DIR");
    parser.add_option("--time-url", options.game.timeUrl, "Ask this address for the Unix time")->type_name("URL");
    parser.add_flag("--offline", options.offline, "Act as if there were no internet connection");
    parser.add_flag("--home", options.game.home, "Start in the home room");
}

}  // namespace Purrbit
