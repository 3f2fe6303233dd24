#pragma once
// A bubble that carries a gift: a pet to rescue, a map piece, a booster, coins, a ticket, a
// treasure box or nothing. Its tile parameter is kind * 10 + size. When it drops with the
// floating bubbles it opens instead of falling: the gift shows, goes to the turn engine and,
// for the prize kinds, blows the field away ring by ring around its cell.
#include <memory>
#include <string>
#include <vector>

#include "game/board/BlockerBubble.h"
#include "platform/core/Ref.h"
#include "platform/fx/FxFwd.h"
#include "platform/resources/Fields.h"

namespace Pellora {

class Blocker_GiftBubble : public BlockerBubble {
public:
    Blocker_GiftBubble() { Type = BlockerType::Blocker_GiftBubble; }

    // Template path of each gift kind's visual, indexed by GiftType.
    std::vector<std::string> Gift_Prefs;

    GiftType curGiftType = GiftType::Gift_Empty;
    int curGiftSizeType = 0;  // 1 and 2 are the two enlarged sizes
    PetAnimState petState = PetAnimState::wait;

    void CustomInit(int param) override;
    int GiftSize() const override { return curGiftSizeType; }
    void CustomUpdate(bool /*flag*/) override {}
    void CustomActive(const std::vector<int>& /*values*/) override {}
    void ShowExplosionFx(FxPool* /*fxPool*/, GamePlayVFXType /*vfxType*/) override {}

    // The reveal, once the bubble has faded at the end of its drop.
    void ShowGiftAndFade();
    // The shell's fade amount goes to `value` over `duration` seconds.
    void BubbleFade(float value, float duration);
    // Stops everything the bubble has scheduled (the pet's help calls).
    void PetGetFree() { CancelInvoke(); }

    platform::GameObject* GiftObject() const { return giftObject_.get(); }
    const std::shared_ptr<platform::Material>& ShellMaterial() const { return shellMaterial_; }
    const std::shared_ptr<platform::Material>& PetMaterial() const { return petMaterial_; }
    platform::SkeletonAnimation* PetAnimation() const { return petAnim_.get(); }

    // Seconds after the reveal starts when the bubble goes back to its pool (the pet returns
    // itself at the end of its fade).
    static constexpr float ReturnDelay = 2.4f;
    static constexpr float SmallScale = 0.54f;
    static constexpr float LargeScale = 0.89f;

    PLATFORM_FIELD_TABLE(Blocker_GiftBubble, BlockerBubble)
    // The kind stays a gift bubble whatever "blockerType" says.
    void Deserialize(const platform::Properties& props) override;

protected:
    void OnDestroy() override;

private:
    void SetUpPet();
    void PetBlink(PetAnimState state, float timeScale);
    void RevealPet();
    void RevealPrize();
    // Gives the gift to the player through the logic, when there is one.
    void HandOver();
    void ReturnToPool();
    platform::Transform* Icon() const;

    platform::Ref<platform::GameObject> giftObject_;
    platform::Ref<platform::SkeletonAnimation> petAnim_;
    platform::Ref<platform::GameObject> helpObject_;
    std::shared_ptr<platform::Material> shellMaterial_;
    std::shared_ptr<platform::Material> petMaterial_;
};

}  // namespace Pellora
