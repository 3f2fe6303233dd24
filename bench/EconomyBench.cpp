// A new player plays the map in order through the whole game, headless at fixed 1/60 s steps:
// the logo, the map and its greetings, each level's start dialog, the level played by the
// human-like test bot, the result screen with its piggy coins and level boxes, the task board's
// chests, the calendar's challenge and chests, the daily coins and the wheel. Nothing is bought
// for money and no ad is watched; gold goes as a frugal player spends it: a continue when a level
// is lost and the coins are there, and on a hard or boss level a booster pack when it is
// affordable (a booster the player owns is used first). A day passes every few levels.
//
// After each won level it prints one line
//     economy <level> gold <g> piggy <p> continues <c> boosters <b> attempts <a> stars <s>
//             diamonds <d> day <n> earned <e> spent <s>
// (continues and boosters: bought with coins so far; earned and spent: gold so far) and, for
// anything that kept the player from going on, a line "economy-note <level> <what>".
// tools/measure-economy turns the lines into tools/economy-figures.json.
//
// At the end it sums the coins the game reported gained and spent by reason ("economy-source").
//
// PELLORA_ECONOMY_LAST=n stops after level n (the whole map by default);
// PELLORA_ECONOMY_DAY_LEVELS=k lets a day pass every k levels (6);
// PELLORA_ECONOMY_TRACE=1 prints each step (the scene, the topmost panel, the gold).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/GameRegistration.h"
#include "game/daily/Sign2Panel.h"
#include "game/daily/SignRewardPanel.h"
#include "game/daily/TaskPanel.h"
#include "game/daily/TurntablePanel.h"
#include "game/base/EnumNames.h"
#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Tuning.h"
#include "game/engine/GameLogic.h"
#include "game/engine/InputDetector.h"
#include "game/engine/PlayerBubbles.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/InGameBoosterButton.h"
#include "game/ingame/LosePanel1.h"
#include "game/ingame/ResultPanel.h"
#include "game/map/LevelBossData.h"
#include "game/map/LevelPlayPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "game/rewards/BuyPropPanel.h"
#include "game/rewards/RewardPanel.h"
#include "game/services/IpResolutionServerManager.h"
#include "platform/app/TestApp.h"
#include "platform/core/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/sdk/TestSdk.h"
#include "platform/ui/TestDriver.h"
#include "tests/game/ingame/LevelBot.h"

namespace {

using namespace Pellora;
using Testing::LevelBot;
constexpr double Frame = LevelBot::Frame;

int EnvInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

std::string SceneName() { return platform::SceneManager::GetActiveScene()->name(); }

bool Shown(platform::Transform* t) { return t && t->gameObject()->activeInHierarchy(); }

platform::Transform* FindNamed(platform::Transform* t, std::string_view name) {
    if (!t) return nullptr;
    if (t->gameObject()->name == name && t->gameObject()->activeInHierarchy()) return t;
    for (int i = 0; i < t->childCount(); ++i)
        if (platform::Transform* found = FindNamed(t->GetChild(i), name)) return found;
    return nullptr;
}

// How the player spends and how often a day passes.
struct Habits {
    int dayLevels = 6;            // levels a day
    int continuesPerAttempt = 2;  // gold continues bought in one attempt at most
    int attempts = 12;            // human-like tries of a level before a friend (the perfect bot) helps
};

class Player {
public:
    Player(platform::TestApp& app, Habits habits)
        : app_(app), driver_(app, Frame), habits_(habits), startGold_(PlayerDataManager::Instance()->CurGold()) {}

    // From the logo to where a new player first lands (level 1, or the map).
    bool Start() {
        platform::SceneManager::LoadScene("Logo");
        return app_.RunUntil([] { return OnMap() || InLevel(); }, 60, Frame);
    }

