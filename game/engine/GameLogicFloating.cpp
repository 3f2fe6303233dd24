// GameLogic: the check for bubbles that no longer hang from the top, and their drop.
#include <algorithm>

#include "game/board/BlockerBehaviour.h"
#include "game/board/BlockerBubble.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleFactory.h"
#include "game/board/BubbleGrid.h"
#include "game/board/ColorBubble.h"
#include "game/board/CoverAnimals.h"
#include "game/board/LevelUtils.h"
#include "game/board/Blocker_GiftBubble.h"
#include "game/engine/Falling.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Wallet.h"
#include "game/engine/GameLogic.h"
#include "game/engine/HudPort.h"
#include "game/engine/PlayerBubbles.h"
#include "game/engine/PlayerBubblesSeam.h"
#include "game/base/KestUtils.h"
#include "game/base/ObjectPool.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace Pellora {
using platform::Ref;

namespace {
// ResolveLanding and SPRunPostShootingLogic ask for this timer by the same text written out, so a
// change here must be made there too.
constexpr const char* FallCheckTag = "DelayCheckFall";
}  // namespace

float GameLogic::ScheduleFallCheck(float time) {
    // One check 0.2 s after the last request: removals close together share it, and while it
    // is pending the steps that ask whether a check is coming are told so.
    KestUtils* timers = KestUtils::Instance();
    timers->KillDoBeforeTime(FallCheckTag);
    timers->DoBeforeTime(FallCheckTag, 0.2f, [self = Ref<GameLogic>(this)](int, int) {
        if (self) self->CheckFloatingBubbles();
    });
    return time + 0.15f;
}

void GameLogic::CheckFloatingBubbles() {
    std::vector<Bubble*> list = CollectFloatingBubbles();
    platform::Log::Debug("浮空泡泡数量" + std::to_string(list.size()));
    if (!list.empty()) DropFloatingBubbles(list);
}

std::vector<Bubble*> GameLogic::CollectFloatingBubbles() {
    platform::Log::Debug("开始检查漂浮的泡泡");
    std::vector<Bubble*> result;
    BubbleGrid* grid = level_.get();
    if (!grid) return result;
    for (const auto& ref : LevelUtils::FindFloatingIslands(*grid, bottom)) {
        Bubble* b = ref.get();
        if (!b) continue;
        // Both flags are set as soon as a bubble is found floating, so DestoryBubble turns away
        // any hit on it in the short time before it drops.
        b->IsBeingDestroyed = true;
        b->IsWaitToDrop = true;
        result.push_back(b);
    }
    return result;
}

// Sorts the floating bubbles into those removed on the spot and a batch that really falls a moment
// later. The caller's list is empty afterwards.
void GameLogic::DropFloatingBubbles(std::vector<Bubble*>& list) {
    Pellora::BubbleFactory* factory = bubbleFactory.get();
    std::vector<Ref<Bubble>> batch;
    for (Bubble* b : list) {
        if (!b) continue;
        // A crystal is collected and its bubble removed at once. With a dragonfly as well, the
        // bubble joins the batch instead, because RemoveBubbleFromGrid is where a dragonfly
        // catches it.
        if (b->bubbleType == BubbleType::ColorBubble && b->HasCover(CoverType::Cover_Crystal) &&
            !b->HasCover(CoverType::Cover_Dragonfly)) {
            ShowCrystalCollectAni(b->FirstColorOrNull(), b->transform()->position());
            ForceDestroyBubble(b, 0, false, false);
            continue;
        }
        if (b->blockerBubble && factory) {
            const BlockerBehaviour& kind = BlockerBehaviour::Of(b->blockerBubble->Type);
            if (kind.VanishesWhenDropped()) {
                // Marked as spent first, because the next call hands the bubble back to its pool.
                kind.Once(*factory, *this).Mark(b);
                ForceDestroyBubble(b, 0, false, false);
                continue;
            }
        }
        batch.emplace_back(b);
    }
    if (!batch.empty()) {
        SetWaitResolveTime(0.09f);
        // The batch waits as Refs, and those that have become empty after 0.04 s are left out.
        KestUtils::Instance()->DoBeforeTime_Once(0.04f, [self = Ref<GameLogic>(this), batch] {
            if (!self) return;
            std::vector<Bubble*> tiles;
            for (const auto& r : batch)
                if (r) tiles.push_back(r.get());
            // The first true is isFall: DestroyTiles hands each bubble to RemoveBubbleFromGrid and
            // returns, so the remaining arguments have no effect on this path.
            self->DestroyTiles(std::move(tiles), self->CurPostHash(), true, true, true, true, true, ColorType::Null,
                               true);
            // Comes after the removal, so the colours are worked out from a grid without the
            // dropped bubbles.
            self->UpdateAvailableColors(false);
        });
    }
    list.clear();
}

