// The treasure map's jigsaw and chest: the stored pieces fill random free slots, fly in from the
// bag and land; a full jigsaw dissolves ring by ring and the exploration starts a second later;
// closing flies the laid pieces back. The chest's claim stores the rewards, the claimed mark and
// the fresh map in one write before the presentation starts; then the map burns away.
#include <algorithm>
#include <cstdlib>

#include "game/data/Common.h"
#include "game/base/MetaRandom.h"
#include "game/data/Edition.h"
#include "game/data/Wallet.h"
#include "game/data/LevelMapPort.h"
#include "game/events/TreasureMapPanel.h"
#include "game/events/TreasureMapPanelParts.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/BoxSkeleton.h"
#include "game/framework/GuideOverlayPort.h"
#include "game/framework/PanelNodes.h"
#include "game/rewards/ActionsPanel.h"
#include "game/rewards/RewardPanel.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/fx/Material.h"
#include "platform/render/Sprite.h"
#include "platform/store/Prefs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace Pellora {

using platform::Transform;
using namespace treasure_map;

namespace {

// Tint of a slot without a piece, used together with FragmentPngs[0]; a landed piece swaps to
// FragmentPngs[1] and white. Its alpha of 1 also brings back slots that the dissolve faded out.
const platform::Color kEmptySlot{122 / 255.0f, 76 / 255.0f, 27 / 255.0f, 1};

// The record holds one character per slot, '1' for a laid piece, so "0110" counts 2.
int CountLaid(const std::string& record) { return static_cast<int>(std::count(record.begin(), record.end(), '1')); }

}  // namespace

// Slots are found by child name, not by sibling position. LayFragments reorders the siblings while
// pieces land, so GetChild(index) would return the wrong slot.
Transform* TreasureMapPanel::Slot(int index) const {
    return fragmentItems ? fragmentItems->Find(std::to_string(index)) : nullptr;
}

// Takes a piece out of the pool, dropping references whose object is gone. It returns null once
// the pool is empty, and callers then carry on without a flying piece. Whoever gets a piece must
// hand it back through PushPiece.
Transform* TreasureMapPanel::PopPiece() {
    while (!fragmentPool.empty()) {
        platform::Ref<Transform> piece = fragmentPool.back();
        fragmentPool.pop_back();
        if (piece) return piece.get();
    }
    return nullptr;
}

// Hides the piece and puts it back at its parent's origin. ReturnFragmentsToBag reads that resting
// position as the flight's destination, so a piece pooled without the reset would later fly to the
// wrong place.
void TreasureMapPanel::PushPiece(Transform* piece) {
    if (!piece) return;
    piece->gameObject()->SetActive(false);
    piece->SetLocalPosition(platform::Vector3::zero());
    fragmentPool.emplace_back(piece);
}

void TreasureMapPanel::SetNeedLabel(const std::string& text) {
    SetLabel(needNums && needNums->childCount() > 1 ? needNums->GetChild(1) : nullptr, text);
}

// ---------------------------------------------------------------- the fill

