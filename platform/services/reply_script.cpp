/*
 * Serves queued replies in order, then the default. In a chain of `FailIf` calls the first failure
 * wins.
 */
#include "platform/services/reply_script.h"

namespace Platform {

Reply& Reply::FailIf(bool condition, ServiceResult failure) {
    if (condition && result.IsOk()) result = std::move(failure);
    return *this;
}

Reply ReplyScript::Next() {
    ++_count;
    if (_queued.empty()) return _default;
    Reply reply = std::move(_queued.front());
    _queued.pop_front();
    return reply;
}

}  // namespace Platform
