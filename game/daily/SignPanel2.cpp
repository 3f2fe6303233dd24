/*
 * Offers extra rewards for the last signed day, one rewarded ad per slot and strictly in slot
 * order. The saved count of taken extras drives it all: RefreshSlots lights the slot at that
 * index, WatchAdForSlot accepts only that slot, and OnAdSignResult raises the count, pays and
 * refreshes. Start picks the day's table row, and without one no slot is ever lit. Meanwhile
 * Update watches the sign cooldown, and when it ends it reopens signing and closes the panel.
 */
#include "game/daily/SignPanel2.h"

#include <map>

#include "game/base/TextLists.h"
#include "game/data/Common.h"
#include "game/data/GameplayEnums.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Tuning.h"
#include "game/data/Wallet.h"
#include "game/data/PreData.h"
#include "game/data/LevelMapPort.h"
#include "game/data/LevelScreenPort.h"
#include "game/data/RewardKind.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/InfoShowPanel.h"
#include "game/framework/PanelWidgets.h"
#include "game/framework/PanelNodes.h"
#include "game/rewards/RewardBoxType.h"
#include "game/rewards/RewardPanel.h"
#include "game/services/AdServerManager.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/core/Transform.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

using namespace PanelNodes;
using platform::Transform;

PlayerDataManager* Data() { return PlayerDataManager::Instance(); }

// Recolours texts as well as pictures, but each text keeps its own alpha.
void Tint(Transform* root, platform::Color c) {
    if (!root) return;
    if (auto* img = root->gameObject()->GetComponent<platform::Image>()) img->SetColor(c);
    if (auto* txt = root->gameObject()->GetComponent<platform::Text>()) txt->SetColor({c.r, c.g, c.b, txt->color().a});
    for (int i = 0; i < root->childCount(); ++i) Tint(root->GetChild(i), c);
}

}  // namespace

const platform::FieldTable<SignPanel2>& SignPanel2::Fields() {
    static const platform::FieldTable<SignPanel2> table{"SignPanel2", {
        platform::Field<&SignPanel2::RewardIconPngs>("RewardIconPngs"),
    }};
    return table;
}

void SignPanel2::Start() {
    Transform* root = transform();
    Bg = Child(root, "bg");
    Title = Child(Bg.get(), "title");
    Sign2 = Child(Bg.get(), "sign2");
    Ads = Child(Sign2.get(), "ads");
    Btn_close = Child(Bg.get(), "btn_close");
    CountDownText = platform::Ref<platform::Text>(ComponentAt<platform::Text>(Bg.get(), "countDownTime/Text"));
    PlayerDataManager* data = Data();
    // Kept so Update can tell whether a countdown was running when the panel opened; "-1" means
    // there is nothing to count.
    SignTimeText = data->SignTime();
    // The last signed day as a zero-based row: three signed days give row 2. With none signed it
    // is -1, so hasRow_ stays false.
    const int row = data->SignDays() - 1;
    std::shared_ptr<const CsvRows> rows = PreData::Instance()->Sign();
    hasRow_ = rows && row >= 0 && row < static_cast<int>(rows->size());
    if (hasRow_) DayRow = (*rows)[static_cast<size_t>(row)];
    else platform::Log::Warning(platform::Format("SignPanel2: no signed day ({0}) to take extras from; none are offered", row + 1));
    SetText(Title.get(), "Text", TextById(10046));
    SetText(Bg.get(), "countDownTime/Text2", TextById(10050));
    SetText(Sign2.get(), "tip/Text", TextById(10101));
    // Needs Ads and hasRow_, so it runs only after both are set.
    RefreshSlots();
    platform::Ref<SignPanel2> self(this);
    const std::vector<platform::Sprite*>* uiIcons = LevelScreenView().GameUISprites("rewardIconPngs");
    const std::vector<platform::Sprite*>* uiIcons2 = LevelScreenView().GameUISprites("rewardIconPngs2");
    for (int i = 0; Ads && i < Slots && i < Ads->childCount(); ++i) {
        Transform* slot = Ads->GetChild(i);
        int kind = 0, count = 0;
        // If the reward cannot be read, the slot keeps the scene's picture and count but still
        // gets its number and button.
        if (SlotReward(i + 1, kind, count)) {
            platform::Sprite* sprite = kind < static_cast<int>(RewardIconPngs.size()) ? RewardIconPngs[static_cast<size_t>(kind)] : nullptr;
            const bool diamonds = kind == RewardKinds::Code(RewardKind::Diamonds);
            // Diamonds use the first picture of the second icon list, while other kinds are looked
            // up by their code in the first list. Both serve only when the panel has no picture of
            // its own.
            if (const std::vector<platform::Sprite*>* icons = diamonds ? uiIcons2 : uiIcons; !sprite && icons) {
                const size_t k = diamonds ? 0 : static_cast<size_t>(kind);
                if (k < icons->size()) sprite = (*icons)[k];
            }
            if (auto* img = ComponentAt<platform::Image>(slot, "icon"); img && sprite) img->SetSprite(sprite);
            SetText(slot, "Text_nums", platform::Format("x{0}", count));
        }
        SetText(slot, "Text", platform::Format("{0}", i + 1));
        SetText(slot, "btn_sign/Text", TextById(10049));
        platform::Ref<Transform> button(Child(slot, "btn_sign"));
        PanelWidgets::OnTap(button.get(), this, [this, button] { if (button) WatchAdForSlot(button.get()); });
    }
    PanelWidgets::OnTap(Btn_close.get(), this, [this] {
        PanelWidgets::PlaySound("sound_click");
        OnClose();
    });
    // The fourth extra's reward panel closes this one behind it.
    rewardClosedId_ = RewardPanel::IsClosePanelEnd2().Add([self](bool gone) {
        // While extras remain, closing a reward panel leaves this one open for the next slot.
        if (self && gone && Data()->SignAds() >= Slots) self->OnClose();
    }, AliveToken());
    // Update returns early while offline, so nothing overwrites this text.
    if (!Common::IsNetworkOn && CountDownText) CountDownText->SetText(TextById(10139));
}

