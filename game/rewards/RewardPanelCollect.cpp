// Buttons, ad bonuses, collecting and the close of the reward panel. Each ad bonus is stored in
// the ad's success callback before its count-up starts; the collect step itself stores only the
// open counters of its row, and it runs once however often the player taps or presses back.
#include <nlohmann/json.hpp>

#include "game/base/EnumNames.h"
#include "game/base/KestUtils.h"
#include "game/data/Common.h"
#include "game/data/CommonEnums.h"
#include "game/data/CsvTableReader.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/RewardedAdPlace.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelWidgets.h"
#include "game/ingame/GuidePanel.h"
#include "game/map/NewSelectLevelPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "game/rewards/ActionsPanel.h"
#include "game/rewards/RewardCredit.h"
#include "game/rewards/RewardPanel.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/store/Prefs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

void Show(platform::Transform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
platform::Button* ButtonOf(platform::Transform* t) { return t ? t->gameObject()->GetComponent<platform::Button>() : nullptr; }
platform::Transform* ChildAt(platform::Transform* t, int i) { return t && i < t->childCount() ? t->GetChild(i) : nullptr; }

std::string KindName(int kind) {
    switch (kind) {
        case 0: return "Gold";
        case 7: return "Tickets";
        case 8: return "TreasureFragmentNums";
        case 9: return "Avatar";
        case 11: return "Fragment_light";
        case 12: return "Fragment_mine";
        case 13: return "Fragment_wind";
        case 14: return "Fragment_fire";
        case 15: return "Fragment_hummer";
        case 16: return "Fragment_head";
        case 17: return "HP";
        case 18: return "InstanceZones_treasureMap";
        default: return std::string(EnumName(static_cast<PropType>(kind - 1)));
    }
}

std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : ";") + p;
    return out;
}

void SetLabel(platform::Transform* button, int textId) {
    if (!button) return;
    if (auto* t = button->Find("texts/Text"))
        if (auto* text = t->gameObject()->GetComponent<platform::Text>()) text->SetText(PreData::Instance()->GetText(textId));
}

}  // namespace

// ---------------------------------------------------------------- names for analytics

std::vector<std::string> RewardPanel::GetRewardItemNames() const {
    std::vector<std::string> out;
    for (const std::string& entry : curShowData2) {
        int kind = 0, amount = 0;
        if (!RewardCredit::ParseRewardItem(entry, kind, amount)) continue;
        if (kind == 18) out.push_back(KindName(kind) + ":" + std::string(EnumName(curZoneId)));
        else out.push_back(platform::Format("{0}:{1}", KindName(kind), amount));
    }
    return out;
}

std::vector<std::string> RewardPanel::GetGiftItemNames() const {
    std::vector<std::string> out;
    for (const std::string& entry : curShowData2) {
        int kind = 0, amount = 0;
        if (!RewardCredit::ParseRewardItem(entry, kind, amount)) continue;
        std::string name = kind == 0 ? "Gold" : kind == 7 ? "Tickets" : kind == 6 ? "Hammer"
                                                                     : std::string(EnumName(static_cast<PropType>(kind - 1)));
        out.push_back(platform::Format("{0}:{1}", name, amount));
    }
    return out;
}

// ---------------------------------------------------------------- buttons

bool RewardPanel::ContainsGold() const {
    if (hasShowData_) return curShowData.count(0) > 0;
    for (const std::string& entry : curShowData2) {
        int kind = 0, amount = 0;
        if (RewardCredit::ParseRewardItem(entry, kind, amount) && kind == 0) return true;
    }
    return false;
}

void RewardPanel::ShowGroup(platform::Transform* group) {
    if (!group) return;
    Show(group, true);
    group->SetLocalScale({0, 0, 0});
    platform::DOScale(group, 1.0f, 0.3f).SetTarget(group);
}

