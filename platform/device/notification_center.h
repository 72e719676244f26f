// Local notifications. Reach them with `Notifications()`.
//
// The schedule is kept in "notifications.json" in the data folder. One that falls due while the process lives goes to
// `Apps()`; one that fell due before it started is dropped.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/runtime/date_time.h"
#include "platform/runtime/handle.h"

namespace Platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

struct Notification {
    std::string title;
    std::string text;
    /// Local time.
    DateTime fireTime;
    std::string smallIcon;
    std::string largeIcon;
};

struct ScheduledNotification : Notification {
    int id = 0;
    std::string channel;
};

class NotificationCenter final : public Tracked {
public:
    NotificationCenter();

    /// Replaces a channel of the same id.
    void RegisterChannel(NotificationChannel channel);
    const std::vector<NotificationChannel>& Channels() const { return _channels; }

    /// Schedules it and answers its id. Raises `ArgumentError` for a channel that is not registered.
    int Send(Notification notification, const std::string& channelId);
    /// An unknown id does nothing.
    void Cancel(int id);
    void CancelAll();
    /// In the order of sending.
    const std::vector<ScheduledNotification>& Scheduled() const { return _scheduled; }

    /// Shows what has fallen due. Every frame does so; while there are none, whoever runs the frames must.
    void DeliverDue();

private:
    void Load();
    void Save();

    std::filesystem::path _file;
    std::vector<NotificationChannel> _channels;
    std::vector<ScheduledNotification> _scheduled;
    int _lastId = 0;
    bool _changed = false;
};

NotificationCenter& Notifications();

}  // namespace Platform
