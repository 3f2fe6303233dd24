#include "game/engine/PlayerBubbles.h"

#include <algorithm>
#include <string>

#include "game/base/KestUtils.h"
#include "game/base/ObjectPool.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleFactory.h"
#include "game/board/BubbleSettingColor.h"
#include "game/board/ColorBubble.h"
#include "game/board/LevelData.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/engine/Shooter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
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
    levelData = std::move(level);
    primaryBubble.Reset();
    secondaryBubble.Reset();
    currentBubble.Reset();
    isBusy = isAppearing = false;
    IsSpecialBubbleActive = false;
    isTempBoosterOn_Bomb = isTempBoosterOn_Lazer = false;
    AddedShootBubbleNum = SwapBubblesCount = ShootCount = 0;
    missGuideCount = lastDestroyCount = 0;
    NumBubblesChangeByBooster = 0;
    IsPlayingEndGameSequence = false;
    isTempBoosterAvailable_Bomb = levelData && levelData->IsCircleBombAvailable;
    isTempBoosterAvailable_Lazer = levelData && levelData->IsVerticalBombAvailable;

    NumBubblesLeft = levelData ? levelData->NumBubbles : 0;
    int loops = PlayerDataManager::Instance()->LoopLevelCount();
    if (loops >= 1) NumBubblesLeft -= std::min(loops + 1, MaxLoopPenalty);
    // A level with fewer shots than the penalty still gets one shot to play.
    if (NumBubblesLeft < 1) {
        platform::Log::Warning("PlayerBubbles: " + std::to_string(NumBubblesLeft) +
                               " shots after the loop penalty, the level keeps 1");
        NumBubblesLeft = 1;
    }
    if (auto* t = bubblesLeftText.get()) {
        platform::DOKill(t);
        t->SetColor(platform::Color::white());
    }
    ShowCount(false, 0);
}

void PlayerBubbles::SpawnInitialBubbles() {
    UpdateShooterPos();
    CreatePrimaryBubble(false);
    ResetSecondaryBubble();
    if (links.StartGame) links.StartGame();
}

void PlayerBubbles::OnGameStarted() { SetShooterInput(true); }

void PlayerBubbles::OnGameEnded() {
    SetShooterInput(false);
    platform::Log::Info("PlayerBubbles游戏结束");
}

void PlayerBubbles::OnGameRestart() {
    ReturnBubble(primaryBubble);
    ReturnBubble(secondaryBubble);
    ReturnBubble(currentBubble);
}

void PlayerBubbles::OnDestroy() { OnGameRestart(); }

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

void PlayerBubbles::SetShowedWarring(bool v) {
    if (links.SetShowedWarring)
        links.SetShowedWarring(v);
    else
        showedWarring_ = v;
}

// ---------------------------------------------------------------- the two bubbles

void PlayerBubbles::PlaceOnPivot(Bubble* bubble, platform::Transform* pivot) {
    if (!bubble || !pivot) return;
    bubble->transform()->SetParent(pivot, true);
    bubble->transform()->SetLocalPosition({});
    bubble->SetColliderEnabled(false);
}