void RewardPanel::WireOnce(platform::Transform* widget, std::function<void(RewardPanel&, platform::Button*)> onTap) {
    platform::Button* button = ButtonOf(widget);
    if (!button) return;
    // A second ShowBtn (a chest popping out twice) must not stack a second listener.
    button->onClick.RemoveAllListeners();
    platform::Ref<platform::Button> held(button);
    button->onClick.AddListener([self = platform::Ref<RewardPanel>(this), held, onTap] {
        if (self && held) onTap(*self, held.get());
    });
}

void RewardPanel::ShowBtn() {
    if (buttonsShown_ || collecting_) return;
    buttonsShown_ = true;
    PlayerDataManager* data = PlayerDataManager::Instance();
    if (data->Abj_levelbox_button().empty()) data->SetAbj_levelbox_button("0");
    if (data->CurUnlockLevel() == 5)
        AnalyticsServerManager::Instance()->SetLevelBoxButtonTestProperty(data->Abj_levelbox_button());
    const bool gold = ContainsGold();
    const bool adsAllowed = !(data->Abj_levelbox_button() == "0" && data->CurUnlockLevel() < 22);
    auto collect = [](RewardPanel& p, platform::Button*) { p.OnCollectButton(); };
    if (isFreeCurReward && btnsTra) {
        if (adsAllowed && gold)
            AnalyticsServerManager::Instance()->TrackAdShowButton(gameObject()->name + "_AdDouble", "reward");
        else
            Show(ChildAt(btnsTra.get(), 0), false);
        ShowGroup(btnsTra.get());
        SetLabel(ChildAt(btnsTra.get(), 1), 20154);
        WireOnce(ChildAt(btnsTra.get(), 1), collect);
        WireOnce(ChildAt(btnsTra.get(), 0), [](RewardPanel& p, platform::Button* b) { p.OnAdDouble(b); });
    } else if ((curTypeStr == "treasureMap" || curTypeStr == "instanceZonesReward") && btns2Tra) {
        Show(hintTextTra.get(), false);
        ShowGroup(btns2Tra.get());
        if (!adsAllowed) Show(ChildAt(btns2Tra.get(), 0), false);
        SetLabel(ChildAt(btns2Tra.get(), 1), 20154);
        SetLabel(ChildAt(btns2Tra.get(), 0), 20205);
        WireOnce(ChildAt(btns2Tra.get(), 1), collect);
        WireOnce(ChildAt(btns2Tra.get(), 0), [](RewardPanel& p, platform::Button* b) { p.OnAdGoods(b); });
    } else if ((curTypeStr == "turn_GameEdition_Ad" ||
                (curTypeStr.find("levelPassBox") != std::string::npos && Common::CurSegment == PlayerSegment::Ad &&
                 !Common::IsFreeEdition)) &&
               btns3Tra) {
        Show(hintTextTra.get(), false);
        ShowGroup(btns3Tra.get());
        if (data->CurSelectLevel() == 12 || !adsAllowed) Show(ChildAt(btns3Tra.get(), 0), false);
        SetLabel(ChildAt(btns3Tra.get(), 1), 20154);
        WireOnce(ChildAt(btns3Tra.get(), 1), collect);
        WireOnce(ChildAt(btns3Tra.get(), 0), [](RewardPanel& p, platform::Button* b) { p.OnAdGoodsDouble(b); });
    } else {
        Show(hintTextTra.get(), true);
        WireOnce(transform(), collect);
    }
}

// ---------------------------------------------------------------- ad bonuses

void RewardPanel::ShowExtraItemAd(platform::Button* button, const std::string& placement) {
    if (adRunning_ || adRewardTaken || collecting_) return;
    adRunning_ = true;
    platform::Ref<RewardPanel> self(this);
    Common::ShowRewardedAdForButton(
        button, placement,
        [self, placement] {
            if (!self) return;
            self->adRunning_ = false;
            self->GrantExtraItem(placement);
        },
        RewardedAdPlace::Extra,
        [self] {
            if (self) self->adRunning_ = false;
        });
}

