// PlayerBubbles: the launcher boosters (a booster bubble in place of the launcher bubble, its
// bookkeeping when fired, the free charges of the bomb and the laser) and the end of a won
// level, when every shot left flies off for the settlement bonus before the win popup opens.
#include <algorithm>

#include "game/board/BoosterBubble.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleFactory.h"
#include "game/board/BubbleSettingColor.h"
#include "game/board/FxPool.h"
#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/engine/GameLogic.h"
#include "game/engine/GameScreenSeam.h"
#include "game/engine/HudPort.h"
#include "game/engine/PlayerBubbles.h"
#include "game/engine/Shooter.h"
#include "game/base/KestUtils.h"
#include "game/base/ObjectPool.h"
#include "game/framework/AudioController.h"
#include "game/framework/InfoShowPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Pellora {
using platform::GameObject;
using platform::Ref;
using platform::Transform;
using platform::Vector3;

namespace {
// Puts a booster bubble on the launcher, settles charges and shots around its firing, and turns
// the shots left after a win into bonus bubbles. CreatePurchasableBoosterBubble hides the two
// normal bubbles and OnSpecialBubbleShootOver brings them back; BoosterBeforeFlight and
// BoosterAfterFlight adjust the counts in between. OnShootCombo and OnShootMiss build or wipe the
// laser's free charge, which those firing steps later spend. The win runs as a coroutine that
// ResultSkip can replace with a faster one. Both count NumBubblesLeft down to zero, so a skip
// carries on from the shots still unspent.
constexpr InGameButtonSlot BoosterSlots[] = {InGameButtonSlot::BoosterButtonA, InGameButtonSlot::BoosterButtonB,
                                             InGameButtonSlot::BoosterButtonC, InGameButtonSlot::BoosterButtonD};

// Toggles the main and cover objects and leaves the bubble's own object active, so a hidden bubble
// keeps its reference and its place in the launcher. Null bubbles and missing parts are skipped.
void SetShown(Bubble* b, bool shown) {
    if (!b) return;
    for (Transform* t : {b->main, b->cover})
        if (t) t->gameObject()->SetActive(shown);
}

const char* ChangeSound(PropType kind) {
    switch (kind) {
        case PropType::Booster_Light: return "sound_swap_bomb";
        case PropType::Booster_Thunder: return "sound_swap_horizontal";
        case PropType::Booster_Wind: return "sound_swap_nuclear";
        case PropType::Booster_Fire: return "sound_swap_vertical";
        default: return nullptr;
    }
}

// The tutorial level of a booster (row 0 of the tutorial table, item 4 for the bomb, 5 for the laser).
int GuideLevel(int item) {
    // Gives -1 when the table is absent or empty, or its first row is too short: item 4 needs at
    // least five entries, item 5 at least six. Text that is not a number comes out of atoi as 0.
    auto guide = PreData::Instance() ? PreData::Instance()->Guide() : nullptr;
    if (!guide || guide->empty() || static_cast<int>((*guide)[0].size()) <= item) return -1;
    return std::atoi((*guide)[0][static_cast<size_t>(item)].c_str());
}
}  // namespace

platform::Color PlayerBubbles::BoosterColor(PropType kind) {
    switch (kind) {
        case PropType::Booster_Light: return BubbleSettingColor::Bomb;
        case PropType::Booster_Thunder: return BubbleSettingColor::Horizontal;
        case PropType::Booster_Wind: return BubbleSettingColor::Nuclear;
        case PropType::Booster_Fire: return BubbleSettingColor::Vertical;
        default: return BubbleSettingColor::White;
    }
}

// ---------------------------------------------------------------- a booster bubble goes up

