#include "game/rewards/RewardPanel.h"

#include "game/framework/PlaceholderPanel.h"

namespace Pellora {

const platform::FieldTable<RewardPanel>& RewardPanel::Fields() {
    static const platform::FieldTable<RewardPanel> table{"RewardPanel", {
        platform::Copied<&RewardPanel::isFreeEdition>(),
    }};
    return table;
}

void RewardPanel::Awake() {
    BaseUI<RewardPanel>::Awake();
    WireCloseButton(this);
}

void RewardPanel::Actions(RewardBoxType kind, const std::string& source, std::optional<std::map<int, int>> props,
                          const std::string& mode, const std::vector<std::string>& rewards, bool flag,
                          const std::string& text, platform::Vector3 startPosition) {
    lastRequest_ = Request{kind, source, std::move(props), mode, rewards, flag, text, startPosition};
}

}  // namespace Pellora
