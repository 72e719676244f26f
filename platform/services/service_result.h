// How a request to a service ended. Services report their failures this way, and never throw.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Platform {

enum class ServiceStatus { Ok, Cancelled, Unavailable, Offline, Refused, NotFound, Failed };

/// The member's name.
std::string_view ToString(ServiceStatus status);

struct ServiceResult {
    ServiceStatus status = ServiceStatus::Ok;
    /// Why it did not succeed.
    std::string message;

    static ServiceResult Offline() { return {ServiceStatus::Offline, "There is no internet connection."}; }
    static ServiceResult Cancelled() { return {ServiceStatus::Cancelled, "The request was cancelled."}; }

    bool IsOk() const { return status == ServiceStatus::Ok; }
};

/// Called on the worker thread (see service_worker.h).
using ServiceCallback = std::function<void(const ServiceResult&)>;

}  // namespace Platform
