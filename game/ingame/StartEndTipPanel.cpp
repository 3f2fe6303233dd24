#include "game/ingame/StartEndTipPanel.h"

#include "game/base/KestUtils.h"
#include "game/base/SpriteList.h"
#include "game/framework/PlaceholderPanel.h"
#include "game/ingame/GameUIManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Pellora {

void StartEndTipPanel::Awake() {
    BaseUI<StartEndTipPanel>::Awake();
    WireCloseButton(this);
}

void StartEndTipPanel::ShowText(const std::string& kind, bool autoHide, float seconds, bool /*layout*/,
                                bool /*isShowGuide*/) {
    kind_ = kind;
    // The tip speaks in icons and numbers: the goal and its size at the start, the shots left
    // when they run low.
    platform::Transform* icon = transform()->Find("bg/icon");
    platform::Transform* label = transform()->Find("bg/Text");
    GameUIManager* ui = GameUIManager::Instance();
    if (ui && icon && label) {
        auto* image = icon->gameObject()->GetComponent<platform::Image>();
        auto* text = label->gameObject()->GetComponent<platform::Text>();
        if (kind == "start") {
            GoalType goal = ui->GetGameGoal();
            if (platform::Sprite* s = SpriteAt(ui->GameGoalPng, static_cast<int>(goal)); s && image) image->SetSprite(s);
            int amount = goal == GoalType::Bubbles ? ui->targetNum : ui->levelInfo.GoalParam;
            if (text) text->SetText(platform::Format("{0}", amount));
        } else if (kind == "only10") {
            if (platform::Sprite* s = SpriteAt(ui->ColorBubblePngs, 0); s && image) image->SetSprite(s);
            if (text) text->SetText("10");
        }
    }
    if (!autoHide) return;
    KestUtils::Instance()->DoBeforeTime("textHide" + kind + platform::Format("{0}", seconds), seconds,
                                        [self = platform::Ref<StartEndTipPanel>(this)](int, int) {
                                            if (self) self->OnClose();
                                        });
}

void StartEndTipPanel::OnClose() {
    if (closed_) return;
    closed_ = true;
    auto callback = std::move(closeCallback);
    closeCallback = nullptr;
    OnClose2();
    if (callback) callback();
}

}  // namespace Pellora
