// The contracts of the adapters to the analytics services, and the base that the game's reporters share.
#pragma once

#include "game/services/analytics/analytics_parameter.h"
#include "platform/container/contracts.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Platform {
class AnalyticsService;
}

namespace Purrbit {

class IAnalyticsReporter {
public:
    virtual ~IAnalyticsReporter() = default;

    /// Never waits without end.
    virtual Task<> InitializeAsync(CancellationToken token) = 0;
    /// A reporter that is not ready drops the event.
    virtual void LogEvent(const std::string& name, AnalyticsParameters parameters) = 0;
};

/// A reporter to one of this device's analytics services, whose lines go to "analytics/NAME.jsonl". Unless the reporter
/// says otherwise, its service needs no start.
class ServiceReporter : public IAnalyticsReporter {
public:
    using Interfaces = InterfaceList<IAnalyticsReporter>;

    /// Completes at once.
    Task<> InitializeAsync(CancellationToken token) override;

protected:
    explicit ServiceReporter(const char* serviceName) : _serviceName(serviceName) {}

    AnalyticsService& Service() const;

private:
    const char* _serviceName;
};

class ISessionReporter {
public:
    virtual ~ISessionReporter() = default;

    virtual void SessionStart() = 0;
    virtual void SessionEnd() = 0;
};

class IDeepLinkReporter {
public:
    virtual ~IDeepLinkReporter() = default;

    /// The link through which the game was installed.
    virtual void ReportReferralLink(const std::string& url) = 0;
    virtual void ReportAppOpen(const std::string& url) = 0;
};

}  // namespace Purrbit