void PlayerBubbles::CreatePrimaryBubble(bool noPopIn) {
    ReturnBubble(primaryBubble);
    Bubble* b = BubbleFactory ? BubbleFactory->CreateShootColorBubble(false, false, false) : nullptr;
    primaryBubble = Ref<Bubble>(b);
    currentBubble = primaryBubble;
    if (!b) return;
    if (auto* pivot = primaryBubblePivot.get()) b->transform()->SetLocalScale(pivot->lossyScale());
    PlaceOnPivot(b, primaryBubblePivot.get());
    primaryScale = b->transform()->localScale();
    CurColorBubbleType = b->FirstColorOrNull();
    if (links.SwapBubbleColorChange) links.SwapBubbleColorChange(GetCurBubbleSettingColor());
    isAppearing = true;
    if (noPopIn) return;
    b->transform()->SetLocalScale(Vector3::one());
    platform::DOScale(b->transform(), primaryScale, 0.15f)
        .SetEase(platform::Ease::OutBack)
        .OnComplete([self = Ref<PlayerBubbles>(this)] {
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
}

void PlayerBubbles::CreateSecondaryBubble() {
    int destroyed = links.TotalDestroyBubbleCount ? links.TotalDestroyBubbleCount() : 0;
    if (destroyed == lastDestroyCount && missGuideCount <= 1) ++missGuideCount;
    lastDestroyCount = destroyed;
    Bubble* b = BubbleFactory ? BubbleFactory->CreateShootColorBubble(false, true, false) : nullptr;
    secondaryBubble = Ref<Bubble>(b);
    if (!b) return;
    PlaceOnPivot(b, secondaryBubblePivot.get());
    b->transform()->SetLocalScale(secondaryScale);
    if (!IsSpecialBubbleActive) ShowFewShotsWarning();
}

void PlayerBubbles::ShowFewShotsWarning() {
    if (!GameStarted() || NumBubblesLeft > WarningShots || ShowedWarring()) return;
    SetShowedWarring(true);
    platform::Text* t = bubblesLeftText.get();
    if (!t) {
        if (links.ShowLastShootWarring) links.ShowLastShootWarring();
        return;
    }
    platform::DOColor(t, platform::Color(1, 0, 0, 1), 0.6f)
        .SetEase(platform::Ease::Linear)
        .SetDelay(0.1f)
        .SetLoops(-1, platform::LoopType::Yoyo);
    platform::DOScale(t->transform(), Vector3(0.2f, 0.2f, 0.2f), 0.25f)
        .SetRelative()
        .SetEase(platform::Ease::OutCirc)
        .SetLoops(4, platform::LoopType::Yoyo)
        .OnComplete([self = Ref<PlayerBubbles>(this)] {
            if (self && self->links.ShowLastShootWarring) self->links.ShowLastShootWarring();
        });
}

void PlayerBubbles::ShowCount(bool animate, float duration) {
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
    if (IsSpecialBubbleActive) return BubbleSettingColor::White;
    return BubbleSettingColor::GetColor(CurColorBubbleType);
}

void PlayerBubbles::UpdateShooterPos() {
    if (!Shooter) return;
    Vector3 p = GetMainBasePos();
    Shooter->transform()->SetPosition(p);
}

Vector3 PlayerBubbles::GetMainBasePos() const {
    platform::Transform* pivot = primaryBubblePivot.get();
    Vector3 p = pivot ? pivot->position() : transform()->position();
    return {p.x, p.y, 0};
}

// ---------------------------------------------------------------- the shot

void PlayerBubbles::ShootBubble(const ShooterData& data) {
    Bubble* b = currentBubble.get();
    bool locked = links.IsInputLocked && links.IsInputLocked();
    if (!b || isBusy || isAppearing || locked) return;
    if (data.PathPoint.empty()) return;
    Bubble::PlaySound("sound_shoot", 1, 1);
    if (links.LockInput) links.LockInput();
    ++ShootCount;
    LastShotDir = {data.ShootDir.x, data.ShootDir.y, 0};
    ObjectPool* pool = b->Pool();
    b->transform()->SetParent(pool ? pool->transform() : nullptr, true);
    b->transform()->SetPosition(data.PathPoint[0]);
    b->transform()->SetLocalScale(Vector3::one());
    b->SetColliderEnabled(true);
    bool special = IsSpecialBubbleActive;
    float t = links.Shoot ? links.Shoot(b, data, special, special && curSpecialBubbleType == PropType::Booster_Fire) : 0;
    if (links.RaiseResolveWait) links.RaiseResolveWait(t);
    LastShootBubble = currentBubble;
    currentBubble.Reset();
    if (primaryBubble.get() == b) primaryBubble.Reset();
    if (!special) DecreaseBubbleCount(1, false);
}

void PlayerBubbles::DecreaseBubbleCount(int n, bool animate) {
    if (NumBubblesLeft < 1) return;
    NumBubblesLeft = std::max(NumBubblesLeft - n, 0);
    if (NumBubblesLeft <= 0) {
        primaryBubble.Reset();
        ReturnBubble(secondaryBubble);
    }
    ShowCount(animate, 0.2f);
}

platform::Routine PlayerBubbles::SpawnNextBubbles(float delay) {
    if (isAppearing) co_await platform::NextFrame{};
    isAppearing = true;
    co_await platform::WaitForSeconds{delay};
    co_await platform::WaitForSeconds{0.05f};
    // The secondary moves up; with none (one shot was left) a fresh one is made.
    Bubble* next = secondaryBubble.get();
    secondaryBubble.Reset();
    if (next && BubbleFactory) next = BubbleFactory->TryResetShootBubble(next);
    if (next) {
        primaryBubble = Ref<Bubble>(next);
        currentBubble = primaryBubble;
        CurColorBubbleType = next->FirstColorOrNull();
        PlaceOnPivot(next, primaryBubblePivot.get());
        next->transform()->SetLocalScale(Vector3::one());
    } else if (NumBubblesLeft > 0) {
        CreatePrimaryBubble(true);
    }
    Bubble* up = currentBubble.get();
    if (!up) {
        isAppearing = false;
        co_return;
    }
    if (Shooter) Shooter->UpdateDotsColor(GetCurBubbleSettingColor());
    if (links.SwapBubbleColorChange) links.SwapBubbleColorChange(GetCurBubbleSettingColor());
    platform::DOScale(up->transform(), primaryScale, 0.2f)
        .SetEase(platform::Ease::OutBack)
        .OnComplete([self = Ref<PlayerBubbles>(this)] {
            if (!self) return;
            if (self->NumBubblesLeft > 1 && !self->secondaryBubble) self->CreateSecondaryBubble();
            self->isAppearing = false;
        });
}

// ---------------------------------------------------------------- swap

void PlayerBubbles::SwapBubbleInput_SecondaryBubble() {
    if (NumBubblesLeft <= 1) return;
    SwapBubbles();
}

void PlayerBubbles::SwapBubbles() {
    if (isBusy || isAppearing || !secondaryBubble || IsSpecialBubbleActive) {
        SetShooterInput(true);
        return;
    }
    if (IsPlayingEndGameSequence) return;
    ++SwapBubblesCount;
    ++Common::TotalSwapCount;
    SetShooterInput(false);
    isBusy = true;
    Bubble::PlaySound("sound_swap", 1, 1);
    CurColorBubbleType = secondaryBubble->FirstColorOrNull();
    auto* timers = KestUtils::Instance();
    timers->KillDoBeforeTime("SwapBubbles");
    timers->DoBeforeTime("SwapBubbles", 0.06f, [self = Ref<PlayerBubbles>(this)](int, int) {
        if (!self) return;
        Bubble* front = self->secondaryBubble.get();
        Bubble* back = self->primaryBubble.get();
        if (!front || !back) {
            self->isBusy = false;
            self->SetShooterInput(true);
            return;
        }
        self->PlaceOnPivot(back, self->secondaryBubblePivot.get());
        back->transform()->SetLocalScale(self->secondaryScale);
        self->PlaceOnPivot(front, self->primaryBubblePivot.get());
        front->transform()->SetLocalScale(Vector3::one());
        platform::DOScale(front->transform(), self->primaryScale, 0.25f)
            .SetEase(platform::Ease::OutBack)
            .OnComplete([self] {
                if (!self) return;
                std::swap(self->primaryBubble, self->secondaryBubble);
                self->currentBubble = self->primaryBubble;
                self->isBusy = false;
                self->SetShooterInput(true);
                if (self->links.SwapBubbleColorChange) self->links.SwapBubbleColorChange(self->GetCurBubbleSettingColor());
            });
    });
}

// ---------------------------------------------------------------- shot count

void PlayerBubbles::AddShootBubbleNum(int n, bool respawn) {
    int before = NumBubblesLeft;
    NumBubblesLeft += n;
    AddedShootBubbleNum += n;
    if (NumBubblesLeft >= WarningEndShots && ShowedWarring()) {
        SetShowedWarring(false);
        if (auto* t = bubblesLeftText.get()) {
            platform::DOComplete(t);
            t->SetColor(platform::Color::white());
        }
    }
    ShowCount(true, 0.25f);
    if (before <= 0) {
        if (respawn) CreatePrimaryBubble(false);
        if (NumBubblesLeft > 1) CreateSecondaryBubble();
        if (links.GameLost && links.GameLost() && links.ReviveGame) links.ReviveGame();
        SetShooterInput(true);
        if (links.UnlockInput) links.UnlockInput(false);
        if (respawn && IsSpecialBubbleActive) OnSpecialBubbleShootOver(false);
    } else if (before == 1 && NumBubblesLeft > 1 && !secondaryBubble) {
        CreateSecondaryBubble();
    }
}

void PlayerBubbles::SubShootBubbleNum(int n, bool pending) {
    if (pending)
        NumBubblesChangeByBooster -= n;
    else if (NumBubblesLeft > 0)
        DecreaseBubbleCount(n, true);
}

bool PlayerBubbles::OnCheckShootNumBubblesChanged() {
    int change = NumBubblesChangeByBooster;
    if (change == 0) return false;
    if (change > 0)
        AddShootBubbleNum(change, false);
    else if (NumBubblesLeft > 0)
        DecreaseBubbleCount(-change, true);
    if (links.ShowAddOrSubShootBubbleText) links.ShowAddOrSubShootBubbleText(change);
    NumBubblesChangeByBooster = 0;
    return true;
}

void PlayerBubbles::OnGameContinued() {
    NumBubblesLeft = NumExtraBubbles;
    ShowCount(false, 0);
    isBusy = isAppearing = false;
}

}  // namespace Pellora
