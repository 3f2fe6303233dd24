#pragma once
// A simple player for tests and benchmarks: it plays the level of a running level scene to its
// end through the game's own aim. Each turn it traces every aim the Shooter allows, reads the
// landing cell the Shooter picks, scores the cell for the launcher colour (and for the swapped
// colour), then aims and lets go through InputDetector, one fixed frame at a time; or, with
// UseMouse, presses, drags and lets go with the mouse on the screen as a player does. An offer
// that pops up over the level (the starter bundle, the ad-free offer) is closed with its close
// button as a player would; anything else that keeps it from shooting for a minute ends the play
// and is named in the result.
//
// A human-like mode (SetHuman) plays with the same aim code as a new player would: it reads only
// the group its shot would join (not what falls below it), now and then settles for any cell that
// touches its colour, swaps only when the launcher colour matches nothing, and lets go off its
// aim by an error drawn from a seeded normal distribution.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/board/Bubble.h"
#include "game/board/BubbleGrid.h"
#include "game/board/ColorBubble.h"
#include "game/board/LevelUtils.h"
#include "game/engine/GameLogic.h"
#include "game/engine/GameScreenSeam.h"
#include "game/engine/InputDetector.h"
#include "game/engine/PlayerBubbles.h"
#include "game/engine/Shooter.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelId.h"
#include "game/ingame/StartEndTipPanel.h"
#include "platform/app/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventData.h"
#include "platform/ui/TestDriver.h"

namespace Pellora::Testing {

class LevelBot {
public:
    static constexpr double Frame = 1.0 / 60.0;

    struct Result {
        bool won = false;
        bool lost = false;
        int shots = 0;
        int frames = 0;
        double meanFrameMs = 0;
        double maxFrameMs = 0;
        std::vector<std::string> closedOffers;  // offers closed on the way, in order
        std::string blockedBy;  // what kept the bot from shooting when it gave up; empty if it did not
    };

    // Seconds without a shot leaving the launcher after which the bot gives up and names what
    // blocks it.
    double stuckSeconds = 60;

    LevelBot(platform::App& app, GameLogic& logic, PlayerBubbles& launcher, InputDetector& input)
        : app_(app), logic_(logic), launcher_(launcher), input_(input) {}

    // Shots are aimed with the mouse through the window's input instead of the scripted pointer.
    void UseMouse(bool on) { mouse_ = on; }

    struct Human {
        std::uint64_t seed = 1;
        double aimErrorDegrees = 2.5;  // standard deviation of the aim error
        double plainMatchShare = 0.3;  // turns that take any touching colour instead of the best group
    };
    // Plays as a human-like player from now on; every draw comes from `h.seed`.
    void SetHuman(const Human& h) {
        human_ = true;
        humanSettings_ = h;
        rng_ = h.seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull;
    }
    bool IsHuman() const { return human_; }

    // Plays until the level is won or lost, or `maxSeconds` of game time have passed.
    Result Play(double maxSeconds = 600) {
        Result r;
        double total = 0;
        const int maxFrames = static_cast<int>(maxSeconds / Frame);
        // Frames since a shot last left the launcher: a panel over the level may hold the bot
        // back (not ready) or swallow its shots (ready, but nothing flies).
        int waiting = 0;
        int bubblesLeft = launcher_.NumBubblesLeft;
        while (r.frames < maxFrames && !logic_.GameWon && !logic_.GameLost) {
            if (Ready()) {
                TakeTurn();
                ++r.shots;
            }
            if (launcher_.NumBubblesLeft != bubblesLeft) {
                bubblesLeft = launcher_.NumBubblesLeft;
                waiting = 0;
            } else if (++waiting % 60 == 0) {  // after a second without a shot, and every second on
                if (!CloseOffer(r) && waiting >= static_cast<int>(stuckSeconds / Frame)) {
                    r.blockedBy = WhatBlocks();
                    break;
                }
            }
            auto t0 = std::chrono::steady_clock::now();
            app_.Step(Frame);
            double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            total += ms;
            r.maxFrameMs = std::max(r.maxFrameMs, ms);
            ++r.frames;
        }
        r.won = logic_.GameWon;
        r.lost = logic_.GameLost;
        r.meanFrameMs = r.frames ? total / r.frames : 0;
        return r;
    }

    // The player may shoot now: play runs, input is free, no tip banner covers the field, the
    // launcher holds a bubble at rest.
    bool Ready() const {
        GameScreenSeam* screen = logic_.GameScreen();
        Shooter* shooter = launcher_.Shooter.get();
        return logic_.GameStarted && screen && !screen->IsInputLocked && !StartEndTipPanel::Instance() && shooter &&
               shooter->GetInputEnabled() &&
               launcher_.CurrentBubble() && launcher_.CanSwapBubbles() && logic_.WaitResolveTime() <= 0;
    }

