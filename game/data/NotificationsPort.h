#pragma once
// What the shared rules ask of the local notifications (which sit above them).
#include <string>

#include "game/base/Port.h"
#include "platform/core/DateTime.h"

namespace Pellora {

class NotificationsPort {
public:
    virtual ~NotificationsPort() = default;
    // Each default: nothing.
    virtual void ClearAllNotifications() = 0;
    virtual void ScheduleNotificationIn(const std::string& text, int hours, int minutes, int seconds) = 0;
    virtual void ScheduleNotificationAt(const std::string& text, platform::DateTime when) = 0;
};

NotificationsPort& Notifications();
Port<NotificationsPort>& NotificationsPortSlot();

}  // namespace Pellora