void PlayerBubbles::CreatePurchasableBoosterBubble(PropType kind) {
    Bubble* b = BubbleFactory ? BubbleFactory->CreatePurchasableBoosterBubble(kind) : nullptr;
    if (!b) return;
    // Input stays off and isBusy on until the scale tween below completes; its callback is the one
    // place in this method that releases both.
    SetShooterInput(false);
    isBusy = true;
    specialBubbleActive = true;
    // The normal bubbles are hidden, not released, so OnSpecialBubbleShootOver can show them again
    // if they are still held.
    SetShown(primaryBubble.get(), false);
    SetShown(secondaryBubble.get(), false);
    curSpecialBubbleType = kind;
    b->GameLogic = gameLogic;
    specialBubble = Ref<Bubble>(b);
    Transform* pivot = primaryBubblePivot.get();
    b->transform()->SetParent(pivot, false);
    b->transform()->SetLocalPosition({});
    b->transform()->SetLocalScale(Vector3::one());
    b->SetColliderEnabled(false);
    platform::DOScale(b->transform(), primaryScale, 0.25f).SetEase(platform::Ease::OutBack).SetOwner(this).OnComplete([this] {
        SetShooterInput(true);
        isBusy = false;
    });
    currentBubble = specialBubble;
    Hud().SwapBubbleColorChange(BoosterColor(kind), 0.3f, true);
    if (Shooter) Shooter->UpdateDotsColor(BoosterColor(kind));
    // Mirrors turn white while a booster is up.
    SetCurColor(ColorType::Null);
    if (const char* sound = ChangeSound(kind)) Bubble::PlaySound(sound, 1, 1);
}

// ---------------------------------------------------------------- a booster bubble is fired

void PlayerBubbles::BoosterBeforeFlight(PropType kind) {
    // Empties a spent free charge and redraws its button. A bomb fired without the free flag
    // leaves CurShootFallCount alone, so its button keeps the progress made so far; without a
    // GameLogic the bomb button shows empty.
    GameLogic* logic = gameLogic.get();
    if (kind == PropType::Booster_Light) {
        // Cleared before the flight so that what this shot drops counts afresh;
        // OnSpecialBubbleShootOver later compares the new count with BombCharge.
        if (isTempBoosterOn_Bomb && logic) logic->CurShootFallCount = 0;
        float fill = logic ? static_cast<float>(logic->CurShootFallCount) / BombCharge : 0;
        Hud().SetBoosterButtonFill(kind, fill, 0.1f, false);
    } else if (kind == PropType::Booster_Fire && isTempBoosterAvailable_Lazer) {
        if (isTempBoosterOn_Lazer) VerticalCount = 0;
        Hud().SetBoosterButtonFill(kind, static_cast<float>(VerticalCount) / LaserCharge, 0.1f, false);
    }
}

void PlayerBubbles::BoosterAfterFlight(PropType kind) {
    // A booster whose isTempBoosterOn flag is set costs one of the shots left; the others leave
    // the count alone. With 5 shots left a free bomb leaves 4, a bomb without the flag 5.
    auto takeShot = [this] { NumBubblesLeft = std::max(NumBubblesLeft - 1, 0); };
    switch (kind) {
        case PropType::Booster_Light:
            ++BoosterUse_Bomb;
            // The free flag stays set here, unlike in the cases below that have one:
            // OnSpecialBubbleShootOver decides whether it survives, from the fall count of this
            // shot.
            if (isTempBoosterOn_Bomb) {
                takeShot();
                ++BoosterUse_FreeBomb;
            }
            break;
        case PropType::Booster_Thunder:
            ++BoosterUse_LevelBlast;
            if (isTempBoosterOn_Thunder) {
                isTempBoosterOn_Thunder = false;
                Hud().SetBoosterButtonFill(kind, 0, 0, false);
                takeShot();
            }
            break;
        case PropType::Booster_Wind:
            ++BoosterUse_NuclearBomb;
            if (isTempBoosterOn_Wind) {
                isTempBoosterOn_Wind = false;
                Hud().SetBoosterButtonFill(kind, 0, 0, false);
                takeShot();
            }
            break;
        case PropType::Booster_Fire:
            ++BoosterUse_Lazer;
            if (isTempBoosterOn_Lazer) {
                // While the flag is set OnShootCombo holds VerticalCount at LaserCharge, so
                // dropping it is what lets a new charge build up.
                isTempBoosterOn_Lazer = false;
                takeShot();
                ++BoosterUse_FreeLazer;
            }
            break;
        case PropType::Booster_Rocket: ++BoosterUse_Rocket; break;
        default: break;
    }
    if ((kind == PropType::Booster_Light || kind == PropType::Booster_Fire) && LevelAttempt::Current().Mode == GameMode::Normal &&
        PlayerDataManager::Instance()->CurSelectLevel() == GuideLevel(kind == PropType::Booster_Light ? 4 : 5))
        Hud().CloseGuide();
    ShowBoosterShotCount();
}