void RewardPanel::GrantExtraItem(const std::string& placement) {
    if (adRewardTaken || collecting_ || !rewardRow) return;
    const int wanted = platform::Random::Range(1, 100) >= 51 ? 7 : 0;
    std::string copy;
    for (int pass = 0; pass < 2 && copy.empty(); ++pass)
        for (const std::string& entry : curShowData2) {
            int kind = 0, amount = 0;
            if (RewardCredit::ParseRewardItem(entry, kind, amount) && kind == (pass == 0 ? wanted : 0)) {
                copy = entry;
                break;
            }
        }
    if (copy.empty()) {
        platform::Log::Warning("RewardPanel: the extra-item ad found no gold or diamonds in " + curTypeStr);
        return;
    }
    int kind = 0, amount = 0;
    RewardCredit::ParseRewardItem(copy, kind, amount);
    {
        platform::Prefs::Batch batch;
        adRewardTaken = true;
        PlayerDataManager* data = PlayerDataManager::Instance();
        if (placement == "RewardPanel_giftAd") data->SetGiftAdCount(data->GiftAdCount() + 1);
        else if (placement == "RewardPanel_treasureChestAd") data->SetTaskAdCount(data->TaskAdCount() + 1);
        RewardCredit::CreditRewardItem(curTypeStr, "Ad", kind, amount, curIsPropNumsAdd);
    }
    AnalyticsServerManager::Instance()->TrackAdClickButton(placement, "reward");
    const int index = static_cast<int>(curShowData2.size());
    curShowData2.push_back(copy);
    if (platform::Transform* area = rewardRow->parent()) Show(area->Find("reward_ad"), false);
    if (platform::Transform* slot = ChildAt(rewardRow.get(), index)) {
        Show(slot, true);
        ShowRewardItem(slot, kind, amount);
    }
}

void RewardPanel::OnAdDouble(platform::Button* button) {
    if (adRunning_ || collecting_) return;
    adRunning_ = true;
    PanelWidgets::PlaySound("sound_levelclick");
    AnalyticsServerManager::Instance()->TrackAdClickButton(gameObject()->name + "_AdDouble", "reward");
    platform::Ref<RewardPanel> self(this);
    Common::ShowRewardedAdForButton(
        button, gameObject()->name + curTypeStr,
        [self] {
            if (!self) return;
            self->adRunning_ = false;
            self->ShowDoubledGold();
        },
        RewardedAdPlace::Extra, [self] {
            if (self) self->adRunning_ = false;
        });
}

void RewardPanel::OnAdGoods(platform::Button* button) {
    if (adRunning_ || collecting_) return;
    adRunning_ = true;
    PanelWidgets::PlaySound("sound_levelclick");
    AnalyticsServerManager::Instance()->TrackAdClickButton(gameObject()->name + "_AdGoods", "reward");
    platform::Ref<RewardPanel> self(this);
    Common::ShowRewardedAdForButton(
        button, gameObject()->name + curTypeStr + "_AdGoods",
        [self] {
            if (!self) return;
            self->adRunning_ = false;
            self->GrantAdExtraReward();
        },
        RewardedAdPlace::InstanceZonesWin_extra, [self] {
            if (self) self->adRunning_ = false;
        });
}

void RewardPanel::OnAdGoodsDouble(platform::Button* button) {
    if (adRunning_ || collecting_) return;
    adRunning_ = true;
    PanelWidgets::PlaySound("sound_levelclick");
    AnalyticsServerManager::Instance()->TrackAdClickButton(gameObject()->name + "_AdGoodsDouble", "reward");
    platform::Ref<RewardPanel> self(this);
    Common::ShowRewardedAdForButton(
        button, gameObject()->name + curTypeStr + "_AdGoodsDouble",
        [self] {
            if (!self) return;
            self->adRunning_ = false;
            self->DoubleAllRewards();
        },
        RewardedAdPlace::Extra, [self] {
            if (self) self->adRunning_ = false;
        });
}

