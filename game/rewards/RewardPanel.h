#pragma once
// The reward panel (panel id 13): presents and grants a list of rewards. This stand-in holds the
// interface the framework and the rules call and keeps what it was asked to present; the
// rewards build fills in the presentation and the grant.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/ArgumentPanel.h"
#include "game/framework/BaseUI.h"
#include "game/rewards/RewardBoxType.h"
#include "platform/core/Math.h"
#include "platform/resources/Fields.h"

namespace Pellora {

class RewardPanel : public BaseUI<RewardPanel>, public ArgumentPanel {
public:
    RewardPanel() = default;
    PLATFORM_FIELD_TABLE(RewardPanel, BaseUI<RewardPanel>)

    // What one Actions call asked for.
    struct Request {
        RewardBoxType kind = RewardBoxType::box;
        std::string source;
        std::optional<std::map<int, int>> props;  // prop id to count
        std::string mode;                         // "noBox": without the box animation
        std::vector<std::string> rewards;         // "{kind};{amount}"
        bool flag = false;
        std::string text;
        platform::Vector3 startPosition;
    };

    bool isFreeEdition = false;  // set by the grant display in the free edition

    virtual void Actions(RewardBoxType kind, const std::string& source, std::optional<std::map<int, int>> props,
                         const std::string& mode, const std::vector<std::string>& rewards, bool flag,
                         const std::string& text, platform::Vector3 startPosition);
    const std::optional<Request>& LastRequest() const { return lastRequest_; }
    // Opened by id (BaseUIPanel::GoodsRewardShow): the arguments are a product's goods.
    void TakeArguments(const std::vector<std::string>& rewards) override;

protected:
    void Awake() override;

private:
    std::optional<Request> lastRequest_;
};

}  // namespace Pellora
