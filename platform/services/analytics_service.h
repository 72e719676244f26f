// An analytics service that keeps all it is told on this machine: one JSON line a record, in "analytics/NAME.jsonl" in
// the data folder, bounded in size. Reach one with `Analytics(name)`, on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/device/line_file.h"
#include "platform/runtime/event.h"
#include "platform/services/reply_script.h"

namespace Platform {

struct AnalyticsField {
    std::string key;
    std::variant<std::string, int64_t, double> value;

    bool operator==(const AnalyticsField&) const = default;
};

struct AnalyticsRecord {
    /// "event", "error", "session", "appOpen" or "referral".
    std::string kind;
    /// The event's name, the error's message, "start", "pause" or "resume", or the link.
    std::string name;
    std::vector<AnalyticsField> fields;

    bool operator==(const AnalyticsRecord&) const = default;
};

/// What a hosted service would be told. Here only `statisticsSending` has an effect, and the keys are never written.
struct AnalyticsSettings {
    std::string apiKey;
    std::string secretKey;
    unsigned sessionTimeoutSeconds = 0;
    bool locationTracking = false;
    bool logs = false;
    bool firstActivationIsUpdate = false;
    /// When false, nothing is recorded.
    bool statisticsSending = true;
};

class AnalyticsService {
public:
    static constexpr uintmax_t MostFileBytes = 256 << 10;

    Event<const AnalyticsRecord&> Recorded;
    ReplyScript Activations;

    explicit AnalyticsService(const std::string& name);

    /// `onActive`, if given, is called on the worker thread; after a failure it never is. Recording does not wait for
    /// an activation.
    void Activate(AnalyticsSettings settings, std::function<void()> onActive = {});
    const AnalyticsSettings& Settings() const { return _settings; }
    /// Goes into the lines that follow.
    void SetAppVersion(std::string version) { _appVersion = std::move(version); }

    void LogEvent(std::string name, std::vector<AnalyticsField> fields = {});
    void ReportError(std::string message, std::string stackTrace);
    void ReportAppOpen(std::string link) { Record({"appOpen", std::move(link)}); }
    void ReportReferral(std::string link) { Record({"referral", std::move(link)}); }
    void StartSession() { Record({"session", "start"}); }
    void PauseSession() { Record({"session", "pause"}); }
    void ResumeSession() { Record({"session", "resume"}); }

private:
    void Record(const AnalyticsRecord& record);

    LineFile _file;
    AnalyticsSettings _settings;
    std::string _appVersion;
};

/// The service of that name, which the first call makes.
AnalyticsService& Analytics(const std::string& name);

}  // namespace Platform