void TreasureMapPanel::UpdateFragments() {
    // Works out and saves the final jigsaw first, then only plays it: the slots are shown empty
    // and LayFragments flies in old and new pieces alike. An interrupted animation therefore loses
    // no progress.
    PlayerDataManager& pd = Data();
    std::string record = pd.GetTreasureMapFragmentMask(slotCount);
    if (static_cast<int>(record.size()) != slotCount) {
        platform::Log::Warning(platform::Format("TreasureMapPanel: jigsaw record of {0} slots, not {1}; started again",
                                                record.size(), slotCount));
        // A record of the wrong length would be indexed out of range by the loops over slotCount
        // below, so it is replaced by one with no pieces laid.
        record.assign(static_cast<size_t>(slotCount), '0');
    }
    auto fill = std::make_shared<FillRecord>();
    for (int i = 0; i < slotCount; ++i)
        if (record[static_cast<size_t>(i)] == '1') fill->tempNewAddArr.push_back(i);
    const int placed = static_cast<int>(fill->tempNewAddArr.size());
    const int need = Need();
    Transform* needIcon = needNums && needNums->childCount() > 0 ? needNums->GetChild(0) : nullptr;
    // The jigsaw was already full in the store, so its pieces were spent when that record was
    // written. Returning here keeps them from being spent again and skips the fly-in.
    if (placed >= need) {
        PanelNodes::SetActive(fragmentItems.get(), false);
        PanelNodes::SetActive(needIcon, false);
        SetNeedLabel("Ready");
        SetExploreText(20116, true);
        PanelNodes::SetActive(btnExplore.get(), true);
        PanelNodes::SetActive(bag.get(), false);
        placedCount = placed;
        TreasureMapGuide();
        return;
    }
    PanelNodes::SetActive(needIcon, true);
    SetNeedLabel(platform::Format("<color=red>{0}</color>/{1}", 0, need));
    // Capped at need, so surplus pieces stay in the wallet for a later map. Laid pieces remain
    // part of this count until the jigsaw is full.
    int have = std::min(pd.GetTreasureMapFragmentCount(kMap), need);
    // With no pieces at all nothing may fly, and then no landing would unlock the close button, so
    // it is unlocked here.
    if (have < 1) {
        SetTouchable(btnClose.get(), true);
        SetExploreText(20115, true);
    } else {
        // Locked while pieces fly; the last landing unlocks it, or MapComplete when the jigsaw is
        // full.
        SetTouchable(btnClose.get(), false);
    }
    // Only the difference is laid: with 5 pieces owned and 2 already placed, have goes 5, 4, 3, 2
    // and three slots are filled. placed stays fixed during the loop.
    while (have - placed > 0) {
        std::vector<int> free;
        for (int i = 0; i < slotCount; ++i)
            if (record[static_cast<size_t>(i)] == '0') free.push_back(i);
        // Stops when need is larger than the number of slots; picking from an empty list would be
        // out of range.
        if (free.empty()) break;
        // The free list is rebuilt on each pass, so a slot picked earlier cannot be picked twice.
        const int pick = free[static_cast<size_t>(MetaRandom::Range(0, static_cast<int>(free.size())))];
        record[static_cast<size_t>(pick)] = '1';
        --have;
        fill->tempNewAddArr.push_back(pick);
    }
    const int n = static_cast<int>(fill->tempNewAddArr.size());
    // n cannot exceed need, because have is capped and placed is below need here. The n == need
    // test further down therefore agrees with isFull.
    fill->isFull = n >= need;

    if (Transform* items = fragmentItems.get()) {
        items->gameObject()->SetActive(true);
        // Resets every slot, including the scale and alpha left over from a dissolve, so that
        // pieces land on an empty board.
        for (int i = items->childCount() - 1; i >= 0; --i) {
            Transform* slot = items->GetChild(i);
            slot->SetLocalScale({1, 1, 1});
            slot->gameObject()->SetActive(true);
            if (auto* image = Get<platform::Image>(slot)) {
                if (!FragmentPngs.empty() && FragmentPngs[0]) image->SetSprite(FragmentPngs[0]);
                image->SetColor(kEmptySlot);
            }
        }
    }
    {
        // The laid pieces, the spent count and the finished step in one write, before anything flies.
        platform::Prefs::Batch batch;
        pd.SetTreasureMapFragmentMask(slotCount, record);
        // The pieces are paid for once, at the moment the jigsaw becomes full. Until then the
        // wallet count is untouched and the record alone tells what is laid.
        if (n == need) {
            Wallet::Spend(Goods(PropType::TreasureFragmentNums, kMap), need,
                          {.reason = "Puzzle", .source = "TreasureMapPanel", .unreported = true});
            pd.SetTreasureMapStep(kMap, "PuzzleSuccess");
        }
    }
    placedCount = CountLaid(record);
    // A repeated call replaces a fill that is still waiting, so two fills do not start from the
    // same timer. The shared fill record outlives this function because the callbacks hold it.
    KillTimer("FragmentLight");
    platform::Tweens::DelayedCall(0.3f, [this, fill] {
        LayFragments(fill);
    }).SetOwner(this).SetId(TimerTag("FragmentLight"));
}

