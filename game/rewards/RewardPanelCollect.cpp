// Buttons, ad bonuses, collecting and the close of the reward panel. Each ad bonus is stored in
// the ad's success callback and counts up once the ad has closed; the collect step itself stores
// only the open counters of its row, and it runs once however often the player taps or presses back.
#include <array>

#include <nlohmann/json.hpp>

#include "game/base/EnumNames.h"
#include "game/base/KestUtils.h"
#include "game/base/MetaRandom.h"
#include "game/data/Common.h"
#include "game/data/CommonEnums.h"
#include "game/data/CsvTableReader.h"
#include "game/data/Edition.h"
#include "game/data/FestivalKind.h"
#include "game/data/LevelMapPort.h"
#include "game/data/LevelScreenPort.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/RewardKind.h"
#include "game/data/RewardedAdPort.h"
#include "game/data/PreData.h"
#include "game/data/RewardedAdPlace.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelWidgets.h"
#include "game/data/OnceGuideType.h"
#include "game/framework/WalletCounter.h"
#include "game/rewards/ActionsPanel.h"
#include "game/rewards/RewardCredit.h"
#include "game/rewards/RewardPanel.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Owned.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/store/Prefs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

// Accepts null, so callers can pass the result of a Find or a ChildAt straight in; a template
// without that child simply shows nothing.
void Show(platform::Transform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
platform::Button* ButtonOf(platform::Transform* t) { return t ? t->gameObject()->GetComponent<platform::Button>() : nullptr; }
// An index at or past the child count gives null, so a reward entry with no slot in its row is
// skipped by the callers instead of reading outside the row.
platform::Transform* ChildAt(platform::Transform* t, int i) { return t && i < t->childCount() ? t->GetChild(i) : nullptr; }

// The separator depends on the text built so far: {"Gold:100", "HP:1"} gives "Gold:100;HP:1", and
// an empty list gives "".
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
    // Entries that don't parse are left out, so the result can be shorter than curShowData2 and
    // its indexes must not be used as slot numbers.
    std::vector<std::string> out;
    for (const std::string& entry : curShowData2) {
        int kind = 0, amount = 0;
        if (!RewardCredit::ParseRewardItem(entry, kind, amount)) continue;
        // A zone map is told apart by its zone, so the name carries curZoneId where the other
        // kinds carry the amount.
        if (kind == RewardKinds::Code(RewardKind::ZoneMap))
            out.push_back(RewardCredit::ItemName(kind) + ":" + std::string(EnumName(curZoneId)));
        else out.push_back(platform::Format("{0}:{1}", RewardCredit::ItemName(kind), amount));
    }
    return out;
}

std::vector<std::string> RewardPanel::GetGiftItemNames() const {
    std::vector<std::string> out;
    for (const std::string& entry : curShowData2) {
        int kind = 0, amount = 0;
        if (!RewardCredit::ParseRewardItem(entry, kind, amount)) continue;
        // The gift's own naming: past the three kinds it names, a code is its PropType plus one.
        const std::optional<RewardKind> k = RewardKinds::FromCode(kind);
        std::string name = k == RewardKind::Gold || k == RewardKind::Diamonds || k == RewardKind::Hammer
                               ? RewardCredit::ItemName(kind)
                               : std::string(EnumName(static_cast<PropType>(kind - 1)));
        out.push_back(platform::Format("{0}:{1}", name, amount));
    }
    return out;
}

// ---------------------------------------------------------------- buttons

bool RewardPanel::ContainsGold() const {
    // When the dictionary form was given, it alone decides and the list is not read. The test is
    // for the key, so a gold entry counts whatever its amount.
    if (hasShowData_) return curShowData.count(RewardKinds::Code(RewardKind::Gold)) > 0;
    for (const std::string& entry : curShowData2) {
        int kind = 0, amount = 0;
        if (RewardCredit::ParseRewardItem(entry, kind, amount) && kind == RewardKinds::Code(RewardKind::Gold)) return true;
    }
    return false;
}

// Hide the ad button before calling this: the collect button's place is worked out from whether
// child 0 is active at this moment. Child 0 must be the ad button and child 1 the collect button.
// With the ad showing, collect goes to x = 230, otherwise to x = 0; its y is kept.
void RewardPanel::ShowGroup(platform::Transform* group) {
    if (!group) return;
    Show(group, true);
    // A collect button alone stands in the middle.
    platform::Transform* ad = ChildAt(group, 0);
    if (auto* collect = ChildAt(group, 1) ? ChildAt(group, 1)->gameObject()->GetComponent<platform::RectTransform>() : nullptr)
        collect->SetAnchoredPosition({ad && ad->gameObject()->activeSelf() ? 230.0f : 0.0f, collect->anchoredPosition().y});
    // Starts from nothing so that the group grows to full size in 0.3 seconds.
    group->SetLocalScale({0, 0, 0});
    platform::DOScale(group, 1.0f, 0.3f).SetTarget(group);
}