    // Plays `level` until it is won; false when the game could not be brought to play it.
    bool Win(int level) {
        level_ = level;
        attempts_ = 0;
        if ((level - 1) % habits_.dayLevels == 0 && level > 1) NextDay();
        const int hardness = LevelBossData::GetCurLevelBoss(level);  // 0 hard, 1 boss
        while (attempts_ < habits_.attempts + 1) {
            ++attempts_;
            // Each try's board follows from the level and the try, not from what came before.
            platform::Random::InitState(1000 + level * 50 + attempts_);
            if (!InLevel() && !StartFromMap(level)) return Note("the level did not start from the map"), false;
            std::optional<LevelBot> bot;
            if (!BotReady(bot)) return Note("the bot never got ready"), false;
            const bool friendHelps = attempts_ > habits_.attempts;
            if (!friendHelps) {
                LevelBot::Human h;
                h.seed = static_cast<std::uint64_t>(level * 100 + attempts_);
                bot->SetHuman(h);
            }
            if (hardness == 0 || hardness == 1) UseOrBuyBooster(*bot);
            int continues = 0;
            LevelBot::Result r = bot->Play(900);
            while (r.lost && continues < habits_.continuesPerAttempt && BuyContinue()) {
                ++continues;
                if (!BotReady(bot)) break;
                r = bot->Play(900);
            }
            Trace(r.won ? "won" : "lost");
            if (r.won) {
                stars_ = LeaveWonLevel();
                Settle();
                return true;
            }
            if (!r.lost) return Note("the level neither ended nor went on: " + r.blockedBy), false;
            GiveUp();
            Settle();
        }
        return Note("not won in " + std::to_string(attempts_) + " tries"), false;
    }

    void Report() const {
        PlayerDataManager* pd = PlayerDataManager::Instance();
        const int gold = pd->CurGold();
        std::printf("economy %d gold %d piggy %d continues %d boosters %d attempts %d stars %d diamonds %d day %d "
                    "earned %d spent %d\n",
                    level_, gold, static_cast<int>(pd->PiggyBank()), continues_, boosters_, attempts_, stars_,
                    pd->LotteryNums(), day_, gold - startGold_ + spent_, spent_);
        std::fflush(stdout);
    }

private:
    static bool OnMap() { return SceneName() == "LevelScreen" && SelectLevelPanel::Instance(); }
    static bool InLevel() {
        return SceneName() == "GameScreen" && GameLogic::Instance() && GameLogic::Instance()->GameStarted &&
               !GameLogic::Instance()->GameWon && !GameLogic::Instance()->GameLost;
    }

    void Trace(const char* where) const {
        static const bool on = std::getenv("PELLORA_ECONOMY_TRACE") != nullptr;
        if (!on) return;
        auto top = Top();
        std::printf("trace %d %s: scene %s, panel %s, mode %d, gold %d\n", level_, where, SceneName().c_str(),
                    top ? std::string(EnumName(top->first)).c_str() : "-", static_cast<int>(LevelAttempt::Current().Mode),
                    PlayerDataManager::Instance()->CurGold());
    }
    bool Note(const std::string& what) {
        std::printf("economy-note %d %s\n", level_, what.c_str());
        std::fflush(stdout);
        return false;
    }
    bool Tap(platform::Transform* t) { return Shown(t) && driver_.Click(t->gameObject()); }
    bool RunUntil(const std::function<bool()>& done, double seconds) { return app_.RunUntil(done, seconds, Frame); }

    // The topmost open panel, or none.
    static std::optional<std::pair<PanelId, platform::GameObject*>> Top() {
        BaseUIPanel* panels = BaseUIPanel::Instance();
        if (!panels) return std::nullopt;
        auto open = panels->OpenPanels();
        if (open.empty()) return std::nullopt;
        return open.back();
    }

    // A day passes: the clock goes to ten the next morning and the player opens the game again.
    void NextDay() {
        ++day_;
        platform::DateTime now = app_.Now();
        const double toMorning = 24 * 3600.0 - now.TimeOfDay().TotalSeconds() + 10 * 3600.0;
        app_.AdvanceClock(toMorning);
        platform::SceneManager::LoadScene("Logo");
        if (!RunUntil([] { return OnMap() || InLevel(); }, 60)) Note("the game did not open on the next day");
        if (InLevel()) return;
        signedToday_ = false;
        Settle();
        SelectLevelPanel* map = SelectLevelPanel::Instance();
        // The calendar did not greet: the player opens it.
        if (map && !signedToday_ && !TodaySigned() && Tap(map->transform()->Find("Content/UI1/u2/left/btn_sign"))) Settle();
        // The task board, whose emptied slots take new tasks on a later day.
        map = SelectLevelPanel::Instance();
        if (map && PlayerDataManager::Instance()->CurUnlockLevel() > Tuning::Get().TaskBoardUnlockLevel &&
            Tap(map->transform()->Find("Content/UI1/u2/left/btn_task")))
            Settle();
    }