void RewardPanel::CountLabel(int index, int from, int to) {
    platform::Transform* slot = ChildAt(rewardRow.get(), index);
    platform::Transform* label = slot ? slot->Find("Text") : nullptr;
    auto* text = label ? label->gameObject()->GetComponent<platform::Text>() : nullptr;
    if (!text) return;
    platform::DOScale(label, 1.2f, 0.4f).SetLoops(2, platform::LoopType::Yoyo).SetTarget(label);
    const std::string prefix = text->text().find('+') != std::string::npos ? "+" : "";
    platform::Ref<platform::Text> held(text);
    platform::DOCounter(text, from, to, 0.5f, false)
        .OnUpdate([held, prefix, from, to] {
            if (!held) return;
            // The counter writes the bare number; the prefix goes back in front of it.
            const std::string shown = held->text();
            if (!prefix.empty() && (shown.empty() || shown[0] != '+')) held->SetText(prefix + shown);
        })
        .OnComplete([held, prefix, to] {
            if (held) held->SetText(prefix + std::to_string(to));
        })
        .SetTarget(text);
}

void RewardPanel::ShowDoubledGold() {
    if (collecting_) return;
    Show(btnsTra.get(), false);
    for (size_t i = 0; i < curShowData2.size(); ++i) {
        int kind = 0, amount = 0;
        if (!RewardCredit::ParseRewardItem(curShowData2[i], kind, amount) || kind != 0) continue;
        RewardCredit::CreditRewardItem(curTypeStr, "Ad", 0, amount, curIsPropNumsAdd);
        curShowData2[i] = platform::Format("0;{0}", 2 * amount);
        CountLabel(static_cast<int>(i), amount, 2 * amount);
        StartTimer("adDoubleCollect", 0.8f, [](RewardPanel& p) { p.CollectRewards(); });
        return;
    }
    platform::Log::Warning("RewardPanel: the ad double found no gold in " + curTypeStr);
}

void RewardPanel::DoubleAllRewards() {
    if (collecting_) return;
    if (btns3Tra) {
        if (platform::Button* b = ButtonOf(ChildAt(btns3Tra.get(), 0))) b->SetInteractable(false);
        if (platform::Button* b = ButtonOf(ChildAt(btns3Tra.get(), 1))) b->SetInteractable(false);
    }
    {
        platform::Prefs::Batch batch;
        for (size_t i = 0; i < curShowData2.size(); ++i) {
            int kind = 0, amount = 0;
            if (!RewardCredit::ParseRewardItem(curShowData2[i], kind, amount)) continue;
            // An avatar's amount is its id, and a zone map comes one at a time: neither doubles.
            if (kind == 9 || kind == 18) continue;
            RewardCredit::CreditRewardItem(curTypeStr, "Ad", kind, amount, curIsPropNumsAdd);
            curShowData2[i] = platform::Format("{0};{1}", kind, 2 * amount);
            CountLabel(static_cast<int>(i), amount, 2 * amount);
        }
    }
    StartTimer("adGoodsDoubleCollect", 0.5f, [](RewardPanel& p) {
        if (p.btns3Tra)
            if (platform::Button* b = ButtonOf(ChildAt(p.btns3Tra.get(), 1))) b->SetInteractable(true);
        p.CollectRewards();
    });
}