// Replaces every listener on the button, so nothing else may hang its own listener there and
// expect it to stay. The click handler holds a Ref and checks it before it passes the button on.
void RewardPanel::WireOnce(platform::Transform* widget, std::function<void(RewardPanel&, platform::Button*)> onTap) {
    platform::Button* button = ButtonOf(widget);
    if (!button) return;
    // A second ShowBtn (a chest popping out twice) must not stack a second listener.
    button->onClick.RemoveAllListeners();
    platform::Ref<platform::Button> held(button);
    button->onClick.Listen(this, [this, held, onTap] {
        if (held) onTap(*this, held.get());
    });
}

// Picks one of four layouts, first match wins: collect with a gold double (btnsTra), collect with
// extra goods (btns2Tra), collect with a double of everything (btns3Tra), or a tap anywhere on the
// panel. A layout whose group is missing from the template falls through to the later ones. It
// runs once per presentation and not at all once a collect has begun.
void RewardPanel::ShowBtn() {
    if (buttonsShown_ || collecting_) return;
    buttonsShown_ = true;
    PlayerDataManager* data = PlayerDataManager::Instance();
    // An unset value is stored as "0", so the checks below and the analytics property see a
    // definite value.
    if (data->Abj_levelbox_button().empty()) data->SetAbj_levelbox_button("0");
    if (data->CurUnlockLevel() == 5)
        AnalyticsServerManager::Instance()->SetLevelBoxButtonTestProperty(data->Abj_levelbox_button());
    const bool gold = ContainsGold();
    // Ads are held back only when the setting is "0" and the unlocked level is below 22: "0" at
    // level 21 hides them, "0" at level 22 shows them, and any other setting shows them at every
    // level.
    const bool adsAllowed = !(data->Abj_levelbox_button() == "0" && data->CurUnlockLevel() < 22);
    auto collect = [](RewardPanel& p, platform::Button*) { p.OnCollectButton(); };
    if (isFreeCurReward && btnsTra) {
        // The double only applies to gold, so without a gold entry its button is hidden, just as
        // when ads are held back. This comes before ShowGroup, which then centres the collect
        // button.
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
        if (!adsAllowed) Show(ChildAt(btns2Tra.get(), 0), false);
        ShowGroup(btns2Tra.get());
        SetLabel(ChildAt(btns2Tra.get(), 1), 20154);
        SetLabel(ChildAt(btns2Tra.get(), 0), 20205);
        WireOnce(ChildAt(btns2Tra.get(), 1), collect);
        WireOnce(ChildAt(btns2Tra.get(), 0), [](RewardPanel& p, platform::Button* b) { p.OnAdGoods(b); });
    } else if ((curTypeStr == "turn_GameEdition_Ad" ||
                (curTypeStr.find("levelPassBox") != std::string::npos && Edition::Get().Segment == PlayerSegment::Ad &&
                 !Edition::Get().IsFree)) &&
               btns3Tra) {
        Show(hintTextTra.get(), false);
        // Selected level 12 never offers this ad, whatever adsAllowed says.
        if (data->CurSelectLevel() == 12 || !adsAllowed) Show(ChildAt(btns3Tra.get(), 0), false);
        ShowGroup(btns3Tra.get());
        SetLabel(ChildAt(btns3Tra.get(), 1), 20154);
        WireOnce(ChildAt(btns3Tra.get(), 1), collect);
        WireOnce(ChildAt(btns3Tra.get(), 0), [](RewardPanel& p, platform::Button* b) { p.OnAdGoodsDouble(b); });
    } else {
        // No button group fits, so the hint text appears and the panel's own root object becomes
        // the collect button. CollectRewards switches that same button off.
        Show(hintTextTra.get(), true);
        WireOnce(transform(), collect);
    }
}

// ---------------------------------------------------------------- ad bonuses

void RewardPanel::ShowExtraItemAd(platform::Button* button, const std::string& placement) {
    // One ad at a time, one extra item per panel, and none after the collect has begun. adRunning_
    // is set before the ad is requested, so a second tap stops here; both callbacks clear it, as
    // otherwise every ad button of the panel would stay dead.
    if (adRunning_ || adRewardTaken || collecting_) return;
    adRunning_ = true;
    Common::ShowRewardedAdForButton(
        button, placement,
        platform::Owned(this, [this, placement] {
            adRunning_ = false;
            GrantExtraItem(placement);
        }),
        RewardedAdPlace::Extra,
        platform::Owned(this, [this] {
            adRunning_ = false;
        }));
}

