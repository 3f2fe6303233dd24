/*
 * Runs four reward slots, each with a lock, a waiting time and a claim count kept in three stored
 * lists. ReadLists copies the lists into the members, RefreshSlots draws the buttons from them,
 * and Update ends a wait when its countdown runs out. A tap passes through OnSlotButton and a
 * rewarded advertisement to GiveSlotReward, which opens the reward panel and writes the lists
 * back. RefreshSlots reads the store again, so a change must be stored before it is called or it
 * is lost.
 */
#include "game/data/Edition.h"
#include "game/data/Tuning.h"
#include "game/shop/FreeGold2Panel.h"

#include <algorithm>

#include "game/base/TextLists.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/RewardedAdPlace.h"
#include "game/data/LevelMapPort.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelWidgets.h"
#include "game/framework/PanelNodes.h"
#include "game/rewards/RewardPanel.h"
#include "game/shop/GoldAdPanels.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

using namespace PanelNodes;

// The stored lists have eight entries; the last four are read and written back unchanged.
constexpr int kSlots = 4;
PlayerDataManager* pd() { return PlayerDataManager::Instance(); }

// Brings a stored list to exactly eight entries, so callers may index it unchecked: "1;0" with
// fill "0" gains six more zeros, and a longer list is cut.
std::vector<std::string> EightEntries(const std::string& text, const char* fill) {
    std::vector<std::string> list = SplitText(text, ';');
    list.resize(8, fill);
    return list;
}

// Text that is no number, or one too large for an int, counts as 0.
int Count(const std::vector<std::string>& list, int i) {
    try {
        return std::stoi(list[static_cast<size_t>(i)]);
    } catch (...) {
        return 0;
    }
}

// A slot without a tuned countdown gets 0.
int Cooldown(int i) {
    const auto& c = Tuning::Get().FreeGoldCountdowns;
    return i < static_cast<int>(c.size()) ? c[static_cast<size_t>(i)] : 0;
}

// The part after the first ';' of a reward entry: "0;50" gives "50", and an entry without ';' is
// returned whole. A missing list or entry gives an empty text.
std::string AmountOf(const std::vector<std::vector<std::string>>& lists, int i, int entry) {
    if (i >= static_cast<int>(lists.size()) || entry >= static_cast<int>(lists[static_cast<size_t>(i)].size())) return "";
    const std::string& item = lists[static_cast<size_t>(i)][static_cast<size_t>(entry)];
    const size_t at = item.find(';');
    return at == std::string::npos ? item : item.substr(at + 1);
}

}  // namespace

platform::Transform* FreeGold2Panel::Slot(int i) const {
    return slotsRoot && i < static_cast<int>(slotsRoot->childCount()) ? slotsRoot->GetChild(i) : nullptr;
}

void FreeGold2Panel::Awake() {
    BaseUI<FreeGold2Panel>::Awake();
    rewardLists = FreeGoldPanel::LoadRewardLists();
    background = platform::Ref<platform::Transform>(transform()->Find("bg"));
    slotsRoot = platform::Ref<platform::Transform>(transform()->Find("bg/items"));
    // Sized here because Update indexes the labels without a check; an empty label means no
    // countdown runs for that slot.
    timerLabels.resize(kSlots);
}

void FreeGold2Panel::ReadLists() {
    unlockList = EightEntries(pd()->FreeGold2IsUnLock(), "0");
    countList = EightEntries(pd()->FreeGold2GetCount(), "0");
    // "-1" stands for a slot that is not waiting; other entries are the time its wait began.
    timeList = EightEntries(pd()->FreeGold2Time(), "-1");
}