    static bool TodaySigned() {
        const platform::DateTime now = platform::DateTime::Now();
        const std::string mask = PlayerDataManager::Instance()->GetMonthSignDayMask(now.Year(), now.Month());
        return now.Day() - 1 < static_cast<int>(mask.size()) && mask[static_cast<size_t>(now.Day() - 1)] == '2';
    }

    // On the map: what opens by itself is taken as a player takes it (rewards collected, the
    // daily coins taken, today's challenge played, the wheel spun while diamonds last) or sent
    // away with the back key, until the map is quiet or the next level's start dialog is up.
    void Settle() {
        int quiet = 0, sameTop = 0, backs = 0;
        std::optional<PanelId> last;
        for (int step = 0; step < 60 * 90; ++step) {
            app_.Step(Frame);
            if (!OnMap()) {
                quiet = 0;
                if (InLevel()) return;  // the next level started by itself
                continue;
            }
            auto top = Top();
            if (!top) {
                if (++quiet <= 90 || (TaskPanel::Instance() && TaskPanel::Instance()->IsBusy)) continue;
                // Diamonds are spent on the wheel while they last.
                SelectLevelPanel* map = SelectLevelPanel::Instance();
                if (PlayerDataManager::Instance()->LotteryNums() >= Tuning::Get().SpinTicketPrice &&
                    Tap(map->transform()->Find("Content/UI1/u2/left/btn_turn"))) {
                    quiet = 0;
                    continue;
                }
                return;
            }
            quiet = 0;
            if (last != top->first) backs = 0;
            sameTop = last == top->first ? sameTop + 1 : 0;
            last = top->first;
            if (sameTop < 45) continue;  // let it open and settle
            sameTop = 0;
            Trace("settle");
            platform::Transform* root = top->second->transform();
            switch (top->first) {
                case PanelId::LevelPlayPanel1:
                case PanelId::LevelPlayPanel2: return;
                case PanelId::ActionsPanel: continue;  // fly-ins end by themselves
                case PanelId::RewardPanel:
                    if (!Tap(FindNamed(root, "btn_open"))) BaseUIPanel::Instance()->OnBackKey();
                    continue;
                case PanelId::TaskPanel:
                    if (TaskPanel::Instance() && TaskPanel::Instance()->IsBusy) continue;
                    break;
                case PanelId::Sign2Panel:
                case PanelId::SignPanel:
                    if (!signedToday_ && !TodaySigned() && PlayChallenge()) continue;
                    break;
                case PanelId::TurntablePanel:
                    if (PlayerDataManager::Instance()->LotteryNums() >= Tuning::Get().SpinTicketPrice && Spin()) continue;
                    break;
                default: break;
            }
            // The back key, as a player sends a greeting away; its close button when the back
            // key does nothing there.
            if (++backs > 3 && Tap(FindNamed(root, "btn_close"))) continue;
            BaseUIPanel::Instance()->OnBackKey();
        }
        Note("the map would not settle");
        BaseUIPanel::Instance()->CloseAllPanel();
    }