// Gives the player a second copy of an entry already in the row. Storing, the list and the picture
// come in that order, so the display only repeats what is already saved.
void RewardPanel::GrantExtraItem(const std::string& placement) {
    // Checked again because this runs from the ad's callback, some time after the tap that passed
    // the same checks.
    if (adRewardTaken || collecting_ || !rewardRow) return;
    // A draw of 51 or more asks for diamonds, anything lower for gold.
    const int wanted = RewardKinds::Code(MetaRandom::Range(1, 100) >= 51 ? RewardKind::Diamonds : RewardKind::Gold);
    std::string copy;
    // The first pass looks for the drawn kind and the second for gold, so a draw of diamonds in a
    // row without them falls back to gold. The first matching entry is copied with its full
    // amount: from "0;100" the player gets another 100 gold.
    for (int pass = 0; pass < 2 && copy.empty(); ++pass)
        for (const std::string& entry : curShowData2) {
            int kind = 0, amount = 0;
            if (RewardCredit::ParseRewardItem(entry, kind, amount) &&
                kind == (pass == 0 ? wanted : RewardKinds::Code(RewardKind::Gold))) {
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
        // The ad counter and the item are written inside one batch, which ends with this scope and
        // so before anything is shown.
        platform::Prefs::Batch batch;
        adRewardTaken = true;
        PlayerDataManager* data = PlayerDataManager::Instance();
        if (placement == "RewardPanel_giftAd") data->SetGiftAdCount(data->GiftAdCount() + 1);
        else if (placement == "RewardPanel_treasureChestAd") data->SetTaskAdCount(data->TaskAdCount() + 1);
        RewardCredit::CreditRewardItem(curTypeStr, "Ad", kind, amount, curIsPropNumsAdd);
    }
    AnalyticsServerManager::Instance()->TrackAdClickButton(placement, "reward");
    // Taken before the push, so it is the new entry's own slot: with three entries on show the
    // copy gets index 3. The row needs a spare child there; without one the item is stored but has
    // no picture.
    const int index = static_cast<int>(curShowData2.size());
    curShowData2.push_back(copy);
    AfterAd([index, kind, amount](RewardPanel& p) {
        if (!p.rewardRow) return;
        if (platform::Transform* area = p.rewardRow->parent()) Show(area->Find("reward_ad"), false);
        if (platform::Transform* slot = ChildAt(p.rewardRow.get(), index)) {
            Show(slot, true);
            p.ShowRewardItem(slot, kind, amount);
        }
    });
}

// For display only. The action may run much later, and it is dropped once the panel has started to
// close, so anything that must not be lost has to be stored before this call.
void RewardPanel::AfterAd(std::function<void(RewardPanel&)> show) {
    RewardedAds().WhenAdClosed(platform::Owned(this, [this, show = std::move(show)] {
        if (!closing_) show(*this);
    }));
}

// The three ad buttons follow one pattern: set adRunning_, play the click, report the tap, then
// request the ad with one callback that grants and one that only clears the flag. They differ in
// the placement name, the ad place and the grant they call.
void RewardPanel::OnAdDouble(platform::Button* button) {
    if (adRunning_ || collecting_) return;
    adRunning_ = true;
    PanelWidgets::PlaySound("sound_levelclick");
    AnalyticsServerManager::Instance()->TrackAdClickButton(gameObject()->name + "_AdDouble", "reward");
    Common::ShowRewardedAdForButton(
        button, gameObject()->name + curTypeStr,
        platform::Owned(this, [this] {
            adRunning_ = false;
            ShowDoubledGold();
        }),
        RewardedAdPlace::Extra, platform::Owned(this, [this] {
            adRunning_ = false;
        }));
}

void RewardPanel::OnAdGoods(platform::Button* button) {
    if (adRunning_ || collecting_) return;
    adRunning_ = true;
    PanelWidgets::PlaySound("sound_levelclick");
    AnalyticsServerManager::Instance()->TrackAdClickButton(gameObject()->name + "_AdGoods", "reward");
    Common::ShowRewardedAdForButton(
        button, gameObject()->name + curTypeStr + "_AdGoods",
        platform::Owned(this, [this] {
            adRunning_ = false;
            GrantAdExtraReward();
        }),
        RewardedAdPlace::InstanceZonesWin_extra, platform::Owned(this, [this] {
            adRunning_ = false;
        }));
}

void RewardPanel::OnAdGoodsDouble(platform::Button* button) {
    if (adRunning_ || collecting_) return;
    adRunning_ = true;
    PanelWidgets::PlaySound("sound_levelclick");
    AnalyticsServerManager::Instance()->TrackAdClickButton(gameObject()->name + "_AdGoodsDouble", "reward");
    Common::ShowRewardedAdForButton(
        button, gameObject()->name + curTypeStr + "_AdGoodsDouble",
        platform::Owned(this, [this] {
            adRunning_ = false;
            DoubleAllRewards();
        }),
        RewardedAdPlace::Extra, platform::Owned(this, [this] {
            adRunning_ = false;
        }));
}

// Counts the label of one row slot from the old amount to the new one. It changes text only; the
// caller has already stored the goods and updated curShowData2.
void RewardPanel::CountLabel(int index, int from, int to) {
    platform::Transform* slot = ChildAt(rewardRow.get(), index);
    platform::Transform* label = slot ? slot->Find("Text") : nullptr;
    auto* text = label ? label->gameObject()->GetComponent<platform::Text>() : nullptr;
    if (!text) return;
    // Two yoyo loops of 0.4 seconds: the label swells to 1.2 and returns, 0.8 seconds in all,
    // while the number itself takes 0.5.
    platform::DOScale(label, 1.2f, 0.4f).SetLoops(2, platform::LoopType::Yoyo).SetTarget(label);
    // Read before the counter starts, because its first step overwrites the text and the plus sign
    // with it.
    const std::string prefix = text->text().find('+') != std::string::npos ? "+" : "";
    platform::Ref<platform::Text> held(text);
    platform::DOCounter(text, from, to, 0.5f, false)
        .OnUpdate([held, prefix, from, to] {
            if (!held) return;
            // The counter writes the bare number; the prefix goes back in front of it.
            const std::string shown = held->text();
            // The check for a leading plus avoids writing a second one. Counting "+100" up to 200,
            // a bare "150" becomes "+150".
            if (!prefix.empty() && (shown.empty() || shown[0] != '+')) held->SetText(prefix + shown);
        })
        .OnComplete([held, prefix, to] {
            // Sets the end value outright, so the label closes on the exact amount whatever the
            // last update wrote.
            if (held) held->SetText(prefix + std::to_string(to));
        })
        .SetTarget(text);
}

// Doubles the first gold entry and then collects without another tap. Later gold entries stay as
// they are.
void RewardPanel::ShowDoubledGold() {
    if (collecting_) return;
    // Hides both buttons at once, so neither can be tapped while the count runs.
    Show(btnsTra.get(), false);
    for (size_t i = 0; i < curShowData2.size(); ++i) {
        int kind = 0, amount = 0;
        if (!RewardCredit::ParseRewardItem(curShowData2[i], kind, amount) || kind != RewardKinds::Code(RewardKind::Gold))
            continue;
        // The first half was stored when the panel opened, so only the plain amount is added here:
        // for 100 gold this credits 100 more, and the entry below becomes 200. Crediting the
        // doubled amount would give 300.
        RewardCredit::CreditRewardItem(curTypeStr, "Ad", RewardKind::Gold, amount, curIsPropNumsAdd);
        curShowData2[i] = RewardCredit::Item(RewardKind::Gold, 2 * amount);
        AfterAd([index = static_cast<int>(i), amount](RewardPanel& p) {
            p.CountLabel(index, amount, 2 * amount);
            // 0.8 seconds outlasts the 0.5-second count and lets the label's swell finish before
            // the panel collects.
            p.StartTimer("adDoubleCollect", 0.8f, [](RewardPanel& panel) { panel.CollectRewards(); });
        });
        return;
    }
    platform::Log::Warning("RewardPanel: the ad double found no gold in " + curTypeStr);
}

// Credits each entry that can be doubled once more, then rewrites it with twice the amount. From
// "0;100" and "4;2" it stores 100 and 2 more, and the list becomes "0;200" and "4;4".
void RewardPanel::DoubleAllRewards() {
    if (collecting_) return;
    if (btns3Tra) {
        // Both buttons are off until the count is over, so a tap can neither start a second ad nor
        // cut the count short.
        if (platform::Button* b = ButtonOf(ChildAt(btns3Tra.get(), 0))) b->SetInteractable(false);
        if (platform::Button* b = ButtonOf(ChildAt(btns3Tra.get(), 1))) b->SetInteractable(false);
    }
    std::vector<std::array<int, 3>> doubled;  // slot, amount before, after
    {
        platform::Prefs::Batch batch;
        for (size_t i = 0; i < curShowData2.size(); ++i) {
            int kind = 0, amount = 0;
            if (!RewardCredit::ParseRewardItem(curShowData2[i], kind, amount)) continue;
            // An avatar's amount is its id, and a zone map comes one at a time: neither doubles.
            if (kind == RewardKinds::Code(RewardKind::Avatar) || kind == RewardKinds::Code(RewardKind::ZoneMap)) continue;
            RewardCredit::CreditRewardItem(curTypeStr, "Ad", kind, amount, curIsPropNumsAdd);
            curShowData2[i] = platform::Format("{0};{1}", kind, 2 * amount);
            // Keeps the entry's place in the full list, not in the doubled part, so the count
            // reaches the right slot even when an avatar before it was skipped.
            doubled.push_back({static_cast<int>(i), amount, 2 * amount});
        }
    }
    AfterAd([doubled](RewardPanel& p) {
        for (const auto& [slot, from, to] : doubled) p.CountLabel(slot, from, to);
        // 0.5 seconds is the length of the number's count in CountLabel; a shorter wait would
        // collect before the doubled amounts are reached.
        p.StartTimer("adGoodsDoubleCollect", 0.5f, [](RewardPanel& panel) {
            if (panel.btns3Tra)
                if (platform::Button* b = ButtonOf(ChildAt(panel.btns3Tra.get(), 1))) b->SetInteractable(true);
            panel.CollectRewards();
        });
    });
}

// Returns an empty list with a warning when the data is unreadable or has nothing for this source
// and segment; callers must test for empty before they draw.
std::vector<std::vector<float>> RewardPanel::LoadAdExtraRewards(const std::string& source) {
    std::vector<std::vector<float>> rows;
    const std::string text = CsvTableReader().LoadTextAsset("Data/AdExtra");
    // Parsing runs with exceptions off: bad text gives a discarded value, which fails the
    // is_object test below and ends in the empty result.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    const std::string segment(EnumName(Edition::Get().Segment));
    // Every level is checked before it is indexed, since operator[] on this non-const document
    // would insert a null for a missing key and throw on a value that is not an object. The path
    // is source, then segment, then "reward".
    if (!doc.is_object() || !doc.contains(source) || !doc[source].is_object() || !doc[source].contains(segment) ||
        !doc[source][segment].is_object() || !doc[source][segment].contains("reward") ||
        !doc[source][segment]["reward"].is_array()) {
        platform::Log::Warning("RewardPanel: Data/AdExtra has no rows for " + source + " / " + segment);
        return rows;
    }
    for (const auto& row : doc[source][segment]["reward"]) {
        // GrantAdExtraReward reads three columns without checking, so shorter rows are dropped
        // here.
        if (!row.is_array() || row.size() < 3) continue;
        std::vector<float> values;
        // A cell that is not a number becomes 0 instead of being skipped, which keeps the
        // following columns in place.
        for (const auto& v : row) values.push_back(v.is_number() ? v.get<float>() : 0.0f);
        rows.push_back(std::move(values));
    }
    return rows;
}

// Draws one row by weight, stores it and appends it to the list, then shows it once the ad has
// closed. The collect follows by itself from ShowAdExtraReward.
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
    // Off before the draw, so the ad cannot be started twice and the collect button cannot close
    // the panel before the extra item is seen.
    if (platform::Button* b = ButtonOf(adButton)) b->SetInteractable(false);
    if (platform::Button* b = ButtonOf(collectButton)) b->SetInteractable(false);
    if (adButton) Show(adButton->Find("texts/gift"), false);
    // The third column is the weight and needs no fixed sum: rows weighing 30 and 50 give a total
    // of 80, which the draw receives along with the rows.
    float total = 0;
    for (const auto& r : rows) total += r[2];
    const auto& row = rows[static_cast<size_t>(Common::PickWeightedRowIndex(rows, total))];
    // The table is read as floats; the casts cut off any fraction, so 2.9 becomes 2.
    const int kind = static_cast<int>(row[0]), amount = static_cast<int>(row[1]);
    const std::string item = platform::Format("{0};{1}", kind, amount);
    // Must come before the credit: the counters are to keep their old value until the goods land,
    // and holding them afterwards could let the new total show early.
    HoldCounters({item});
    RewardCredit::CreditRewardItem(curTypeStr, "Ad", kind, amount, curIsPropNumsAdd);
    curShowData2.push_back(item);
    // The button is kept as a Ref because this runs after the ad, and again from a timer two
    // seconds later.
    AfterAd([kind, amount, collect = platform::Ref<platform::Transform>(collectButton)](RewardPanel& p) {
        p.ShowAdExtraReward(kind, amount, collect.get());
    });
}

