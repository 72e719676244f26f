/*
 * Keeps the schedule in memory and mirrors it to a JSON file. `Send`, `Cancel` and `CancelAll`
 * only change the list and mark it in `_changed`; `Save` writes it when marked, at the end of each
 * `DeliverDue` and when the engine flushes. Loading happens once, in the constructor, and passes
 * over whatever is no longer in the future.
 */
#include "platform/device/notification_center.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/device/device.h"
#include "platform/device/external_apps.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/time.h"

namespace Platform {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const ScheduledNotification& entry) {
    return {{"id", entry.id},
            {"channel", entry.channel},
            {"fireTime", entry.fireTime.ToString()},
            {"title", entry.title},
            {"text", entry.text},
            {"smallIcon", entry.smallIcon},
            {"largeIcon", entry.largeIcon}};
}

// Raises on a missing field, a wrong type or a bad date, and the constructor then drops the whole
// schedule.
ScheduledNotification FromJson(const Json& json) {
    const auto fireTime = DateTime::Parse(json.at("fireTime").get<std::string>());
    if (!fireTime) throw FormatError("A fire time is not a date.");
    return {{json.at("title"), json.at("text"), *fireTime, json.at("smallIcon"), json.at("largeIcon")},
            json.at("id"),
            json.at("channel")};
}

}  // namespace

NotificationCenter::NotificationCenter() : _file(Device::DataFile("notifications.json")) {
    Engine& engine = Engine::Current();
    engine.Flushing.Subscribe(this, &NotificationCenter::Save);
    Own(engine.On(FramePhase::Input, [this] { DeliverDue(); }));
    try {
        // Without a data folder the path is empty, does not exist, and so is not loaded.
        if (std::filesystem::exists(_file)) Load();
    } catch (const std::exception& error) {
        Log::Warning("The notifications in {} cannot be read, and are dropped: {}", _file.string(), error.what());
        // Clears the entries that were read before the failure, so that half a schedule is not
        // kept.
        CancelAll();
    }
}

void NotificationCenter::RegisterChannel(NotificationChannel channel) {
    // The new channel goes to the end of the list, even when it replaces one further up.
    std::erase_if(_channels, [&](const NotificationChannel& old) { return old.id == channel.id; });
    _channels.push_back(std::move(channel));
}

int NotificationCenter::Send(Notification notification, const std::string& channelId) {
    // Channels are not stored in the file, so they must be registered in each run before the first
    // `Send`.
    if (std::ranges::find(_channels, channelId, &NotificationChannel::id) == _channels.end()) {
        throw ArgumentError("The notification channel '" + channelId + "' is not registered.");
    }
    // Ids run from 1 to the largest `int` and then begin at 1 again: 5 gives 6, and the largest
    // gives 0 + 1. The remainder is taken first, so the sum cannot overflow.
    _lastId = _lastId % std::numeric_limits<int>::max() + 1;
    _scheduled.push_back({std::move(notification), _lastId, channelId});
    _changed = true;
    return _lastId;
}

void NotificationCenter::Cancel(int id) {
    // Uses `|=` so that a cancel that finds nothing does not wipe out the mark of an earlier
    // change.
    _changed |= std::erase_if(_scheduled, [id](const ScheduledNotification& entry) { return entry.id == id; }) > 0;
}

void NotificationCenter::CancelAll() {
    _changed |= !_scheduled.empty();
    _scheduled.clear();
}

void NotificationCenter::DeliverDue() {
    while (!_scheduled.empty()) {
        // The earliest goes first, and of equal times the one sent first. The search starts afresh
        // each round, because `Cancel` has changed the list.
        const auto first = std::ranges::min_element(_scheduled, {}, &Notification::fireTime);
        // When the earliest is not yet due, none of the others is.
        if (first->fireTime > Time::LocalNow()) break;
        // A copy, since cancelling erases the original.
        const ScheduledNotification due = *first;  // NOLINT(performance-unnecessary-copy-initialization)
        // Taken off the list before it is shown, so a call back into `DeliverDue` would not show
        // it twice.
        Cancel(due.id);
        Apps().ShowNotification(due.title, due.text);
    }
    Save();
}

void NotificationCenter::Load() {
    for (const Json& json : Json::parse(Files::ReadText(_file, Files::MostStoredBytes))) {
        ScheduledNotification entry = FromJson(json);
        // Entries that are then dropped count as well, so new ids continue after the highest one
        // in the file.
        _lastId = std::max(_lastId, entry.id);
        if (entry.fireTime > Time::LocalNow()) _scheduled.push_back(std::move(entry));
    }
}

void NotificationCenter::Save() {
    // The mark is cleared before writing, so a failed write is not repeated every frame but waits
    // for the next change.
    if (!std::exchange(_changed, false) || _file.empty()) return;
    Json json = Json::array();
    std::ranges::transform(_scheduled, std::back_inserter(json), ToJson);
    // Invalid UTF-8 in a title or text is written as a replacement character; by default `dump`
    // would throw.
    RunGuarded([&] { Files::Write(_file, json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n"); });
}

NotificationCenter& Notifications() {
    return Engine::Instance<NotificationCenter>();
}

}  // namespace Platform
