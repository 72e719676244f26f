#include "platform/runtime/routine.h"

#include "platform/runtime/time.h"

namespace Platform {

Wait Wait::Frame() {
    return Wait([frame = Time::Frame()] { return Time::Frame() > frame; });
}

Wait Wait::Seconds(float seconds) {
    return Wait(
        [frame = Time::Frame(), end = Time::Now() + seconds] { return Time::Frame() > frame && Time::Now() >= end; });
}

Wait Wait::RealSeconds(float seconds) {
    return Wait(
        [frame = Time::Frame(), end = Time::Real() + seconds] { return Time::Frame() > frame && Time::Real() >= end; });
}

Wait Wait::Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

Wait Wait::While(std::function<bool()> condition) {
    return Until(std::not_fn(std::move(condition)));
}

Wait::Wait(Routine nested) : _nested(std::make_shared<Routine>(std::move(nested))) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    const Routine previous(std::exchange(_coroutine, std::exchange(other._coroutine, nullptr)));
    return *this;
}

Routine::~Routine() {
    if (_coroutine) _coroutine.destroy();
}

bool Routine::Step() {
    if (!_coroutine || _coroutine.done()) return false;
    _coroutine.resume();
    if (const auto error = std::exchange(_coroutine.promise().error, nullptr)) std::rethrow_exception(error);
    return !_coroutine.done();
}

}  // namespace Platform
