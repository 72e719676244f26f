/*
 * Writes analytics records as JSON lines to a file for each service name. The logging methods all
 * lead to Record, which appends the line and then raises Recorded. Activation is separate: it
 * stores the settings at once and only its callback waits for the scripted reply.
 */
#include "platform/services/analytics_service.h"

#include <map>

#include <nlohmann/json.hpp>

#include "platform/device/device.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/time.h"
#include "platform/services/service_worker.h"

namespace Platform {
namespace {

using Json = nlohmann::ordered_json;

// A map never moves its elements, so references given out by Analytics stay valid as services are
// added.
struct Registry {
    std::map<std::string, AnalyticsService> services;
};

}  // namespace

AnalyticsService::AnalyticsService(const std::string& name)
    : _file(Device::DataFile("analytics/" + name + ".jsonl"), MostFileBytes) {}

void AnalyticsService::Activate(AnalyticsSettings settings, std::function<void()> onActive) {
    _settings = std::move(settings);
    Worker().Answer(Activations.Next(), [onActive = std::move(onActive)](const ServiceResult& result) {
        if (result.IsOk() && onActive) onActive();
    });
}

void AnalyticsService::LogEvent(std::string name, std::vector<AnalyticsField> fields) {
    Record({"event", std::move(name), std::move(fields)});
}

void AnalyticsService::ReportError(std::string message, std::string stackTrace) {
    Record({"error", std::move(message), {{"stackTrace", std::move(stackTrace)}}});
}

void AnalyticsService::Record(const AnalyticsRecord& record) {
    // With sending off, the record is neither written nor announced through Recorded.
    if (!_settings.statisticsSending) return;

    Json line{{"time", Time::UtcNow().ToString() + "Z"}, {"kind", record.kind}, {"name", record.name}};
    if (!_appVersion.empty()) line["version"] = _appVersion;
    for (const AnalyticsField& field : record.fields) {
        // Each value keeps its type, so the integer 5 is written as 5 and the string "5" with
        // quotes.
        line["fields"][field.key] = std::visit([](const auto& value) { return Json(value); }, field.value);
    }
    // An indent of -1 keeps the record on one line. Invalid UTF-8 is replaced, where the default
    // handler would throw.
    _file.Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
    RunGuarded([&] { Recorded.Raise(record); });
}

AnalyticsService& Analytics(const std::string& name) {
    return Engine::Instance<Registry>().services.try_emplace(name, name).first->second;
}

}  // namespace Platform