void PlayerBubbles::ShowBoosterShotCount() {
    // With one shot left only the primary bubble is still owed, so the one waiting behind it goes
    // back; at zero the primary goes back too. Above one both stay.
    if (NumBubblesLeft == 1) {
        ReturnBubble(secondaryBubble);
        ShowCount(false, 0);
    } else if (NumBubblesLeft > 1) {
        ShowCount(false, 0);
        ShowFewShotsWarning();
    } else {
        ReturnBubble(primaryBubble);
        ShowCount(false, 0);
    }
}

// ---------------------------------------------------------------- after a booster shot

void PlayerBubbles::OnSpecialBubbleShootOver(bool returnToPool) {
    // Ends the booster's turn: drops the booster reference, then puts the normal bubbles back up,
    // creating a primary if none is held. With returnToPool the booster bubble also goes back to
    // its pool, and a free bomb then keeps its flag.
    SetShooterInput(false);
    isBusy = true;
    // Copied now, because the tween callback further down uses the kind after this call has
    // returned.
    const PropType kind = curSpecialBubbleType;
    if (returnToPool) {
        if (Bubble* b = specialBubble.get()) ReturnToOwnPool(b->gameObject());
    } else if (kind == PropType::Booster_Light) {
        GameLogic* logic = gameLogic.get();
        // A bomb shot that itself dropped a full charge keeps the free bomb.
        if (!logic || logic->CurShootFallCount <= BombCharge - 1) isTempBoosterOn_Bomb = false;
    }
    specialBubbleActive = false;
    specialBubble.Reset();

    // With no shots left nothing goes back up: this branch leaves shooter input off, unlocks the
    // booster buttons and hands over to GameLogic.
    if (NumBubblesLeft <= 0) {
        isBusy = isAppearing = false;
        RefreshBoosterFill(kind);
        for (InGameButtonSlot slot : BoosterSlots) Hud().LockCover_Open(slot);
        if (GameLogic* logic = gameLogic.get()) logic->Resolve_OverReady(0.15f, true);
        return;
    }
    if (Bubble* p = primaryBubble.get()) {
        currentBubble = primaryBubble;
        PlaceOnPivot(p, primaryBubblePivot.get());
        p->transform()->SetLocalScale(Vector3::one());
        SetShown(p, true);
    } else {
        CreatePrimaryBubble(true);
    }
    if (Bubble* s = secondaryBubble.get()) {
        SetShown(s, true);
        s->SetColliderEnabled(false);
        s->transform()->SetLocalScale(Vector3::one());
        platform::DOScale(s->transform(), secondaryScale, 0.15f).SetEase(platform::Ease::OutBack);
    }
    Bubble* p = primaryBubble.get();
    // Without a primary the closing tween cannot run, so input and the busy flags are released
    // here; otherwise the launcher would stay locked.
    if (!p) {
        SetShooterInput(true);
        isBusy = isAppearing = false;
        return;
    }
    SetCurColor(p->FirstColorOrNull());
    if (Shooter) Shooter->UpdateDotsColor(GetCurBubbleSettingColor());
    Hud().SwapBubbleColorChange(GetCurBubbleSettingColor(), 0.3f, false);
    platform::DOScale(p->transform(), primaryScale, 0.15f)
        .SetEase(platform::Ease::OutBack)
        .SetOwner(this)
        .OnComplete([this, kind] {
            if (NumBubblesLeft > 0) {
                RefreshBoosterFill(kind);
                for (InGameButtonSlot slot : BoosterSlots) Hud().LockCover_Open(slot);
                if (NumBubblesLeft > 1) Hud().LockCover_Open(InGameButtonSlot::SecondaryBubble);
            }
            // Looked up again, since the bubble may have gone during the 0.15 s tween. The next
            // tween aims at the scale already reached, so it acts as a pause: input returns about
            // 0.25 s after the first tween began.
            Bubble* up = primaryBubble.get();
            auto done = [this] {
                SetShooterInput(true);
                isBusy = isAppearing = false;
            };
            if (!up) {
                done();
                return;
            }
            platform::DOScale(up->transform(), primaryScale, 0.1f).SetOwner(this).OnComplete(done);
        });
}

