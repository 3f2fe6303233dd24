#include "game/settings/DebugPanel.h"

#include "game/framework/PlaceholderPanel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {
constexpr size_t kShownLines = 40;  // older lines scroll out of the label
}

void DebugPanel::Awake() {
    BaseUI<DebugPanel>::Awake();
    WireCloseButton(this);
}

void DebugPanel::DebugTextShow(const std::string& text) {
    lines_.push_back(text);
    platform::Transform* t = transform()->Find("bg/Text");
    auto* label = t ? t->gameObject()->GetComponent<platform::Text>() : nullptr;
    if (!label) return;
    std::string shown;
    size_t first = lines_.size() > kShownLines ? lines_.size() - kShownLines : 0;
    for (size_t i = first; i < lines_.size(); ++i) shown += lines_[i] + "\n";
    label->SetText(shown);
}

}  // namespace Pellora
