// The wallet: each grant and spend moves its own stored count once, with one report and one
// change event; a spend that cannot be paid changes nothing; a listener ends with its owner.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Wallet.h"
#include "game/data/WalletAnalyticsPort.h"
#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"

namespace Pellora {
namespace {

struct Recorded {
    PropType goods;
    int change, before, after;
    std::string reason, source;
};

class RecordingAnalytics final : public WalletAnalyticsPort {
public:
    void ReportMove(const WalletMove& m) override {
        moves.push_back({m.goods, m.change, m.before, m.after, m.note ? m.note->reason : "", m.note ? m.note->source : ""});
    }
    std::vector<Recorded> moves;
};

class WalletMoves : public ::testing::Test {
protected:
    WalletMoves() : analytics_(WalletAnalyticsPortSlot(), recorder) {}
    platform::TestApp app;
    RecordingAnalytics recorder;
    PortOverride<WalletAnalyticsPort> analytics_;
};

// Gold, diamonds, a booster, a fragment, a map's pieces and the current zone's lives:
// a grant then a spend, each stored, reported and announced once.
TEST_F(WalletMoves, EachCountMovesOnceWithOneReportAndOneEvent) {
    PlayerDataManager* pd = PlayerDataManager::Instance();
    LevelAttempt::Current().Zone = InstanceZoneId::Weekend1;
    struct Case {
        const char* what;
        Goods goods;
        int (*stored)();
    };
    const Case cases[] = {
        {"gold", PropType::Coin, [] { return PlayerDataManager::Instance()->CurGold(); }},
        {"diamonds", PropType::Tickets, [] { return PlayerDataManager::Instance()->LotteryNums(); }},
        {"hammer", PropType::Hammer, [] { return PlayerDataManager::Instance()->GetBoosterCount(PropType::Hammer); }},
        {"fragment", PropType::Fragment_wind,
         [] { return PlayerDataManager::Instance()->GetFragmentCount(PropType::Fragment_wind); }},
        {"map pieces", Goods(PropType::TreasureFragmentNums, 2),
         [] { return PlayerDataManager::Instance()->GetTreasureMapFragmentCount(2); }},
        {"zone lives", PropType::HP,
         [] { return PlayerDataManager::Instance()->GetInstanceZoneLives(InstanceZoneId::Weekend1); }},
    };
    pd->SetInstanceZoneLives(InstanceZoneId::Weekend1, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.moves.clear();
        std::vector<int> heard;
        auto id = Wallet::Changed(c.goods.type).Add([&heard](int now) { heard.push_back(now); });
        const int start = c.stored();
        Wallet::Grant(c.goods, 7, {.reason = "Ad", .source = "test"});
        EXPECT_EQ(c.stored(), start + 7);
        EXPECT_TRUE(Wallet::Spend(c.goods, 3, {.reason = "game_use", .source = "test"}));
        EXPECT_EQ(c.stored(), start + 4);
        EXPECT_EQ(Wallet::Count(c.goods), start + 4);
        EXPECT_EQ(heard, (std::vector<int>{start + 7, start + 4}));
        ASSERT_EQ(recorder.moves.size(), 2u);
        EXPECT_EQ(recorder.moves[0].goods, c.goods.type);
        EXPECT_EQ(recorder.moves[0].change, 7);
        EXPECT_EQ(recorder.moves[0].after, start + 7);
        EXPECT_EQ(recorder.moves[0].reason, "Ad");
        EXPECT_EQ(recorder.moves[1].change, -3);
        EXPECT_EQ(recorder.moves[1].before, start + 7);
        EXPECT_EQ(recorder.moves[1].reason, "game_use");
        Wallet::Changed(c.goods.type).Remove(id);
    }
    // Gold and diamonds by their currency are the same counts.
    Wallet::Grant(Currency::Gold, 5, {.reason = "level_box"});
    EXPECT_EQ(Wallet::Balance(Currency::Gold), pd->CurGold());
    EXPECT_EQ(Wallet::Balance(Currency::Diamonds), pd->LotteryNums());
}

// A price that cannot be paid, a grant or a price of nothing, and goods the wallet holds no count
// of: nothing is stored, reported or announced.
TEST_F(WalletMoves, WhatCannotBePaidOrAddsNothingChangesNothing) {
    PlayerDataManager::Instance()->SetCurGold(40);
    int heard = 0;
    auto id = Wallet::Changed(Currency::Gold).Add([&heard](int) { ++heard; });
    EXPECT_FALSE(Wallet::Spend(Currency::Gold, 41, {.reason = "BuyPropPanel"}));
    EXPECT_FALSE(Wallet::Spend(Currency::Gold, 0, {.reason = "BuyPropPanel"}));
    Wallet::Grant(Currency::Gold, 0, {.reason = "level_box"});
    Wallet::Grant(Currency::Gold, -10, {.reason = "level_box"});
    Wallet::Grant(Goods(PropType::ShooterBubble), 2, {.reason = "level_box"});
    EXPECT_FALSE(Wallet::Grant(RewardKind::Lives, 1, {.reason = "level_box"}));
    EXPECT_EQ(Wallet::Balance(Currency::Gold), 40);
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(recorder.moves.empty());
    EXPECT_TRUE(Wallet::Spend(Currency::Gold, 40, {.reason = "BuyPropPanel"}));
    EXPECT_EQ(Wallet::Balance(Currency::Gold), 0);
    EXPECT_EQ(heard, 1);
    Wallet::Changed(Currency::Gold).Remove(id);
}

// Reward kinds go where the table says: a booster code to its booster, a zone map counts one,
// an avatar is marked by its id; lent boosters come back unreported.
TEST_F(WalletMoves, RewardKindsAndResetsGoWhereTheyBelong) {
    PlayerDataManager* pd = PlayerDataManager::Instance();
    EXPECT_TRUE(Wallet::Grant(RewardKind::Booster_Rocket, 2, {.reason = "Free", .source = "vote"}));
    EXPECT_EQ(pd->GetBoosterCount(PropType::Booster_Rocket), 2);
    EXPECT_TRUE(Wallet::Grant(RewardKind::ZoneMap, 9, {.reason = "Free", .source = "vote"}));
    EXPECT_EQ(pd->GetFragmentCount(PropType::InstanceZones_treasureMap), 1);
    EXPECT_TRUE(Wallet::Grant(RewardKind::Avatar, 5003, {.reason = "Free", .source = "vote"}));
    EXPECT_TRUE(Wallet::HasAvatar(5003));
    EXPECT_FALSE(Wallet::HasAvatar(5004));
    recorder.moves.clear();
    Wallet::Reset(PropType::Booster_Rocket, 0);
    EXPECT_EQ(pd->GetBoosterCount(PropType::Booster_Rocket), 0);
    EXPECT_TRUE(recorder.moves.empty());
}

class Owner final : public platform::Component {};

// A listener with an owner is not called once the owner is gone.
TEST_F(WalletMoves, AListenerEndsWithItsOwner) {
    platform::GameObject* go = platform::GameObject::Create("counter");
    Owner* owner = go->AddComponent<Owner>();
    int heard = 0;
    Wallet::Changed(Currency::Diamonds).Listen(owner, [&heard](int) { ++heard; });
    Wallet::Grant(Currency::Diamonds, 1, {.reason = "shop"});
    EXPECT_EQ(heard, 1);
    platform::DestroyImmediate(go);
    Wallet::Grant(Currency::Diamonds, 1, {.reason = "shop"});
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(Wallet::Changed(Currency::Diamonds).Count(), 0);
}

}  // namespace
}  // namespace Pellora
