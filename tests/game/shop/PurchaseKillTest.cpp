// A purchase killed at any moment leaves either nothing or all of it stored: the game runs in a
// child process on a file store, stops dead the moment the wallet announces the price or the
// goods (inside the purchase's store batch) and is killed there; the store reopened afterwards
// holds the price and the goods together, or neither.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/data/Common.h"
#include "game/data/DataTestSupport.h"
#include "game/base/EnumNames.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Tuning.h"
#include "game/data/Wallet.h"
#include "game/framework/PanelTestSupport.h"
#include "game/shop/BuyLightningPanel.h"
#include "game/shop/PiggyBankPanel.h"
#include "platform/app/TestApp.h"

namespace Pellora::test {
namespace {

struct Stored {
    int gold = 0, diamonds = 0, rockets = 0;
    float piggy = 0;
};

Stored Read() {
    PlayerDataManager* pd = PlayerDataManager::Instance();
    return {pd->CurGold(), pd->LotteryNums(), pd->GetBoosterCount(PropType::Booster_Rocket), pd->PiggyBank()};
}

struct Purchase {
    const char* what;
    std::function<void()> setUp;  // the player's state before the tap
    std::function<void()> tap;
    std::vector<PropType> moves;  // what the tap changes: the price first, then the goods
    std::function<bool(const Stored& before, const Stored& after)> paid;  // price and goods both in `after`
};

// Runs `p` in a child on the store in `dir`, killed when `stopAt` changes (or once the tap has
// returned when there is none); the values the store holds afterwards.
Stored KilledDuring(const std::string& dir, const Purchase& p, std::optional<PropType> stopAt) {
    int ready[2];
    if (pipe(ready) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        platform::TestApp::Settings s = ScreenOf(1080, 1920);
        s.dataDir = dir;
        platform::TestApp app(s);
        RegisterAllPanelComponents();
        MakeUiScene();
        Common::StaticConstruct();
        p.setUp();
        auto stop = [fd = ready[1]](int) {
            char done = 1;
            if (write(fd, &done, 1) != 1) _exit(1);
            for (;;) pause();  // waits, mid-batch, to be killed
        };
        if (stopAt) Wallet::Changed(*stopAt).Add(stop);
        p.tap();
        stop(0);
    }
    close(ready[1]);
    char done = 0;
    const bool stopped = read(ready[0], &done, 1) == 1;
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(stopped) << "the child never reached its stop";
    platform::TestApp::Settings s;
    s.dataDir = dir;
    platform::TestApp reopened(s);
    return Read();
}

// The shipped tables' tuning, held over the Apps of a test (each App loads its own).
Tuning ShippedTuning() {
    platform::TestApp app;
    Common::StaticConstruct();
    return Tuning::Get();
}

TEST(PurchaseKill, ThePriceAndTheGoodsAreStoredTogetherOrNotAtAll) {
    TuningOverride shipped(ShippedTuning());
    const Purchase purchases[] = {
        {"the rocket pack for gold",
         [] { PlayerDataManager::Instance()->SetCurGold(5000); },
         [] {
             platform::Transform* root = BaseUIPanel::Instance()->LoadPref(PanelId::BuyLightningPanel, false);
             root->gameObject()->GetComponent<BuyLightningPanel>()->BtnBuy();
         },
         {PropType::Coin, PropType::Booster_Rocket},
         [](const Stored& b, const Stored& a) {
             return a.gold == b.gold - Tuning::Get().LightningPackPrice && a.rockets == b.rockets + Tuning::Get().LightningPackCount;
         }},
        {"the piggy bank broken with diamonds",
         [] {
             PlayerDataManager::Instance()->SetLotteryNums(Tuning::Get().PiggyBankDiamondPrice + 3);
             PlayerDataManager::Instance()->SetPiggyBank(Tuning::Get().PiggyBankCapacity);
         },
         [] { PiggyBankPanel::ApplyBreak(PiggyBreak::Diamonds); },
         {PropType::Tickets, PropType::Coin},
         [](const Stored& b, const Stored& a) {
             return a.diamonds == b.diamonds - Tuning::Get().PiggyBankDiamondPrice && a.gold == b.gold + static_cast<int>(b.piggy) &&
                    a.piggy == 0;
         }},
    };
    for (const Purchase& p : purchases) {
        SCOPED_TRACE(p.what);
        // Stopped at the price, at each of the goods (the batch still open: nothing is stored),
        // or once the tap has returned (all of it is).
        std::vector<std::optional<PropType>> stops(p.moves.begin(), p.moves.end());
        stops.push_back(std::nullopt);
        for (std::optional<PropType> stopAt : stops) {
            SCOPED_TRACE(stopAt ? std::string(EnumName(*stopAt)) : std::string("after the tap"));
            ScopedDataDir dir;
            Stored before;
            {
                platform::TestApp::Settings s;
                s.dataDir = dir.path();
                platform::TestApp app(s);
                Common::StaticConstruct();
                p.setUp();
                before = Read();
            }
            const Stored after = KilledDuring(dir.path(), p, stopAt);
            const bool nothing = after.gold == before.gold && after.diamonds == before.diamonds &&
                                 after.rockets == before.rockets && after.piggy == before.piggy;
            if (stopAt) EXPECT_TRUE(nothing) << "a part of the purchase was stored";
            else EXPECT_TRUE(p.paid(before, after)) << "the purchase was not stored whole";
        }
    }
}

}  // namespace
}  // namespace Pellora::test
