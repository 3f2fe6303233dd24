/*
 * Chooses and opens at most one tutorial per run for a level. Start sets a short timer, Run checks
 * the three aiming steps and then the table from Rows, and GuideLevel turns a table column into
 * the level it belongs to. Some booster tutorials first lend the player the booster they need.
 * Progress is shared through Common::CurGuide, the open GuidePanel and the player data, so the
 * order of checks, lending and opening matters. When a panel is up on a later level, a one-time
 * callback brings the start tip back.
 */
#include "game/ingame/LevelGuideDriver.h"

#include <cmath>
#include <memory>
#include <string>

#include "game/base/KestUtils.h"
#include "game/base/TextLists.h"
#include "game/data/Common.h"
#include "game/data/CsvTableReader.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Wallet.h"
#include "game/data/PreData.h"
#include "game/framework/BaseUIPanel.h"
#include "game/engine/InputDetector.h"
#include "game/framework/PanelNodes.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/GuidePanel.h"
#include "game/ingame/StartEndTipPanel.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/Saturating.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"

namespace Pellora {

namespace {

using namespace PanelNodes;

using G = GuideType;


// Lifts a point in screen pixels into world space with depth 0, the form GuideShowHand is given
// for its hand.
platform::Vector3 WorldAt(float x, float y) { return KestUtils::ScreenToWorld({x, y, 0}); }

// Without an input detector the finger counts as up, so an aiming tutorial is not held back by it.
bool FingerDown() {
    InputDetector* input = InputDetector::Instance();
    return input && input->IsMouseDown();
}

// Loads the panel first and then reads its instance. The result can be null, so callers test it
// before use.
GuidePanel* OpenPanel() {
    BaseUIPanel::Instance()->LoadPref(PanelId::GuidePanel, false);
    return GuidePanel::Instance();
}

// A booster the tutorial hands out for its step. It goes through the HUD so the button that was
// set up at level start shows the lent amount.
void LendBooster(PropType kind, int amount) {
    // The HUD path returns at once, so the amount is granted only one time; the wallet is used
    // directly only when no HUD exists.
    if (GameUIManager* ui = GameUIManager::Instance()) {
        ui->AddBoosterNum(amount, kind, "GuidePanel", "Guide");
        return;
    }
    Wallet::Grant(kind, amount, {.reason = "Guide", .source = "GuidePanel",
                                 .level = WalletLevel{"", LevelAttempt::Current().RealLevel, LevelAttempt::Current().RealLevel}});
}

// The use tutorials borrow an unlimited supply; the stored slot remembers what the player had.
void LendUnlimited(PropType kind, size_t slot) {
    // Keeps the player's real count in a ';' list before lending. With 3 of the kind, slot 1 and a
    // stored "-1;-1;-1;-1", the list becomes "-1;3;-1;-1". The count must be read before
    // LendBooster, or the borrowed supply would be saved as the player's own.
    PlayerDataManager* data = PlayerDataManager::Instance();
    std::vector<std::string> slots = SplitText(data->TempPropsNum(), ';');
    while (slots.size() < 4) slots.push_back("-1");
    // "-1" marks an unused slot. Any other value means a loan is already recorded, so a repeated
    // run neither lends again nor overwrites the saved count.
    if (slots[slot] != "-1") return;
    slots[slot] = std::to_string(data->GetBoosterCount(kind));
    data->SetTempPropsNum(JoinText(slots, ';'));
    // 99999 lies above InGameBoosterButton::kUnlimited (90000), so the button shows the unlimited
    // mark instead of a number.
    LendBooster(kind, 99999);
}

}  // namespace

// Row order is priority: when two rows fall on the same level, the earlier one is tried first.
// Columns 1 to 3 are absent because Run handles those steps itself. The list is built once, so the
// returned reference stays valid.
const std::vector<LevelGuideDriver::Row>& LevelGuideDriver::Rows() {
    static const std::vector<Row> rows{
        {G::LightBombGet, 4, 20007},  {G::HorizontalBomb, 11, 20023}, {G::FireBomb, 6, 20012},
        {G::Spark, 7, 20015},         {G::Stone, 10, 20021},          {G::Rope, 12, 20025},
        {G::Eye, 8, 20017},           {G::CollectGems, 15, 20034},    {G::SamadhiFire, 18, 20059},
        {G::Pot, 9, 20019},           {G::Arrow, 13, 20027},          {G::BlackHole, 14, 20029},
        {G::HunHe, 19, 20061},        {G::PaintBubble, 21, 20063},    {G::Honey, 20, 20065},
        {G::Blocker_SwitchBlackHole, 22, 20067}, {G::ColorSwitch, 23, 20082}, {G::SparSwitch, 24, 20088},
        {G::Silk, 25, 20090},         {G::Dragonfly, 26, 20092},      {G::LuckyUnlucky, 27, 20094},
        {G::Bee, 28, 20126},          {G::Light, 29, 20052},          {G::MaskFull, 30, 20140},
        {G::Moth, 31, 20147},         {G::Air, 32, 20171},            {G::Mirror, 33, 20176},
        {G::ThreeSpark, 34, 20187},   {G::Fence, 35, 20190},          {G::Censer, 36, 20197},
        {G::Cannon, 37, 20209},       {G::LuckyBag, 38, 20254},       {G::BigSnow, 39, 20269},
        {G::Disc, 40, 20294},         {G::FireBallGet, 5, 20008},     {G::WindUse, 16, 20009},
        {G::LightningUse, 17, 20010},
    };
    return rows;
}

int LevelGuideDriver::GuideLevel(int column) {
    std::shared_ptr<const CsvGrid> guide = PreData::Instance()->Guide();
    // The width is checked against the first row, the only one read. With 12 cells there, columns
    // 0 to 11 are valid and 12 gives 0. A missing table, a negative column and a cell that is not
    // a number also give 0.
    if (!guide || guide->empty() || column < 0 || static_cast<int>((*guide)[0].size()) <= column) return 0;
    return platform::ParseIntOr((*guide)[0][column], 0);
}

void LevelGuideDriver::ReopenStartTip() {
    // A tip that is still open is closed before a new one is loaded, so the text goes to the fresh
    // panel.
    if (StartEndTipPanel* open = StartEndTipPanel::Instance()) open->OnClose();
    BaseUIPanel::Instance()->LoadPref(PanelId::StartEndTipPanel, false);
    if (StartEndTipPanel* tip = StartEndTipPanel::Instance()) tip->ShowText("start", true, 1, true, false);
}

void LevelGuideDriver::ShowSwapTip() {
    if (GuidePanel::Instance()) return;  // another step is up; the tip waits for no one
    // The button is looked up before the panel is opened, so a level without it does not get an
    // empty overlay.
    platform::GameObject* swap = platform::GameObject::Find("BubbleSwitchButton");
    GuidePanel* panel = swap ? OpenPanel() : nullptr;
    if (!panel) return;
    // Set directly instead of through TryStartGuide, so the replay does not depend on that check.
    // It is set only once the panel exists.
    Common::CurGuide = GuideType::Exchange;
    panel->GuideShow(true, false, swap->transform(), true, GuideTipLayout::Null, false, {0, 0, 0}, "", false);
    platform::Vector3 screen = swap->transform()->position();
    panel->GuideShowHand(KestUtils::ScreenToWorld({screen.x, screen.y, 0}), GuideHandMotion::Scale, true);
}

void LevelGuideDriver::Start() {
    int level = LevelAttempt::Current().RealLevel;
    KestUtils* timers = KestUtils::Instance();
    // Clearing the tag first lets a second Start replace a pending one instead of running the
    // driver twice. The level is captured now, so a later change of attempt does not alter what
    // the timer runs.
    timers->KillDoBeforeTime("guideShow");
    timers->DoBeforeTime("guideShow", 0.1f, [level](int, int) { Run(level); });
}

// The table is consulted only inside a level and on the first loop or a new level, but the tip
// callback and the bonus check below run either way. The answer stays Null when a guide was
// started but its panel did not open.
GuideType LevelGuideDriver::Run(int level) {
    PlayerDataManager* data = PlayerDataManager::Instance();
    bool inLevel = GameScreen::Instance() != nullptr;
    bool firstLoop = data->LoopLevelCount() < 1 || data->IsUseNewLevel();
    float w = static_cast<float>(platform::Device::screenWidth());
    float h = static_cast<float>(platform::Device::screenHeight());
    GuideType shown = G::Null;

    auto runTable = [&]() -> bool {
        if (level == GuideLevel(1) && Common::TryStartGuide(G::TipLineLR) && !FingerDown()) {
            // The hand's start lies a third of the way across: on a 1080 by 1920 screen x is 540 -
            // 180 = 360 and y is 768.
            platform::Vector3 p = WorldAt(std::floor(w / 2) + (w / -3) * 0.5f, h * 0.4f);
            if (GuidePanel* panel = OpenPanel()) {
                // Fresh means no score on this level yet and level 1 selected; it picks both the
                // layout and the text.
                bool fresh = data->GetLevelScore(LevelAttempt::Current().RealLevel) == 0 && data->CurSelectLevel() == 1;
                panel->GuideShow(false, false, nullptr, false, fresh ? GuideTipLayout::t4 : GuideTipLayout::t1, false,
                                 {0, 200, 0}, TextById(fresh ? 20114 : 10055), false);
                panel->GuideShowHand(p, GuideHandMotion::LR, true);
                shown = G::TipLineLR;
            }
            return true;
        }
        if (level == GuideLevel(2) && Common::TryStartGuide(G::TipLineTB) && !FingerDown()) {
            // On a 1080 by 1920 screen this is about x 367, y 640.
            platform::Vector3 p = WorldAt(w / 5 * 1.7f, h / 3);
            if (GuidePanel* panel = OpenPanel()) {
                panel->GuideShow(false, false, nullptr, false, GuideTipLayout::t1, false, {0, 0, 0}, TextById(10056),
                                 false);
                panel->GuideShowHand(p, GuideHandMotion::TB, true);
                shown = G::TipLineTB;
            }
            return true;
        }
        if (level == GuideLevel(3) && Common::TryStartGuide(G::Exchange)) {
            platform::GameObject* swap = platform::GameObject::Find("BubbleSwitchButton");
            if (GuidePanel* panel = OpenPanel()) {
                // A missing swap button still shows the tip text, but without a spotlight target
                // or a hand.
                platform::Transform* target = swap ? swap->transform() : nullptr;
                panel->GuideShow(true, true, target, true, GuideTipLayout::t1, false, {0, 0, 0}, TextById(10057), false);
                if (target) {
                    platform::Vector3 screen = target->position();
                    panel->GuideShowHand(KestUtils::ScreenToWorld({screen.x, screen.y, 0}), GuideHandMotion::Scale, true);
                }
                shown = G::Exchange;
            }
            return true;
        }
        for (const Row& row : Rows()) {
            // TryStartGuide is asked only after the level matches, so rows of other levels are
            // never started.
            if (level != GuideLevel(row.column) || !Common::TryStartGuide(row.guide)) continue;
            if (row.guide == G::LightBombGet && data->GetBoosterCount(PropType::Booster_Light) < 1)
                LendBooster(PropType::Booster_Light, 1);
            if (row.guide == G::FireBallGet && data->GetBoosterCount(PropType::Booster_Fire) < 1)
                LendBooster(PropType::Booster_Fire, 1);
            // The slot numbers must stay as they are, because counts already stored in the player
            // data are found by them.
            if (row.guide == G::WindUse) LendUnlimited(PropType::Booster_Wind, 2);
            if (row.guide == G::LightningUse) LendUnlimited(PropType::Booster_Thunder, 1);
            if (GuidePanel* panel = OpenPanel()) {
                bool gems = row.guide == G::CollectGems;
                panel->GuideShow(true, true, nullptr, false, gems ? GuideTipLayout::t1 : GuideTipLayout::t2, false,
                                 gems ? platform::Vector3{0, -200, 0} : platform::Vector3{0, 0, 0}, TextById(row.text),
                                 true);
                if (row.guide == G::LightBombGet || row.guide == G::FireBallGet) panel->SkipClick();
                shown = row.guide;
            }
            // Ends the search at the first guide that started, even if its panel failed to open,
            // so later rows of the same level wait for another run.
            return true;
        }
        return false;
    };
    if (inLevel && firstLoop) runTable();

    // Tests the open panel and not the guide chosen above, so an overlay that was already up also
    // brings the tip back. The first three tutorial levels are left out.
    if (GuidePanel::Instance() && level != GuideLevel(1) && level != GuideLevel(2) && level != GuideLevel(3)) {
        // Add returns the id only after the handler exists, so the handler shares it through a
        // pointer filled in afterwards. With it the handler removes itself on its first call and
        // the tip returns once, not after every later guide.
        auto id = std::make_shared<platform::Event<bool>::Id>();
        *id = GuidePanel::MyCallDelegate_Guide().Add([id](bool) {
            GuidePanel::MyCallDelegate_Guide().Remove(*id);
            ReopenStartTip();
        });
    }
    // With a tutorial up, the tip that comes back grants the bonus.
    if (Common::CurGuide == G::Null) StartEndTipPanel::GrantPending();
    return shown;
}

}  // namespace Pellora
