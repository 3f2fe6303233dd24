#pragma once
// The UI manager of the level map and of a level: what the framework and the services ask of
// it. Its creation gives each scene a fresh back-key stack; every frame it paces the
// interstitial advertisements.
#include <vector>

#include "game/base/StaticInstance.h"
#include "platform/core/Component.h"

namespace platform {
class Sprite;
}

namespace Pellora {

class GameUIManager : public platform::Component, public StaticInstance<GameUIManager> {
public:
    GameUIManager() = default;
    GameUIManager(const GameUIManager& o);

    // The shop or the free shop is open.
    bool IsShopPanelShow() const;
    // After every completed rewarded advertisement: counts it toward the free shop's track in
    // the free edition; nothing otherwise.
    void ShopFree_adRewardCount();

    // Icons set in the template ("LifePngs", "FragmentPngs", "rewardIconPngs", "rewardIconPngs2").
    std::vector<platform::Sprite*> LifePngs;
    std::vector<platform::Sprite*> FragmentPngs;  // light, mine, wind, fire, hammer, head
    std::vector<platform::Sprite*> rewardIconPngs;
    std::vector<platform::Sprite*> rewardIconPngs2;

    void Deserialize(const platform::Properties& props) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace Pellora