    // Value of landing a bubble of `colour` in a cell: a group of three or more pops (the more and
    // the higher on the board, the better: higher groups cut more loose); two of a kind set one up.
    static int Evaluate(const BubbleGrid& grid, int row, int column, ColorType colour) {
        return Score(Group(grid, row, column, colour), std::max(grid.RowCount - row, 0));
    }
    static int Score(int group, int height) {
        if (group >= 3) return 1000 + group * 20 + height * 5;
        if (group == 2) return 100 + height;
        return height / 2;
    }
    // The same-coloured bubbles a bubble of `colour` landing in the cell would join, itself counted.
    static int Group(const BubbleGrid& grid, int row, int column, ColorType colour) {
        std::vector<CellIndex> stack{{row, column}}, seen{{row, column}};
        int group = 1;
        while (!stack.empty()) {
            CellIndex c = stack.back();
            stack.pop_back();
            CellIndex around[6];
            LevelUtils::NeighbourCells(c.x, c.y, around);
            for (CellIndex n : around) {
                bool known = false;
                for (CellIndex s : seen) known = known || s == n;
                if (known) continue;
                Bubble* b = grid.GetBubble(n.x, n.y, false);
                if (!b || !b->colorBubble || !b->IsAlive() || !b->CoverTypes.empty()) continue;
                bool same = false;
                for (ColorType t : b->colorBubble->ColorTypes) same = same || t == colour;
                if (!same) continue;
                seen.push_back(n);
                stack.push_back(n);
                ++group;
            }
        }
        return group;
    }

    // The offers that pop up over a level by design; the bot turns them down.
    static bool IsOffer(PanelId id) {
        switch (id) {
            case PanelId::StarterBundlePanel:
            case PanelId::RemoveAdsPanel:
            case PanelId::SpecialHelpPanel:
            case PanelId::PiggyBankPanel:
            case PanelId::RatePanel:
            case PanelId::NewUpdatePanel:
            case PanelId::FreeGoldPanel:
            case PanelId::FreeGold2Panel:
            case PanelId::SeasonPayUnlockPanel: return true;
            default: return false;
        }
    }

    // What keeps the bot from shooting: the open panels, else the state that is not ready.
    std::string WhatBlocks() const {
        std::string what;
        if (BaseUIPanel* panels = BaseUIPanel::Alive())
            for (const auto& [id, root] : panels->OpenPanels()) what += (what.empty() ? "panel " : ", ") + std::string(EnumName(id));
        if (!what.empty()) return what;
        GameScreenSeam* screen = logic_.GameScreen();
        Shooter* shooter = launcher_.Shooter.get();
        if (!logic_.GameStarted) return "the level never started";
        if (!screen) return "no level screen";
        if (screen->IsInputLocked) return "input locked";
        if (StartEndTipPanel::Instance()) return "a tip banner";
        if (!shooter || !shooter->GetInputEnabled()) return "the launcher takes no input";
        if (!launcher_.CurrentBubble() || !launcher_.CanSwapBubbles()) return "no bubble at rest in the launcher";
        return "the turn never resolved";
    }

private:
    static platform::GameObject* FindNamed(platform::Transform* t, std::string_view name) {
        if (!t) return nullptr;
        if (t->gameObject()->name == name) return t->gameObject();
        for (int i = 0; i < t->childCount(); ++i)
            if (platform::GameObject* found = FindNamed(t->GetChild(i), name)) return found;
        return nullptr;
    }

    // Taps the close button of the topmost open offer, as a player would; false when none is open.
    bool CloseOffer(Result& r) {
        BaseUIPanel* panels = BaseUIPanel::Alive();
        if (!panels) return false;
        auto open = panels->OpenPanels();
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            if (!IsOffer(it->first)) continue;
            platform::GameObject* close = FindNamed(it->second->transform(), "btn_close");
            if (!close || !close->activeInHierarchy()) continue;
            platform::TestDriver(app_, Frame).Click(close);
            r.closedOffers.emplace_back(EnumName(it->first));
            return true;
        }
        return false;
    }

    struct Choice {
        float degrees = 90;
        int score = -1;
        std::vector<float> touching;  // aims whose landing cell touches the colour (human mode)
    };

