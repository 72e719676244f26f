/*
 * Starts a program with `posix_spawnp` and collects its exit status by polling `waitpid`. The
 * kernel hands a status out only once, so the first answer is kept in `_status`, and later calls
 * of `Wait` and `Terminate` rely on it.
 */
#include "platform/device/child_process.h"

#include <csignal>
#include <system_error>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/runtime/errors.h"

namespace Platform {
namespace {

constexpr std::chrono::milliseconds PollPeriod{5};
constexpr int SignalledStatus = 128;

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> arguments) {
    std::vector<char*> list;
    // The list borrows the buffers of `arguments`, and `posix_spawnp` finds its end by the closing
    // null.
    list.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) list.push_back(argument.data());
    list.push_back(nullptr);
    if (const int code = posix_spawnp(&_id, arguments.at(0).c_str(), nullptr, nullptr, list.data(), environ)) {
        throw IoError("Cannot start " + arguments.front() + ": " + std::generic_category().message(code));
    }
}

std::optional<int> ChildProcess::Wait(TimeSpan limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!_status) {
        if (int status = 0; waitpid(_id, &status, WNOHANG) != 0) {
            // A program ended by SIGTERM, which is 15, gives 128 + 15 = 143.
            _status = WIFEXITED(status) ? WEXITSTATUS(status) : SignalledStatus + WTERMSIG(status);
        } else if (std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(PollPeriod);
        } else {
            break;
        }
    }
    return _status;
}

void ChildProcess::Terminate() {
    // `Wait` looks once without sleeping. After a status is collected the kernel may give the
    // number to another process, which must not get the signal.
    if (!Wait()) kill(_id, SIGTERM);
}

}  // namespace Platform
