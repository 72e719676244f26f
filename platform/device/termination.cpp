#include "platform/device/termination.h"

#include <atomic>
#include <csignal>

namespace Platform::Termination {
namespace {

// Process-wide, as signals are. Lock-free, so that the handler may set it.
std::atomic<bool> requested = false;
static_assert(std::atomic<bool>::is_always_lock_free);

void Note(int) {
    requested = true;
}

}  // namespace

void Catch() {
    requested = false;
    struct sigaction action = {};
    action.sa_handler = Note;
    // A read of the script or a file goes on rather than failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

bool IsRequested() {
    return requested;
}

}  // namespace Platform::Termination
