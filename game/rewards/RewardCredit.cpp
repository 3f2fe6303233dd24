#include "game/rewards/RewardCredit.h"

#include <algorithm>
#include <array>

#include "game/base/EnumNames.h"
#include "game/data/Common.h"
#include "game/data/GameplayEnums.h"
#include "game/data/PlayerDataManager.h"
#include "game/ingame/GameUIManager.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/store/Prefs.h"

namespace Pellora {
namespace {

constexpr int kHeadMaskLength = 50;

constexpr std::array<PropType, 6> kFragments = {PropType::Fragment_light, PropType::Fragment_mine,
                                                PropType::Fragment_wind,  PropType::Fragment_fire,
                                                PropType::Fragment_hummer, PropType::Fragment_head};

struct LevelParams {
    std::string type;
    int level = 0;
};

LevelParams CurrentLevelParams() {
    auto params = Common::BuildLevelEventParams();
    return {Common::LevelEventText(params, 0), Common::LevelEventInt(params, 1)};
}

void TrackBooster(PropType type, const std::string& payment, const std::string& source, int change, int before,
                  int after) {
    LevelParams p = CurrentLevelParams();
    if (AnalyticsServerManager* analytics = AnalyticsServerManager::Instance())
        analytics->TrackBoosterChange(p.type, p.level, Common::RealLevel, type, payment, source, change, before, after);
}

void CreditBooster(const std::string& source, const std::string& payment, PropType type, int amount) {
    // The HUD also refreshes its buttons; off the game screen the count is stored all the same,
    // or a booster bought on the map would be shown and lost.
    if (GameUIManager* hud = GameUIManager::Instance()) {
        hud->AddBoosterNum(amount, type, source, payment);
        return;
    }
    PlayerDataManager* data = PlayerDataManager::Instance();
    const int before = data->GetBoosterCount(type);
    const int after = platform::AddSaturating(before, amount);
    data->SetBoosterCount(type, after);
    TrackBooster(type, payment, source, amount, before, after);
}

void CreditFragment(const std::string& source, const std::string& payment, PropType type, int amount) {
    PlayerDataManager* data = PlayerDataManager::Instance();
    const int before = data->GetFragmentCount(type);
    const int after = platform::AddSaturating(before, amount);
    data->SetFragmentCount(type, after);
    TrackBooster(type, payment, source, after - before, before, after);
}

void CreditAvatar(const std::string& source, const std::string& payment, int id) {
    auto [group, index] = Common::SplitHeadId(id);
    if (id < 0 || group < 0 || group > 2 || index < 0 || index >= kHeadMaskLength) {
        platform::Log::Warning(platform::Format("RewardCredit: avatar {0} from {1} is no avatar; nothing stored", id, source));
        return;
    }
    PlayerDataManager* data = PlayerDataManager::Instance();
    std::string mask = group == 0 ? data->Head_common() : group == 1 ? data->Head_rare() : data->Head_limit();
    // A short stored mask is padded, never indexed past its end.
    if (mask.size() < static_cast<size_t>(kHeadMaskLength)) mask.resize(kHeadMaskLength, '0');
    if (mask[static_cast<size_t>(index)] == '0') {
        mask[static_cast<size_t>(index)] = '1';
        if (group == 0) data->SetHead_common(mask);
        else if (group == 1) data->SetHead_rare(mask);
        else data->SetHead_limit(mask);
    }
    int owned = 0;
    for (const std::string* m : {&data->Head_common(), &data->Head_rare(), &data->Head_limit()})
        owned += static_cast<int>(std::count_if(m->begin(), m->end(), [](char c) { return c != '0'; }));
    if (AnalyticsServerManager* analytics = AnalyticsServerManager::Instance())
        analytics->TrackGetNewAvatar(id, owned, source);
    TrackBooster(PropType::Avatar, payment, source, 1, owned - 1, owned);
}

}  // namespace

std::string RewardCredit::ItemName(int kind) {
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

bool RewardCredit::ParseRewardItem(const std::string& item, int& kind, int& amount) {
    const size_t split = item.find(';');
    if (split == std::string::npos || !platform::TryParseInt(std::string_view(item).substr(0, split), kind) ||
        !platform::TryParseInt(std::string_view(item).substr(split + 1), amount)) {
        platform::Log::Warning("RewardCredit: '" + item + "' is no reward item");
        return false;
    }
    return true;
}

void RewardCredit::CreditRewardItem(const std::string& source, const std::string& payment, int kind, int amount,
                                    bool isPropNumsAdd) {
    if (kind < 0 || kind > 18) {
        platform::Log::Warning(platform::Format("RewardCredit: kind {0} from {1} is no reward; nothing stored", kind, source));
        return;
    }
    // An avatar's amount is its id (0 is an avatar); every other amount is a count to add.
    if (kind != 9 && kind != 18 && amount <= 0) {
        if (kind != 10 && kind != 17)
            platform::Log::Warning(platform::Format("RewardCredit: {0};{1} from {2} adds nothing", kind, amount, source));
        return;
    }
    PlayerDataManager* data = PlayerDataManager::Instance();
    LevelParams p = CurrentLevelParams();
    switch (kind) {
        case 0: {
            // Stored whatever screen is open; the counters only show it.
            const int gold = platform::AddSaturating(data->CurGold(), amount);
            data->SetCurGold(gold);
            if (AnalyticsServerManager* analytics = AnalyticsServerManager::Instance())
                analytics->TrackCoinsChange(p.type, p.level, Common::RealLevel, source, amount, gold - amount, gold);
            break;
        }
        case 7: {
            const int diamonds = platform::AddSaturating(data->LotteryNums(), amount);
            data->SetLotteryNums(diamonds);
            if (AnalyticsServerManager* analytics = AnalyticsServerManager::Instance())
                analytics->TrackTicketChange(p.type, p.level, Common::RealLevel, source, amount, diamonds - amount,
                                             diamonds);
            break;
        }
        case 1: case 2: case 3: case 4: case 5: case 6:
            if (isPropNumsAdd) CreditBooster(source, payment, static_cast<PropType>(kind - 1), amount);
            break;
        case 8: {
            const int map = Common::CurTreasureMapIndex();
            const int before = data->GetTreasureMapFragmentCount(map);
            const int after = platform::AddSaturating(before, amount);
            data->SetTreasureMapFragmentCount(map, after);
            TrackBooster(PropType::TreasureFragmentNums, payment, source, after - before, before, after);
            break;
        }
        case 9: CreditAvatar(source, payment, amount); break;
        case 11: case 12: case 13: case 14: case 15: case 16:
            if (isPropNumsAdd) CreditFragment(source, payment, kFragments[static_cast<size_t>(kind - 11)], amount);
            break;
        case 18:
            // One map a reward, whatever the amount says.
            if (isPropNumsAdd) CreditFragment(source, payment, PropType::InstanceZones_treasureMap, 1);
            Common::StartRandomTreasureZone();
            break;
        default: break;  // 10 and lives: shown, never stored here
    }
}

void RewardCredit::CreditRewardItems(const std::string& source, const std::string& payment,
                                     const std::vector<std::string>& items, bool isPropNumsAdd) {
    platform::Prefs::Batch batch;
    for (const std::string& item : items) {
        int kind = 0, amount = 0;
        if (ParseRewardItem(item, kind, amount)) CreditRewardItem(source, payment, kind, amount, isPropNumsAdd);
    }
}

}  // namespace Pellora