std::vector<std::vector<float>> RewardPanel::LoadAdExtraRewards(const std::string& source) {
    std::vector<std::vector<float>> rows;
    const std::string text = CsvTableReader().LoadTextAsset("Data/AdExtra");
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    const std::string segment(EnumName(Common::CurSegment));
    if (!doc.is_object() || !doc.contains(source) || !doc[source].is_object() || !doc[source].contains(segment) ||
        !doc[source][segment].is_object() || !doc[source][segment].contains("reward") ||
        !doc[source][segment]["reward"].is_array()) {
        platform::Log::Warning("RewardPanel: Data/AdExtra has no rows for " + source + " / " + segment);
        return rows;
    }
    for (const auto& row : doc[source][segment]["reward"]) {
        if (!row.is_array() || row.size() < 3) continue;
        std::vector<float> values;
        for (const auto& v : row) values.push_back(v.is_number() ? v.get<float>() : 0.0f);
        rows.push_back(std::move(values));
    }
    return rows;
}

void RewardPanel::GrantAdExtraReward() {
    if (collecting_) return;
    std::vector<std::vector<float>> rows = LoadAdExtraRewards(curTypeStr);
    if (rows.empty()) {
        // No row to draw from: nothing is granted and the button stays for another try.
        platform::Log::Warning("RewardPanel: no extra goods for " + curTypeStr);
        return;
    }
    platform::Transform* adButton = ChildAt(btns2Tra.get(), 0);
    platform::Transform* collectButton = ChildAt(btns2Tra.get(), 1);
    if (platform::Button* b = ButtonOf(adButton)) b->SetInteractable(false);
    if (platform::Button* b = ButtonOf(collectButton)) b->SetInteractable(false);
    if (adButton) Show(adButton->Find("texts/gift"), false);
    float total = 0;
    for (const auto& r : rows) total += r[2];
    const auto& row = rows[static_cast<size_t>(Common::PickWeightedRowIndex(rows, total))];
    const int kind = static_cast<int>(row[0]), amount = static_cast<int>(row[1]);
    RewardCredit::CreditRewardItem(curTypeStr, "Ad", kind, amount, curIsPropNumsAdd);
    curShowData2.push_back(platform::Format("{0};{1}", kind, amount));
    platform::Transform* extra = bgTra ? bgTra->Find("show/extra") : nullptr;
    Show(extra, true);
    platform::Transform* slot = extra ? ChildAt(extra->Find("rewards"), 0) : nullptr;
    ShowRewardItem(slot, kind, amount);
    StartTimer("adGoodsSound", 1.0f, [](RewardPanel&) { PanelWidgets::PlaySound("sound_giftReward"); });
    StartTimer("adGoodsCollect", 2.0f, [slot = platform::Ref<platform::Transform>(slot),
                                        collect = platform::Ref<platform::Transform>(collectButton)](RewardPanel& p) {
        // The fly-in finds the extra item by its index in the row.
        if (slot && p.rewardRow) slot->SetParent(p.rewardRow.get(), true);
        if (platform::Button* b = ButtonOf(collect.get())) b->SetInteractable(true);
        p.CollectRewards();
    });
}

// ---------------------------------------------------------------- collecting

void RewardPanel::OnCollectButton() {
    platform::Log::Info("ok========" + curTypeStr);
    PanelWidgets::PlaySound("sound_click");
    CollectRewards();
}

void RewardPanel::OnClose() { CollectRewards(); }

void RewardPanel::BlockLevelMap() {
    if (bgTra)
        if (auto* group = bgTra->gameObject()->GetComponent<platform::CanvasGroup>()) platform::DOKill(group);
    if (SelectLevelPanel* map = SelectLevelPanel::Instance()) {
        map->SetCatchInput(false);
        if (NewSelectLevelPanel* home = NewSelectLevelPanel::Instance()) home->IsCanOperation(false);
    }
}

