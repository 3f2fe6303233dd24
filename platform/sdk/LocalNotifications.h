#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/sdk/SdkBackend.h"

namespace platform {

struct NotificationContent {
    std::string title;
    std::string body;
};

struct ScheduledNotification {
    std::string id;
    NotificationContent content;
    DateTime fireTime;           // device local time (Clock)
    double repeatSeconds = 0;    // 0: once
};

// The plug-in's local notifications module. Times are the device's local clock (Clock::Now).
class LocalNotifications : public SdkBackend {
public:
    virtual void Init() = 0;
    virtual bool IsInitialized() const = 0;

    // Returns the notification's id: `id` when given (replacing a pending one of that id), else a
    // new one.
    virtual std::string Schedule(const NotificationContent& content, DateTime fireTime, double repeatSeconds = 0,
                                 std::string_view id = "") = 0;
    std::string ScheduleIn(const NotificationContent& content, double delaySeconds, double repeatSeconds = 0,
                           std::string_view id = "");

    virtual void Cancel(std::string_view id) = 0;
    virtual void CancelAll() = 0;  // every pending notification
    virtual void ClearDelivered() = 0;
    // Soonest first.
    virtual std::vector<ScheduledNotification> Pending() const = 0;
    virtual std::vector<ScheduledNotification> Delivered() const = 0;
};

}  // namespace platform