void PlayerBubbles::RestoreAfterBooster() {
    // Passes the held bubbles through TryResetShootBubble and keeps whatever comes back, which may
    // be none. An empty primary is allowed here: OnSpecialBubbleShootOver at the end creates one
    // while shots remain.
    if (Bubble* p = primaryBubble.get()) {
        Bubble* fresh = BubbleFactory ? BubbleFactory->TryResetShootBubble(p) : p;
        primaryBubble = Ref<Bubble>(fresh);
        if (fresh) {
            PlaceOnPivot(fresh, primaryBubblePivot.get());
            fresh->transform()->SetLocalScale(Vector3::one());
            SetShown(fresh, false);
            // Not SetCurColor: the OnSpecialBubbleShootOver that ends this step refreshes the mirrors.
            CurColorBubbleType = fresh->FirstColorOrNull();
            Hud().SwapBubbleColorChange(GetCurBubbleSettingColor(), 0.3f, false);
        }
    } else {
        CreatePrimaryBubble(true);
    }
    if (NumBubblesLeft > 1) {
        if (!secondaryBubble) {
            CreateSecondaryBubble();
        } else {
            Bubble* fresh = BubbleFactory ? BubbleFactory->TryResetShootBubble(secondaryBubble.get()) : secondaryBubble.get();
            secondaryBubble = Ref<Bubble>(fresh);
            if (fresh) {
                PlaceOnPivot(fresh, secondaryBubblePivot.get());
                fresh->transform()->SetLocalScale(secondaryScale);
            }
        }
    }
    OnSpecialBubbleShootOver(false);
}

void PlayerBubbles::RefreshBoosterFill(PropType kind) {
    // Skips the bomb or laser button while its free charge is ready, so a full button is not
    // redrawn with a lower count. The other kinds go to empty.
    GameLogic* logic = gameLogic.get();
    if (kind == PropType::Booster_Light) {
        if (!isTempBoosterOn_Bomb)
            Hud().SetBoosterButtonFill(kind, logic ? static_cast<float>(logic->CurShootFallCount) / BombCharge : 0,
                                           0.4f, false);
    } else if (kind == PropType::Booster_Fire) {
        if (!isTempBoosterOn_Lazer)
            Hud().SetBoosterButtonFill(kind, static_cast<float>(VerticalCount) / LaserCharge, 0.4f, false);
    } else {
        Hud().SetBoosterButtonFill(kind, 0, 0.2f, false);
    }
}

// ---------------------------------------------------------------- free charges