void RewardPanel::FlyGoods(bool isShowUI, bool /*watchEnd*/) {
    // The overlay shows stored values: coins fly to the gold copy, diamonds count up there.
    int gold = 0, diamonds = 0;
    for (const std::string& entry : curShowData2) {
        int kind = 0, amount = 0;
        if (!RewardCredit::ParseRewardItem(entry, kind, amount)) continue;
        if (kind == 0) gold += amount;
        if (kind == 7) diamonds += amount;
    }
    if (gold <= 0 && diamonds <= 0) {
        // Nothing flies: the map takes taps again at once.
        if (SelectLevelPanel* map = SelectLevelPanel::Instance()) map->GiveInputBack();
        return;
    }
    platform::Transform* root = BaseUIPanel::Instance()->LoadPref(PanelId::ActionsPanel, false);
    auto* overlay = root ? root->gameObject()->GetComponent<ActionsPanel>() : nullptr;
    if (!overlay) {
        if (SelectLevelPanel* map = SelectLevelPanel::Instance()) map->GiveInputBack();
        return;
    }
    // However the overlay ends, the map gets its input back.
    auto id = std::make_shared<platform::Event<bool>::Id>();
    *id = ActionsPanel::IsClosePanelEnd2().Add([id](bool) {
        ActionsPanel::IsClosePanelEnd2().Remove(*id);
        if (SelectLevelPanel* map = SelectLevelPanel::Instance()) map->GiveInputBack();
    });
    if (diamonds > 0) overlay->LotteryCountUp(diamonds);
    const platform::Vector3 from = rewardRow ? rewardRow->position() : platform::Vector3::zero();
    if (gold > 0) overlay->GoldActions(gold, 0.1f, rewardRow.get(), from, isShowUI);
    else overlay->GoldActions(0, 0.6f, rewardRow.get(), from, isShowUI);
}

void RewardPanel::Fade(platform::Transform* target) {
    auto* group = target ? target->gameObject()->GetComponent<platform::CanvasGroup>() : nullptr;
    if (!group) group = target ? target->gameObject()->AddComponent<platform::CanvasGroup>() : nullptr;
    if (!group) {
        CloseRow9();
        return;
    }
    platform::DOFade(group, 0, 0.2f).SetTarget(group).OnComplete([self = platform::Ref<RewardPanel>(this)] {
        if (self) self->CloseRow9();
    });
}

void RewardPanel::CollectRewards() {
    if (collecting_) {
        // A tap or back during the fade or the fly-in: the first collect is already under way.
        return;
    }
    if (boxPending_) return;  // a box still waits on its stage
    collecting_ = true;
    if (platform::Button* b = ButtonOf(transform())) b->SetInteractable(false);
    for (const char* tag : {"giftAction", "taskBoxAction", "treasureMapAction", "freeGoldBoxAction", "spineBoxOpen1"})
        KestUtils::Instance()->KillDoBeforeTime(tag);
    PlayerDataManager* data = PlayerDataManager::Instance();
    const std::string& s = curTypeStr;
    auto contains = [&](const char* part) { return s.find(part) != std::string::npos; };
    if (s == "sign") {
        BlockLevelMap();
        FlyGoods(false, false);
        if (!Common::IsFreeEdition || data->SignDouble() == 1) {
            KestUtils::Instance()->DoBeforeTime("panelShow", 1.2f, [](int, int) {
                if (SelectLevelPanel* map = SelectLevelPanel::Instance()) map->PanelsShow();
            });
        }
        Fade(bgTra.get());
    } else if (s == "gift_levelEnd") {
        data->SetGiftOpenCount(data->GiftOpenCount() + 1);
        std::vector<std::string> names = GetGiftItemNames();
        AnalyticsServerManager::Instance()->TrackGiftBoxOpen(data->GiftOpenCount(), Join(names));
        if (adRewardTaken && !names.empty()) AnalyticsServerManager::Instance()->TrackAdGiftBoxOpen(data->GiftAdCount(), names.back());
        BlockLevelMap();
        FlyGoods(false, false);
        if (Common::SelectedLevel != 24)
            KestUtils::Instance()->DoBeforeTime("panelShow", 1.2f, [](int, int) {
                if (SelectLevelPanel* map = SelectLevelPanel::Instance()) map->PanelsShow();
            });
        Fade(transform());
    } else if (s == "taskBox") {
        data->SetTaskCompleteCount(data->TaskCompleteCount() + 1);
        BlockLevelMap();
        FlyGoods(false, false);
        KestUtils::Instance()->DoBeforeTime("panelShow", 1.2f, [](int, int) {
            if (SelectLevelPanel* map = SelectLevelPanel::Instance()) map->PanelsShow();
        });
        Fade(bgTra.get());
    } else if (s == "treasureMap" || s == "level_box" || s == "instanceZonesReward" || s == "turn_GameEdition_Ad" ||
               contains("levelPassBox")) {
        if (s == "treasureMap") AnalyticsServerManager::Instance()->TrackGetReward(s + ":" + Join(GetRewardItemNames()));
        if (bgTra) Show(bgTra->Find("tip1"), false);
        BlockLevelMap();
        FlyGoods(true, true);
        Fade(transform());
    } else if (contains("season") || s == "freeGlod" || s == "giveGlod" || s == "vote" || s == "head_Fragment") {
        if (hasAvatarReward) {
            data->SetIsNew_GetHead(true);
            if (NewSelectLevelPanel* home = NewSelectLevelPanel::Instance()) home->UpdateUIShow();
            // Nothing flies, so nothing else would give the map its input back.
            if (SelectLevelPanel* map = SelectLevelPanel::Instance()) map->GiveInputBack();
        } else {
            BlockLevelMap();
            FlyGoods(true, true);
        }
        Fade(bgTra.get());
    } else if (s == "StarterBundlePanel" || s == "SpecialHelpPanel" || s == "Sign2Panel" || contains("StageRewardPanel") ||
               contains("FreeGold2Panel")) {
        BlockLevelMap();
        FlyGoods(true, false);
        Fade(transform());
    } else {
        CloseRow9();
    }
}