void TreasureMapPanel::LayFragments(std::shared_ptr<FillRecord> fill) {
    const int n = static_cast<int>(fill->tempNewAddArr.size());
    for (int j = 0; j < n; ++j) {
        // Walks the list backwards, so the newest pieces fly first and position 0 goes last. With
        // 4 pieces, p = 3 starts at 0 s and p = 0 at 0.15 s.
        const int p = n - 1 - j;
        const int slotIndex = fill->tempNewAddArr[static_cast<size_t>(p)];
        Transform* slot = Slot(slotIndex);
        Transform* piece = PopPiece();
        if (!slot) {
            platform::Log::Warning(platform::Format("TreasureMapPanel: no slot {0}", slotIndex));
            PushPiece(piece);
            // A missing slot still counts as landed; otherwise the counters would fall short, and
            // for p = 0 the closing steps in LandPiece would not run.
            LandPiece(fill, p, slotIndex);
            continue;
        }
        const float delay = static_cast<float>(j) * 0.05f;
        if (piece) {
            piece->gameObject()->SetActive(true);
            piece->SetLocalScale({0, 0, 1});
            // Relative and played there and back, the scale goes from 0 to 1 and back to 0 in 0.2
            // s, the same time as the flight. The z value of 0 leaves the z scale at 1.
            platform::DOScale(piece, platform::Vector3{1, 1, 0}, 0.1f)
                .SetRelative()
                .SetLoops(2, platform::LoopType::Yoyo)
                .SetDelay(delay);
            platform::DOMove(piece, slot->position(), 0.2f)
                .SetDelay(delay)
                .SetOwner(this)
                .OnStart([this, p] {
                    if (Transform* b = bag.get()) {
                        // Flights start 0.05 s apart but a bag squeeze takes 0.2 s, so the running
                        // one is stopped and the scale reset; otherwise the squeezes would build
                        // on each other's half-way scale.
                        platform::Tweens::Kill(b);
                        b->SetLocalScale({1, 1, 1});
                        platform::DOScale(b, platform::Vector3{1.2f, 0.8f, 1}, 0.1f).SetLoops(2, platform::LoopType::Yoyo);
                    }
                    // Sounds for every second piece only, which keeps a long fill from stacking
                    // the same sound.
                    if (p % 2 == 0) Sound("sound_piece_get");
                })
                .SetOwner(this)
                .OnComplete([this, piece = platform::Ref<Transform>(piece)] {
                    if (piece) PushPiece(piece.get());
                });
        }
        auto* image = Get<platform::Image>(slot);
        if (!image) {
            LandPiece(fill, p, slotIndex);
            continue;
        }
        // Counts the fade's steps. The sprite changes after the first of the two, at the faded
        // point, and the second step brings the alpha back up.
        auto blinks = std::make_shared<int>(0);
        platform::DOFade(image, 0.8f, 0.2f)
            .SetLoops(2, platform::LoopType::Yoyo)
            .SetDelay(delay + 0.12f)
            .SetOwner(this)
            .OnStepComplete([this, image = platform::Ref<platform::Image>(image), blinks] {
                if (!image || ++*blinks != 1) return;
                if (FragmentPngs.size() > 1 && FragmentPngs[1]) image->SetSprite(FragmentPngs[1]);
                // Keeps the current alpha, since the running fade still drives it.
                image->SetColor({1, 1, 1, image->color().a});
                image->transform()->SetAsLastSibling();
            })
            .SetOwner(this)
            .OnComplete([this, fill, p, slotIndex] {
                LandPiece(fill, p, slotIndex);
            });
    }
}

// Runs once per entry of the fill. k counts landings for the labels, while p identifies the entry;
// p = 0 triggers the final steps.
void TreasureMapPanel::LandPiece(const std::shared_ptr<FillRecord>& fill, int p, int slotIndex) {
    const int n = static_cast<int>(fill->tempNewAddArr.size());
    const int k = ++fill->tempCurCount;
    // The number falls by one per landing and ends on the stored count. After a full fill of 9
    // that leaves 3 in the wallet, it runs from 11 down to 3.
    SetLabel(curNums ? curNums->Find("Text") : nullptr,
             platform::Format("{0}", Data().GetTreasureMapFragmentCount(kMap) + n - k));
    const std::string counted = platform::Format("<color=red>{0}</color>/{1}", k, Need());
    if (p != 0) {
        SetNeedLabel(counted);
        return;
    }
    // The piece at position 0 has the longest delays: it lands last.
    if (Transform* text = exploreGroup ? exploreGroup->Find("Text") : nullptr) {
        text->gameObject()->SetActive(true);
        if (auto* label = Get<platform::Text>(text)) {
            platform::Color c = label->color();
            c.a = 0;
            label->SetColor(c);
        }
    }
    // The close button stays locked on this path until MapComplete runs one second later.
    if (fill->isFull) {
        if (needNums && needNums->childCount() > 0) PanelNodes::SetActive(needNums->GetChild(0), false);
        if (auto* label = Get<platform::Text>(needNums && needNums->childCount() > 1 ? needNums->GetChild(1) : nullptr)) {
            label->SetText("");
            platform::DOText(label, "Ready", 0.1f, true);
        }
        MapCompleteWave(slotIndex);
        After("MapComplete", 1, &TreasureMapPanel::MapComplete);
        return;
    }
    SetNeedLabel(counted);
    SetExploreText(20115, true);
    SetTouchable(btnClose.get(), true);
    LevelMapView().RefreshZoneMapReel();
}

