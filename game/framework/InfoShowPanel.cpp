/*
 * Fills a popped panel with one notice and controls how it goes away. Awake finds the groups under
 * "bg", and ShowText turns on the one that suits the kind and writes its text. There are two ways
 * out: the timer sets canClose and calls OnClose, while a tap on a Skip notice runs the stored
 * action and goes through OnClose2.
 */
#include "game/framework/InfoShowPanel.h"

#include "game/base/KestUtils.h"
#include "game/data/PreData.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

// Null when the group, the child or its text component is missing, so callers only have to test
// the result.
platform::Text* TextUnder(platform::Transform* group, const char* name) {
    if (!group) return nullptr;
    platform::Transform* t = group->Find(name);
    return t ? t->gameObject()->GetComponent<platform::Text>() : nullptr;
}

constexpr int kStoreDamagedText = 20300, kStoreNotSavingText = 20301;
constexpr int kPurchaseFailedText = 30400, kPurchaseCancelledText = 30401;

// Texts go through the formatter once with no arguments, as every panel text does.
std::string NoticeText(int id) { return platform::Format(PreData::Instance()->GetText(id)); }

}  // namespace

void InfoShowPanel::Awake() {
    BaseUI<InfoShowPanel>::Awake();
    background = platform::Ref<platform::Transform>(transform()->Find("bg"));
    // Without "bg" the groups stay empty and the tap listener is not added.
    if (!background) {
        platform::Log::Warning("InfoShowPanel: the template has no \"bg\"");
        return;
    }
    lineGroup = platform::Ref<platform::Transform>(background->Find("t1"));
    dialogGroup = platform::Ref<platform::Transform>(background->Find("t2"));
    skipGroup = platform::Ref<platform::Transform>(background->Find("t3"));
    if (auto* button = GetComponent<platform::Button>())
        tapListener_ = button->onClick.AddListener(
            [self = platform::Ref<InfoShowPanel>(this)] {
                if (self) self->OnRootTap();
            },
            AliveToken());
}

void InfoShowPanel::ShowText(InfoKind kind, bool autoClose, float seconds, std::function<void()> skipAction) {
    if (lineGroup) lineGroup->gameObject()->SetActive(false);
    if (dialogGroup) dialogGroup->gameObject()->SetActive(false);
    shown_ = kind;
    skipAction_ = std::move(skipAction);

    // currentText changes only when a label was really found and written.
    auto showLine = [this](const std::string& text) {
        if (!lineGroup) return;
        lineGroup->gameObject()->SetActive(true);
        if (platform::Text* label = TextUnder(lineGroup.get(), "Text")) {
            label->SetText(text);
            currentText = platform::Ref<platform::Text>(label);
        }
    };
    switch (kind) {
        case InfoKind::AdFail: showLine(NoticeText(10054)); break;
        case InfoKind::NoLottery: showLine(NoticeText(20050)); break;
        case InfoKind::NoHammer: showLine(NoticeText(10159)); break;
        case InfoKind::NoGold:
        case InfoKind::InstanceZonesNoLife: showLine(NoticeText(20138)); break;
        // The one notice whose words stand here instead of being looked up by id.
        case InfoKind::Copy: showLine("复制成功"); break;
        case InfoKind::StoreDamaged: showLine(NoticeText(kStoreDamagedText)); break;
        case InfoKind::StoreNotSaving: showLine(NoticeText(kStoreNotSavingText)); break;
        case InfoKind::PurchaseFailed: showLine(NoticeText(kPurchaseFailedText)); break;
        case InfoKind::PurchaseCancelled: showLine(NoticeText(kPurchaseCancelledText)); break;
        case InfoKind::Skip:
            if (skipGroup) {
                skipGroup->gameObject()->SetActive(true);
                if (platform::Text* label = TextUnder(skipGroup.get(), "Text_skip")) {
                    label->SetText(NoticeText(10045));
                    currentText = platform::Ref<platform::Text>(label);
                }
            }
            break;
        // Null, or a value without a notice, leaves the line and dialog groups hidden, but the
        // timer below still runs if asked for.
        default: break;
    }

    if (autoClose) {
        KestUtils::Instance()->DoBeforeTime(this, "infoShow", seconds, [this](int, int) {
            // Has to come before OnClose, which ignores the call while canClose is false. With
            // seconds = 2, a close request at 1 s does nothing and this one at 2 s goes through.
            canClose = true;
            OnClose();
        });
    }
}

void InfoShowPanel::OnRootTap() {
    if (shown_ != InfoKind::Skip) return;
    // The action may destroy this panel, and skipAction_ with it. The copy keeps the running
    // function alive, and the Ref tells afterwards whether there is still a panel to close.
    auto action = skipAction_;
    auto self = platform::Ref<InfoShowPanel>(this);
    if (action) action();
    if (self) self->OnClose2();
}

void InfoShowPanel::OnClose() {
    if (canClose) BaseUI<InfoShowPanel>::OnClose();
}

}  // namespace Pellora