// Takes a bubble out of its cell and sends it falling, unless a dragonfly catches it; noDragonfly
// rules the catch out. Boosters are ignored. The link to a parent is cut on both sides first, so
// the parent does not keep a child that has left the board.
void GameLogic::RemoveBubbleFromGrid(Bubble* bubble, bool noDragonfly) {
    if (!bubble || bubble->bubbleType == BubbleType::BoosterBubble) return;
    if (Bubble* parent = bubble->ParentBubble.get()) {
        auto& kids = parent->ChildrenBubbles;
        kids.erase(std::remove_if(kids.begin(), kids.end(), [&](const Ref<Bubble>& k) { return k.get() == bubble; }),
                   kids.end());
        bubble->ParentBubble.Reset();
    }
    Pellora::BubbleFactory* factory = bubbleFactory.get();
    bool caught = false;
    if (!noDragonfly && LevelUses(factory, CoverType::Cover_Dragonfly) &&
        bubble->HasCover(CoverType::Cover_Dragonfly)) {
        // The dragonfly holds the bubble until an end-of-turn step sets it down again.
        FlightDragonfly.emplace_back(bubble);
        caught = true;
        if (CoverDragonfly* fly = CoverDragonfly::Of(bubble)) fly->Flight_Wait(bubble);
    }
    BubbleGrid* grid = level_.get();
    if (bubble->Row() >= 0 && bubble->Column() >= 0) {
        if (grid && bubble->Row() < static_cast<int>(grid->Rows.size()) &&
            grid->GetBubble(bubble->Row(), bubble->Column(), false) == bubble)
            grid->SetBubble(bubble->Row(), bubble->Column(), nullptr);
        bubble->SetRow(-1);
        bubble->SetColumn(-1);
    }
    // A caught bubble has left the grid but has not fallen: it enters no count, spends no blocker
    // and gets no Falling component.
    if (caught) return;

    TotalFallBubbleCount += 1;
    if (bubble->bubbleType == BubbleType::ColorBubble) {
        ColorType colour = bubble->FirstColorOrNull();
        DestroyColorBubbleCount[colour] += 1;
        // Crystals without a dragonfly do not get here from DropFloatingBubbles, which shows this
        // animation itself, so it is not played twice for them.
        if (bubble->HasCover(CoverType::Cover_Crystal)) ShowCrystalCollectAni(colour, bubble->transform()->position());
        if (bubble->HasCover(CoverType::Cover_MapPiece)) {
            platform::Transform* covers = bubble->cover;
            ShowCollectAni(1, covers ? covers->position() : bubble->transform()->position());
            auto& kinds = bubble->CoverTypes;
            // The type is taken off the list as well as the piece off the cover node, so the
            // bubble no longer reports a map piece that has been collected.
            kinds.erase(std::remove(kinds.begin(), kinds.end(), CoverType::Cover_MapPiece), kinds.end());
            // Runs from the last child down, so that a piece leaving the node does not shift the
            // ones still to be visited. Pieces are recognised by the text MapPiece in the object's
            // name, so renaming those objects would leave them on the bubble.
            if (covers)
                for (int i = covers->childCount() - 1; i >= 0; --i) {
                    platform::GameObject* piece = covers->GetChild(i)->gameObject();
                    if (piece->name.find("MapPiece") == std::string::npos) continue;
                    if (ObjectPool* pool = PoolOf(piece)) pool->ReturnObject(piece);
                }
        }
    } else if (bubble->blockerBubble && factory) {
        // Lights, fireflies and coins are spent when they drop with the floating bubbles, not here.
        const BlockerBehaviour& kind = BlockerBehaviour::Of(bubble->blockerBubble->Type);
        if (!kind.VanishesWhenDropped()) kind.Once(*factory, *this).Mark(bubble);
    }

    // The first bubble to fall fixes the point, and later ones keep it while hasFallPoint stays
    // true. It lies under that bubble, 0.5 to 1.0 above the launcher's base: a base at -4 gives a
    // height between -3.5 and -3. Without a launcher the bubble's own height serves as base.
    if (!hasFallPoint) {
        hasFallPoint = true;
        platform::Vector3 p = bubble->transform()->position();
        float baseY = playerBubbles ? playerBubbles->GetMainBasePos().y : p.y;
        fallPoint = {p.x, baseY + platform::Random::Range(0.5f, 1.0f), p.z};
    }
    bubble->IsWaitToDrop = true;
    // A Falling component left from an earlier use of a pooled bubble is used again rather than
    // adding a second one.
    Falling* falling = bubble->GetComponent<Falling>();
    if (!falling) {
        // Gift bubbles open where they are instead of falling.
        if (dynamic_cast<Blocker_GiftBubble*>(bubble))
            falling = bubble->gameObject()->AddComponent<Falling_Gift>();
        else
            falling = bubble->gameObject()->AddComponent<Falling>();
    }
    falling->Fall(this);
    // Any fall other than that of an air bubble turns the combo on; nothing here turns it off.
    if (!IsCombo() && !bubble->IsAir) SetIsCombo(true);
}

