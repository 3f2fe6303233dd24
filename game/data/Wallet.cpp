/*
 * Changes the player's counts through one path, whatever PlayerDataManager call stores them. Read
 * and Write map a kind of goods to its getter and setter; Grant and Spend check the amount and
 * pass a signed change to Move, which stores, reports and announces it in that order. Avatars take
 * their own path, since they are marks in three strings rather than counts. Reset writes a value
 * directly and skips the report.
 */
#include "game/data/Wallet.h"

#include <algorithm>
#include <map>

#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/WalletAnalyticsPort.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/store/Prefs.h"

namespace Pellora {
namespace {

// Characters in an avatar group's mask, one for each avatar, so the valid indexes are 0 to 49.
constexpr int kHeadMaskLength = 50;

PlayerDataManager& Data() { return *PlayerDataManager::Instance(); }

// Currencies become goods here, so a listener for Gold and one for Coin share the same event.
PropType GoodsOf(Currency currency) { return currency == Currency::Gold ? PropType::Coin : PropType::Tickets; }

// These range tests depend on the order of PropType: a value added between the two ends becomes a
// member of the set.
bool IsSlotBooster(PropType t) { return t >= PropType::Booster_Light && t <= PropType::Hammer; }
bool IsFragment(PropType t) {
    return (t >= PropType::Fragment_light && t <= PropType::Fragment_head) || t == PropType::InstanceZones_treasureMap;
}
// Must agree with Read and Write. A kind listed here but unknown to them would read as 0 and lose
// what is written to it.
bool IsCounted(PropType t) {
    return t == PropType::Coin || t == PropType::Tickets || IsSlotBooster(t) || IsFragment(t) ||
           t == PropType::TreasureFragmentNums || t == PropType::HP;
}

// A negative slot is resolved at each Read and Write, so both must run while the same map or zone
// is current.
int MapOf(const Goods& g) { return g.slot >= 0 ? g.slot : Common::CurTreasureMapIndex(); }
InstanceZoneId ZoneOf(const Goods& g) { return g.slot >= 0 ? static_cast<InstanceZoneId>(g.slot) : LevelAttempt::Current().Zone; }

int Read(const Goods& g) {
    PlayerDataManager& pd = Data();
    switch (g.type) {
        case PropType::Coin: return pd.CurGold();
        case PropType::Tickets: return pd.LotteryNums();
        case PropType::TreasureFragmentNums: return pd.GetTreasureMapFragmentCount(MapOf(g));
        case PropType::HP: return pd.GetInstanceZoneLives(ZoneOf(g));
        default:
            if (IsSlotBooster(g.type)) return pd.GetBoosterCount(g.type);
            if (IsFragment(g.type)) return pd.GetFragmentCount(g.type);
            return 0;
    }
}

void Write(const Goods& g, int value) {
    PlayerDataManager& pd = Data();
    switch (g.type) {
        case PropType::Coin: pd.SetCurGold(value); break;
        case PropType::Tickets: pd.SetLotteryNums(value); break;
        case PropType::TreasureFragmentNums: pd.SetTreasureMapFragmentCount(MapOf(g), value); break;
        case PropType::HP: pd.SetInstanceZoneLives(ZoneOf(g), value); break;
        default:
            if (IsSlotBooster(g.type)) pd.SetBoosterCount(g.type, value);
            else if (IsFragment(g.type)) pd.SetFragmentCount(g.type, value);
            break;
    }
}

// An event is created the first time its kind is asked for. Map nodes do not move, so a reference
// from Changed stays valid as other kinds are added.
std::map<PropType, platform::Event<int>>& Events() {
    static std::map<PropType, platform::Event<int>> events;
    return events;
}

// A level given in the note wins, so a caller can report a change for a level other than the one
// in play.
WalletLevel LevelOf(const WalletNote& note) {
    if (note.level) return *note.level;
    const auto params = Common::BuildLevelEventParams();
    return {Common::LevelEventText(params, 0), Common::LevelEventInt(params, 1), LevelAttempt::Current().RealLevel};
}

bool Counted(const Goods& goods, const char* what) {
    if (IsCounted(goods.type)) return true;
    platform::Log::Warning(
        platform::Format("Wallet: {0} of {1}, which it holds no count of", what, EnumName(goods.type)));
    return false;
}

}  // namespace

int Wallet::Balance(Currency currency) { return Read(GoodsOf(currency)); }
int Wallet::Count(Goods goods) { return Read(goods); }

// Any character but '0' means owned. An index past the end of a short mask counts as not owned:
// with "010", index 1 is owned and index 5 is not.
bool Wallet::HasAvatar(int id) {
    auto [group, index] = Common::SplitHeadId(id);
    if (id < 0 || group < 0 || group > 2 || index < 0) return false;
    PlayerDataManager& pd = Data();
    const std::string& mask = group == 0 ? pd.Head_common() : group == 1 ? pd.Head_rare() : pd.Head_limit();
    return static_cast<size_t>(index) < mask.size() && mask[static_cast<size_t>(index)] != '0';
}

platform::Event<int>& Wallet::Changed(Currency currency) { return Events()[GoodsOf(currency)]; }
platform::Event<int>& Wallet::Changed(PropType goods) { return Events()[goods]; }

platform::Event<int>& Wallet::AvatarGranted() {
    static platform::Event<int> event;
    return event;
}

// The batch lives to the end of the function and so covers the listeners too. The reported change
// is what was really stored: granting 100 at 2147483600 stops at 2147483647 and reports 47.
void Wallet::Move(Goods goods, int change, const WalletNote& note) {
    platform::Prefs::Batch batch;
    const int before = Read(goods);
    const int after = platform::AddSaturating(before, change);
    Write(goods, after);
    if (!note.unreported) {
        WalletMove move{goods.type, after - before, before, after, -1, &note, LevelOf(note)};
        WalletAnalytics().ReportMove(move);
    }
    // The event names the kind but not the slot, so pieces of two different maps raise the same
    // one.
    Changed(goods.type).Invoke(after);
}

void Wallet::Grant(Currency currency, int amount, const WalletNote& note) {
    Grant(Goods(GoodsOf(currency)), amount, note);
}

// Move takes a signed change, so a negative amount has to be stopped here or the grant would
// subtract.
void Wallet::Grant(Goods goods, int amount, const WalletNote& note) {
    if (!Counted(goods, "a grant")) return;
    if (amount <= 0) {
        platform::Log::Warning(platform::Format("Wallet: a grant of {0} {1} for {2} adds nothing", amount,
                                                EnumName(goods.type), note.reason));
        return;
    }
    Move(goods, amount, note);
}

bool Wallet::Spend(Currency currency, int amount, const WalletNote& note) {
    return Spend(Goods(GoodsOf(currency)), amount, note);
}

// The count is checked before Move, so a spend cannot take it below zero: from 300, a price of 300
// leaves 0 and one of 301 changes nothing. Being short is an ordinary answer and is not logged,
// unlike a price of 0 or less.
bool Wallet::Spend(Goods goods, int amount, const WalletNote& note) {
    if (!Counted(goods, "a spend")) return false;
    if (amount <= 0) {
        platform::Log::Warning(platform::Format("Wallet: a price of {0} {1} for {2} takes nothing", amount,
                                                EnumName(goods.type), note.reason));
        return false;
    }
    if (Read(goods) < amount) return false;
    Move(goods, -amount, note);
    return true;
}

bool Wallet::GrantAvatar(int id, const WalletNote& note) {
    auto [group, index] = Common::SplitHeadId(id);
    if (id < 0 || group < 0 || group > 2 || index < 0 || index >= kHeadMaskLength) {
        platform::Log::Warning(platform::Format("Wallet: avatar {0} from {1} is no avatar; nothing stored", id, note.source));
        return false;
    }
    platform::Prefs::Batch batch;
    PlayerDataManager& pd = Data();
    std::string mask = group == 0 ? pd.Head_common() : group == 1 ? pd.Head_rare() : pd.Head_limit();
    // A short stored mask is padded, never indexed past its end.
    if (mask.size() < static_cast<size_t>(kHeadMaskLength)) mask.resize(kHeadMaskLength, '0');
    // The mask is written back only when the mark is new.
    if (mask[static_cast<size_t>(index)] == '0') {
        mask[static_cast<size_t>(index)] = '1';
        if (group == 0) pd.SetHead_common(mask);
        else if (group == 1) pd.SetHead_rare(mask);
        else pd.SetHead_limit(mask);
    }
    // Recounted over the three stored masks after the write, so the new avatar is included. The
    // report always shows a step of one: an avatar owned already, with 7 in all, is reported as 6
    // to 7.
    int owned = 0;
    for (const std::string* m : {&pd.Head_common(), &pd.Head_rare(), &pd.Head_limit()})
        owned += static_cast<int>(std::count_if(m->begin(), m->end(), [](char c) { return c != '0'; }));
    if (!note.unreported) {
        WalletMove move{PropType::Avatar, 1, owned - 1, owned, id, &note, LevelOf(note)};
        WalletAnalytics().ReportMove(move);
    }
    AvatarGranted().Invoke(id);
    return true;
}

// The kind decides what `amount` means: for an avatar it is the id, so it must reach GrantAvatar
// before the test for amounts of 0 or less, as id 0 is not refused for being zero.
bool Wallet::Grant(RewardKind kind, int amount, const WalletNote& note) {
    const RewardKindInfo& info = RewardKinds::Info(kind);
    switch (info.keeps) {
        case RewardKeeps::Avatar: return GrantAvatar(amount, note);
        case RewardKeeps::Shown: return false;
        case RewardKeeps::Wallet: break;
    }
    // One zone map a reward, whatever the amount says.
    if (kind == RewardKind::ZoneMap) amount = 1;
    // Tested here as well because the Goods overload returns nothing, and the caller needs false
    // when the amount adds nothing.
    if (amount <= 0) {
        platform::Log::Warning(platform::Format("Wallet: {0};{1} from {2} adds nothing", RewardKinds::Code(kind), amount,
                                                note.source.empty() ? note.reason : note.source));
        return false;
    }
    Grant(Goods(info.goods), amount, note);
    return true;
}

// The value is stored as given, negatives included, which NoZoneLives (-9) needs.
void Wallet::Reset(Goods goods, int value) {
    if (!Counted(goods, "a reset")) return;
    Write(goods, value);
    Changed(goods.type).Invoke(value);
}

}  // namespace Pellora