void FreeGold2Panel::Start() {
    ReadLists();
    RefreshSlots();
    PanelNodes::SetText(background.get(), "title/Text", TextById(20231));
    PanelNodes::SetText(background.get(), "Text", TextById(20232));
    for (int i = 0; i < kSlots; ++i) {
        platform::Transform* slot = Slot(i);
        if (!slot) continue;
        PanelNodes::SetText(slot, "icons/icon1/Text", AmountOf(rewardLists, i, 0));
        if (i == 3) PanelNodes::SetText(slot, "icons/icon2/Text", AmountOf(rewardLists, i, 1));
        timerLabels[static_cast<size_t>(i)] = platform::Ref<platform::Text>(
            timeList[static_cast<size_t>(i)] != "-1" ? PanelNodes::ComponentAt<platform::Text>(slot, "btn_ad/times/Text") : nullptr);
        // Slot 1 is left out because RefreshSlots has already written its label with the remaining
        // claims, which this text would replace.
        if (i != 1) PanelNodes::SetText(slot, "btn_ad/Text", TextById(20233));
        if (auto* b = PanelNodes::ButtonOf(PanelNodes::Child(slot, "btn_ad")))
            b->onClick.AddListener([this, i] { OnSlotButton(i); }, AliveToken());
    }
    if (auto* b = PanelNodes::ButtonOf(PanelNodes::Child(background.get(), "btn_close")))
        b->onClick.AddListener([this] {
            PanelWidgets::PlaySound("sound_click");
            OnClose();
        }, AliveToken());
    // On the first visit slot 0, never claimed and not waiting, pays by itself after 0.3 seconds,
    // with no tap and no advertisement.
    After(0.3f, [this] {
        if (timeList[0] == "-1" && countList[0] == "0") GiveSlotReward(0);
    });
}

void FreeGold2Panel::RefreshSlots() {
    ReadLists();
    for (int i = 0; i < kSlots; ++i) {
        platform::Transform* slot = Slot(i);
        platform::Transform* button = PanelNodes::Child(slot, "btn_ad");
        if (!button) continue;
        const bool unlocked = unlockList[static_cast<size_t>(i)] != "0";
        const bool cooling = timeList[static_cast<size_t>(i)] != "-1";
        if (unlocked) Common::ClearImagesGray(button);
        else Common::SetImagesGray(button, false);
        PanelNodes::SetActive(PanelNodes::Child(button, "times"), cooling);
        // A slot the one before has not unlocked shows its padlock, not a "free" it cannot give.
        PanelNodes::SetActive(PanelNodes::Child(button, "Text"), !cooling && unlocked);
        PanelNodes::SetActive(PanelNodes::Child(button, "lock"), !cooling && !unlocked);
        if (auto* image = button->gameObject()->GetComponent<platform::Image>())
            image->SetSprite(platform::Sprite::Load(cooling ? "UI/button_blue" : "UI/button_green"));
        bool tappable = unlocked && !cooling;
        const int count = Count(countList, i), limit = slotLimits[i];
        // A limit of 0 or less means the slot never completes.
        const bool complete = limit > 0 && count >= limit;
        PanelNodes::SetActive(button, !complete);
        PanelNodes::SetActive(PanelNodes::Child(slot, "complete"), complete);
        // A finished slot takes no taps, even when it is unlocked and not waiting.
        if (complete) tappable = false;
        // Shows the claims left: limit 5 with 2 taken reads "(3/5)". A count above the limit shows
        // 0, not a negative number.
        if (i == 1)
            PanelNodes::SetText(button, "Text", platform::Format("{0} ({1}/{2})", TextById(20233), std::max(0, limit - count), limit));
        if (auto* group = button->gameObject()->GetComponent<platform::CanvasGroup>()) group->SetBlocksRaycasts(tappable);
    }
}

void FreeGold2Panel::Update() {
    for (int i = 0; i < kSlots; ++i) {
        platform::Text* label = timerLabels[static_cast<size_t>(i)].get();
        if (!label) continue;
        if (Common::CheckCountdown(Cooldown(i), timeList[static_cast<size_t>(i)], label, 0)) {
            // Cleared first, so the next frame does not end the same wait again.
            timerLabels[static_cast<size_t>(i)] = {};
            // Fresh lists are read before the change, so writing the times back keeps what was
            // stored since the last read.
            ReadLists();
            timeList[static_cast<size_t>(i)] = "-1";
            pd()->SetFreeGold2Time(JoinText(timeList, ';'));
            RefreshSlots();
        }
    }
}

