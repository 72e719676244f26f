// The reporter that follows the analytics session and the links that open the game. Its service takes events only once
// it has confirmed its activation: events before that are dropped, while links and the session's state wait for it.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "game/services/analytics/analytics_configs.h"
#include "game/services/analytics/analytics_reporter.h"

namespace Purrbit {

class AppMetricaReporter final : public Tracked,
                                 public ServiceReporter,
                                 public IDeepLinkReporter,
                                 public ISessionReporter,
                                 public IDisposable {
public:
    using Interfaces = InterfaceList<IAnalyticsReporter, IDeepLinkReporter, ISessionReporter>;

    static constexpr const char* ServiceName = "appmetrica";
    /// The start-up waits no longer for the activation; the reporter becomes active whenever it comes.
    static constexpr float ActivationTimeoutSeconds = 3;

    explicit AppMetricaReporter(const AppMetricaConfig& appMetricaConfig)
        : ServiceReporter(ServiceName), _appMetricaConfig(appMetricaConfig) {}

    /// Completes when the service confirms its activation, or after the time-out with a warning.
    Task<> InitializeAsync(CancellationToken token) override;
    void LogEvent(const std::string& name, AnalyticsParameters parameters) override;

    void ReportReferralLink(const std::string& url) override;
    void ReportAppOpen(const std::string& url) override;

    void SessionStart() override { RequestPauseStatus(false); }
    void SessionEnd() override { RequestPauseStatus(true); }

    /// Stops reporting the log's exceptions.
    void Dispose() override { _logMessages.Disconnect(); }

    bool IsInitialized() const { return _isInitialized; }
    /// The service, which the first call makes under a lock; every call, from whichever thread, gets the same one.
    AnalyticsService& NativeMetrica();

private:
    Task<> WaitForLateActivation(std::shared_ptr<const std::atomic<bool>> activated);
    void OnActivated();
    void RequestPauseStatus(bool paused);
    void ApplyPauseStatus();
    void SendPendingLinks();

    /// Once the service has confirmed its activation.
    bool _isInitialized = false;
    AppMetricaConfig _appMetricaConfig;
    /// The session's state last asked for, true when paused.
    std::optional<bool> _actualPauseStatus;
    AnalyticsService* _nativeMetrica = nullptr;
    /// Guards the making of `_nativeMetrica`.
    static std::mutex SyncRoot;
    /// App-open links that wait for the activation.
    std::vector<std::string> _pendingLinks;
    /// Referral links that wait for the activation.
    std::vector<std::string> _pendingDeepLinks;
    Connection _logMessages;
};

}  // namespace Purrbit
