// The win result of level 20 (the piggy bank collects, the level box fills) sampled every
// 0.25 s: the score, the piggy bank, the level-box bar, the texts and the buttons never overlap
// each other and never leave the panel, the score reads dark on the cream panel, and "Collected
// this level" shows only with what was collected under it. A PNG at 2 s is kept in
// $PELLORA_LEVEL_SHOT_DIR (else "level-shots") for looking at.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LevelSceneFixture.h"
#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/Tuning.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/ScreenFit.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/ResultPanel.h"
#include "platform/device/Device.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Text.h"

namespace Pellora::test {
namespace {

struct Part {
    const char* path;  // under the panel's "bg/Win"
    int group;         // parts of one group may overlap each other (a label on its badge)
};

platform::TestApp::Settings SizeOf(const Phone& p) {
    platform::TestApp::Settings s;
    s.width = p.width;
    s.height = p.height;
    return s;
}

class ResultLayout : public LevelScene {
protected:
    explicit ResultLayout(const Phone& phone = kPlainPhone) : LevelScene(SizeOf(phone)), phone_(phone) {
        platform::Device::SetSafeArea({0, static_cast<float>(phone.homeBar), static_cast<float>(phone.width),
                                       static_cast<float>(phone.height - phone.notch - phone.homeBar)});
    }
    ~ResultLayout() override {
        platform::Device::ResetForTests();
    }
    static constexpr float kBankCapacity = 1000;  // 100 leaves room in the bank, 1200 fills it
    Phone phone_;
    std::optional<TuningOverride> tuning_;
    ResultPanel* OpenWin(int stars, float bank = 1200) {
        PlayerDataManager::Instance()->SetSelectLanguage(phone_.language);
        PlayerDataManager::Instance()->SetCurUnlockLevel(20);
        PlayerDataManager::Instance()->SetPiggyBank(bank);
        tuning_.emplace([](Tuning& t) { t.PiggyBankCapacity = kBankCapacity; });
        Open(20);
        EXPECT_TRUE(WaitForInput());
        BaseUIPanel::Instance()->LoadPref(PanelId::ResultPanel, true);
        ResultPanel* panel = ResultPanel::Instance();
        EXPECT_TRUE(panel);
        if (panel) panel->Init("win", stars);
        return panel;
    }
};

class ResultLayoutOnPhones : public ResultLayout, public ::testing::WithParamInterface<Phone> {
protected:
    ResultLayoutOnPhones() : ResultLayout(GetParam()) {}
};

TEST_P(ResultLayoutOnPhones, NothingOverlapsOrLeavesThePanelOverALevelTwentyWin) {
  // A bank with room shows its coin count under it; a full one does not.
  for (float bank : {100.0f, 1200.0f}) {
    SCOPED_TRACE(bank);
    ResultPanel* panel = OpenWin(3, bank);
    ASSERT_TRUE(panel);
    platform::Transform* bg = panel->transform()->Find("bg");
    platform::Transform* win = bg ? bg->Find("Win") : nullptr;
    ASSERT_TRUE(win);
    const std::vector<Part> parts = {
        {"show/Scores/Score", 0}, {"show/Scores/Score/ScoreName", 1}, {"show/Scores/collectItems", 2},
        {"show/pig", 3},          {"show/pig/gold", 3},               {"progress_level", 4},
        {"btns/btn_replay", 5},   {"btns/btn_next", 6},
    };
    bool pigSeen = false;
    for (int step = 1; step <= 28; ++step) {
        app.RunFor(0.25, Frame);
        const double at = step * 0.25;
        if (step == 8 && bank < 1000) EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot((LevelShotDir() / ("result_level20_2s_" + std::string(phone_.name) + ".png")).string()));
        const Box panelBox = WorldBox(bg);
        std::vector<std::pair<const Part*, Box>> shown;
        for (const Part& p : parts) {
            platform::Transform* t = win->Find(p.path);
            if (!Visible(t)) continue;
            shown.push_back({&p, WorldBox(t)});
            if (std::string(p.path) == "show/pig") pigSeen = true;
            EXPECT_TRUE(Inside(shown.back().second, panelBox)) << p.path << " leaves the panel at " << at << " s";
        }
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j)
                if (shown[i].first->group != shown[j].first->group)
                    EXPECT_FALSE(Overlap(shown[i].second, shown[j].second))
                        << shown[i].first->path << " and " << shown[j].first->path << " at " << at << " s";
    }
    EXPECT_TRUE(pigSeen) << "level 20's first win fills the piggy bank";
    EXPECT_TRUE(panel->StarsDone());
    panel->OnClose2();
    app.Step(Frame);
  }
}

// The score is dark enough on the cream panel to read: its colour differs from the panel's by
// far more than white does.
TEST_F(ResultLayout, TheScoreReadsOnThePanel) {
    ResultPanel* panel = OpenWin(2);
    ASSERT_TRUE(panel);
    platform::Transform* label = panel->transform()->Find("bg/Win/show/Scores/Score/ScoreName");
    ASSERT_TRUE(label);
    const platform::Color c = label->gameObject()->GetComponent<platform::Text>()->color();
    const float luminance = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
    EXPECT_LT(luminance, 0.5f) << "a light score on the cream panel";
}

// "Collected this level" stands only over something collected.
TEST_F(ResultLayout, CollectedLineOnlyWithSomethingCollected) {
    struct Case {
        int mapPieces, coins;
        bool shown;
    };
    for (Case c : {Case{0, 0, false}, Case{2, 0, true}, Case{0, 5, true}, Case{1, 3, true}}) {
        SCOPED_TRACE(std::to_string(c.mapPieces) + " pieces, " + std::to_string(c.coins) + " coins");
        Open(20);
        ASSERT_TRUE(WaitForInput());
        LevelAttempt::Current().MapPiecesThisLevel = c.mapPieces;
        GameUIManager::Instance()->CurLevelGold = c.coins;
        PlayerDataManager::Instance()->SetCurUnlockLevel(40);
        BaseUIPanel::Instance()->LoadPref(PanelId::ResultPanel, true);
        ResultPanel* panel = ResultPanel::Instance();
        ASSERT_TRUE(panel);
        panel->Init("win", 1);
        app.RunFor(4, Frame);
        platform::Transform* line = panel->transform()->Find("bg/Win/show/Scores/collectItems");
        ASSERT_TRUE(line);
        EXPECT_EQ(line->gameObject()->activeInHierarchy(), c.shown);
        if (c.shown) {
            platform::Transform* piece = line->Find("row/piece");
            platform::Transform* coin = line->Find("row/coin");
            ASSERT_TRUE(piece && coin);
            EXPECT_EQ(piece->gameObject()->activeSelf(), c.mapPieces > 0);
            EXPECT_EQ(coin->gameObject()->activeSelf(), c.coins > 0);
            if (c.mapPieces > 0)
                EXPECT_EQ(piece->Find("Text")->gameObject()->GetComponent<platform::Text>()->text(),
                          "x" + std::to_string(c.mapPieces));
        }
        panel->OnClose2();
        app.Step(Frame);
        LevelAttempt::Current().MapPiecesThisLevel = 0;
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, ResultLayoutOnPhones, ::testing::Values(kPlainPhone, kNotchedPhone, kTablet),
                         [](const ::testing::TestParamInfo<Phone>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Pellora::test