void SignPanel2::OnDestroy() {
    // An id of 0 means Start never subscribed.
    if (rewardClosedId_) RewardPanel::IsClosePanelEnd2().Remove(rewardClosedId_);
    // RefreshSlots leaves a looping shake on the lit slot's picture, which has to be stopped
    // before the nodes go.
    for (int i = 0; Ads && i < Ads->childCount(); ++i)
        if (Transform* img = Child(Ads->GetChild(i), "btn_sign/Image")) platform::Tweens::Kill(img);
    BaseUI<SignPanel2>::OnDestroy();
    // Done on destruction rather than in a close handler, so the map's popups continue whichever
    // way the panel was closed.
    LevelMapView().ContinuePopups();
}

// Slots count from 1, so slot 2 reads column AdReward2, and "2=3" there means kind 2, count 3.
// When the row or the column is missing, kind and count stay as the caller set them.
bool SignPanel2::SlotReward(int n, int& kind, int& count) const {
    if (!hasRow_) return false;
    auto it = DayRow.find(platform::Format("AdReward{0}", n));
    if (it == DayRow.end()) return false;
    std::vector<std::string> parts = SplitText(it->second, '=');
    if (parts.size() != 2 || !platform::TryParseInt(parts[0], kind) || !platform::TryParseInt(parts[1], count)) {
        platform::Log::Warning("SignPanel2: the extra \"" + it->second + "\" is not kind=count");
        return false;
    }
    return true;
}

void SignPanel2::SetSlotOn(Transform* slot, bool on) {
    Tint(slot, on ? platform::Color::white() : platform::Color{0.5f, 0.5f, 0.5f, 1});
    if (auto* g = Child(slot, "btn_sign") ? Child(slot, "btn_sign")->gameObject()->GetComponent<platform::CanvasGroup>() : nullptr)
        g->SetBlocksRaycasts(on);
}

// With two extras taken, slots 0 and 1 show as complete, slot 2 is lit and the rest are grey. Once
// the count reaches the number of slots, none is lit.
void SignPanel2::RefreshSlots() {
    const int offered = Data()->SignAds();
    for (int i = 0; Ads && i < Ads->childCount(); ++i) {
        Transform* slot = Ads->GetChild(i);
        // Stops the shake of the previous refresh, so a slot that is no longer lit does not keep
        // moving.
        if (Transform* img = Child(slot, "btn_sign/Image")) platform::Tweens::Kill(img);
        SetActive(Child(slot, "complete"), i < offered);
        const bool on = hasRow_ && Common::IsNetworkOn && i == offered;
        SetSlotOn(slot, on);
        if (on) {
            Common::PlayShakeLoop(Child(slot, "btn_sign/Image"));
            // Sent whenever a refresh lights a slot, so a further refresh of the same slot reports
            // it again.
            AnalyticsServerManager::Instance()->TrackAdShowButton("SignPanel2", "reward");
        }
    }
}

