#include "game/rewards/RewardPanel.h"

#include "game/data/Common.h"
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

void RewardPanel::TakeArguments(const std::vector<std::string>& rewards) {
    if (Common::IsFreeEdition) isFreeEdition = true;
    Actions(RewardBoxType::box, "StarterBundlePanel", std::nullopt, "noBox", rewards, true, "", platform::Vector3::zero());
}

}  // namespace Pellora
