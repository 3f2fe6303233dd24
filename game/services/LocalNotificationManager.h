#pragma once
// Schedules and clears the device's local notifications. It decides nothing about when or what
// to notify: the shared rules of Common choose texts and times. Requests made before the manager
// is ready are dropped.
#include <string>

#include "game/base/ManagerSingleton.h"
#include "platform/core/DateTime.h"
#include "platform/sdk/LocalNotifications.h"

namespace Pellora {

class LocalNotificationManager : public ManagerSingleton<LocalNotificationManager> {
public:
    LocalNotificationManager() = default;

    using ManagerSingleton::Init;
    void PreInit() override;
    // Clears the notifications already delivered (pending ones stay).
    void Destory() override;

    bool IsReady() const { return ready_; }

    // Title: the application's product name; body: the text.
    static platform::NotificationContent BuildContent(const std::string& text);
    // Every delivered notification, and every pending one.
    void ClearAll();
    void ScheduleIn(const std::string& text, int hours, int minutes, int seconds);
    void ScheduleAt(const std::string& text, platform::DateTime when);

private:
    bool ready_ = false;
};

}  // namespace Pellora
