// The services with their worker running freely, so that the thread sanitizer sees the real interleavings.
#pragma once

#include <future>
#include <mutex>

#include "platform/services/service_worker.h"
#include "tests/support/data_folder_test.h"

namespace Platform::Testing {

using namespace std::chrono_literals;

/// What callbacks have reported from the worker thread.
template <class T>
class Inbox {
public:
    void Add(T item) {
        const std::lock_guard lock(_mutex);
        _items.push_back(std::move(item));
    }

    /// Runs after all the jobs that are due.
    std::vector<T> Take() {
        const auto reached = std::make_shared<std::promise<void>>();
        auto future = reached->get_future();
        Worker().Post([reached] { reached->set_value(); });
        future.wait();
        const std::lock_guard lock(_mutex);
        return std::exchange(_items, {});
    }

private:
    std::mutex _mutex;
    std::vector<T> _items;
};

class ServicesTest : public DataFolderTest {
protected:
    ServicesTest() { Device::SetLockstep(false); }
    ~ServicesTest() override { StopEngine(); }

    ServiceCallback Note() {
        return [this](const ServiceResult& result) { _statuses.Add(result.status); };
    }

    std::vector<ServiceStatus> Answers() { return _statuses.Take(); }

private:
    Inbox<ServiceStatus> _statuses;
};

}  // namespace Platform::Testing
