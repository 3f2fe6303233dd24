/*
 * Hands texts to the device's notification service through Sdk::Notifications(). PreInit opens the
 * gate: until it has set ready_, the two scheduling calls return without a word, while clearing
 * works at once. BuildContent gives both scheduling calls the same title and body layout.
 */
#include "game/services/LocalNotificationManager.h"

#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/sdk/Sdk.h"

namespace Pellora {
using platform::Sdk;

void LocalNotificationManager::PreInit() {
    platform::LocalNotifications& notifications = Sdk::Notifications();
    if (!notifications.IsInitialized()) notifications.Init();
    ready_ = true;
}

void LocalNotificationManager::Destory() {
    Sdk::Notifications().ClearDelivered();
    ManagerSingleton::Destory();
}

platform::NotificationContent LocalNotificationManager::BuildContent(const std::string& text) {
    return {platform::Format("{0}", platform::Application::productName()), platform::Format("{0}", text)};
}

void LocalNotificationManager::ClearAll() {
    platform::LocalNotifications& notifications = Sdk::Notifications();
    notifications.ClearDelivered();
    notifications.CancelAll();
}

void LocalNotificationManager::ScheduleIn(const std::string& text, int hours, int minutes, int seconds) {
    if (!ready_) return;
    // One hour, 30 minutes and 15 seconds give 3600 + 1800 + 15 = 5415 seconds; the double factors
    // keep a large hour count from overflowing int.
    Sdk::Notifications().ScheduleIn(BuildContent(text), hours * 3600.0 + minutes * 60.0 + seconds);
}

void LocalNotificationManager::ScheduleAt(const std::string& text, platform::DateTime when) {
    if (!ready_) return;
    Sdk::Notifications().Schedule(BuildContent(text), when);
}

}  // namespace Pellora
