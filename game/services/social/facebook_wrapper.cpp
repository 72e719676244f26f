#include "game/services/social/facebook_wrapper.h"

#include "game/services/analytics/analytics_reporter.h"
#include "game/services/main_thread/behaviour_instancer.h"
#include "game/services/main_thread/preferences_wrapper.h"
#include "platform/runtime/log.h"
#include "platform/scene/scope.h"
#include "platform/services/social_service.h"

namespace Purrbit {
namespace {

/// Resolved when the link comes, so that reporters bound by then hear of it.
template <class Report>
void TellReporters(Report report) {
    for (IDeepLinkReporter* reporter : Scope::Project().ResolveAll<IDeepLinkReporter>()) report(*reporter);
}

/// On the main thread.
void ProcessLinks() {
    IGameSettings& settings = PreferencesWrapper::Instance();
    if (settings.GetBool(FacebookWrapper::FacebookFirstLaunch, true)) {
        Social().FetchDeferredLink([](const std::string& link) {
            if (!link.empty())
                TellReporters([&link](IDeepLinkReporter& reporter) { reporter.ReportReferralLink(link); });
        });
        // Whatever the answer: the installation's link is asked for once.
        settings.SetBool(FacebookWrapper::FacebookFirstLaunch, false);
        return;
    }
    Social().FetchAppLink([](const std::string& link) {
        if (link.empty()) return;
        TellReporters([&link](IDeepLinkReporter& reporter) { reporter.ReportAppOpen(link); });
        Social().ClearAppLink();
    });
}

}  // namespace

FacebookWrapper& FacebookWrapper::Instance() {
    return BehaviourInstancer::SingleInstance<FacebookWrapper>();
}

void FacebookWrapper::Initialize() {
    Social().Initialize(OnMainThread([this] { OnKitAnswered(); }));
}

void FacebookWrapper::OnKitAnswered() {
    // The outcome is reported even when a reporter fails.
    RunGuarded(ProcessLinks);
    _isInitialized = Social().IsInitialized();
    Initialized.Raise(_isInitialized);
}

}  // namespace Purrbit
