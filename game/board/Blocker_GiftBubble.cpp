/*
 * Opens a gift bubble and delivers what it carries. CustomInit turns the tile parameter into a
 * gift kind and size, builds the visual under main and resets the shell, so a reused bubble starts
 * afresh. ShowGiftAndFade then picks one of three endings by kind: a plain handover, the pet's
 * reveal, or the prize reveal with its ring blast. The endings are timelines of tweens and delayed
 * calls that reach HandOver before ReturnToPool, and the delayed calls test a Ref because their
 * target may be gone when they fire.
 */
#include "game/board/Blocker_GiftBubble.h"

#include <algorithm>

#include "game/base/EnumNames.h"
#include "game/base/KestUtils.h"
#include "game/base/ObjectPool.h"
#include "game/board/BoardLogic.h"
#include "game/board/BubbleGrid.h"
#include "game/board/FxPool.h"
#include "game/board/GiftPetPose.h"
#include "game/board/LevelUtils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/fx/Material.h"
#include "platform/fx/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Properties.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace Pellora {
using platform::Ref;
using platform::Vector3;

namespace {
const char* const PetLoopStep = "PetLoop";
const char* const PetHelpStep = "PetHelp";

std::string GiftTemplatePath(GiftType kind) {
    return std::string("Prefabs/Board/Gifts/") + std::string(EnumName(kind));
}
}  // namespace

const platform::FieldTable<Blocker_GiftBubble>& Blocker_GiftBubble::Fields() {
    static const platform::FieldTable<Blocker_GiftBubble> table{"Blocker_GiftBubble", {
        platform::Field<&Blocker_GiftBubble::Gift_Prefs>("giftPrefs"),
    }};
    return table;
}

void Blocker_GiftBubble::Deserialize(const platform::Properties& props) {
    platform::ReadFields(*this, props);
    Type = BlockerType::Blocker_GiftBubble;
}

void Blocker_GiftBubble::CustomInit(int param) {
    CancelInvoke();
    // Children go from the last to the first, so removing one does not shift the indexes still to
    // be visited.
    if (main)
        for (int i = main->childCount() - 1; i >= 0; --i) platform::Destroy(main->GetChild(i)->gameObject());
    giftObject_ = {};
    petAnim_ = {};
    helpObject_ = {};
    petMaterial_.reset();

    // For example 32 gives kind 3 and size 2. A kind outside the GiftType range becomes
    // Gift_Empty, while the size digit is kept.
    int kind = param / 10;
    curGiftSizeType = param % 10;
    if (kind < 0 || kind > static_cast<int>(GiftType::Gift_RewardTicket)) {
        platform::Log::Warning("gift bubble: parameter " + std::to_string(param) + " names no gift; it holds nothing");
        kind = static_cast<int>(GiftType::Gift_Empty);
    }
    curGiftType = static_cast<GiftType>(kind);

    std::string path = static_cast<size_t>(kind) < Gift_Prefs.size() && !Gift_Prefs[static_cast<size_t>(kind)].empty()
                           ? Gift_Prefs[static_cast<size_t>(kind)]
                           : GiftTemplatePath(curGiftType);
    if (auto tpl = platform::Resources::LoadTemplate(path); tpl && main)
        giftObject_ = Ref<platform::GameObject>(tpl->Instantiate(main));
    else if (main)
        platform::Log::Warning("gift bubble: no visual at " + path);

    // Each gift fades its own shell.
    shellMaterial_ = std::make_shared<platform::Material>("GiftShell");
    // BubbleFade drives the shell's fade amount and the renderer's alpha in opposite directions,
    // so both are put back here: fade 0, alpha 1.
    shellMaterial_->SetFloat("_FadeAmount", 0);
    if (mainRenderer) {
        platform::Color c = mainRenderer->color();
        c.a = 1;
        mainRenderer->SetColor(c);
    }

    if (curGiftType == GiftType::Gift_GuidePet) SetUpPet();
    if (main) {
        if (curGiftSizeType == 1) main->SetLocalScale(Vector3::one() * SmallScale);
        if (curGiftSizeType == 2) main->SetLocalScale(Vector3::one() * LargeScale);
        // Read after the size is applied: size 1 gives 0.54 * 1.79, about 0.97, and size 2 gives
        // 0.89 * 1.79, about 1.59.
        ResolveScale = main->localScale().x * 1.79f;
    }
}

// Expects the pet as the visual's first child and the help object, if there is one, as the second.
// Without a pet it returns early and petMaterial_ stays null, so PetBlink does nothing and
// RevealPet uses a timer instead of the fade.
void Blocker_GiftBubble::SetUpPet() {
    platform::Transform* root = giftObject_ ? giftObject_->transform() : nullptr;
    if (!root || root->childCount() < 1) return;
    platform::Transform* pet = root->GetChild(0);
    petAnim_ = Ref<platform::SkeletonAnimation>(pet->GetComponent<platform::SkeletonAnimation>());
    // The pose on the pet shows its material's "_Alpha"; a pet without one still keeps time.
    auto* pose = pet->GetComponent<GiftPetPose>();
    petMaterial_ = pose ? pose->material() : std::make_shared<platform::Material>("Pet");
    if (root->childCount() > 1) helpObject_ = Ref<platform::GameObject>(root->GetChild(1)->gameObject());
    petMaterial_->SetFloat("_Alpha", 1);
    PetBlink(PetAnimState::Help, 0.65f);
    CancelInvoke(PetLoopStep);
    if (helpObject_) helpObject_->transform()->SetLocalPosition(Vector3::zero());
}