void SignPanel2::WatchAdForSlot(Transform* button) {
    PanelWidgets::PlaySound("sound_levelclick");
    // The button's parent is the slot, and its position among the slots must equal the number of
    // extras taken.
    if (!hasRow_ || !button || button->parent()->GetSiblingIndex() != Data()->SignAds()) return;
    AnalyticsServerManager::Instance()->TrackAdClickButton("SignPanel2", "reward");
    platform::Ref<SignPanel2> self(this);
    platform::Ref<Transform> b(button);
    AdServerManager* ads = AdServerManager::Instance();
    if (!ads) return;
    // The answer comes later, so the callback holds references and does nothing if the panel or
    // the button is gone by then.
    ads->ShowRewardedAd("SignPanel", [self, b](RewardResultType r) { if (self && b) self->OnAdSignResult(b.get(), r); }, "jili_ewai");
}

void SignPanel2::OnAdSignResult(Transform* button, RewardResultType result) {
    if (result == RewardResultType::Failed_NotLoad) {
        BaseUIPanel::Instance()->LoadPref(PanelId::InfoShowPanel, true);
        if (InfoShowPanel* info = InfoShowPanel::Instance()) info->ShowText(InfoKind::AdFail, true, 2.3f);
        return;
    }
    // An ad that was not completed gives nothing and leaves the slot lit for another try.
    if (result != RewardResultType::Completed) return;
    PlayerDataManager* data = Data();
    const int n = button->parent()->GetSiblingIndex() + 1;
    // With one extra taken, only slot 2 passes. A repeated answer for it then finds the count at
    // 2, expects slot 3 and is dropped.
    if (n != data->SignAds() + 1 || n > Slots) return;  // an answer for a slot no longer on offer
    int kind = -1, count = 0;
    SlotReward(n, kind, count);
    std::map<int, int> rewards;
    {
        platform::Prefs::Batch batch;
        // The count goes into the same batch as the reward, so the slot is used up together with
        // its payout.
        data->SetSignAds(n);
        const std::optional<RewardKind> k = RewardKinds::FromCode(kind);
        // Gold and diamonds are only listed for the reward panel, while boosters are also credited
        // here. An empty k equals neither and compares below every booster, so a code without a
        // kind adds no reward.
        if (k == RewardKind::Gold || k == RewardKind::Diamonds) {
            rewards[kind] = count;
        } else if (k >= RewardKind::Booster_Light && k <= RewardKind::Booster_Rocket) {
            // Booster kinds start at 1 and PropType at 0, hence the shift by one.
            const PropType type = static_cast<PropType>(kind - 1);
            Wallet::Grant(type, count, {.reason = "Ad", .source = "SignPanel2"});
            rewards[kind] = count;
        }
        Transform* root = BaseUIPanel::Instance()->LoadPref(PanelId::RewardPanel, true);
        if (auto* panel = root ? root->gameObject()->GetComponent<RewardPanel>() : nullptr)
            panel->Actions(RewardBoxType::box, "sign2", rewards, "noBox", {}, false, "", platform::Vector3::zero());
    }
    RefreshSlots();
}

void SignPanel2::Update() {
    // Runs every frame, so it leaves at once when the end was already handled, no countdown was
    // running or the network is off.
    if (ending_ || SignTimeText == "-1" || !Common::IsNetworkOn) return;
    if (!Common::CheckCountdown(Tuning::Get().SignCooldownSeconds, Data()->SignTime(), CountDownText.get(), 0)) return;
    // Set before anything else, so frames between OnClose and the panel's destruction do not
    // repeat the ending.
    ending_ = true;
    SignTimeText = "-1";
    if (CountDownText) CountDownText->SetText("00:00:00");
    // Storing "-1" is what opens the next sign; the seven-day panel tests for this same value.
    Data()->SetSignTime("-1");
    RefreshSlots();
    OnClose();
}

}  // namespace Pellora
