#include "game/framework/OpenAdPort.h"

namespace Pellora {
namespace {
class NoOpenAds final : public OpenAdPort {
    bool IsOpenAdAvailable() override { return false; }
    void ShowOpenAd_BackGame(const std::string&, std::function<void()> action, bool) override {
        if (action) action();  // no ad service: "cannot show one" answers at once
    }
};
}  // namespace

PELLORA_PORT(OpenAdPort, NoOpenAds)
OpenAdPort& OpenAds() { return OpenAdPortSlot().Get(); }

}  // namespace Pellora
