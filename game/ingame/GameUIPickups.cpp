// Pickups that reached the HUD from the board: map pieces and coins land in the collection bag,
// which slides in with the first of them, bumps (with a fish-eye flash) for each, and slides out
// once they stop coming.
#include <algorithm>
#include <memory>
#include <string>
#include <tuple>

#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/engine/GameLogic.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/GuidePanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/fx/Material.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Pellora {
using platform::Vector3;

namespace {
constexpr const char* FishEye = "_FishEyeUvAmount";

// A null layer gives an empty Ref, so the lookup can run on layers that were not found.
platform::Ref<platform::Image> FirstImage(platform::CanvasGroup* layer) {
    return platform::Ref<platform::Image>(layer ? layer->gameObject()->GetComponentInChildren<platform::Image>(true) : nullptr);
}
}  // namespace

// The images are searched under the layers just found, so the two groups have to be resolved
// first. A missing path leaves its Ref empty, and the bag code tests for that.
void GameUIManager::FindBagReferences() {
    platform::Transform* root = transform();
    auto group = [root](const char* path) {
        platform::Transform* t = root->Find(path);
        return platform::Ref<platform::CanvasGroup>(t ? t->gameObject()->GetComponent<platform::CanvasGroup>() : nullptr);
    };
    CG_Bag = group("Bag/CG_Bag");
    CG_BagBottom = group("Bag/CG_BagBottom");
    BagImg_Up = FirstImage(CG_Bag.get());
    BagImg_Main = FirstImage(CG_BagBottom.get());
}

std::vector<platform::CanvasGroup*> GameUIManager::BagLayers() const {
    std::vector<platform::CanvasGroup*> layers;
    // Missing layers are dropped, so callers need no null test. The upper layer comes first, and
    // ShowBagInGame reads the alpha of the front entry for the whole bag.
    for (platform::CanvasGroup* g : {CG_Bag.get(), CG_BagBottom.get()})
        if (g) layers.push_back(g);
    return layers;
}

void GameUIManager::GetGameMapPiece(int num, int /*type*/) {
    PlayerDataManager* data = PlayerDataManager::Instance();
    // The count is tested before this pickup is added to it, so the block can run only while the
    // level's count is still zero.
    if (LevelAttempt::Current().Mode == GameMode::Normal && LevelAttempt::Current().MapPiecesThisLevel == 0 && !GuidePanel::Instance()) {
        // The first map piece a player ever finds is explained when the level ends.
        std::string info = data->InfoData();
        // The third character of the stored string is the flag. The length test guards the index,
        // and storing '1' keeps the text from being chosen again.
        if (info.size() > 2 && info[2] == '0') {
            info[2] = '1';
            data->SetInfoData(info);
            if (PreData* texts = PreData::Instance()) CurLevelGuideStr = texts->GetText(20103);
        }
    }
    LevelAttempt::Current().MapPiecesThisLevel += num;
    BumpBag();
}

void GameUIManager::GetGameCoin(int num) {
    // The gold is added in every mode; the progress bar below belongs to the sign-in challenge
    // alone.
    CurLevelGold += num;
    if (LevelAttempt::Current().Mode == GameMode::SignChallenge) {
        GameLogic* logic = GameLogic::Instance();
        int goal = logic ? logic->GoalParam : 0;
        int collected = logic ? logic->TotalCollectCrystalCount : 0;
        platform::Transform* challenge =
            TopBar && TopBar->transform()->childCount() > 1 ? TopBar->transform()->GetChild(1) : nullptr;
        platform::Transform* barT = challenge ? challenge->Find("Bar_Main/Bar") : nullptr;
        if (auto* bar = barT ? barT->gameObject()->GetComponent<platform::Image>() : nullptr) {
            // A fill still running from the previous coin is stopped, so two tweens don't pull the
            // bar to different amounts.
            platform::Tweens::Kill(bar, false);
            // A won game or a goal of zero or less shows a full bar, which also avoids dividing by
            // zero. Otherwise 12 collected of 30 gives 0.4, and going past the goal stays at 1.
            float fill = (logic && logic->GameWon) || goal <= 0 ? 1.0f : std::clamp(static_cast<float>(collected) / goal, 0.0f, 1.0f);
            platform::DOFillAmount(bar, fill, 0.2f);
        }
        platform::Log::Debug(std::to_string(collected) + "==GetGameCoin==" + std::to_string(num) + "==" + std::to_string(goal));
    }
    BumpBag();
}

void GameUIManager::BumpBag() {
    // Opening comes before the bump because ShowBagInGame kills the tweens on the layer transforms
    // and would cancel a bump already started.
    if (!isGameBagShowed) ShowBagInGame(0.1f, 0, 1);
    // HideBagInGame sets this flag, so the first bump after a hide is the stronger one: 10 units
    // down in 0.2 s and back in another 0.2 s, against 5.5 units and 0.15 s each way.
    const bool single = isFirstPiece;
    isFirstPiece = false;
    const float drop = single ? 10.0f : 5.5f;
    for (platform::CanvasGroup* layer : BagLayers())
        // Only y, so the bump and the slide in (x) can run at the same time.
        platform::DOLocalMoveY(layer->transform(), -drop, single ? 0.2f : 0.15f)
            .SetRelative(true)
            .SetEase(platform::Ease::OutSine)
            .SetLoops(2, platform::LoopType::Yoyo);
    const float up = single ? 0.15f : 0.11f, down = single ? 0.25f : 0.15f;
    for (const auto& [material, image] : {std::pair{BagMat_Up, BagImg_Up.get()}, std::pair{BagMat_Main, BagImg_Main.get()}}) {
        if (!material) continue;
        if (image) platform::Tweens::Kill(image, false);
        std::weak_ptr<platform::Material> weak = material;
        platform::Ref<platform::Image> owner(image);
        // The swell rises to 0.2 and the callback brings it back to 0. Both legs are retargeted to
        // the image, so the Kill above stops whichever is running when pickups follow quickly. The
        // callback holds the material weakly, since HideBagInGame may replace it meanwhile.
        auto t = platform::DOFloat(material, 0.2f, FishEye, up).SetEase(platform::Ease::OutSine).OnComplete([weak, owner, down] {
            auto m = weak.lock();
            if (!m) return;
            auto back = platform::DOFloat(m, 0, FishEye, down).SetEase(platform::Ease::OutSine);
            if (owner) back.SetTarget(owner.get());
        });
        if (image) t.SetTarget(image);
    }
    waitCheckTime = std::max(waitCheckTime, 0.5f);
}

