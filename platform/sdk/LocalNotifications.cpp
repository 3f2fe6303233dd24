/*
 * Turns a delay from now into a fire time on the device clock and leaves the rest to Schedule.
 */
#include "platform/sdk/LocalNotifications.h"

#include "platform/core/Clock.h"

namespace platform {

std::string LocalNotifications::ScheduleIn(const NotificationContent& content, double delaySeconds, double repeatSeconds,
                                           std::string_view id) {
    return Schedule(content, Clock::Now().AddSeconds(delaySeconds), repeatSeconds, id);
}

}  // namespace platform