    // splitmix64: a small seeded source of its own, so the bot's draws never disturb the game's.
    std::uint64_t Next() {
        std::uint64_t z = (rng_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double Uniform() { return (static_cast<double>(Next() >> 11) + 0.5) * (1.0 / 9007199254740992.0); }
    double Normal() {  // Box-Muller
        return std::sqrt(-2.0 * std::log(Uniform())) * std::cos(2.0 * 3.14159265358979 * Uniform());
    }

    Choice Best(ColorType colour) {
        Choice best;
        Shooter* shooter = launcher_.Shooter.get();
        const BubbleGrid* grid = logic_.Level();
        if (!shooter || !grid || colour == ColorType::Null) return best;
        for (float deg = 20.5f; deg < 160.0f; deg += 1.0f) {
            float rad = deg * 3.14159265f / 180.0f;
            shooter->TraceAimPath({std::cos(rad), std::sin(rad)}, true);
            const ShooterData& d = shooter->GetShooterData();
            if (!d.HitTouched || d.Row < 0 || d.Column < 0) continue;
            int score = 0;
            if (human_) {
                // A player sees the group the shot joins, not how much would fall below it.
                int group = Group(*grid, d.Row, d.Column, colour);
                score = group >= 3 ? 1000 + group * 20 : group == 2 ? 100 : 0;
                if (group >= 2) best.touching.push_back(deg);
            } else {
                score = Evaluate(*grid, d.Row, d.Column, colour);
            }
            // Prefer the aim nearest to straight up among equals: fewer bounces, less to go wrong.
            if (score > best.score || (score == best.score && std::fabs(deg - 90) < std::fabs(best.degrees - 90))) {
                best.degrees = deg;
                best.score = score;
            }
        }
        return best;
    }

    void TakeTurn() {
        if (human_) return TakeHumanTurn();
        Choice now = Best(launcher_.CurColorBubbleType);
        if (Bubble* next = launcher_.SecondaryBubble()) {
            Choice swapped = Best(next->FirstColorOrNull());
            if (swapped.score >= 1000 && now.score < 1000) {
                platform::GameObject* button = mouse_ ? platform::GameObject::Find("BubbleSwitchButton") : nullptr;
                if (button)
                    platform::TestDriver(app_, Frame).Click(button);
                else
                    input_.Button_SwapSecondaryBubble();
                for (int i = 0; i < 40 && !Ready(); ++i) app_.Step(Frame);
                now = Best(launcher_.CurColorBubbleType);
            }
        }
        Aim(now.degrees);
    }

    void Swap() {
        platform::GameObject* button = mouse_ ? platform::GameObject::Find("BubbleSwitchButton") : nullptr;
        if (button)
            platform::TestDriver(app_, Frame).Click(button);
        else
            input_.Button_SwapSecondaryBubble();
        for (int i = 0; i < 40 && !Ready(); ++i) app_.Step(Frame);
    }

    void TakeHumanTurn() {
        Choice now = Best(launcher_.CurColorBubbleType);
        if (now.score < 100)
            if (Bubble* next = launcher_.SecondaryBubble())
                if (Best(next->FirstColorOrNull()).score >= 100) {
                    Swap();
                    now = Best(launcher_.CurColorBubbleType);
                }
        float degrees = now.degrees;
        if (!now.touching.empty() && Uniform() < humanSettings_.plainMatchShare)
            degrees = now.touching[static_cast<std::size_t>(Uniform() * now.touching.size()) % now.touching.size()];
        degrees += static_cast<float>(Normal() * humanSettings_.aimErrorDegrees);
        Aim(std::clamp(degrees, 15.0f, 165.0f));
    }

    // Pointer down above the launcher along the aim, held long enough to show the aim, let go.
    void Aim(float degrees) {
        float rad = degrees * 3.14159265f / 180.0f;
        platform::Vector2 at = platform::Vector2(launcher_.Shooter->transform()->position()) +
                               platform::Vector2{std::cos(rad), std::sin(rad)} * 4.0f;
        if (mouse_) {
            platform::TestDriver driver(app_, Frame);
            platform::Vector3 s = platform::Camera::main()->WorldToScreenPoint({at.x, at.y, 0});
            driver.Press({s.x, s.y});
            for (int i = 0; i < 8; ++i) driver.Move({s.x, s.y});
            driver.Release({s.x, s.y});
            return;
        }
        input_.GuideMove(at);  // a scripted pointer at a world point, as the tutorial aims
        for (int i = 0; i < 8; ++i) app_.Step(Frame);
        platform::PointerEventData up;
        input_.OnPointerUp(up);
    }

    platform::App& app_;
    GameLogic& logic_;
    PlayerBubbles& launcher_;
    InputDetector& input_;
    bool mouse_ = false;
    bool human_ = false;
    Human humanSettings_;
    std::uint64_t rng_ = 0;
};

// The bot on the level screen that is up: finds its launcher and input, waits until it can shoot
// (at most ten seconds), lets `beforePlay` set the launcher up and plays at most `maxShots`.
// Without a level screen, or when the bot never gets ready, nothing is played and `blockedBy`
// says which.
inline LevelBot::Result PlayLevelOnScreen(platform::App& app, int maxShots,
                                          const std::function<void(PlayerBubbles&)>& beforePlay = {}) {
    LevelBot::Result none;
    auto* launcher = platform::FindObjectOfType<PlayerBubbles>();
    auto* input = platform::FindObjectOfType<InputDetector>();
    if (!launcher || !input || !GameLogic::Instance()) {
        none.blockedBy = "no level screen";
        return none;
    }
    LevelBot bot(app, *GameLogic::Instance(), *launcher, *input);
    if (!app.RunUntil([&] { return bot.Ready(); }, 10, LevelBot::Frame)) {
        none.blockedBy = "the bot never got ready";
        return none;
    }
    if (beforePlay) beforePlay(*launcher);
    return bot.Play(maxShots);
}

}  // namespace Pellora::Testing