void FreeGold2Panel::OnSlotButton(int slot) {
    PanelWidgets::PlaySound("sound_levelclick");
    ReadLists();
    // The button's state may be older than the store, so lock, wait and limit are tested again on
    // fresh lists before an advertisement starts.
    if (slot < 0 || slot >= kSlots || unlockList[static_cast<size_t>(slot)] == "0" ||
        timeList[static_cast<size_t>(slot)] != "-1")
        return;
    if (slotLimits[slot] > 0 && Count(countList, slot) >= slotLimits[slot]) return;
    platform::Ref<FreeGold2Panel> self(this);
    platform::Button* button = PanelNodes::ButtonOf(PanelNodes::Child(Slot(slot), "btn_ad"));
    Common::ShowRewardedAdForButton(button, platform::Format("freeGold2Btn_{0}", slot),
                                    [self, slot] { if (self) self->GiveSlotReward(slot); }, RewardedAdPlace::VideoLift);
}

// Pays one slot and moves the chain on: a claim of slot 1 opens slot 2, and a claim of slot 2
// opens slot 3. It does not test lock, wait or limit itself; callers do that first.
void FreeGold2Panel::GiveSlotReward(int n) {
    if (n < 0 || n >= kSlots) return;
    ReadLists();
    const size_t k = static_cast<size_t>(n);
    // Read once, so slot 1 and the slot it opens start waiting at the same moment.
    const std::string now = Common::NowText();
    auto timerOf = [this](int i) {
        return platform::Ref<platform::Text>(PanelNodes::ComponentAt<platform::Text>(Slot(i), "btn_ad/times/Text"));
    };
    // A newly opened slot starts with a wait, not with a claim. One already open is left alone, so
    // repeated claims do not restart its countdown.
    auto unlock = [&](int next) {
        if (unlockList[static_cast<size_t>(next)] != "0") return;
        unlockList[static_cast<size_t>(next)] = "1";
        timeList[static_cast<size_t>(next)] = now;
        timerLabels[static_cast<size_t>(next)] = timerOf(next);
    };
    // Stays open until the method returns, so the three lists are stored as one write.
    platform::Prefs::Batch batch;
    platform::Transform* root = BaseUIPanel::Instance()->LoadPref(PanelId::RewardPanel, true);
    if (auto* panel = root ? root->gameObject()->GetComponent<RewardPanel>() : nullptr) {
        if (Edition::Get().IsFree) panel->IsFree_CurReward(true);
        const std::vector<std::string> list = k < rewardLists.size() ? rewardLists[k] : std::vector<std::string>{};
        panel->Actions(RewardBoxType::box, "FreeGold2Panel", std::nullopt, "noBox", list, true, n == 0 ? "Free" : "Ad",
                       platform::Vector3::zero());
    }
    if (n == 0) {
        timeList[0] = now;
        timerLabels[0] = timerOf(0);
    } else if (n == 1) {
        // The count is still the one before this claim: with 3 stored, the fourth claim starts
        // another wait; with 4, the fifth does not.
        const bool cools = Count(countList, 1) <= 3;
        timeList[1] = cools ? now : "-1";
        timerLabels[1] = cools ? timerOf(1) : platform::Ref<platform::Text>{};
        unlock(2);
    } else if (n == 2) {
        unlock(3);
    }
    // Raised only now, after the test for slot 1 above has used the old count.
    countList[k] = platform::Format("{0}", Count(countList, n) + 1);
    pd()->SetFreeGold2IsUnLock(JoinText(unlockList, ';'));
    pd()->SetFreeGold2Time(JoinText(timeList, ';'));
    pd()->SetFreeGold2GetCount(JoinText(countList, ';'));
    RefreshSlots();
}

void FreeGold2Panel::OnClose() {
    // A second close while the panel is leaving is ignored, so the popup queue is not moved on
    // twice.
    if (IsLeaving()) return;
    // Once it is gone: the map's next popup opens only then, and only once.
    BaseUI<FreeGold2Panel>::OnClose([](bool gone) {
        if (!gone) return;
        LevelMapView().ContinuePopups();
    });
}

}  // namespace Pellora
