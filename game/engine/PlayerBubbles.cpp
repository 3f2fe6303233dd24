/*
 * Runs the launcher through a level: sets its state up, holds the bubble to fire and the one
 * behind it, fires, swaps and refills them, and keeps the count of shots left. Initialize must
 * come before SpawnInitialBubbles, because the spawn reads the shot count set there. After that a
 * turn goes from ShootBubble, which empties the front slot and takes a shot off, to
 * SpawnNextBubbles, which moves the rear bubble up and makes a new one behind it. isBusy (a swap)
 * and isAppearing (a bubble coming up) bar shots and swaps while bubbles are moving. currentBubble
 * is the one ShootBubble fires, and outside a booster it normally refers to the same bubble as
 * primaryBubble.
 */
#include "game/engine/PlayerBubbles.h"

#include <algorithm>
#include <string>

#include "game/board/Bubble.h"
#include "game/board/BubbleFactory.h"
#include "game/board/BubbleSettingColor.h"
#include "game/board/ColorBubble.h"
#include "game/board/LevelData.h"
#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/engine/GameLogic.h"
#include "game/engine/GameScreenSeam.h"
#include "game/engine/HudPort.h"
#include "game/engine/Shooter.h"
#include "game/engine/ShotFlight.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/base/KestUtils.h"
#include "game/base/ObjectPool.h"
#include "platform/core/NodeLookup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Text.h"

