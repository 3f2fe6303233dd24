/*
 * Provides the notifications port's default, which drops each request silently, so shared rules
 * can schedule or clear through Notifications without first asking whether notifications are
 * there.
 */
#include "game/data/NotificationsPort.h"

namespace Pellora {
namespace {
class NoNotifications final : public NotificationsPort {
    void ClearAllNotifications() override {}
    void ScheduleNotificationIn(const std::string&, int, int, int) override {}
    void ScheduleNotificationAt(const std::string&, platform::DateTime) override {}
};
}  // namespace

PELLORA_PORT(NotificationsPort, NoNotifications)
NotificationsPort& Notifications() { return NotificationsPortSlot().Get(); }

}  // namespace Pellora