// The count goes up even when there is no launcher or the bomb is unavailable; those cases skip
// only the button. Falls after a win or a loss are not counted.
void GameLogic::FallCallBackFun() {
    if (GameWon || GameLost) return;
    // Every fallen bubble charges the free bomb until it is full.
    const int n = ++CurShootFallCount;
    auto* launcher = dynamic_cast<Pellora::PlayerBubbles*>(playerBubbles.get());
    if (!launcher || !launcher->isTempBoosterAvailable_Bomb) return;
    // If BombCharge were 10, the fourth fall would fill the button to 0.4. The bomb is switched on
    // at exact equality, so falls beyond a full charge do not switch it on again.
    if (n < Pellora::PlayerBubbles::BombCharge) {
        Hud().SetBoosterButtonFill(PropType::Booster_Light, static_cast<float>(n) / Pellora::PlayerBubbles::BombCharge,
                                       0.1f, true);
    } else if (n == Pellora::PlayerBubbles::BombCharge) {
        launcher->isTempBoosterOn_Bomb = true;
        Hud().SetBoosterButtonFill(PropType::Booster_Light, 1, 0.1f, true);
    }
}

// Booster gifts go into the wallet and an empty gift asks for a fall check, while the HUD is told
// of every type, including those that do neither.
void GameLogic::GiftFallCallBackFun(GiftType giftType, Blocker_GiftBubble* /*gift*/) {
    curGiftType = giftType;
    PropType booster = PropType::Booster_Light;
    bool isBooster = true;
    switch (giftType) {
        case GiftType::Gift_BoosterLight: booster = PropType::Booster_Light; break;
        case GiftType::Gift_BoosterThunder: booster = PropType::Booster_Thunder; break;
        case GiftType::Gift_BoosterWind: booster = PropType::Booster_Wind; break;
        case GiftType::Gift_BoosterFire: booster = PropType::Booster_Fire; break;
        default: isBooster = false; break;
    }
    if (isBooster) {
        // The gift is the player's to keep, not only an animation.
        Wallet::Grant(booster, 1, {.reason = "Gift", .source = "GameLogic", .unreported = true});
        Hud().ShowBoosterBottomUpAnim(static_cast<int>(booster));
    } else if (giftType == GiftType::Gift_Empty) {
        ScheduleFallCheck(0.1f);
    }
    Hud().GetGift(giftType);
}

}  // namespace Pellora