void Blocker_GiftBubble::PetBlink(PetAnimState state, float timeScale) {
    if (!petMaterial_) return;
    petState = state;
    petMaterial_->SetFloat("_Alpha", 1);
    Ref<Blocker_GiftBubble> self(this);
    auto show = [self, state, timeScale] {
        if (!self || !self->petAnim_) return;
        self->petAnim_->SetAnimationName(EnumName(state));
        self->petAnim_->timeScale = timeScale;
    };
    // The yoyo takes alpha from 1 to 0 and back in two 0.1 s legs. The callback runs as a leg
    // ends, so the first switch of animation happens while the pet is invisible; petState has
    // already changed by then.
    platform::DOFloat(petMaterial_, 0, "_Alpha", 0.1f)
        .SetLoops(2, platform::LoopType::Yoyo)
        .OnStepComplete(show);
}

// Coin and ticket visuals keep the picture one level deeper than the others. Null means that level
// is absent, and RevealPrize then takes its short path.
platform::Transform* Blocker_GiftBubble::Icon() const {
    platform::Transform* t = giftObject_ ? giftObject_->transform() : nullptr;
    if (!t || t->childCount() < 1) return nullptr;
    t = t->GetChild(0);
    if (curGiftType == GiftType::Gift_RewardCoin || curGiftType == GiftType::Gift_RewardTicket)
        t = t->childCount() > 0 ? t->GetChild(0) : nullptr;
    return t;
}

void Blocker_GiftBubble::BubbleFade(float value, float duration) {
    if (shellMaterial_) platform::DOFloat(shellMaterial_, value, "_FadeAmount", duration);
    if (mainRenderer) platform::DOFade(mainRenderer, 1 - value, duration);
}

void Blocker_GiftBubble::ShowGiftAndFade() {
    Ref<Blocker_GiftBubble> self(this);
    switch (curGiftType) {
        case GiftType::Gift_GuidePet: RevealPet(); return;
        case GiftType::Gift_Empty:
        case GiftType::Gift_TreasureBoxA:
        case GiftType::Gift_TreasureBoxB:
        case GiftType::Gift_TreasureBoxC:
            // The bubble is tested twice because HandOver runs engine code, which may have
            // destroyed it by the time it returns.
            KestUtils::Instance()->DoBeforeTime_Once(0.2f, [self] {
                if (self) self->HandOver();
                if (self) self->ReturnToPool();
            });
            return;
        default: RevealPrize(); return;
    }
}

// The handover comes at 0.4 s, while the pet's visual still exists for the engine to use. The fade
// runs from 0.6 to 0.8 s, then the visual is destroyed and the bubble goes back. The blink lasts
// 0.2 s, so it has ended before the fade drives the same "_Alpha".
void Blocker_GiftBubble::RevealPet() {
    Ref<Blocker_GiftBubble> self(this);
    platform::Transform* t = transform();
    platform::DOScale(t, t->localScale() + Vector3::one() * 0.2f, 0.7f).SetDelay(0.15f);
    platform::DOMoveY(t, t->position().y + 0.3f, 0.5f).SetDelay(0.15f);
    KestUtils::Instance()->DoBeforeTime_Once(0.4f, [self] {
        if (self) self->HandOver();
    });
    PetBlink(PetAnimState::happy, 1);
    if (petMaterial_)
        platform::DOFloat(petMaterial_, 0, "_Alpha", 0.2f).SetDelay(0.6f).OnComplete([self] {
            if (!self) return;
            if (self->giftObject_) platform::Destroy(self->giftObject_.get());
            self->giftObject_ = {};
            self->ReturnToPool();
        });
    else
        KestUtils::Instance()->DoBeforeTime_Once(0.8f, [self] {
            if (self) self->ReturnToPool();
        });
    CancelInvoke(PetHelpStep);
    if (helpObject_) helpObject_->SetActive(false);
}