void RewardPanel::ShowAdExtraReward(int kind, int amount, platform::Transform* collectButton) {
    platform::Transform* extra = bgTra ? bgTra->Find("show/extra") : nullptr;
    Show(extra, true);
    platform::Transform* slot = extra ? ChildAt(extra->Find("rewards"), 0) : nullptr;
    ShowRewardItem(slot, kind, amount);
    // One second for the item to be seen before the sound, one more before the panel collects.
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

// Call it before Fade, not after. It kills tweens on the background's canvas group so that a
// running fade does not fight the new one; called afterwards it would kill the closing fade
// together with the step that closes the panel. The blocked input must be given back, which
// FlyGoods does on both of its paths.
void RewardPanel::BlockLevelMap() {
    if (bgTra)
        if (auto* group = bgTra->gameObject()->GetComponent<platform::CanvasGroup>()) platform::DOKill(group);
    LevelMapView().BlockInput();
}

// Hands the list and the row to the overlay, which carries the pictures while this panel fades.
// The end handler is added before the flight starts, so even an early end reaches it.
void RewardPanel::FlyGoods(FlyKind kind, bool isShowUI, EndHandler handler) {
    platform::Transform* root = BaseUIPanel::Instance()->LoadPref(PanelId::ActionsPanel, false);
    auto* overlay = root ? root->gameObject()->GetComponent<ActionsPanel>() : nullptr;
    if (!overlay) {
        // Nothing flies: the map takes taps again at once.
        LevelMapView().GiveInputBack();
        return;
    }
    // However the overlay ends, the map gets its input back; the handlers act on the screens
    // that are there when it ends, and outlive this panel.
    auto id = std::make_shared<platform::Event<bool>::Id>();
    *id = ActionsPanel::MyCallDelegate().Add([id, handler, source = curTypeStr](bool isEnd) {
        // The handler removes itself because the delegate is static: left in place, it would run
        // again at the end of the next overlay.
        ActionsPanel::MyCallDelegate().Remove(*id);
        LevelMapView().GiveInputBack();
        // With isEnd false only the map's input is restored; the screens are not refreshed.
        if (!isEnd) return;
        if (handler == EndHandler::A) {
            LevelScreenView().ShowResultAgain();
            if (source == "instanceZonesReward") return;  // the zone screen leaves on its own
            LevelMapView().RefreshHomeShow();
            LevelMapView().RefreshTreasureMap();
        } else if (handler == EndHandler::B && source == "vote") {
            // The avatar guide starts only if a new head is flagged, the guide was not finished
            // before, and the player owns at least three heads. It is marked as finished before it
            // is shown, so it comes once.
            PlayerDataManager* data = PlayerDataManager::Instance();
            if (data->IsNew_GetHead() && data->GuideOnceStrs_finish().find("Head_First") == std::string::npos &&
                Common::CountOwnedHeads() >= 3) {
                Common::FinishOnceGuide(OnceGuideType::Head_First);
                LevelMapView().AvatarGuide();
                LevelMapView().DropPopups();
            }
        }
    });
    // Entry i of the list belongs to child i of the row, so whoever appends an entry must also
    // give the row a matching slot.
    if (kind == FlyKind::Gift) overlay->GiftActions(curShowData2, rewardRow.get(), curTypeStr, isShowUI);
    else overlay->GoodsActions(curShowData2, rewardRow.get(), curTypeStr, isShowUI);
}

// Every way through here ends in CloseRow9: after the 0.2-second fade, or at once when there is no
// target to fade. A missing canvas group is added first.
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

bool RewardPanel::IsPurchase(const std::string& source) {
    // "Null" is itself a name of the enum and would parse, so it is excluded by value; only a real
    // festival name or "shop" counts as a purchase.
    FestivalKind festival{};
    return source == "shop" || (TryParseEnum(source, festival) && festival != FestivalKind::Null);
}

// Chooses the ending by source: what flies, what fades and what happens to the map. The branches
// are tried in order, exact names and substrings mixed, so a new source must not match an earlier
// one. Each branch has to reach CloseRow9 in the end, directly or through a fade or flight;
// collecting_ is not reset here, so a branch that didn't would leave the panel open and deaf to
// taps.
void RewardPanel::CollectRewards() {
    if (collecting_) {
        // A tap or back during the fade or the fly-in: the first collect is already under way.
        return;
    }
    // This test comes before collecting_ is set, so a back press on a waiting box is ignored and
    // the later collect still works.
    if (boxPending_) return;  // a box still waits on its stage
    collecting_ = true;
    if (platform::Button* b = ButtonOf(transform())) b->SetInteractable(false);
    // Reveal steps that have not run yet are cancelled, so a tap during the reveal cannot be
    // followed by a box opening on a closing panel.
    for (const char* tag : {"giftAction", "taskBoxAction", "treasureMapAction", "freeGoldBoxAction", "spineBoxOpen1"})
        KestUtils::Instance()->KillDoBeforeTime(tag);
    PlayerDataManager* data = PlayerDataManager::Instance();
    // This is a reference, not a copy. The booster path can clear curTypeStr before its call
    // returns, so test the source before starting a flight, not after it.
    const std::string& s = curTypeStr;
    auto contains = [&](const char* part) { return s.find(part) != std::string::npos; };
    if (s == "sign") {
        BlockLevelMap();
        FlyGoods(FlyKind::Goods, false, EndHandler::None);
        // In the free edition the popups go on from here only when SignDouble is 1. The timer's
        // action captures nothing, so it can run after the panel has gone: fade and shrink take
        // 0.4 seconds, the timer 1.2.
        if (!Edition::Get().IsFree || data->SignDouble() == 1) {
            KestUtils::Instance()->DoBeforeTime("panelShow", 1.2f, [](int, int) {
                LevelMapView().ContinuePopups();
            });
        }
        Fade(bgTra.get());
    } else if (s == "loginFisrt") {
        if (auto* img = gameObject()->GetComponent<platform::Image>()) platform::DOFade(img, 0, 0.2f).SetTarget(img);
        auto* group = bgTra ? bgTra->gameObject()->GetComponent<platform::CanvasGroup>() : nullptr;
        if (!group) {
            FlyLoginGold();
        } else {
            platform::DOFade(group, 0, 0.2f).SetTarget(group).OnComplete([self = platform::Ref<RewardPanel>(this)] {
                if (self) self->FlyLoginGold();
            });
        }
    } else if (s == "buyProp") {
        // The bought booster's picture flies to the launcher once the panel has faded; the booster
        // (stored by the buy panel) is then picked on the bottom bar.
        PropType booster = PropType::Booster_Light;
        platform::Transform* prop = actionsTra ? actionsTra->Find("prop") : nullptr;
        Show(prop, true);
        for (const std::string& entry : curShowData2) {
            int kind = 0, amount = 0;
            // Kinds 1 to 6 are boosters, and the PropType is one lower: kind 3 is PropType 2. The
            // picture list is indexed by the kind itself. With several boosters in the list the
            // last one wins, and with none Booster_Light remains.
            if (!RewardCredit::ParseRewardItem(entry, kind, amount) || kind < 1 || kind > 6) continue;
            booster = static_cast<PropType>(kind - 1);
            if (auto* icon = prop ? prop->Find("icon") : nullptr)
                if (auto* img = icon->gameObject()->GetComponent<platform::Image>())
                    if (kind < static_cast<int>(rewardIconPngs.size()) && rewardIconPngs[static_cast<size_t>(kind)])
                        img->SetSprite(rewardIconPngs[static_cast<size_t>(kind)]);
        }
        if (auto* img = gameObject()->GetComponent<platform::Image>()) platform::DOFade(img, 0, 0.2f).SetTarget(img);
        auto* group = bgTra ? bgTra->gameObject()->GetComponent<platform::CanvasGroup>() : nullptr;
        if (!group) {
            FlyBoosterToLauncher(booster);
        } else {
            platform::DOFade(group, 0, 0.2f).SetTarget(group).OnComplete([self = platform::Ref<RewardPanel>(this), booster] {
                if (self) self->FlyBoosterToLauncher(booster);
            });
        }
    } else if (s == "gift_levelEnd") {
        // Raised before it is reported, so the first gift is sent as number 1.
        data->SetGiftOpenCount(data->GiftOpenCount() + 1);
        std::vector<std::string> names = GetGiftItemNames();
        AnalyticsServerManager::Instance()->TrackGiftBoxOpen(data->GiftOpenCount(), Join(names));
        // The ad's item is the last name because GrantExtraItem appends it to the end of the list.
        if (adRewardTaken && !names.empty()) AnalyticsServerManager::Instance()->TrackAdGiftBoxOpen(data->GiftAdCount(), names.back());
        BlockLevelMap();
        FlyGoods(FlyKind::Gift, false, EndHandler::None);
        if (Common::SelectedLevel != 24)
            KestUtils::Instance()->DoBeforeTime("panelShow", 1.2f, [](int, int) {
                LevelMapView().ContinuePopups();
            });
        Fade(transform());
    } else if (s == "taskBox") {
        data->SetTaskCompleteCount(data->TaskCompleteCount() + 1);
        BlockLevelMap();
        FlyGoods(FlyKind::Gift, false, EndHandler::None);
        KestUtils::Instance()->DoBeforeTime("panelShow", 1.2f, [](int, int) {
            LevelMapView().ContinuePopups();
        });
        Fade(bgTra.get());
    } else if (s == "treasureMap" || s == "level_box" || s == "instanceZonesReward" || s == "turn_GameEdition_Ad" ||
               contains("levelPassBox")) {
        if (s == "treasureMap") AnalyticsServerManager::Instance()->TrackGetReward(s + ":" + Join(GetRewardItemNames()));
        if (bgTra) Show(bgTra->Find("tip1"), false);
        BlockLevelMap();
        FlyGoods(FlyKind::Gift, true, EndHandler::A);
        Fade(transform());
    } else if (contains("season") || s == "freeGlod" || s == "giveGlod" || s == "vote" || s == "head_Fragment") {
        // An avatar has no counter to fly to, so this case only sets the new-head flag and
        // refreshes the home screen.
        if (hasAvatarReward) {
            data->SetIsNew_GetHead(true);
            LevelMapView().RefreshHomeShow();
            // Nothing flies, so nothing else would give the map its input back.
            LevelMapView().GiveInputBack();
        } else {
            BlockLevelMap();
            FlyGoods(FlyKind::Goods, true, EndHandler::B);
        }
        Fade(bgTra.get());
    } else if (s == "StarterBundlePanel" || s == "SpecialHelpPanel" || s == "Sign2Panel" || contains("StageRewardPanel") ||
               contains("FreeGold2Panel") || IsPurchase(s)) {
        // A bought pack flies its goods to the counters too; the fly-in counts them up, so the
        // close does not count the chest's counters a second time.
        if (IsPurchase(s)) isChestStyle = false;
        BlockLevelMap();
        FlyGoods(FlyKind::Gift, true, EndHandler::None);
        Fade(transform());
    } else {
        // Sources without a flight of their own close straight away. The map was not blocked on
        // this path, so there is no input to give back.
        CloseRow9();
    }
}

void RewardPanel::FlyLoginGold() {
    platform::Transform* golds = actionsTra ? actionsTra->Find("golds") : nullptr;
    Show(golds, true);
    // The coins fly to the gold counter that shows (the home screen's).
    WalletCounter* shown = WalletCounter::Showing(Currency::Gold);
    platform::Transform* counter = shown ? shown->transform()->Find("Text") : nullptr;
    // The coins move in local coordinates, so the counter's world position is converted into the
    // space of their parent. With no counter on screen they fly to a point 1000 units up.
    const platform::Vector3 target =
        golds && counter ? golds->InverseTransformPoint(counter->position()) : platform::Vector3{0, 1000, 0};
    // The counters count up the gold that was granted, not a fixed welcome amount.
    const auto granted = curShowData.find(RewardKinds::Code(RewardKind::Gold));
    // A login reward without gold gives 0, and the landing then tells the counters nothing.
    const int gold = granted == curShowData.end() ? 0 : granted->second;
    for (int i = 0; golds && i < golds->childCount(); ++i) {
        platform::Transform* coin = golds->GetChild(i);
        Show(coin, true);
        coin->SetLocalScale({2, 2, 2});
        const platform::Vector3 from = coin->localPosition();
        // One random point, up to about 200 units off on each axis, bends the path so that the
        // coins spread out.
        const platform::Vector3 bend{from.x + static_cast<float>(platform::Random::Range(-200, 200)),
                                     from.y + static_cast<float>(platform::Random::Range(-200, 200)), 0};
        platform::DOLocalPath(coin, std::vector<platform::Vector3>{bend, target}, platform::Random::Range(0.7f, 1.1f),
                              platform::PathType::CatmullRom, platform::PathMode::TopDown2D, 10)
            .SetEase(platform::Ease::InCubic)
            .SetDelay(0.05f)
            .SetTarget(coin)
            .OnComplete([coin = platform::Ref<platform::Transform>(coin), first = i == 0, gold] {
                // Only coin 0 reports the landing, with the whole amount. If each coin did, ten
                // coins for 100 gold would count up 1000.
                if (coin) Show(coin.get(), false);
                // The first-login gold was stored when the panel opened; the counters count it up.
                if (first && gold > 0) CounterHold::Landed(Currency::Gold).Invoke({gold, true});
            });
    }
    // The slowest coin needs up to 1.15 seconds with its delay; the timer plus the 0.2-second
    // shrink outlast it.
    StartTimer("goldsAction", 1.1f, [](RewardPanel& p) {
        p.curTypeStr.clear();
        p.CloseRow9();
    });
}

void RewardPanel::FlyBoosterToLauncher(PropType booster) {
    platform::Transform* icon = actionsTra ? actionsTra->Find("prop/icon") : nullptr;
    platform::GameObject* launcher = platform::GameObject::Find("Launcher");
    // Shared by the flight's end and the path without a flight, so the panel closes and the
    // booster is picked either way. Clearing the source makes FinishClose take its general
    // refresh.
    auto land = [this, booster, icon = platform::Ref<platform::Transform>(icon)] {
        if (icon) Show(icon.get(), false);
        curTypeStr.clear();
        CloseRow9();
        // The four launcher boosters have a button on the bottom bar; the others none.
        if (booster <= PropType::Booster_Fire)
            LevelScreenView().PressBoosterButton(booster);
    };
    if (!icon || !launcher) {
        land();
        return;
    }
    // DOLocalMove works in the space of the icon's parent, so the launcher's position is converted
    // to that space and not to the icon's own.
    const platform::Vector3 target = icon->parent()->InverseTransformPoint(launcher->transform()->position());
    platform::DOScale(icon, 0.9f, 0.3f).SetTarget(icon);
    platform::DOLocalMove(icon, {target.x, target.y, 0}, 0.3f).SetTarget(icon).SetOwner(this).OnComplete(land);
}

// The one way out for every collect. closing_ lets it run once, even if a fade and a timer both
// arrive here, and it also silences any display still waiting in AfterAd.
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

// For chest-style rewards only, and once per close. It adds up each currency first, so entries of
// 100 and 50 gold reach the counter as a single 150.
void RewardPanel::ShowChestCounters() {
    if (!isChestStyle) return;
    int gold = 0, diamonds = 0;
    for (size_t i = 0; i < curShowData2.size(); ++i) {
        // Each entry's slot is shown, even if the chest had not popped it out yet, so the player
        // sees the full row as the panel shrinks.
        Show(ChildAt(rewardRow.get(), static_cast<int>(i)), true);
        int kind = 0, amount = 0;
        if (!RewardCredit::ParseRewardItem(curShowData2[i], kind, amount)) continue;
        if (kind == RewardKinds::Code(RewardKind::Gold)) gold += amount;
        if (kind == RewardKinds::Code(RewardKind::Diamonds)) diamonds += amount;
    }
    // The screens' counters count up to the stored values; nothing here writes them.
    if (gold > 0) CounterHold::Landed(Currency::Gold).Invoke({gold, true});
    if (diamonds > 0) CounterHold::Landed(Currency::Diamonds).Invoke({diamonds, true});
}

// One hold per currency is enough: a second gold entry, or a later call for an ad's item, finds
// the hold in place and leaves it.
void RewardPanel::HoldCounters(const std::vector<std::string>& items) {
    for (const std::string& entry : items) {
        int kind = 0, amount = 0;
        if (!RewardCredit::ParseRewardItem(entry, kind, amount)) continue;
        if (kind == RewardKinds::Code(RewardKind::Gold) && !goldHold_.Holds()) goldHold_ = CounterHold(Currency::Gold);
        if (kind == RewardKinds::Code(RewardKind::Diamonds) && !diamondHold_.Holds())
            diamondHold_ = CounterHold(Currency::Diamonds);
    }
}

void RewardPanel::FinishClose() {
    // Source and callback are taken out first, so the rest does not depend on what OnClose2 does
    // to those members. The two holds are still used after it.
    const std::string source = curTypeStr;
    RewardPanelCallback callback = std::move(rewardEndCallback);
    // A moved-from std::function has no defined content, so it is emptied explicitly and the
    // callback cannot be told twice.
    rewardEndCallback = nullptr;
    BaseUI<RewardPanel>::OnClose2();
    // The counters a fly-in carries to hold on (the overlay has taken them over); the others show
    // what is stored now.
    goldHold_.Release();
    diamondHold_.Release();
    // The "sign2" source refreshes the map and home screen only from four sign ads on; below that,
    // neither is touched. Other sources refresh the home screen alone.
    if (source != "sign2") {
        LevelMapView().RefreshHomeShow();
    } else if (PlayerDataManager::Instance()->SignAds() >= 4) {
        LevelMapView().RefreshMap();
        LevelMapView().RefreshHomeShow();
    }
    // Comes last, after the holds are released and the screens refreshed, so a callback that opens
    // another panel finds this one finished.
    if (callback) callback(ActionsPanel::Instance() != nullptr);
}

}  // namespace Pellora