// Second half of a full landing, delayed so that the dissolve can play. The exploration is started
// before the close button is unlocked, so the panel cannot be closed by that button in between.
void TreasureMapPanel::MapComplete() {
    SetExploreText(20116, true);
    PanelNodes::SetActive(btnExplore.get(), true);
    PanelNodes::SetActive(bag.get(), false);
    TreasureMapGuide();
    StartExplore();
    SetTouchable(btnClose.get(), true);
    LevelMapView().RefreshZoneMapReel();
}

// ---------------------------------------------------------------- the dissolve

std::vector<std::vector<int>> TreasureMapPanel::DissolveRings(int startSlot, int slotCount) {
    // Groups slots by the larger of their row and column distance from the start, giving square
    // rings. With 3 columns and 9 slots, start 0 gives rings of 1, 3 and 5 slots; start 4 gives 1
    // and 8.
    std::vector<std::vector<int>> rings;
    // A start outside the board yields no rings, and MapCompleteWave then does nothing.
    if (startSlot < 0 || startSlot >= slotCount) return rings;
    rings.push_back({startSlot});
    const int row0 = startSlot / Columns, col0 = startSlot % Columns;
    int left = slotCount - 1;
    // Each slot has exactly one distance, so left reaches 0 and the loop ends; in the example with
    // start 0 it goes 8, 5, 0.
    for (int r = 1; left > 0; ++r) {
        std::vector<int> ring;
        for (int i = 0; i < slotCount; ++i) {
            const int dr = std::abs(i / Columns - row0), dc = std::abs(i % Columns - col0);
            if (std::max(dr, dc) == r) ring.push_back(i);
        }
        left -= static_cast<int>(ring.size());
        rings.push_back(std::move(ring));
    }
    return rings;
}

void TreasureMapPanel::DissolveSlot(Transform* slot) {
    if (!slot) return;
    platform::DOScale(slot, 1.2f, 0.2f).SetEase(platform::Ease::Linear);
    if (auto* image = Get<platform::Image>(slot)) platform::DOFade(image, 0, 0.2f).SetEase(platform::Ease::Linear);
}

void TreasureMapPanel::MapCompleteWave(int startSlot) {
    auto rings = std::make_shared<std::vector<std::vector<int>>>(DissolveRings(startSlot, slotCount));
    if (rings->empty()) return;
    // Ring 0 is just the start slot and dissolves at once; the timed chain begins with ring 1.
    DissolveSlot(Slot(startSlot));
    DissolveRing(rings, 1);
}

void TreasureMapPanel::DissolveRing(std::shared_ptr<std::vector<std::vector<int>>> rings, size_t next) {
    // The light starts together with the last ring, as the call after that ring lands here without
    // another wait. With 3 rings, ring 2 and the light both start at 0.2 s.
    if (next >= rings->size()) {
        StartLight();
        return;
    }
    KillTimer("Wave");
    platform::Tweens::DelayedCall(0.1f, [this, rings, next] {
        for (int i : (*rings)[next]) DissolveSlot(Slot(i));
        DissolveRing(rings, next + 1);
    }).SetOwner(this).SetId(TimerTag("Wave"));
}

