#pragma once
#include "platform/sdk/LocalNotifications.h"
#include "platform/sdk/SdkCall.h"

namespace platform {

// Notifications kept in memory: a due one (by the device clock) moves to the delivered list, a
// repeating one is scheduled again. Every call goes to the sink as "Notifications" calls: the
// desktop logs them, tests record them.
class MemoryNotifications : public LocalNotifications {
public:
    explicit MemoryNotifications(SdkCallSink sink);

    void Init() override;
    bool IsInitialized() const override { return initialized_; }
    std::string Schedule(const NotificationContent& content, DateTime fireTime, double repeatSeconds = 0,
                         std::string_view id = "") override;
    using LocalNotifications::ScheduleIn;
    void Cancel(std::string_view id) override;
    void CancelAll() override;
    void ClearDelivered() override;
    std::vector<ScheduledNotification> Pending() const override;
    std::vector<ScheduledNotification> Delivered() const override { return delivered_; }

    void Tick(double unscaledDt) override;

private:
    void Emit(std::string method, std::string name = "", SdkProperties props = {});

    SdkCallSink sink_;
    bool initialized_ = false;
    int nextId_ = 0;
    std::vector<ScheduledNotification> pending_;
    std::vector<ScheduledNotification> delivered_;
};

}  // namespace platform