void GameUIManager::ShowBagInGame(float dur, float delay, float AutoHideDur) {
    // Raised before the early return, so a bag already shown stays longer too. The larger value
    // wins: 0.2 s left and 1 asked gives 1, while 3 s left stays 3.
    waitCheckTime = std::max(waitCheckTime, AutoHideDur);
    if (isGameBagShowed) return;
    isGameBagShowed = true;
    const auto layers = BagLayers();
    for (platform::CanvasGroup* layer : layers) {
        // Fades are started on the layer and moves on its transform, so both have to be killed.
        platform::Tweens::Kill(layer, false);
        platform::Tweens::Kill(layer->transform(), false);
    }
    if (dur <= 0) {
        for (platform::CanvasGroup* layer : layers) {
            layer->SetAlpha(1);
            layer->transform()->SetLocalPosition(Vector3::zero());
        }
        return;
    }
    // An alpha above zero means the bag is still partly visible, for instance sliding out, so it
    // turns back without any delay.
    const float a = layers.empty() ? 0 : layers.front()->alpha();
    // The slide takes twice as long as the fade and starts earlier, so both end together. With dur
    // 0.3 and delay 1, the slide runs from 0.7 to 1.3 s and the fade from 1 to 1.3 s.
    const float moveDelay = a > 0 ? 0 : std::max(delay - dur, 0.0f);
    const float fadeDelay = a > 0 ? 0 : delay;
    for (platform::CanvasGroup* layer : layers) {
        platform::Transform* t = layer->transform();
        platform::DOFade(layer, 1, dur).SetDelay(fadeDelay);
        platform::DOLocalMoveX(t, 0, 2 * dur).SetDelay(moveDelay);
        if (moveDelay > 0) {
            t->SetLocalRotation(0);
            platform::DOPunchRotation(t, {0, 0, 12}, 2 * dur, 4, 1).SetDelay(moveDelay + dur);
            platform::DOPunchRotation(t, {0, 0, -7}, moveDelay, 2, 1).SetEase(platform::Ease::OutSine);
        } else {
            platform::DOLocalRotate(t, 7.0f, 0.6f * dur).SetEase(platform::Ease::OutSine).OnComplete([r = platform::Ref<platform::Transform>(t), dur] {
                if (r) platform::DOLocalRotate(r.get(), 0.0f, 0.4f * dur).SetEase(platform::Ease::OutSine);
            });
        }
    }
}

void GameUIManager::HideBagInGame(float dur) {
    // Cleared before the slide out has finished, so a pickup arriving meanwhile opens the bag
    // again.
    isGameBagShowed = false;
    isFirstPiece = true;
    const auto layers = BagLayers();
    for (platform::CanvasGroup* layer : layers) {
        platform::Tweens::Kill(layer, false);
        platform::Tweens::Kill(layer->transform(), false);
    }
    if (dur <= 0) {
        // Each level gets its own bag materials, flat again.
        for (auto [layer, material, image] : {std::tuple{CG_Bag.get(), &BagMat_Up, BagImg_Up.get()},
                                              std::tuple{CG_BagBottom.get(), &BagMat_Main, BagImg_Main.get()}}) {
            *material = std::make_shared<platform::Material>("Bag");
            (*material)->SetFloat(FishEye, 0);
            (*material)->SetFloat("_CenterX", 0.5f);
            (*material)->SetFloat("_CenterY", 0.49f);
            if (!layer) continue;
            if (image) platform::Tweens::Kill(image, false);
            layer->SetAlpha(0);
            // The same x of 400 ends the animated slide out, so the next show starts from the same
            // place either way.
            layer->transform()->SetLocalPosition({400, 0, 0});
        }
        // Applied at once, so the images return to scale 1 with the new flat materials.
        ApplyBagBulge();
        return;
    }
    for (platform::CanvasGroup* layer : layers) {
        platform::Transform* t = layer->transform();
        // With dur 0.2 the fade ends at 0.35 s, just before the slide at 0.4 s.
        platform::DOFade(layer, 0, 1.75f * dur);
        platform::DOLocalMoveX(t, 400, 2 * dur);
        platform::DOPunchRotation(t, {0, 0, -12}, 1.5f * dur, 2, 1).SetDelay(0.2f * dur);
    }
}

void GameUIManager::ApplyBagBulge() {
    // The fish-eye flash reads as the bag's picture swelling for a moment.
    bagSwollen_ = false;
    for (const auto& [material, image] : {std::pair{BagMat_Up, BagImg_Up.get()}, std::pair{BagMat_Main, BagImg_Main.get()}}) {
        if (!image) continue;
        // An amount of 0.2 scales the image to 1.2 in x and y. Without a material the amount is 0
        // and the scale returns to 1.
        float amount = material ? material->GetFloat(FishEye) : 0;
        image->transform()->SetLocalScale({1 + amount, 1 + amount, 1});
        if (amount != 0) bagSwollen_ = true;
    }
}

}  // namespace Pellora