void TreasureMapPanel::StartLight() {
    Transform* light = root ? root->Find("light") : nullptr;
    auto* group = Get<platform::CanvasGroup>(light);
    if (!group) return;
    // Finishes tweens left from an earlier run before the start values are set, so they cannot
    // overwrite them.
    platform::Tweens::Kill(light, true);
    platform::Tweens::Kill(group, true);
    group->SetAlpha(0);
    light->SetLocalScale({0.97f, 0.97f, 1});
    light->gameObject()->SetActive(true);
    platform::DOScale(light, 1.01f, 2).SetEase(platform::Ease::OutSine);
    // Rising for 0.75 s and falling for 1.25 s matches the 2 s scale, after which the light is
    // switched off.
    platform::DOFade(group, 0.3f, 0.75f).SetEase(platform::Ease::OutSine).OnComplete([g = platform::Ref<platform::CanvasGroup>(group)] {
        if (!g) return;
        platform::DOFade(g.get(), 0, 1.25f).SetEase(platform::Ease::OutSine).OnComplete([g] {
            if (g) g->gameObject()->SetActive(false);
        });
    });
}

// ---------------------------------------------------------------- back to the bag

void TreasureMapPanel::ReturnFragmentsToBag(std::function<void(bool)> callback) {
    // Only reads the stored record: the flight back is visual, and the same pieces are laid again
    // by the next UpdateFragments.
    const std::string record = Data().GetTreasureMapFragmentMask(slotCount);
    std::vector<int> tempLightAddArr;
    for (int i = 0; i < static_cast<int>(record.size()); ++i)
        if (record[static_cast<size_t>(i)] == '1') tempLightAddArr.push_back(i);
    // A full jigsaw has already been paid for and an empty one has nothing to fly, so the callback
    // runs immediately.
    if (static_cast<int>(tempLightAddArr.size()) == Need() || tempLightAddArr.empty()) {
        callback(true);
        return;
    }
    // Shared because every piece's completion holds a copy; only the last entry calls it, so it
    // runs once.
    auto fragmentRecovery = std::make_shared<std::function<void(bool)>>(std::move(callback));
    const size_t count = tempLightAddArr.size();
    for (size_t i = 0; i < count; ++i) {
        Transform* slot = Slot(tempLightAddArr[i]);
        Transform* piece = PopPiece();
        const bool last = i + 1 == count;
        auto done = [this, fragmentRecovery, last] {
            if (!last) return;
            Transform* b = bag.get();
            if (!b) {
                (*fragmentRecovery)(true);
                return;
            }
            platform::Tweens::Kill(b);
            platform::DOScale(b, platform::Vector3{1.2f, 1.1f, 1}, 0.1f)
                .SetLoops(2, platform::LoopType::Yoyo)
                .SetOwner(this)
                .OnComplete([this, fragmentRecovery] {
                    Sound("sound_piece_get");
                    (*fragmentRecovery)(true);
                });
        };
        if (auto* image = Get<platform::Image>(slot)) {
            if (!FragmentPngs.empty() && FragmentPngs[0]) image->SetSprite(FragmentPngs[0]);
            image->SetColor(kEmptySlot);
        }
        // Without a slot or a piece there is no flight, but done must still run, or a missing last
        // piece would leave the callback uncalled.
        if (!slot || !piece) {
            PushPiece(piece);
            done();
            continue;
        }
        // Read before the piece is moved onto the slot; this is the pooled resting place that it
        // flies back to.
        const platform::Vector3 home = piece->position();
        piece->SetPosition(slot->position());
        piece->gameObject()->SetActive(true);
        piece->SetLocalScale({0, 0, 1});
        // Growth runs from 0.05 s to 0.09 s and shrinking from 0.09 s to 0.25 s, ending together
        // with the move.
        platform::DOScale(piece, platform::Vector3{1, 1, 0}, 0.04f).SetRelative().SetDelay(0.05f).SetEase(platform::Ease::OutBack);
        platform::DOScale(piece, platform::Vector3{-1, -1, 0}, 0.16f).SetRelative().SetDelay(0.09f);
        platform::DOMove(piece, home, 0.2f).SetDelay(0.05f).SetOwner(this).OnComplete([this, piece = platform::Ref<Transform>(piece), done] {
            if (piece) PushPiece(piece.get());
            done();
        });
    }
}

// ---------------------------------------------------------------- the chest