void RewardPanel::CloseRow9() {
    if (closing_) return;
    closing_ = true;
    Common::PendingChestPicture = ChestPictureKind::Null;
    ShowChestCounters();
    if (!bgTra) {
        FinishClose();
        return;
    }
    platform::DOScale(bgTra.get(), 0.3f, 0.2f).SetEase(platform::Ease::InBack).SetTarget(bgTra.get())
        .OnComplete([self = platform::Ref<RewardPanel>(this)] {
            if (self) self->FinishClose();
        });
}

void RewardPanel::ShowChestCounters() {
    if (!isChestStyle) return;
    for (size_t i = 0; i < curShowData2.size(); ++i) {
        Show(ChildAt(rewardRow.get(), static_cast<int>(i)), true);
        int kind = 0, amount = 0;
        if (!RewardCredit::ParseRewardItem(curShowData2[i], kind, amount)) continue;
        // The home shell's counters count up to the stored value; they store nothing.
        if (NewSelectLevelPanel* home = NewSelectLevelPanel::Instance()) {
            if (kind == 7) home->LotteryGetAction(amount, "", false, true, false);
            if (kind == 0) home->GoldGetAction(amount, "", false, true, false);
        }
    }
}

void RewardPanel::FinishClose() {
    const std::string source = curTypeStr;
    RewardPanelCallback callback = std::move(rewardEndCallback);
    rewardEndCallback = nullptr;
    BaseUI<RewardPanel>::OnClose2();
    if (source != "sign2") {
        if (NewSelectLevelPanel* home = NewSelectLevelPanel::Instance()) home->UpdateUIShow();
    } else if (PlayerDataManager::Instance()->SignAds() >= 4) {
        if (SelectLevelPanel* map = SelectLevelPanel::Instance()) map->UpdateUIShow();
        if (NewSelectLevelPanel* home = NewSelectLevelPanel::Instance()) home->UpdateUIShow();
    }
    if (callback) callback(ActionsPanel::Instance() != nullptr);
}

}  // namespace Pellora