    // Today's day of the open calendar, played until won (three tries), its gold collected.
    bool PlayChallenge() {
        Sign2Panel* calendar = Sign2Panel::Instance();
        if (!calendar) return false;
        signedToday_ = true;  // one go a day, won or not
        for (int tries = 0; tries < 3; ++tries) {
            if (tries == 0 && !Tap(calendar->PageNode(2) ? calendar->PageNode(2)->Find("btn_play") : nullptr)) return false;
            platform::Random::InitState(7000 + day_ * 10 + tries);
            std::optional<LevelBot> bot;
            if (!RunUntil([] { return InLevel(); }, 30) || !BotReady(bot)) return Note("the challenge did not start"), true;
            if (LevelAttempt::Current().Mode != GameMode::SignChallenge) return Note("the calendar started another level"), true;
            LevelBot::Human h;
            h.seed = static_cast<std::uint64_t>(90000 + day_ * 10 + tries);
            bot->SetHuman(h);
            const LevelBot::Result r = bot->Play(900);
            Trace(r.won ? "challenge won" : r.lost ? "challenge lost" : "challenge open");
            if (r.lost) {
                // The continue offer and its bundle are turned down; the result offers a retry.
                RunUntil([] { return SignRewardPanel::Instance() != nullptr; }, 20);
                for (int i = 0; i < 10 && !SignRewardPanel::Instance(); ++i) {
                    if (auto top = Top()) BaseUIPanel::Instance()->OnBackKey();
                    RunUntil([] { return SignRewardPanel::Instance() != nullptr; }, 3);
                }
            }
            if (!RunUntil([] { return SignRewardPanel::Instance() != nullptr; }, 20)) return Note("no challenge result"), true;
            app_.RunFor(1.5, Frame);
            SignRewardPanel* result = SignRewardPanel::Instance();
            if (r.won || tries == 2) {
                Tap(result->transform()->Find(r.won ? "bg/btn_collect" : "bg/btn_close"));
                break;
            }
            Tap(result->transform()->Find("bg/btn_collect"));  // a retry
        }
        // Back in the calendar (in the level scene): its chests pay, then it closes to the map.
        for (int i = 0; i < 20 && !OnMap(); ++i) {
            app_.RunFor(1.5, Frame);
            auto top = Top();
            if (!top) continue;
            if (top->first == PanelId::Sign2Panel || top->first == PanelId::SignPanel) {
                if (Sign2Panel* open = Sign2Panel::Instance()) Tap(open->transform()->Find("bg/btn_close"));
            } else {
                BaseUIPanel::Instance()->OnBackKey();
            }
        }
        if (!RunUntil([] { return OnMap(); }, 30)) Note("the calendar did not lead back to the map");
        return true;
    }

    // One diamond spin of the wheel; the prize is stored at the tap and flies in.
    bool Spin() {
        TurntablePanel* wheel = TurntablePanel::Instance();
        if (!wheel) return false;
        bool shown = false;
        wheel->PrizeShown.Add([&shown](int) { shown = true; });
        if (!Tap(wheel->transform()->Find("bg/btns/btn_spin"))) return false;
        RunUntil([&] { return shown || !TurntablePanel::Instance(); }, 20);
        app_.RunFor(2, Frame);
        return true;
    }

    // From the map: the level's start dialog (a help offer before a hard level is turned down)
    // and its play button.
    bool StartFromMap(int level) {
        if (!OnMap() && !RunUntil([] { return OnMap() || InLevel(); }, 30)) {
            platform::SceneManager::LoadScene("LevelScreen");
            if (!RunUntil([] { return OnMap(); }, 30)) return false;
        }
        if (InLevel()) return true;
        Settle();
        if (InLevel()) return true;
        auto dialog = [] {
            auto top = Top();
            return top && (top->first == PanelId::LevelPlayPanel1 || top->first == PanelId::LevelPlayPanel2)
                       ? top->second->transform()
                       : nullptr;
        };
        if (!dialog()) SelectLevelPanel::Instance()->StartGame(level);
        for (int i = 0; i < 20 && !InLevel(); ++i) {
            RunUntil([] { return InLevel() || (Top() && Top()->first != PanelId::ActionsPanel); }, 5);
            app_.RunFor(0.6, Frame);
            if (InLevel()) break;
            Trace("start");
            if (platform::Transform* open = dialog()) {
                Tap(open->Find("bg/plays/btn_play"));
            } else if (Top()) {
                BaseUIPanel::Instance()->OnBackKey();  // the help offer; declining it goes on to the level
            } else if (OnMap()) {
                SelectLevelPanel::Instance()->StartGame(level);
            }
            RunUntil([] { return InLevel() || (!OnMap() && SceneName() != "GameScreen"); }, 5);
        }
        return RunUntil([] { return InLevel(); }, 20);
    }

