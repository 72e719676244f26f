/*
 * Turns a confirmed time and a reading of the time since boot into a running clock, and keeps the
 * pair in the preferences between runs. `Load` checks only that both halves are present and in
 * range, so the caller first drops another version's stamp and afterwards asks
 * `IsFromEarlierBoot`.
 */
#include "game/services/clock/time_estimate.h"

#include <chrono>
#include <limits>

#include "framework/core/text/numbers.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "platform/runtime/time.h"

namespace Purrbit {
namespace {

constexpr const char* ApplicationVersionKey = "TCP_ApplicationVersion";
/// The confirmed time in ticks, as decimal text.
constexpr const char* TimeTicksKey = "OS_UnbiasedTimeTicks";
/// Whole seconds since boot at the confirmed time.
constexpr const char* DeviceUpTimeKey = "OS_UnbiasedDeviceUpTime";

}  // namespace

TimeEstimate TimeEstimate::StartingAt(DateTime utc) {
    return {.confirmedUtc = utc, .confirmedSinceBoot = Time::SinceBoot()};
}

std::optional<TimeEstimate> TimeEstimate::Load() {
    const Preferences& store = Prefs();
    if (!store.HasKey(TimeTicksKey) || !store.HasKey(DeviceUpTimeKey)) return std::nullopt;

    const std::optional<int64_t> ticks = Numbers::TryParse<int64_t>(store.GetString(TimeTicksKey));
    // The fallback of -1 fails the range check below, whereas 0 would pass as a real reading.
    const int seconds = store.GetInt(DeviceUpTimeKey, -1);
    // Year 1 is no confirmed time, and neither half means anything without the other.
    if (!ticks || *ticks <= 0 || *ticks > DateTime::MaxTicks || seconds < 0) return std::nullopt;
    return TimeEstimate{.confirmedUtc = DateTime{*ticks}, .confirmedSinceBoot = std::chrono::seconds(seconds)};
}

void TimeEstimate::DropIfOutdated() {
    Preferences& store = Prefs();
    const std::string version = Device::Version();
    if (store.GetString(ApplicationVersionKey) == version) return;
    store.DeleteKey(TimeTicksKey);
    store.DeleteKey(DeviceUpTimeKey);
    // Once the version is recorded, later calls return early and leave the stamp alone.
    store.SetString(ApplicationVersionKey, version);
}

void TimeEstimate::Store() const {
    // 12.9 seconds are kept as 12, so a reloaded estimate runs up to a second ahead. Rounding up
    // to 13 could make a fresh stamp look like one from an earlier boot.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(confirmedSinceBoot).count();
    Preferences& store = Prefs();
    store.SetString(TimeTicksKey, std::to_string(confirmedUtc.ticks));
    store.SetInt(DeviceUpTimeKey, static_cast<int>(std::clamp<int64_t>(seconds, 0, std::numeric_limits<int>::max())));
}

bool TimeEstimate::IsFromEarlierBoot() const {
    return Time::SinceBoot() < confirmedSinceBoot;
}

DateTime TimeEstimate::Now() const {
    // A time of 12:00:00 confirmed at 100 seconds since boot gives 12:01:00 at 160.
    return confirmedUtc + (Time::SinceBoot() - confirmedSinceBoot);
}

}  // namespace Purrbit
