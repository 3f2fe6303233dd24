#pragma once
// The bundle offer after the continue offer of a lost level: gold, boosters, extra shots and
// maybe the end of advertisements, for real money. Nothing is credited until the store has
// confirmed the purchase; then the level goes on with the extra shots. Declining leads to the
// give-up confirmation or the result screen.
#include <string>

#include "game/framework/BaseUI.h"
#include "platform/core/Ref.h"

namespace platform {
class Transform;
}

namespace Pellora {

class LosePanel2 : public BaseUI<LosePanel2> {
public:
    LosePanel2() = default;

    // The close button and the back key: decline.
    void OnClose() override;
    using BaseUIBase::OnClose;
    // The take button: asks the store; the bundle comes only with its confirmation.
    void OnBuy();
    void AskStore();  // the purchase, once the store knows the bundle

    struct Bundle {
        int gold = 0;
        int props[4]{};  // Light, Thunder, Wind, Fire
        bool removeAds = false;
        std::string productId;
    };
    const Bundle& bundle() const { return bundle_; }
    bool PurchasePending() const { return purchasing_; }

protected:
    void Awake() override;
    void Start() override;

private:
    void ReadBundle();
    void ShowPrice();
    void Grant();

    Bundle bundle_;
    platform::Ref<platform::Transform> bgRoot;  // "bg"
    bool purchasing_ = false;
    bool done_ = false;
};

}  // namespace Pellora
