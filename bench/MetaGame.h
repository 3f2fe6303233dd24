#pragma once
// The game at 1080x1920 as the meta screens' benchmarks drive it: started from the logo to the
// level map, greetings sent away, and each meta screen as a player reaches and moves it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/GameRegistration.h"
#include "game/daily/Sign2Panel.h"
#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/BaseUIPanel.h"
#include "game/map/NewSelectLevelPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "game/map/SuperScrollView.h"
#include "game/events/InstanceZonesManager.h"
#include "game/events/TreasureMapPanel.h"
#include "game/rewards/RewardBoxType.h"
#include "game/rewards/RewardPanel.h"
#include "game/services/IpResolutionServerManager.h"
#include "game/shop/ShopPanel.h"
#include "game/shop/ShopPanel_Free.h"
#include "platform/app/TestApp.h"
#include "platform/core/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/net/Net.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdk/TestSdk.h"
#include "platform/store/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TestDriver.h"


namespace Pellora::Meta {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWidth = 1080, kHeight = 1920;

// The game from the logo to the level map at 1080x1920, greetings sent away, drawing from then
// on; what a screen's steps use.
class Game {
public:
    explicit Game(platform::DateTime start) : app_(Settings(start)) {
        platform::Log::SetPrintLevel(platform::LogLevel::Error);
        RegisterGame();
        IpResolutionServerManager::SetSettingsForTests(IpResolutionServerManager::LookupSettings{});
        platform::Net::ForceReachability(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    ~Game() {
        platform::Net::ForceReachability(std::nullopt);
        IpResolutionServerManager::SetSettingsForTests(std::nullopt);
        NewSelectLevelPanel::UsePagedMap() = false;
        Edition::SetFree(false);
    }

    // From `scene` (start-up: the logo).
    bool ToMap(const char* scene = "Logo") {
        platform::SceneManager::LoadScene(scene);
        app_.Step(kFrame);  // the load happens at the end of this frame
        if (!app_.RunUntil([] { return SelectLevelPanel::Instance() != nullptr; }, 60, kFrame)) return false;
        for (int i = 0; i < 12; ++i) {
            app_.RunFor(1, kFrame);
            if (SelectLevelPanel::Instance()) SelectLevelPanel::Instance()->PanelShowArr.clear();
            if (BaseUIPanel::Instance()->OpenPanels().empty()) break;
            BaseUIPanel::Instance()->CloseAllPanel();
        }
        app_.RunFor(1, kFrame);
        return BaseUIPanel::Instance()->OpenPanels().empty();
    }
    void Draw() { app_.System<platform::RenderSystem>().UseOffscreen(true); }
    void Run(double seconds) { app_.RunFor(seconds, kFrame); }
    bool RunUntil(const std::function<bool()>& done, double seconds) { return app_.RunUntil(done, seconds, kFrame); }
    double TimedStep() {
        auto t0 = std::chrono::steady_clock::now();
        app_.Step(kFrame);
        auto t1 = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::micro>(t1 - t0).count();
    }

    platform::Transform* OnMap(const char* path) {
        SelectLevelPanel* map = SelectLevelPanel::Instance();
        return map ? map->transform()->Find(path) : nullptr;
    }
    // A tap on a node that shows.
    bool Tap(platform::Transform* t) { return t && t->gameObject()->activeInHierarchy() && driver_.Click(t->gameObject()); }
    bool Tap(const std::string& path) { return driver_.Click(path); }
    // The panel of `id` as it stands on the panel stack (null when it is not open).
    platform::Transform* Panel(PanelId id) {
        for (auto [open, go] : BaseUIPanel::Instance()->OpenPanels())
            if (open == id) return go->transform();
        return nullptr;
    }
    bool Open(PanelId id) {
        BaseUIPanel::Instance()->OpenPanel(id, {}, true);
        return RunUntil([&] { return Panel(id) != nullptr; }, 2);
    }
    void CloseAll() {
        BaseUIPanel::Instance()->CloseAllPanel();
        Run(1);
    }
    // A finger dragged across the screen in `steps` frames, let go at speed.
    void Fling(platform::Vector2 from, platform::Vector2 to, int steps) { driver_.Drag(from, to, steps); }
    platform::ScrollRect* Scroll(platform::Transform* under) {
        auto* go = under ? under->gameObject() : nullptr;
        return go ? go->GetComponent<platform::ScrollRect>() : nullptr;
    }
    bool Screenshot(const std::string& file) { return app_.System<platform::RenderSystem>().Screenshot(file); }
    platform::RenderSystem& render() { return app_.System<platform::RenderSystem>(); }
    platform::TestApp& app() { return app_; }
    platform::TestDriver& driver() { return driver_; }

private:
    static platform::TestApp::Settings Settings(platform::DateTime start) {
        platform::TestApp::Settings s;
        s.width = kWidth;
        s.height = kHeight;
        s.start = start;
        return s;
    }

    platform::TestApp app_;
    platform::TestSdk sdk_ = platform::TestSdk::Install();
    platform::TestDriver driver_{app_, kFrame};
};

// A screen: the profile it needs (stored before the start-up reads it), the way there from the
// map once, and a round: what brings the screen (or its motion) up, the frames timed from then,
// and what takes it away again.
struct Screen {
    const char* name;
    std::function<void()> profile = [] {};
    std::function<bool(Game&)> reach = [](Game&) { return true; };
    std::function<bool(Game&)> start;
    // Before each timed frame (a tap in the middle of the stretch).
    std::function<void(Game&, int)> during = [](Game&, int) {};
    int frames = 120;
    std::function<void(Game&)> end = [](Game& g) { g.CloseAll(); };
    platform::DateTime clock = platform::DateTime(2026, 1, 15, 10, 0, 0);
    int level = 100;  // the player's last open level
    int pieces = 0;    // of the first treasure map
    bool ownPlayer = false;  // a player of its own (another edition, another map), not the shared one
};

// A list at its top, at rest.
inline bool AtTop(Game& g, platform::Transform* view) {
    platform::ScrollRect* scroll = g.Scroll(view);
    if (!scroll) return false;
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(1);
    g.Run(0.2);
    return true;
}

// A finger flinging the middle of the screen every 40 frames, up and down in turn (a list keeps
// moving, through the whole stretch).
inline void KeepFlinging(Game& g, int frame, float reach = 0.35f) {
    if (frame % 40 != 0) return;
    const float a = kHeight * 0.5f + kHeight * reach / 2, b = kHeight * 0.5f - kHeight * reach / 2;
    const bool up = frame / 40 % 2 == 0;
    g.Fling({kWidth / 2.0f, up ? a : b}, {kWidth / 2.0f, up ? b : a}, 5);
}

// The popup a map button opens, popped in from the tap on.
inline bool TapOpens(Game& g, const char* button, const std::function<bool()>& open) {
    return g.Tap(g.OnMap(button)) && (open() || g.RunUntil(open, 1));
}
inline bool TapOpens(Game& g, const char* button, PanelId id) {
    return TapOpens(g, button, [&] { return g.Panel(id) != nullptr; });
}

// A player well into the game, with currencies to spend and the guides of the screens seen.
inline void Player(int level) {
    PlayerDataManager* pd = PlayerDataManager::Instance();
    pd->SetCurUnlockLevel(level);
    pd->SetCurSelectLevel(level);
    pd->SetCurGold(5000);
    pd->SetGuideOnceStrs_finish("TreasureMap1,InstanceZones_First");
    platform::Prefs::SetInt("lotteryNums", 5000);
    platform::Prefs::SetString("seasonTime", Common::ToDateText(platform::DateTime::Now().AddDays(-2)));
}

inline std::vector<Screen> Screens() {
    std::vector<Screen> s;
    const std::string shell = "UICanvas/NewSelectLevelPanel";
    auto shopTab = [shell](Game& g) {
        bool ok = g.Tap(shell + "/UI/tab3");
        g.Run(1);
        return ok;
    };
    s.push_back({.name = "shop_scrolling",
                 .reach = shopTab,
                 .start = [](Game& g) { return ShopPanel::Instance() && AtTop(g, ShopPanel::Instance()->transform()->Find("bg/Scroll View")); },
                 .during = [](Game& g, int frame) { KeepFlinging(g, frame); },
                 .end = [](Game& g) { g.Run(0.5); }});
    s.push_back({.name = "free_shop",
                 .profile = [] {
                     platform::Prefs::SetString("userGroup", "a");
                     platform::Prefs::SetInt("isFree", 1);
                 },
                 .reach = shopTab,
                 .start = [](Game& g) {
                     return ShopPanel_Free::Instance() && AtTop(g, ShopPanel_Free::Instance()->transform()->Find("bg/Scroll View"));
                 },
                 .during = [](Game& g, int frame) { KeepFlinging(g, frame); },
                 .end = [](Game& g) { g.Run(0.5); }});
    s.back().ownPlayer = true;  // of the free edition
    // The panel shows three goods, then the collect tap sends them flying to the counters.
    s.push_back({.name = "reward_fly_ins",
                 .start = [](Game& g) {
                     if (!g.Open(PanelId::RewardPanel)) return false;
                     RewardPanel* panel = RewardPanel::Instance();
                     if (!panel) return false;
                     panel->Actions(RewardBoxType::box, "shop", std::nullopt, "noBox", {"0;500", "7;5", "1;2"}, true, "", {});
                     return true;
                 },
                 .during = [](Game&, int frame) {
                     if (frame == 60 && RewardPanel::Instance()) RewardPanel::Instance()->OnCollectButton();
                 },
                 .frames = 180,
                 .end = [](Game& g) {
                     g.RunUntil([] { return RewardPanel::Instance() == nullptr; }, 6);
                     g.CloseAll();
                 }});
    s.push_back({.name = "bag",
                 .start = [shell](Game& g) {
                     bool ok = g.Tap(shell + "/Pages/2/SelectLevel2/Content2/btn_bag");
                     return ok && (g.Panel(PanelId::BagPanel) || g.RunUntil([&] { return g.Panel(PanelId::BagPanel) != nullptr; }, 1));
                 }});
    s.push_back({.name = "piggy_bank", .start = [](Game& g) { return TapOpens(g, "Content/UI1/u2/right/btn_piggyBank", PanelId::PiggyBankPanel); }});
    s.push_back({.name = "task_board", .start = [](Game& g) { return TapOpens(g, "Content/UI1/u2/left/btn_task", PanelId::TaskPanel); }});
    s.push_back({.name = "season_pass", .start = [](Game& g) { return TapOpens(g, "Content/UI1/u1/season", PanelId::SeasonPanel); }});
    // Thirty of the first map's pieces: the jigsaw fills as the panel opens (laid from then on).
    s.push_back({.name = "treasure_map",
                 .profile = [] {},
                 .start = [](Game& g) { return TapOpens(g, "Content/UI1/u2/right/btn_treasureMap", PanelId::TreasureMapPanel); },
                 .end = [](Game& g) {
                     // Its close button flies the pieces back into the bag first.
                     if (TreasureMapPanel* panel = TreasureMapPanel::Instance()) g.Tap(panel->Root()->Find("btn_close"));
                     g.RunUntil([] { return TreasureMapPanel::Instance() == nullptr; }, 4);
                     g.CloseAll();
                 },
                 .pieces = 30});
    // Opened and popped in untimed; the frames are the spin from the tap.
    s.push_back({.name = "lottery_wheel",
                 .start = [](Game& g) {
                     if (!TapOpens(g, "Content/UI1/u2/left/btn_turn", PanelId::TurntablePanel)) return false;
                     g.Run(0.6);
                     platform::Transform* panel = g.Panel(PanelId::TurntablePanel);
                     return panel && g.Tap(panel->Find("bg/btns/btn_spin"));
                 },
                 .frames = 180,
                 .end = [](Game& g) {
                     g.Run(6);
                     g.CloseAll();
                 }});
    s.push_back({.name = "calendar", .start = [](Game& g) { return TapOpens(g, "Content/UI1/u2/left/btn_sign", [] { return Sign2Panel::Instance() != nullptr; }); }});
    s.push_back({.name = "zone_map",
                 .reach = [](Game& g) {
                     if (!TapOpens(g, "Content/UI1/u2/right/btn_InstanceZones_weekend", PanelId::InstanceZonesPanel)) return false;
                     g.Run(0.8);
                     platform::Transform* panel = g.Panel(PanelId::InstanceZonesPanel);
                     if (!panel || !g.Tap(panel->Find("bg/btn_enter"))) return false;
                     if (!g.RunUntil([] { return InstanceZonesManager::Instance() != nullptr; }, 6)) return false;
                     g.Run(2);
                     return true;
                 },
                 .start = [](Game&) { return true; },
                 .during = [](Game& g, int frame) { KeepFlinging(g, frame, 0.3f); },
                 .end = [](Game& g) { g.Run(1); }});
    s.push_back({.name = "paged_map",
                 .profile = [] { NewSelectLevelPanel::UsePagedMap() = true; },
                 .start = [](Game& g) {
                     SuperScrollView* map = SuperScrollView::Instance();
                     if (!map || !map->ScrollView()) return false;
                     map->ScrollView()->StopMovement();
                     map->ScrollView()->SetVerticalNormalizedPosition(0.5f);
                     g.Run(0.2);
                     return true;
                 },
                 .during = [](Game& g, int frame) { KeepFlinging(g, frame); },
                 .end = [](Game& g) { g.Run(0.5); }});
    s.back().ownPlayer = true;  // of the paged map
    for (Screen& screen : s) {
        auto own = screen.profile;
        // What the start-up reads from the store goes first: the player data reads it once.
        screen.profile = [own, level = screen.level, pieces = screen.pieces] {
            own();
            Player(level);
            if (pieces > 0) {
                PlayerDataManager::Instance()->SetTreasureMapFragmentCount(0, pieces);
                PlayerDataManager::Instance()->SetTreasureMapOpenCount(0, 2);
            }
        };
        screen.clock = platform::DateTime(2026, 12, 25, 10, 0, 0);  // a Friday: the weekend zone is open
    }
    return s;
}

}  // namespace Pellora::Meta