void TreasureMapPanel::ShowReceive() {
    if (Data().GetTreasureMapOpenCount(kMap) == 0 && !GuideOverlay().IsOpen()) ShowHint(btnReceive.get(), 30600);
    PanelNodes::SetActive(goPath ? goPath->Find("npc") : nullptr, false);
    PanelNodes::SetActive(speedUpGroup.get(), false);
    PanelNodes::SetActive(mask1.get(), true);
    PanelNodes::SetActive(receiveGroup.get(), true);
    // The rewards are rolled when the chest is shown and kept in rewardList; the claim later pays
    // out that list without rolling again.
    rewardList = Common::RollRewards(RewardRollKind::TreasureMap, -1);
    Transform* s1 = receiveGroup ? receiveGroup->Find("s1") : nullptr;
    if (auto* group = Get<platform::CanvasGroup>(s1)) group->SetAlpha(1);
    if (Transform* box = s1 ? s1->Find("spineBox") : nullptr) {
        if (auto* group = Get<platform::CanvasGroup>(box)) group->SetAlpha(1);
        // The chest of the player's chest kind, rocking on the spot until it is claimed: the
        // reward panel opens the same chest in the same skin.
        platform::Tweens::Kill(box);
        box->SetLocalScale({1, 1, 1});
        if (auto* skeleton = Get<BoxSkeleton>(box)) {
            // The skin is chosen before Initialize and Play, so the skeleton is built with it.
            skeleton->initialSkin = TreasureChestSkin(Common::PendingChestPicture);
            skeleton->Initialize();
            skeleton->Play("Open_1", true);
        }
    }
    PanelNodes::SetActive(s1 ? s1->Find("Chest") : nullptr, true);
    if (auto* dim = Get<platform::Image>(mask1.get())) {
        platform::Color c = dim->color();
        c.a = 0;
        dim->SetColor(c);
        platform::DOFade(dim, 0.85f, 0.2f).SetOwner(this).OnComplete([this] {
            Sound("sound_boxJump");
        });
    }
}

void TreasureMapPanel::ReceiveReward() {
    if (isReceiving) return;  // one claim per chest, whichever of its two buttons is tapped
    Sound("sound_levelclick");
    // Stays set through the reward presentation and the burn; OnMapBurnEnd clears it.
    isReceiving = true;
    PlayerDataManager& pd = Data();
    Transform* s1 = receiveGroup ? receiveGroup->Find("s1") : nullptr;
    Transform* box = s1 ? s1->Find("spineBox") : nullptr;
    {
        // The hint's end, the rewards, the claimed chest and the fresh map are one write: closing
        // or a kill at any moment after the tap neither loses the chest nor pays it twice.
        platform::Prefs::Batch batch;
        GuideOverlay().Close(false);
        pd.SetGuideOnceStrs("");
        if (pd.GuideOnceStrs_finish().find(EnumName(guideType)) == std::string::npos) Common::FinishOnceGuide(guideType);
        pd.SetTreasureMapPath(kMap, -1);
        // Must stay inside the batch, so that the rewards and the reset of the chest are saved
        // together.
        OpenTreasureReward(box ? box : btnReceive.get());
        pd.SetTreasureMapOpenCount(0, pd.GetTreasureMapOpenCount(kMap) + 1);
        pd.SetTreasureMapStep(kMap, "Null");
    }
    PanelNodes::SetActive(s1 ? s1->Find("guang") : nullptr, false);
    PanelNodes::SetActive(s1 ? s1->Find("shadow") : nullptr, false);
    SetAlpha(mask1.get(), 0);
    if (auto* group = Get<platform::CanvasGroup>(box)) {
        platform::Tweens::Kill(box);
        // Once the box has faded, the whole group is made transparent and its glow and shadow are
        // reactivated unseen. ShowReceive then only has to restore the alpha for the next chest.
        platform::DOFade(group, 0, 0.05f).OnComplete([s = platform::Ref<Transform>(s1)] {
            if (!s) return;
            if (auto* g = s->gameObject()->GetComponent<platform::CanvasGroup>()) g->SetAlpha(0);
            PanelNodes::SetActive(s->Find("guang"), true);
            PanelNodes::SetActive(s->Find("shadow"), true);
        });
    }
    placedCount = 0;
    InitMapState();
    RefreshMapButton();
    SetTouchable(btnReceive.get(), false);
    SetTouchable(btnClose.get(), false);
}