    bool BotReady(std::optional<LevelBot>& bot) {
        return RunUntil(
            [&] {
                auto* launcher = platform::FindObjectOfType<PlayerBubbles>();
                auto* input = platform::FindObjectOfType<InputDetector>();
                if (!GameLogic::Instance() || !launcher || !input) return false;
                if (!bot) bot.emplace(app_, *GameLogic::Instance(), *launcher, *input);
                return bot->Ready();
            },
            30);
    }

    // A hard or boss level: the first booster the level offers goes into the launcher, one the
    // player owns or else a pack bought with coins when there are enough.
    void UseOrBuyBooster(LevelBot& bot) {
        // An offer over the level start is turned down first; a tutorial is left to run.
        for (int i = 0; i < 5; ++i) {
            auto top = Top();
            if (!top || top->first == PanelId::GuidePanel) break;
            if (LevelBot::IsOffer(top->first)) BaseUIPanel::Instance()->OnBackKey();
            RunUntil([] { return !Top(); }, 1.5);
        }
        if (Top()) return;
        for (PropType kind : {PropType::Booster_Light, PropType::Booster_Fire, PropType::Booster_Thunder, PropType::Booster_Wind}) {
            InGameBoosterButton* booster = InGameBoosterButton::Find(kind);
            platform::GameObject* button = booster ? booster->gameObject() : nullptr;
            if (!booster || !booster->IsAvailable() || !button->activeInHierarchy()) continue;
            Trace(booster->curAmount > 0 ? "booster used" : "booster offered");
            if (booster->curAmount <= 0) {
                driver_.Click(button);
                if (!RunUntil([] { return BuyPropPanel::Instance() != nullptr; }, 3)) return;
                app_.RunFor(0.6, Frame);
                BuyPropPanel* buy = BuyPropPanel::Instance();
                PlayerDataManager* pd = PlayerDataManager::Instance();
                if (pd->CurGold() >= buy->GoldPrice) {
                    const int before = pd->CurGold();
                    Tap(buy->transform()->Find("bg/btn_buy"));
                    if (pd->CurGold() < before) {
                        spent_ += before - pd->CurGold();
                        ++boosters_;
                    }
                    // the bought pack is shown, then collected; one of it goes into the launcher
                    for (int i = 0; i < 6 && (RewardPanel::Instance() || BuyPropPanel::Instance()); ++i) {
                        app_.RunFor(1, Frame);
                        if (RewardPanel::Instance() || BuyPropPanel::Instance()) BaseUIPanel::Instance()->OnBackKey();
                    }
                } else {
                    BaseUIPanel::Instance()->OnBackKey();
                }
            } else {
                driver_.Click(button);
            }
            RunUntil([&] { return bot.Ready() && !Top(); }, 10);
            return;
        }
    }

    // The continue offer of a lost level: shots for coins when the player has them.
    bool BuyContinue() {
        if (!RunUntil([] { return LosePanel1::Instance() != nullptr; }, 10)) return false;
        app_.RunFor(0.8, Frame);
        LosePanel1* offer = LosePanel1::Instance();
        if (!offer) return false;
        PlayerDataManager* pd = PlayerDataManager::Instance();
        const int price = offer->GoldPrice(), before = pd->CurGold();
        if (before < price) return false;
        platform::Transform* button = offer->transform()->Find("bg/btns/b1/btn_goldBuy");
        if (!Shown(button)) button = offer->transform()->Find("bg/btns/b4/btn_goldBuy");
        if (!Tap(button) || pd->CurGold() >= before) return false;
        spent_ += before - pd->CurGold();
        ++continues_;
        return RunUntil([] { return !LosePanel1::Instance() && InLevel(); }, 10);
    }

