#pragma once
// The shop's test scene: the panel scene with a scriptable store, and lookups of what a panel
// shows and what the reward panel was asked to present.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/data/PlayerDataManager.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelTestSupport.h"
#include "game/rewards/RewardPanel.h"
#include "game/shop/StorePurchase.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/TestSdk.h"
#include "platform/ui/Text.h"

namespace Pellora::test {

// The reward panel as the shop's tests see it: every Actions call recorded, then presented and
// credited as usual.
class RecordingRewardPanel : public RewardPanel {
public:
    struct Request {
        std::string source, mode, payment;
        std::vector<std::string> rewards;
        bool isPropNumsAdd = false;
    };
    static std::vector<Request>& Requests() {
        static std::vector<Request> requests;
        return requests;
    }
    void Actions(RewardBoxType kind, const std::string& source, std::optional<std::map<int, int>> props,
                 const std::string& mode, const std::vector<std::string>& rewards, bool flag, const std::string& text,
                 platform::Vector3 startPosition) override {
        Requests().push_back({source, mode, text, rewards, flag});
        RewardPanel::Actions(kind, source, std::move(props), mode, rewards, flag, text, startPosition);
    }
};

class ShopTest : public PanelTest {
protected:
    ShopTest() {
        StorePurchase::ResetForTests();
        RewardRequests().clear();
    }
    ~ShopTest() override {
        StorePurchase::ResetForTests();
        RewardRequests().clear();
    }

    static PlayerDataManager* pd() { return PlayerDataManager::Instance(); }
    static bool Shown(platform::Transform* root, const std::string& path) {
        platform::Transform* t = root ? root->Find(path) : nullptr;
        return t && t->gameObject()->activeSelf();
    }
    static std::string TextAt(platform::Transform* root, const std::string& path) {
        platform::Transform* t = root ? root->Find(path) : nullptr;
        auto* text = t ? t->gameObject()->GetComponent<platform::Text>() : nullptr;
        return text ? text->text() : "<none at " + path + ">";
    }
    static std::vector<RecordingRewardPanel::Request>& RewardRequests() { return RecordingRewardPanel::Requests(); }
    bool IsOpen(PanelId id) const { return panels->IsPanelOpen(id); }

    platform::TestSdk sdk = platform::TestSdk::Install();
};

}  // namespace Pellora::test