void PlayerBubbles::OnShootCombo() {
    // Each combo adds one towards the free laser. From a count of LaserCharge - 2, the first call
    // draws (LaserCharge - 1) / LaserCharge and the second raises the flag and fills the button.
    if (!isTempBoosterAvailable_Lazer) return;
    if (isTempBoosterOn_Lazer) {
        // Combos made while the laser is ready are not saved up.
        VerticalCount = LaserCharge;
        return;
    }
    VerticalCount += 1;
    if (VerticalCount < LaserCharge) {
        Hud().SetBoosterButtonFill(PropType::Booster_Fire, static_cast<float>(VerticalCount) / LaserCharge, 0.4f,
                                       false);
        return;
    }
    isTempBoosterOn_Lazer = true;
    VerticalCount = LaserCharge;
    Hud().SetBoosterButtonFill(PropType::Booster_Fire, 1, 0.3f, true);
}

void PlayerBubbles::OnShootMiss() {
    // A miss goes into TotalMissCount in either case, but it wipes the combo count only while the
    // laser is still charging. A laser already earned survives it.
    if (GameLogic* logic = gameLogic.get()) logic->TotalMissCount += 1;
    if (isTempBoosterAvailable_Lazer && !isTempBoosterOn_Lazer) {
        VerticalCount = 0;
        Hud().SetBoosterButtonFill(PropType::Booster_Fire, 0, 0.5f, false);
    }
}

// ---------------------------------------------------------------- the end of a won level

void PlayerBubbles::OpenLevelCompletedVFX() {
    GameLogic* logic = gameLogic.get();
    Pellora::FxPool* fx = logic ? logic->FxPool() : nullptr;
    if (ObjectPool* pool = fx ? fx->GetGamePlayVFXParticlePool(GamePlayVFXType::GamePlayVFX_FireworkVFX) : nullptr)
        pool->GetObject(1);
}

void PlayerBubbles::CloseLevelCompletedVFX() {
    // The call is EndGame2(), so this is the step that ends the game in GameLogic; both settlement
    // coroutines run it before the win popup opens.
    if (GameLogic* logic = gameLogic.get()) logic->EndGame2();
}

void PlayerBubbles::OpenWinPopup() {
    GameLogic* logic = gameLogic.get();
    if (GameScreenSeam* screen = logic ? logic->GameScreen() : nullptr) screen->OpenWinPopupAsync();
}

void PlayerBubbles::PlayEndOfGameSequence(bool /*flag*/) {
    // One settlement coroutine at a time: two together would both lower NumBubblesLeft and both
    // open the popup.
    if (endSequence_) StopCoroutine(endSequence_);
    endSequence_ = StartCoroutine(EndOfGameSequence());
}

void PlayerBubbles::RemoveLauncherBubbles() {
    GameLogic* logic = gameLogic.get();
    // The reference is emptied before the bubble is destroyed, so code reached from DestoryBubble
    // no longer finds it on the launcher. The score passed is 0: the settlement bubbles score
    // these shots.
    auto remove = [logic](Ref<Bubble>& ref) {
        Bubble* b = ref.get();
        ref.Reset();
        if (!b) return;
        if (logic)
            logic->DestoryBubble(b, -1, 0, false, false, false, false, false, ColorType::Null, false,
                                 GamePlayVFXType::GamePlayVFX_Remove_Null);
        else
            ReturnToOwnPool(b->gameObject());
    };
    const bool second = NumBubblesLeft > 1;
    currentBubble.Reset();
    remove(primaryBubble);
    if (second) remove(secondaryBubble);
}