void TreasureMapPanel::OpenTreasureReward(Transform* from) {
    Transform* panel = BaseUIPanel::Instance()->LoadPref(PanelId::RewardPanel, false, false, 0);
    auto* reward = panel ? panel->gameObject()->GetComponent<RewardPanel>() : nullptr;
    if (!reward) {
        platform::Log::Warning("TreasureMapPanel: the reward panel did not open; the chest's rewards wait unshown");
        return;
    }
    if (Edition::Get().IsFree) reward->IsFree_CurReward(true);
    reward->Actions(RewardBoxType::treasureMap, "treasureMap", std::nullopt, "", rewardList, true, "Free",
                    from ? from->position() : platform::Vector3::zero());
    if (flyInSubscribed_) return;
    flyInSubscribed_ = true;
    // The burn follows the fly-in; a presentation without one ends with the reward panel's close.
    auto handler = [this](bool flag) {
        OnRewardFlyInEnd(flag);
    };
    // Both events share one handler, and the first to report true starts the burn;
    // OnRewardFlyInEnd clears the flag, so the other is ignored.
    ActionsPanel::IsClosePanelEnd2().Add(handler, AliveToken());
    RewardPanel::IsClosePanelEnd2().Add(handler, AliveToken());
}

void TreasureMapPanel::OnRewardFlyInEnd(bool flag) {
    if (!flag || !flyInSubscribed_) return;
    flyInSubscribed_ = false;
    SetTouchable(btnReceive.get(), false);
    MapBurnFade(2);
}

void TreasureMapPanel::MapBurnFade(float seconds) {
    // The burn runs once at a time; OnMapBurnEnd opens it again.
    if (burning_) return;
    burning_ = true;
    Sound("sound_blocker_samadhifire");
    KillTimer("Burn");
    platform::Tweens::Float(1, 0, seconds, [this](float v) {
        mapMaterial->SetFloat("_Fade", v);
        // The map picture and its chest view go together.
        SetAlpha(mapPicture.get(), v);
        SetAlpha(receiveGroup ? receiveGroup->Find("s1") : nullptr, 0);
    }).SetOwner(this).SetId(TimerTag("Burn")).OnComplete([this] {
        OnMapBurnEnd();
    });
}

void TreasureMapPanel::OnMapBurnEnd() {
    burning_ = false;
    mapMaterial->SetFloat("_Fade", 1);
    SetAlpha(mapPicture.get(), 1);
    isReceiving = false;
    idleTime = 0;
    // Cleared before UpdateFragments reads it, so the burnt map's pieces do not count towards the
    // new one. Pieces left in the wallet then start filling the new map straight away.
    Data().SetTreasureMapFragmentMask(slotCount, "");
    TreasureMapStep step = StoredStep();
    SetTouchable(btnReceive.get(), true);
    ShowStep(step, false);
    UpdateFragments();
}

// ---------------------------------------------------------------- hints

void TreasureMapPanel::ShowHint(Transform* target, int textId) {
    if (!target) return;
    if (!GuideOverlay().IsOpen()) BaseUIPanel::Instance()->LoadPref(PanelId::GuidePanel, false, false, 0);
    // When the overlay refuses the hint, no hand is shown either.
    if (!GuideOverlay().Show({.target = target,
                              .passTouches = true,
                              .layout = GuideTipLayout::t5,
                              .tipPos = {0, 300, 0},
                              .text = TextById(textId),
                              .showSkipText = false}))
        return;
    GuideOverlay().ShowHand(target->position() + platform::Vector3{0.8f, -0.1f, 0}, GuideHandMotion::Scale, true);
}

void TreasureMapPanel::TreasureMapGuide() { After("TreasureMapGuide0", 0.1f, &TreasureMapPanel::ShowGuideStep); }

void TreasureMapPanel::ShowGuideStep() {
    // The step and button are checked when the timer fires, so a hint whose moment has passed is
    // not shown.
    if (Data().GuideOnceStrs() != EnumName(guideType)) return;
    const TreasureMapStep step = StoredStep();
    if ((step == TreasureMapStep::Null || step == TreasureMapStep::PuzzleSuccess) && Shown(btnExplore.get()))
        ShowHint(btnExplore.get(), 20106);
}

}  // namespace Pellora
