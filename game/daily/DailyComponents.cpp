#include "game/daily/DailyComponents.h"

#include "game/daily/Sign2Panel.h"
#include "game/daily/SignPanel.h"
#include "game/daily/SignPanel2.h"
#include "game/daily/SignRewardPanel.h"
#include "game/daily/TurntablePanel.h"
#include "game/data/SignInPort.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {
namespace {
// The sign-in panel's icon lists, while it is open.
class SignPanelSprites final : public SignInPort {
    const std::vector<platform::Sprite*>* SignSprites(std::string_view list) override {
        Sign2Panel* sign = Sign2Panel::Instance();
        if (!sign) return nullptr;
        if (list == "Golds") return &sign->Golds;
        if (list == "RewadPngs") return &sign->RewadPngs;
        return nullptr;
    }
};
}  // namespace

void RegisterDailyComponents() {
    platform::ComponentRegistry::Register<Sign2Panel>("Sign2Panel");
    platform::ComponentRegistry::Register<SignDayData>("SignDayData");
    platform::ComponentRegistry::Register<SignRewardPanel>("SignRewardPanel");
    platform::ComponentRegistry::Register<SignPanel>("SignPanel");
    platform::ComponentRegistry::Register<SignPanel2>("SignPanel2");
    platform::ComponentRegistry::Register<TurntablePanel>("TurntablePanel");
    static SignPanelSprites signIn;
    SignInPortSlot().Install(signIn);
}

}  // namespace Pellora
