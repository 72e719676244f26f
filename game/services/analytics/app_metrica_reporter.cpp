/*
 * Holds back session state and links until the service confirms its activation, then passes them
 * on directly. InitializeAsync asks for the activation and polls a shared flag that the service's
 * callback raises. Whether the answer comes in time or late, OnActivated opens the gate, applies
 * the last session state and sends the waiting links. Events are not queued.
 */
#include "game/services/analytics/app_metrica_reporter.h"

#include "platform/runtime/engine.h"
#include "platform/runtime/tasks.h"
#include "platform/runtime/time.h"
#include "platform/services/analytics_service.h"

namespace Purrbit {

std::mutex AppMetricaReporter::SyncRoot;

AnalyticsService& AppMetricaReporter::NativeMetrica() {
    // The test and the assignment share one lock, so two threads cannot both find the pointer null
    // and set it.
    const std::lock_guard lock(SyncRoot);
    if (!_nativeMetrica) _nativeMetrica = &Service();
    return *_nativeMetrica;
}

Task<> AppMetricaReporter::InitializeAsync(CancellationToken token) {
    Log::Info("[Analytics] AppMetricaReporter initializing");
    AnalyticsService& metrica = NativeMetrica();

    if (_appMetricaConfig.exceptionsReporting) {
        // Connected before the activation, so exceptions logged during the wait reach the service
        // as well. The handler captures the reporter, so the connection must be cut before the
        // reporter goes.
        _logMessages = Engine::Current().GetLogger().Written.Subscribe([this](const LogEntry& entry) {
            if (entry.level == LogLevel::Exception) NativeMetrica().ReportError(entry.message, {});
        });
    }

    // The answer comes on the service's thread, which only raises the flag; the main thread looks at it once a frame.
    const auto activated = std::make_shared<std::atomic<bool>>(false);
    // The callback holds a share of the flag and nothing of the reporter, so it may still arrive
    // after this coroutine has finished.
    metrica.Activate(
        {
            .apiKey = _appMetricaConfig.apiKey,
            .sessionTimeoutSeconds = _appMetricaConfig.sessionTimeoutSec,
            .locationTracking = false,
            .logs = _appMetricaConfig.logs,
            .firstActivationIsUpdate = _appMetricaConfig.handleFirstActivationAsUpdate,
            .statisticsSending = _appMetricaConfig.statisticsSending,
        },
        [activated] { activated->store(true); });

    const double deadline = Time::Real() + ActivationTimeoutSeconds;
    co_await Tasks::WaitUntil([activated, deadline] { return activated->load() || Time::Real() >= deadline; }, token);
    // The wait also ends at the deadline, so the flag decides which it was; an answer that arrives
    // just then still counts as in time.
    if (activated->load()) {
        OnActivated();
    } else {
        Log::Warning("[Analytics] AppMetricaReporter was not activated within {} seconds; the game goes on without it",
                     ActivationTimeoutSeconds);
        // Not awaited, so the start-up goes on. This second wait has neither a deadline nor the
        // token, so cancelling the start-up does not end it.
        WaitForLateActivation(activated).Forget();
    }
}

Task<> AppMetricaReporter::WaitForLateActivation(std::shared_ptr<const std::atomic<bool>> activated) {
    co_await Tasks::WaitUntil([activated] { return activated->load(); });
    OnActivated();
}

void AppMetricaReporter::OnActivated() {
    // Set first, because both calls below do nothing while it is false.
    _isInitialized = true;
    Log::Info("[Analytics] AppMetricaReporter initialized");
    ApplyPauseStatus();
    SendPendingLinks();
}

void AppMetricaReporter::LogEvent(const std::string& name, AnalyticsParameters parameters) {
    if (!_isInitialized) {
        Log::Warning("[Analytics] Sending event before AppMetricaReporter initialized!");
        return;
    }
    NativeMetrica().LogEvent(name, AnalyticsParameterExtensions::ToParamsDictionary(parameters));
}

void AppMetricaReporter::ReportReferralLink(const std::string& url) {
    _pendingDeepLinks.push_back(url);
    SendPendingLinks();
}

void AppMetricaReporter::ReportAppOpen(const std::string& url) {
    _pendingLinks.push_back(url);
    SendPendingLinks();
}

void AppMetricaReporter::RequestPauseStatus(bool paused) {
    // An empty optional equals neither true nor false, so the first request passes whichever it
    // is; later repeats are dropped.
    if (_actualPauseStatus == paused) return;
    _actualPauseStatus = paused;
    ApplyPauseStatus();
}

void AppMetricaReporter::ApplyPauseStatus() {
    // Before the activation only the latest state is kept: a start followed by an end leads to a
    // single PauseSession once the service is active.
    if (!_isInitialized || !_actualPauseStatus) return;
    if (*_actualPauseStatus) {
        NativeMetrica().PauseSession();
    } else {
        NativeMetrica().ResumeSession();
    }
}

void AppMetricaReporter::SendPendingLinks() {
    if (!_isInitialized) return;
    // The exchange empties the member before sending, so each link goes out once, and one added
    // during the loop lands in a new list, not the one being walked.
    for (std::string& link : std::exchange(_pendingLinks, {})) NativeMetrica().ReportAppOpen(std::move(link));
    for (std::string& link : std::exchange(_pendingDeepLinks, {})) NativeMetrica().ReportReferral(std::move(link));
}

}  // namespace Purrbit