float PlayerBubbles::LaunchSettlementBubble(int totalLeft) {
    GameLogic* logic = gameLogic.get();
    // Creates one bonus bubble at the launcher and sends it off, returning its flight time, or 0
    // if no bubble could be made. EndOfGameSequence waits on the value of the last launch.
    Bubble* b = BubbleFactory ? BubbleFactory->CreateShootColorBubble(false, false, true) : nullptr;
    if (!b) return 0;
    ++settlementLaunches_;
    b->GameLogic = gameLogic;
    Transform* pivot = primaryBubblePivot.get();
    b->transform()->SetPosition(pivot ? pivot->position() : transform()->position());
    b->transform()->SetLocalScale(Vector3::one());
    b->SetColliderEnabled(false);
    GameObject* trail = nullptr;
    Pellora::FxPool* fx = logic ? logic->FxPool() : nullptr;
    if (ObjectPool* pool = fx ? fx->GetTrailVFXParticlePool(TrailVFXType::Trail_EndVFX) : nullptr) {
        trail = pool->GetObject(0.6f);
        if (trail) {
            trail->transform()->SetParent(b->transform(), false);
            trail->transform()->SetLocalPosition({});
            platform::Color c = BubbleSettingColor::GetColor(b->FirstColorOrNull());
            if (auto* tr = trail->GetComponent<platform::TrailRenderer>()) {
                // A pooled trail may still hold points from its last use; clearing them avoids a
                // streak from the old place. It emits once the bubble moves, after the 0.1 s
                // delay.
                tr->Clear();
                tr->emitting = false;
                // The glow texture feathers the edges, so the core can be bright.
                tr->startColor = platform::Color(c.r, c.g, c.b, 0.85f);
                tr->endColor = platform::Color(c.r, c.g, c.b, 0);
            }
        }
    }
    // Odd counts fly to the left half of the view, even counts to the right. Starting with 3
    // shots, the counts seen here are 2, 1 and 0, so the bubbles go right, left, right.
    platform::Vector2 view{NumBubblesLeft % 2 == 1 ? platform::Random::Range(0.1f, 0.5f) : platform::Random::Range(0.5f, 0.9f),
                           platform::Random::Range(0.55f, 0.75f)};
    Vector3 target = KestUtils::ViewportToWorld({view.x, view.y, 0}, nullptr);
    target.z = 0;
    // Fewer shots mean longer flights: 25 give 0.4 to 0.55 s, 15 give 0.45 to 0.6 s, and 8 take
    // both extras for 0.525 to 0.675 s.
    float lastDur = platform::Random::Range(0.4f, 0.55f) + (totalLeft < 20 ? 0.05f : 0) + (totalLeft < 11 ? 0.075f : 0);
    Ref<Bubble> self(b);
    Ref<GameObject> trailRef(trail);
    platform::DOMove(b->transform(), target, lastDur)
        .SetDelay(0.1f)
        .OnStart([self, trailRef, lastDur] {
            Bubble::PlaySound("sound_shoot", 1, platform::Random::Range(0.97f, 1.04f));
            if (trailRef)
                if (auto* tr = trailRef->GetComponent<platform::TrailRenderer>()) tr->emitting = true;
            if (self) platform::DOScale(self->transform(), 1.5f, 0.15f).SetDelay(lastDur * 0.8f);
            Hud().Hapic(HapticType::Touch, 1, 0, 1, 1);
        })
        .OnComplete([self, trailRef] {
            // The trail is a child of the bubble, so it goes back to its pool first; otherwise it
            // would be dragged along when the bubble is destroyed.
            if (trailRef) {
                if (auto* tr = trailRef->GetComponent<platform::TrailRenderer>()) tr->emitting = false;
                ReturnToOwnPool(trailRef.get());
            }
            GameLogic* owner = GameLogic::Instance();
            if (!self) return;
            self->Life -= 1;
            if (!owner) {
                ReturnToOwnPool(self->gameObject());
                return;
            }
            // One settlement bonus per bubble, scored when it pops.
            owner->DestoryBubble(self.get(), -1, owner->CalculationScore(1, ScoreType::Settlement, false), false, false,
                                 false, false, false, ColorType::Null, false, GamePlayVFXType::GamePlayVFX_Remove_Null);
        });
    return lastDur;
}

