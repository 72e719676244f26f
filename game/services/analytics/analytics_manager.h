// Passes every event on to all reporters, and owns the analytics session. The game reports through `AnalyticEvents`.
#pragma once

#include "framework/client/core/time_cheat_prevention.h"
#include "game/services/analytics/analytics_reporter.h"
#include "platform/container/contracts.h"

namespace Purrbit {

class IAnalyticsManager {
public:
    virtual ~IAnalyticsManager() = default;

    /// Of this device, whatever the profile; 0 while there is no session timer.
    virtual int SessionCount() const = 0;
    /// The handler hears whether the session is active: at once, and at each change until `owner` ends or is removed.
    virtual void AddSessionChanged(const Tracked* owner, std::function<void(bool)> handler) = 0;
    virtual void RemoveSessionChanged(const Tracked* owner) = 0;

    /// Starts all reporters side by side.
    virtual Task<> InitializeAsync(CancellationToken token) = 0;
    /// In the reporters' binding order. An exception of one reaches the caller.
    virtual void LogEvent(const std::string& name, AnalyticsParameters parameters) = 0;
};

class AnalyticsManager final : public Tracked, public IAnalyticsManager, public IInitializable, public IDisposable {
public:
    using Interfaces = InterfaceList<IAnalyticsManager>;

    AnalyticsManager(std::vector<IAnalyticsReporter*> analyticsReporters,
                     std::vector<ISessionReporter*> sessionReporters, ITimeCheatPrevention& timeCheatPrevention);

    /// Starts the session timer, and with it the first session.
    void Initialize() override;
    void Dispose() override;

    int SessionCount() const override;
    void AddSessionChanged(const Tracked* owner, std::function<void(bool)> handler) override;
    void RemoveSessionChanged(const Tracked* owner) override { _sessionChanged.Unsubscribe(owner); }

    Task<> InitializeAsync(CancellationToken token) override;
    void LogEvent(const std::string& name, AnalyticsParameters parameters) override;

private:
    void OnSessionChanged(bool active);

    std::vector<IAnalyticsReporter*> _analyticsReporters;
    std::vector<ISessionReporter*> _sessionReporters;
    ITimeCheatPrevention& _timeCheatPrevention;
    bool _isSessionActive = false;
    Event<bool> _sessionChanged;
};

}  // namespace Purrbit