    // A lost level given up: the offers after it are turned down, the give-up confirmed, and
    // the lost result leads back to the map.
    void GiveUp() {
        for (int i = 0; i < 30 && !OnMap(); ++i) {
            app_.RunFor(0.8, Frame);
            if (ResultPanel* result = ResultPanel::Instance()) {
                Tap(result->transform()->Find("bg/Lose/btn_close"));
            } else if (auto top = Top()) {
                if (top->first == PanelId::SurePanel2) {
                    if (!Tap(top->second->transform()->Find("bg/btns/btn_yes"))) BaseUIPanel::Instance()->OnBackKey();
                } else {
                    BaseUIPanel::Instance()->OnBackKey();
                }
            }
            RunUntil([] { return OnMap(); }, 2);
        }
        if (!OnMap()) {
            Note("a lost level did not lead back to the map");
            platform::SceneManager::LoadScene("LevelScreen");
            RunUntil([] { return OnMap(); }, 30);
        }
    }

    // The won level's result: its stars and coins, a full level box collected, a stage offer
    // turned down, and the close button back to the map.
    int LeaveWonLevel() {
        if (!RunUntil([] { return ResultPanel::Instance() && ResultPanel::Instance()->StarsDone(); }, 20)) {
            Note("no result screen after a win");
            platform::SceneManager::LoadScene("LevelScreen");
            RunUntil([] { return OnMap(); }, 30);
            return 0;
        }
        const int stars = ResultPanel::Instance()->stars();
        for (int i = 0; i < 40 && !OnMap(); ++i) {
            app_.RunFor(0.8, Frame);
            Trace("result");
            auto top = Top();
            if (!top) continue;
            if (top->first == PanelId::ResultPanel) {
                ResultPanel* result = ResultPanel::Instance();
                if (result && result->LevelBoxState() != 1) Tap(result->transform()->Find("bg/Win/btn_close"));
            } else if (top->first != PanelId::ActionsPanel) {
                BaseUIPanel::Instance()->OnBackKey();  // the box's rewards, the stage offer
            }
            RunUntil([] { return OnMap(); }, 1);
        }
        if (!RunUntil([] { return OnMap(); }, 20)) Note("the result did not lead back to the map");
        return stars;
    }

    platform::TestApp& app_;
    platform::TestDriver driver_;
    Habits habits_;
    int startGold_ = 0;
    int level_ = 0, attempts_ = 0, stars_ = 0, day_ = 1;
    int continues_ = 0, boosters_ = 0, spent_ = 0;
    bool signedToday_ = false;
};

void PlayTheMap(benchmark::State& state) {
    const int last = EnvInt("PELLORA_ECONOMY_LAST", 96);
    Habits habits;
    habits.dayLevels = std::max(1, EnvInt("PELLORA_ECONOMY_DAY_LEVELS", habits.dayLevels));
    int won = 0;
    for (auto _ : state) {
        platform::TestApp::Settings settings;
        settings.width = 540;
        settings.height = 960;
        platform::TestApp app(settings);
        platform::TestSdk sdk = platform::TestSdk::Install();
        RegisterGame();
        IpResolutionServerManager::SetSettingsForTests(IpResolutionServerManager::LookupSettings{});
        Player player(app, habits);
        if (!player.Start()) {
            state.SkipWithError("the game did not start");
            break;
        }
        for (int level = 1; level <= last; ++level) {
            if (!player.Win(level)) break;
            ++won;
            player.Report();
        }
        // Where the coins came from and went, as the game reported each change.
        std::map<std::string, long long> earned, spent;
        for (const platform::SdkCall* call : sdk.calls.Find("EventAnalytics", "Track")) {
            if (call->name != "get_coins" && call->name != "use_coins") continue;
            std::string reason;
            long long change = 0;
            for (const auto& [key, value] : call->props) {
                if (key == "change_reason") reason = value.ToText();
                if (key == "change_num") change = value.AsLong();
            }
            (change < 0 ? spent : earned)[reason] += change;
        }
        for (const auto& [reason, coins] : earned) std::printf("economy-source earned %lld %s\n", coins, reason.c_str());
        for (const auto& [reason, coins] : spent) std::printf("economy-source spent %lld %s\n", -coins, reason.c_str());
        IpResolutionServerManager::SetSettingsForTests(std::nullopt);
    }
    state.counters["levels"] = won;
    if (won < last) state.SkipWithError("the player did not get through the map");
}

const int registered = [] {
    benchmark::RegisterBenchmark("Economy/Map", PlayTheMap)->Iterations(1)->Unit(benchmark::kSecond);
    return 0;
}();

}  // namespace