namespace Pellora {

using platform::Ref;
using platform::Vector3;

// ---------------------------------------------------------------- level set-up

void PlayerBubbles::Initialize(std::shared_ptr<const LevelData> level) {
    // Runs once per level on the same launcher, so counters and flags of the level before are
    // reset here by hand; a new per-level field needs its reset here too.
    levelData = std::move(level);
    if (GameLogic* logic = gameLogic.get()) {
        if (!BubbleFactory) BubbleFactory = logic->bubbleFactory;
        NumExtraBubbles = logic->GameConfig().NumExtraBubbles;
        if (Shooter) Shooter->GameLogic = gameLogic;
    }
    // The bounds are made once for the launcher's lifetime; boundsMade_ keeps the next level's
    // Initialize from making them again.
    if (Shooter && !boundsMade_) {
        Shooter->CreateBound();
        boundsMade_ = true;
    }
    if (!bubblesLeftText) {
        // The HUD's counter when the level has a HUD; else the launcher's own small one, which
        // waits hidden (its placeholder "0" showed through the hand-off between levels).
        platform::OptionalLookup either;
        platform::GameObject* launcherUi = platform::GameObject::Find("UICanvas/LauncherUI");
        platform::Transform* own = launcherUi ? launcherUi->transform()->Find("Shots") : nullptr;
        platform::GameObject* hud = platform::GameObject::Find("UICanvas/GameUI/BottomBarA/Shots/Text");
        // The launcher's own counter is shown only when no HUD counter was found. If neither
        // exists, bubblesLeftText stays unset, and the code that uses it checks for that.
        if (own) own->gameObject()->SetActive(!hud);
        platform::Transform* ownText = own ? own->Find("Text") : nullptr;
        platform::GameObject* go = hud ? hud : ownText ? ownText->gameObject() : nullptr;
        if (go) bubblesLeftText = platform::Ref<platform::Text>(go->GetComponent<platform::Text>());
    }
    // These only drop the references. Handing bubbles on the pivots back to their pool is the work
    // of OnGameRestart, which has to run while the references are still set.
    primaryBubble.Reset();
    secondaryBubble.Reset();
    currentBubble.Reset();
    isBusy = isAppearing = false;
    specialBubbleActive = false;
    isTempBoosterOn_Bomb = isTempBoosterOn_Lazer = isTempBoosterOn_Thunder = isTempBoosterOn_Wind = false;
    VerticalCount = 0;
    BoosterUse_Bomb = BoosterUse_FreeBomb = BoosterUse_LevelBlast = BoosterUse_NuclearBomb = BoosterUse_Lazer =
        BoosterUse_FreeLazer = BoosterUse_Rocket = 0;
    BoosterBuy_Bomb = BoosterBuy_LevelBlast = BoosterBuy_NuclearBomb = BoosterBuy_Lazer = 0;
    curSpecialBubbleType = PropType::ShooterBubble;
    specialBubble.Reset();
    settlementLaunches_ = 0;
    // An end sequence still running from the level before would go on into the new one, so it is
    // stopped before its state is cleared.
    if (endSequence_) StopCoroutine(endSequence_);
    endSequence_ = {};
    AddedShootBubbleNum = SwapBubblesCount = ShootCount = 0;
    missGuideCount = lastDestroyCount = 0;
    NumBubblesChangeByBooster = 0;
    playingEndGameSequence = false;
    isTempBoosterAvailable_Bomb = levelData && levelData->IsCircleBombAvailable;
    isTempBoosterAvailable_Lazer = levelData && levelData->IsVerticalBombAvailable;

    NumBubblesLeft = levelData ? levelData->NumBubbles : 0;
    int loops = PlayerDataManager::Instance()->LoopLevelCount();
    // The penalty is one more than the loop count, capped at MaxLoopPenalty: 1 loop takes 2 shots,
    // 3 loops take 4, and 5 or more take 6. With 0 loops nothing is taken. The saturating add
    // keeps a huge loop count from wrapping to a negative penalty.
    if (loops >= 1) NumBubblesLeft -= std::min(platform::AddSaturating(loops, 1), MaxLoopPenalty);
    // A level with fewer shots than the penalty still gets one shot to play.
    if (NumBubblesLeft < 1) {
        platform::Log::Warning("PlayerBubbles: " + std::to_string(NumBubblesLeft) +
                               " shots after the loop penalty, the level keeps 1");
        NumBubblesLeft = 1;
    }
    if (auto* t = bubblesLeftText.get()) {
        // The few-shots warning blinks the counter red in an endless loop, so the tween has to be
        // killed before the colour is set, or it would paint over the white.
        platform::DOKill(t);
        t->SetColor(platform::Color::white());
    }
    ShowCount(false, 0);
}

void PlayerBubbles::SpawnInitialBubbles() {
    UpdateShooterPos();
    // The secondary follows the primary and appears only when at least two shots are left.
    CreatePrimaryBubble(false);
    ResetSecondaryBubble();
    if (GameLogic* logic = gameLogic.get())
        if (!logic->GameStarted) logic->StartGame();
    Hud().FpsAnalysis();
    Hud().StartTargetPanelShow();
}

void PlayerBubbles::Awake() {
    platform::Transform* self = transform();
    auto child = [self](const char* name) {
        platform::Transform* t = self->Find(name);
        return platform::Ref<platform::Transform>(t);
    };
    // References set beforehand are kept; the lookup by child name only fills the ones still
    // unset.
    if (!primaryBubblePivot) primaryBubblePivot = child("primaryBubblePivot");
    if (!secondaryBubblePivot) secondaryBubblePivot = child("secondaryBubblePivot");
    if (!Shooter) {
        platform::OptionalLookup handedOver;  // a launcher built in code is given its shooter after it wakes
        if (platform::Transform* t = self->Find("Shooter")) Shooter = platform::Ref<Pellora::Shooter>(t->gameObject()->GetComponent<Pellora::Shooter>());
    }
    // The link back to the launcher is set here, while the shooter's link to the turn engine waits
    // for Initialize.
    if (Shooter) Shooter->PlayerBubbles = platform::Ref<PlayerBubbles>(this);
}

void PlayerBubbles::OnGameStarted() { SetShooterInput(true); }

void PlayerBubbles::OnGameEnded() {
    SetShooterInput(false);
    platform::Log::Info("PlayerBubbles游戏结束");
}

void PlayerBubbles::OnGameRestart() {
    if (endSequence_) StopCoroutine(endSequence_);
    endSequence_ = {};
    playingEndGameSequence = false;
    // A booster may have hidden the bodies; the pool must get them back shown.
    for (Bubble* b : {primaryBubble.get(), secondaryBubble.get()})
        if (b)
            for (platform::Transform* t : {b->main, b->cover})
                if (t) t->gameObject()->SetActive(true);
    ReturnBubble(primaryBubble);
    ReturnBubble(secondaryBubble);
    ReturnBubble(currentBubble);
    ReturnBubble(specialBubble);
    specialBubbleActive = false;
}

// Destruction needs the same clean-up as a restart: the end sequence stopped and the bubbles on
// the pivots back in their pool.
void PlayerBubbles::OnDestroy() { OnGameRestart(); }

// Clears the caller's reference in every case, but gives the bubble to its pool only if its parent
// is one of the two pivots. ShootBubble moves a fired bubble off the pivot, so a leftover
// reference to it can't pull it out of the board.
void PlayerBubbles::ReturnBubble(Ref<Bubble>& bubble) {
    Bubble* b = bubble.get();
    bubble.Reset();
    if (!b) return;
    // The fired bubble belongs to the board once it flies; only bubbles still on a pivot go back.
    platform::Transform* parent = b->transform()->parent();
    bool onPivot = parent && (parent == primaryBubblePivot.get() || parent == secondaryBubblePivot.get());
    if (!onPivot) return;
    if (ObjectPool* pool = b->Pool())
        pool->ReturnObject(b->gameObject());
}

void PlayerBubbles::SetShooterInput(bool on) {
    if (Shooter) Shooter->SetInputEnabled(on);
}

bool PlayerBubbles::GameStarted() const {
    GameLogic* logic = gameLogic.get();
    // Without a turn engine the game counts as started, so the launcher's own checks don't block
    // it.
    return logic ? logic->GameStarted : true;
}

bool PlayerBubbles::InputLocked() const {
    GameLogic* logic = gameLogic.get();
    GameScreenSeam* screen = logic ? logic->GameScreen() : nullptr;
    return screen && screen->IsInputLocked;
}

void PlayerBubbles::LockInput() {
    GameLogic* logic = gameLogic.get();
    if (GameScreenSeam* screen = logic ? logic->GameScreen() : nullptr) screen->LockInput();
}

void PlayerBubbles::UnlockInput() {
    GameLogic* logic = gameLogic.get();
    if (GameScreenSeam* screen = logic ? logic->GameScreen() : nullptr) screen->UnlockInput(false);
}

bool PlayerBubbles::GameLost() const {
    GameLogic* logic = gameLogic.get();
    return logic && logic->GameLost;
}

void PlayerBubbles::ReviveGame() {
    if (GameLogic* logic = gameLogic.get()) logic->ReviveGame();
}

float PlayerBubbles::Fly(Bubble* bubble, const ShooterData& data, bool isSpecial, bool isBooster) {
    return ShotFlight::Shoot(bubble, data, isSpecial, isBooster);
}

// The flag lives in the turn engine when there is one, and in showedWarring_ otherwise. Reader and
// writer must choose the same place, or the warning would repeat or never end.
bool PlayerBubbles::ShowedWarring() const {
    GameLogic* logic = gameLogic.get();
    return logic ? logic->ShowedWarring : showedWarring_;
}

void PlayerBubbles::SetShowedWarring(bool v) {
    if (GameLogic* logic = gameLogic.get())
        logic->ShowedWarring = v;
    else
        showedWarring_ = v;
}

// ---------------------------------------------------------------- the two bubbles

void PlayerBubbles::PlaceOnPivot(Bubble* bubble, platform::Transform* pivot) {
    if (!bubble || !pivot) return;
    bubble->transform()->SetParent(pivot, true);
    bubble->transform()->SetLocalPosition({});
    // A waiting bubble must not collide with anything; ShootBubble turns the collider on again
    // when it leaves.
    bubble->SetColliderEnabled(false);
}

void PlayerBubbles::SetCurColor(ColorType colour) {
    CurColorBubbleType = colour;
    if (gameLogic) gameLogic->ResolveCover_Mirror();
}

void PlayerBubbles::CreatePrimaryBubble(bool noPopIn) {
    ReturnBubble(primaryBubble);
    Bubble* b = BubbleFactory ? BubbleFactory->CreateShootColorBubble(false, false, false) : nullptr;
    primaryBubble = Ref<Bubble>(b);
    currentBubble = primaryBubble;
    if (!b) return;
    // The order matters: the scale is set from the pivot first, then the bubble is parented, and
    // only then is the resulting local scale read as primaryScale. Later bubbles and swaps ease to
    // that stored value.
    if (auto* pivot = primaryBubblePivot.get()) b->transform()->SetLocalScale(pivot->lossyScale());
    PlaceOnPivot(b, primaryBubblePivot.get());
    primaryScale = b->transform()->localScale();
    SetCurColor(b->FirstColorOrNull());
    Hud().SwapBubbleColorChange(GetCurBubbleSettingColor(), 0.3f, false);
    // Bars shooting and swapping until the bubble is up. With noPopIn the flag stays set on return
    // and the caller has to clear it, as SpawnNextBubbles does at the end of its own scale tween.
    isAppearing = true;
    if (noPopIn) return;
    b->transform()->SetLocalScale(Vector3::one());
    platform::DOScale(b->transform(), primaryScale, 0.15f)
        .SetEase(platform::Ease::OutBack)
        .OnComplete([self = Ref<PlayerBubbles>(this)] {
            // Held by Ref and checked, since the tween can finish after the launcher is gone.
            if (self) self->isAppearing = false;
        });
}

void PlayerBubbles::ResetSecondaryBubble() {
    ReturnBubble(secondaryBubble);
    if (NumBubblesLeft <= 1) return;  // one shot left: no bubble after it
    Bubble* b = BubbleFactory ? BubbleFactory->CreateShootColorBubble(false, false, false) : nullptr;
    secondaryBubble = Ref<Bubble>(b);
    if (!b) return;
    if (auto* pivot = secondaryBubblePivot.get()) b->transform()->SetLocalScale(pivot->lossyScale());
    PlaceOnPivot(b, secondaryBubblePivot.get());
    secondaryScale = b->transform()->localScale();
    Hud().LockCover_Open(InGameButtonSlot::SecondaryBubble);
}

// Refills the rear slot during play. Unlike ResetSecondaryBubble it doesn't return an old bubble
// first, so the slot should be empty on entry, and it reuses secondaryScale instead of measuring
// it again.
void PlayerBubbles::CreateSecondaryBubble() {
    int destroyed = gameLogic ? gameLogic->TotalDestroyBubbleCount : 0;
    // Counts refills with no bubble destroyed since the last one, and stops at 2.
    if (destroyed == lastDestroyCount && missGuideCount <= 1) ++missGuideCount;
    lastDestroyCount = destroyed;
    Bubble* b = BubbleFactory ? BubbleFactory->CreateShootColorBubble(false, true, false) : nullptr;
    secondaryBubble = Ref<Bubble>(b);
    if (!b) return;
    PlaceOnPivot(b, secondaryBubblePivot.get());
    b->transform()->SetLocalScale(secondaryScale);
    // With a booster bubble up, the swap cover stays as it is and the few-shots warning waits for
    // a later refill.
    if (specialBubbleActive) return;
    Hud().LockCover_Open(InGameButtonSlot::SecondaryBubble);
    ShowFewShotsWarning();
}

void PlayerBubbles::ShowFewShotsWarning() {
    // Warns once: at 5 shots or fewer, and not again until AddShootBubbleNum clears the flag.
    if (!GameStarted() || NumBubblesLeft > WarningShots || ShowedWarring()) return;
    SetShowedWarring(true);
    platform::Text* t = bubblesLeftText.get();
    if (!t) {
        Hud().ShowLastShootWarring();
        return;
    }
    platform::DOColor(t, platform::Color(1, 0, 0, 1), 0.6f)
        .SetEase(platform::Ease::Linear)
        .SetDelay(0.1f)
        .SetLoops(-1, platform::LoopType::Yoyo);
    // Four yoyo loops of 0.25 s swell the counter twice and end at its starting size; the HUD's
    // warning follows after about one second. The even loop count is what brings the size back.
    platform::DOScale(t->transform(), Vector3(0.2f, 0.2f, 0.2f), 0.25f)
        .SetRelative()
        .SetEase(platform::Ease::OutCirc)
        .SetLoops(4, platform::LoopType::Yoyo)
        .OnComplete([self = Ref<PlayerBubbles>(this)] {
            if (self) Hud().ShowLastShootWarring();
        });
}

void PlayerBubbles::ShowCount(bool animate, float duration) {
    // The HUD hears of the new count even when there is no counter text to write to.
    Hud().ShotCountChanged(NumBubblesLeft);
    platform::Text* t = bubblesLeftText.get();
    if (!t) return;
    std::string text = std::to_string(NumBubblesLeft);
    if (!animate) {
        t->SetText(text);
        return;
    }
    platform::DOText(t, text, duration).SetDelay(0.11f);
}

platform::Color PlayerBubbles::GetCurBubbleSettingColor() const {
    // A booster bubble has no colour of its own here, so the white stands in for
    // CurColorBubbleType, which still holds the last colour set.
    if (specialBubbleActive) return BubbleSettingColor::White;
    return BubbleSettingColor::GetColor(CurColorBubbleType);
}

void PlayerBubbles::UpdateShooterPos() {
    if (!Shooter) return;
    Vector3 p = GetMainBasePos();
    Shooter->transform()->SetPosition(p);
}

// The point shots start from, flattened to z = 0; without a pivot it is the launcher's own
// position.
Vector3 PlayerBubbles::GetMainBasePos() const {
    platform::Transform* pivot = primaryBubblePivot.get();
    Vector3 p = pivot ? pivot->position() : transform()->position();
    return {p.x, p.y, 0};
}

// ---------------------------------------------------------------- the shot

void PlayerBubbles::ShootBubble(const ShooterData& data) {
    Bubble* b = currentBubble.get();
    // The shot is dropped, not queued, while a swap or pop-in runs or the screen is locked.
    if (!b || isBusy || isAppearing || InputLocked()) return;
    // The first path point is used below as the start position, so an empty path can't be fired.
    if (data.PathPoint.empty()) return;
    Bubble::PlaySound("sound_shoot", 1, 1);
    GameLogic* logic = gameLogic.get();
    // Stays locked when this method returns, so a second shot can't follow while this one is in
    // flight.
    LockInput();
    // Tested before the increment below, so it holds for the level's first shot only.
    if (ShootCount == 0)
        if (AnalyticsServerManager* analytics = AnalyticsServerManager::Instance())
            analytics->TrackFirstShoot(PlayerDataManager::Instance()->CurSelectLevel());
    ++ShootCount;
    // A level replayed an even number of times by a player who has never swapped: show where
    // the swap is, on the third shot.
    if (Common::LevelRetryCount >= 2 && Common::LevelRetryCount % 2 == 0 && Common::TotalSwapCount == 0 &&
        ShootCount == 3 && PlayerDataManager::Instance()->CurSelectLevel() >= 4)
        Hud().ShowSwapTip();
    LastShotDir = {data.ShootDir.x, data.ShootDir.y, 0};
    ObjectPool* pool = b->Pool();
    // Off the pivot, the bubble is no longer one that ReturnBubble would give back to the pool.
    b->transform()->SetParent(pool ? pool->transform() : nullptr, true);
    b->transform()->SetPosition(data.PathPoint[0]);
    b->transform()->SetLocalScale(Vector3::one());
    b->SetColliderEnabled(true);
    // Copied before the flight, so that the steps before and after it take the same branch even if
    // the booster state changes in between.
    bool special = specialBubbleActive;
    bool booster = special && curSpecialBubbleType == PropType::Booster_Fire;
    if (special) BoosterBeforeFlight(curSpecialBubbleType);
    float t = Fly(b, data, special, booster);
    if (logic) logic->SetWaitResolveTime(t);
    LastShootBubble = currentBubble;
    currentBubble.Reset();
    // During a booster shot currentBubble can be another bubble than the primary, so the primary
    // slot is emptied only if its own bubble was fired.
    if (primaryBubble.get() == b) primaryBubble.Reset();
    if (special)
        BoosterAfterFlight(curSpecialBubbleType);
    else
        DecreaseBubbleCount(1, false);
}

void PlayerBubbles::DecreaseBubbleCount(int n, bool animate) {
    if (NumBubblesLeft < 1) return;
    // Never goes below zero: 2 shots less 5 leaves 0.
    NumBubblesLeft = std::max(NumBubblesLeft - n, 0);
    if (NumBubblesLeft <= 0) {
        // HasBubblesLeftToShoot answers from this reference, so clearing it is what reports the
        // launcher as empty.
        primaryBubble.Reset();
        ReturnBubble(secondaryBubble);
    }
    ShowCount(animate, 0.2f);
}

// Waits, then either restores the bubbles after a booster shot or moves the secondary up.
// isAppearing is held from here until the scale tween ends, so nothing can be fired or swapped
// half way.
platform::Routine PlayerBubbles::SpawnNextBubbles(float delay) {
    if (isAppearing) co_await platform::NextFrame{};
    isAppearing = true;
    co_await platform::WaitForSeconds{delay};
    if (specialBubbleActive) {
        co_await platform::WaitForSeconds{0.05f};
        RestoreAfterBooster();
        co_return;
    }
    Hud().LockCover_Close(InGameButtonSlot::SecondaryBubble);
    co_await platform::WaitForSeconds{0.05f};
    // The secondary moves up; with none (one shot was left) a fresh one is made.
    Bubble* next = secondaryBubble.get();
    secondaryBubble.Reset();
    // The bubble returned here replaces the old one and may be null, in which case a fresh primary
    // is made below.
    if (next && BubbleFactory) next = BubbleFactory->TryResetShootBubble(next);
    if (next) {
        primaryBubble = Ref<Bubble>(next);
        currentBubble = primaryBubble;
        SetCurColor(next->FirstColorOrNull());
        PlaceOnPivot(next, primaryBubblePivot.get());
        next->transform()->SetLocalScale(Vector3::one());
    } else if (NumBubblesLeft > 0) {
        // Made without its own pop-in, because the tween at the end of this routine scales it up
        // and clears isAppearing.
        CreatePrimaryBubble(true);
    }
    Bubble* up = currentBubble.get();
    if (!up) {
        // With no bubble to bring up there is no tween to clear the flag, so it is cleared here.
        isAppearing = false;
        co_return;
    }
    if (Shooter) Shooter->UpdateDotsColor(GetCurBubbleSettingColor());
    Hud().SwapBubbleColorChange(GetCurBubbleSettingColor(), 0.3f, false);
    platform::DOScale(up->transform(), primaryScale, 0.2f)
        .SetEase(platform::Ease::OutBack)
        .SetOwner(this)
        .OnComplete([this] {
            // The count already excludes the shot just fired: with 2 left, one is now in front and
            // a second is made; with 1 left the rear slot stays empty.
            if (NumBubblesLeft > 1 && !secondaryBubble) CreateSecondaryBubble();
            isAppearing = false;
        });
}

// ---------------------------------------------------------------- swap

void PlayerBubbles::SwapBubbleInput_SecondaryBubble() {
    if (NumBubblesLeft <= 1) return;
    Hud().SwapBubbleModeChange(SwapButtonMode::TOUCH);
    SwapBubbles();
}

void PlayerBubbles::SwapBubbles() {
    if (isBusy || isAppearing || !secondaryBubble || specialBubbleActive) {
        // A refused swap gives the shooter its input back, so a tap on the swap button can't leave
        // aiming switched off.
        SetShooterInput(true);
        return;
    }
    if (playingEndGameSequence) return;
    ++SwapBubblesCount;
    ++LevelAttempt::Current().SwapCount;  // the level's swaps, which the swap hint reads
    Common::TotalSwapCount = platform::AddSaturating(Common::TotalSwapCount, 1);
    SetShooterInput(false);
    isBusy = true;
    Bubble::PlaySound("sound_swap", 1, 1);
    Hud().LockCover_Close(InGameButtonSlot::SecondaryBubble);
    // The colour changes at once, ahead of the bubbles, which move only after the short delay
    // below.
    SetCurColor(secondaryBubble->FirstColorOrNull());
    auto* timers = KestUtils::Instance();
    timers->KillDoBeforeTime("SwapBubbles");
    timers->DoBeforeTime(this, "SwapBubbles", 0.06f, [this](int, int) {
        Bubble* front = secondaryBubble.get();
        Bubble* back = primaryBubble.get();
        // A slot may have been emptied during the delay. The swap is then given up, and the busy
        // flag and input have to be released here because no tween will do it.
        if (!front || !back) {
            isBusy = false;
            SetShooterInput(true);
            return;
        }
        PlaceOnPivot(back, secondaryBubblePivot.get());
        back->transform()->SetLocalScale(secondaryScale);
        PlaceOnPivot(front, primaryBubblePivot.get());
        front->transform()->SetLocalScale(Vector3::one());
        platform::DOScale(front->transform(), primaryScale, 0.25f)
            .SetEase(platform::Ease::OutBack)
            .SetOwner(this)
            .OnComplete([this] {
                // The references change places only when the tween ends. Until then primaryBubble
                // still names the bubble that has moved to the rear, and isBusy keeps a shot from
                // using it.
                std::swap(primaryBubble, secondaryBubble);
                currentBubble = primaryBubble;
                isBusy = false;
                SetShooterInput(true);
                Hud().LockCover_Open(InGameButtonSlot::SecondaryBubble);
                Hud().SwapBubbleColorChange(GetCurBubbleSettingColor(), 0.3f, false);
            });
    });
}

// ---------------------------------------------------------------- shot count

void PlayerBubbles::AddShootBubbleNum(int n, bool respawn) {
    int before = NumBubblesLeft;
    NumBubblesLeft = platform::AddSaturating(NumBubblesLeft, n);
    AddedShootBubbleNum = platform::AddSaturating(AddedShootBubbleNum, n);
    // The warning starts at 5 shots but ends only at 15, so small gains don't switch it on and
    // off: 4 plus 10 is 14 and keeps it, 4 plus 11 is 15 and ends it.
    if (NumBubblesLeft >= WarningEndShots && ShowedWarring()) {
        SetShowedWarring(false);
        if (auto* t = bubblesLeftText.get()) {
            platform::DOComplete(t);
            t->SetColor(platform::Color::white());
        }
    }
    ShowCount(true, 0.25f);
    // The launcher had run dry, so it is refilled, a lost game is revived and input opened again.
    // Without respawn no primary is made here; the secondary can be moved up by SpawnNextBubbles.
    if (before <= 0) {
        if (respawn) CreatePrimaryBubble(false);
        if (NumBubblesLeft > 1) CreateSecondaryBubble();
        if (GameLost()) ReviveGame();
        SetShooterInput(true);
        UnlockInput();
        if (respawn && specialBubbleActive) OnSpecialBubbleShootOver(false);
    } else if (before == 1 && NumBubblesLeft > 1 && !secondaryBubble) {
        CreateSecondaryBubble();
    }
}

void PlayerBubbles::SubShootBubbleNum(int n, bool pending) {
    // Pending changes are only summed up, and OnCheckShootNumBubblesChanged applies the total
    // later.
    if (pending)
        NumBubblesChangeByBooster -= n;
    else if (NumBubblesLeft > 0)
        DecreaseBubbleCount(n, true);
}

bool PlayerBubbles::OnCheckShootNumBubblesChanged() {
    // Applies the net change: 3 added and 5 taken give -2, so two shots go. Equal gains and losses
    // cancel to 0 and report no change.
    int change = NumBubblesChangeByBooster;
    if (change == 0) return false;
    if (change > 0)
        AddShootBubbleNum(change, false);
    else if (NumBubblesLeft > 0)
        DecreaseBubbleCount(-change, true);
    Hud().ShowAddOrSubShootBubbleText(change);
    // Cleared once applied, so the next check doesn't count the same change twice.
    NumBubblesChangeByBooster = 0;
    return true;
}

void PlayerBubbles::OnGameContinued() {
    // Sets the count instead of adding to it, so shots still left are not carried over.
    NumBubblesLeft = NumExtraBubbles;
    ShowCount(false, 0);
    isBusy = isAppearing = false;
}

}  // namespace Pellora