platform::Routine PlayerBubbles::EndOfGameSequence() {
    GameLogic* logic = gameLogic.get();
    if (GameScreenSeam* screen = logic ? logic->GameScreen() : nullptr) screen->LockInput();
    if (PlayerDataManager::Instance()->IsMusic())
        if (AudioController* audio = AudioController::Instance()) audio->BGMStop(3);
    const int totalLeft = NumBubblesLeft;
    settlementLaunches_ = 0;
    playingEndGameSequence = true;
    isAppearing = true;
    Hud().LockCover_Close(InGameButtonSlot::SecondaryBubble);
    if (specialBubbleActive) OnSpecialBubbleShootOver(false);
    co_await platform::WaitForSeconds(0.2f);
    RemoveLauncherBubbles();
    float lastDur = 0;
    while (NumBubblesLeft > 0) {
        co_await platform::WaitForSeconds(0.075f);
        // Lowered before the launch, because LaunchSettlementBubble picks the side from the new
        // count.
        NumBubblesLeft -= 1;
        ShowCount(false, 0);
        if (NumBubblesLeft == 1) DecreaseBubbleCount(1, false);
        lastDur = LaunchSettlementBubble(totalLeft);
    }
    // The extra 0.1 s matches the start delay of the flight: a last flight of 0.5 s is waited for
    // 0.6 s.
    co_await platform::WaitForSeconds(lastDur + 0.1f);
    CloseLevelCompletedVFX();
    OpenWinPopup();
    playingEndGameSequence = false;
    if (InfoShowPanel* info = InfoShowPanel::Instance()) info->OnClose2();
    endSequence_ = {};
}

void PlayerBubbles::ResultSkip() {
    // Stops whichever settlement is running, then starts the quick one if the sequence has not
    // finished. Once the flag is down a skip does nothing more, which keeps the popup from opening
    // twice.
    if (endSequence_) {
        StopCoroutine(endSequence_);
        endSequence_ = {};
    }
    if (!playingEndGameSequence) return;
    endSequence_ = StartCoroutine(QuickSettlement());
}

platform::Routine PlayerBubbles::QuickSettlement() {
    // Settles the shots still left without flights: each bubble made is scored and destroyed in
    // the same pass of the loop. Shots that EndOfGameSequence had already launched are not
    // repeated, since NumBubblesLeft was lowered for them.
    GameLogic* logic = gameLogic.get();
    if (GameScreenSeam* screen = logic ? logic->GameScreen() : nullptr) screen->LockInput();
    playingEndGameSequence = true;
    isAppearing = true;
    Hud().LockCover_Close(InGameButtonSlot::SecondaryBubble);
    if (specialBubbleActive) OnSpecialBubbleShootOver(false);
    co_await platform::WaitForSeconds(0.02f);
    RemoveLauncherBubbles();
    while (NumBubblesLeft > 0) {
        NumBubblesLeft -= 1;
        if (NumBubblesLeft == 1) DecreaseBubbleCount(1, false);
        Bubble* b = BubbleFactory ? BubbleFactory->CreateShootColorBubble(false, false, true) : nullptr;
        // The count has already gone down, so a factory that yields no bubble costs that shot its
        // bonus but cannot hang the loop.
        if (!b) continue;
        ++settlementLaunches_;
        b->GameLogic = gameLogic;
        b->Life -= 1;
        // Fetched again, since the pointer taken at the top may be stale after the wait.
        if ((logic = gameLogic.get()))
            logic->DestoryBubble(b, -1, logic->CalculationScore(1, ScoreType::Settlement, false), false, false, false,
                                 false, false, ColorType::Null, false, GamePlayVFXType::GamePlayVFX_Remove_Null);
        else
            ReturnToOwnPool(b->gameObject());
    }
    ShowCount(false, 0);
    co_await platform::WaitForSeconds(0.3f);
    CloseLevelCompletedVFX();
    // The popup waits 0.8 s more when IsStarCollect() is true. The callback holds a Ref, so
    // nothing opens if the launcher has been destroyed in the meantime.
    if (Hud().IsStarCollect())
        KestUtils::Instance()->DoBeforeTime_Once(0.8f, [self = Ref<PlayerBubbles>(this)] {
            if (self) self->OpenWinPopup();
        });
    else
        OpenWinPopup();
    playingEndGameSequence = false;
    endSequence_ = {};
}

}  // namespace Pellora
