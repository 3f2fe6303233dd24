#include "game/base/PlainUtils.h"

#include "platform/device/Device.h"

namespace Pellora {

PlainUtils& PlainUtils::GetInstance() {
    static PlainUtils instance;
    return instance;
}

LanguageCode PlainUtils::GetLanguage() const {
    (void)platform::Device::systemLanguage();  // read as the device asks, but every language answers EN
    return LanguageCode::EN;
}

}  // namespace Pellora