void Blocker_GiftBubble::RevealPrize() {
    Ref<Blocker_GiftBubble> self(this);
    platform::Transform* icon = Icon();
    if (!icon) {
        // Without its visual the gift still reaches the player.
        platform::Log::Warning("gift bubble: the gift has no icon; it is handed over without its reveal");
        KestUtils::Instance()->DoBeforeTime_Once(0.2f, [self] {
            if (self) self->HandOver();
            if (self) self->ReturnToPool();
        });
        return;
    }

    FxPool* fx = GameLogic ? GameLogic->fxPool.get() : nullptr;
    ObjectPool* burstPool = nullptr;
    if (fx) switch (curGiftType) {
            case GiftType::Gift_BoosterThunder: burstPool = fx->GetOnceVFXPref(OnceVFXType::OnceVFX_PropsCollect_Thunder); break;
            case GiftType::Gift_BoosterWind: burstPool = fx->GetOnceVFXPref(OnceVFXType::OnceVFX_PropsCollect_Wind); break;
            case GiftType::Gift_BoosterFire: burstPool = fx->GetOnceVFXPref(OnceVFXType::OnceVFX_PropsCollect_Fire); break;
            default: burstPool = fx->GetBlockerBubbleParticlePool(BlockerType::Blocker_GiftBubble); break;
        }
    if (burstPool && main)
        if (platform::GameObject* burst = burstPool->GetObject(1)) {
            burst->transform()->SetParent(main, false);
            burst->transform()->SetLocalPosition(Vector3::zero());
        }

    const int row = OrgRow(), column = OrgColumn();
    KestUtils::Instance()->DoBeforeTime_Once(1.5f, [self] {
        if (self) self->HandOver();
    });
    PlaySound("sound_boom_gift", 1, 1);

    platform::DOScale(icon, icon->localScale() + Vector3::one() * 0.7f, 3).SetDelay(0.05f).SetEase(platform::Ease::OutCubic);
    platform::DOShakePosition(icon, 1.1f, 0.12f, 50, 100, false, false).SetDelay(0.6f).SetEase(platform::Ease::InQuart);
    platform::DOShakeRotation(icon, 1.1f, 9, 10, 90, true).SetDelay(0.6f).SetEase(platform::Ease::InQuart);
    Ref<platform::Transform> iconRef(icon);
    platform::DOScale(icon, 0, 0.3f).SetDelay(2).OnComplete([self, iconRef] {
        // The growth tween would run until 3.05 s, so it is stopped before its target is
        // destroyed. Child 0 is taken as the gift's visual, which went under main in CustomInit,
        // before the burst joined it.
        if (iconRef) platform::Tweens::Kill(iconRef.get(), false);
        if (self && self->main && self->main->childCount() > 0) platform::Destroy(self->main->GetChild(0)->gameObject());
        if (self) self->giftObject_ = {};
    });
    if (auto* sr = icon->GetComponent<platform::SpriteRenderer>()) platform::DOFade(sr, 0, 0.3f).SetDelay(1.8f);

    if (GameLogic) GameLogic->Shake(1.4f, 2, 200, 1.4f, ShakeType::ShakeMedium, transform()->position(), Vector3::zero());

    // The rings are taken now; whatever has gone by the time one fires is skipped.
    const BubbleGrid* grid = GameLogic ? GameLogic->LevelGrid() : nullptr;
    Ref<BoardLogic> logic = GameLogic;
    if (grid && row >= 0 && column >= 0) {
        const int bottom = GameLogic->BottomRow();
        // Ring r fires at 1.29 + 0.11 * r: ring 0 at 1.29 s, ring 10 at 2.39 s, ring 11 at 2.50 s.
        // The last is later than the bubble's return at 2.4 s, so the callback holds the logic and
        // the ring, not the bubble.
        for (int r = 0; r <= bottom; ++r) {
            std::vector<Ref<Bubble>> ring;
            for (Bubble* b : LevelUtils::GetRing(*grid, row, column, r, false))
                if (b && b != this) ring.emplace_back(b);
            if (ring.empty()) continue;
            KestUtils::Instance()->DoBeforeTime_Once(1.29f + 0.11f * static_cast<float>(r), [logic, ring]() mutable {
                if (!logic) return;
                ring.erase(std::remove_if(ring.begin(), ring.end(),
                                          [](const Ref<Bubble>& b) { return !b || !b->IsAlive() || b->IsWaitToDrop; }),
                           ring.end());
                if (ring.empty()) return;
                // Each ring is a resolve step of its own: its step id is taken when it fires, and
                // an emptied ring takes none.
                logic->DestroyTiles_Customize(ring, logic->TakePostHash(), nullptr, true, false, false, true,
                                              ColorType::Null, false, true, GamePlayVFXType::GamePlayVFX_Remove_Null);
            });
        }
    }
    KestUtils::Instance()->DoBeforeTime_Once(ReturnDelay, [self] {
        if (self) self->ReturnToPool();
    });
}

void Blocker_GiftBubble::HandOver() {
    if (GameLogic) GameLogic->GiftFallCallBackFun(curGiftType, this);
}

void Blocker_GiftBubble::ReturnToPool() {
    if (!gameObject()->activeInHierarchy()) return;
    // A tween may still be running here: the pet's growth lasts until 0.85 s, but the bubble goes
    // back at 0.8 s.
    platform::Tweens::Kill(transform(), false);
    ReturnToOwnPool(gameObject());
}

void Blocker_GiftBubble::OnDestroy() {
    CancelInvoke();
    BlockerBubble::OnDestroy();
}

}  // namespace Pellora
