// Gifts that reached the HUD from a gift bubble: what each kind grants, the tutorial text the
// level end shows for it (a booster gift also shows it at once for a few seconds, a treasure
// box its goods tip), and the level-box state it leaves. A won level whose win sequence
// waited on the gift ends once the gift is applied.
#include <cstdlib>
#include <string>
#include <vector>

#include "game/base/KestUtils.h"
#include "game/base/TextLists.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/engine/GameLogic.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/GuidePanel.h"
#include "game/ingame/RewardsPort.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"

namespace Pellora {

namespace {
// "count;kind", with both pieces there even when the stored value lacks one.
std::vector<std::string> SplitBox(const std::string& state) {
    std::vector<std::string> parts = SplitText(state, ';');
    if (parts.size() < 2) parts.resize(2);
    return parts;
}

int Count(const std::string& s) {
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    return end == s.c_str() ? 0 : static_cast<int>(v);
}
}  // namespace

std::string GameUIManager::NextLevelBox(const std::string& curlevelGift, GiftType box, int highestLevel) {
    std::vector<std::string> parts = SplitBox(curlevelGift.empty() ? "0;null" : curlevelGift);
    if (box == GiftType::Gift_TreasureBoxC) parts[0] = highestLevel == 5 ? "1" : std::to_string(Count(parts[0]) + 1);
    if (highestLevel == 20)
        parts[0] = "2";
    else if (highestLevel > 20 && Count(parts[0]) <= 1)
        parts[0] = std::to_string(Count(parts[0]) + 3);
    parts[1] = box == GiftType::Gift_TreasureBoxC ? "Gift_TreasureBoxC" : "Gift_TreasureBoxB";
    return JoinText(parts, ';');
}

void GameUIManager::ShowGiftGuide(const std::string& text) {
    // Only over a level that shows no tutorial of its own: the gift's strip must not take over a
    // tutorial step.
    if (GuidePanel::Instance() || Common::CurGuide != GuideType::Null) return;
    BaseUIPanel::Instance()->LoadPref(PanelId::GuidePanel, false, true);
    GuidePanel* guide = GuidePanel::Instance();
    if (!guide) return;
    // The strip at the bottom takes no touches; play goes on and it slides away by itself.
    guide->GuideShow(false, false, nullptr, true, GuideTipLayout::t6, false, {}, text, false);
    if (platform::Transform* strip = guide->transform()->Find("bg/Tips/tip6"))
        if (auto* image = strip->gameObject()->GetComponent<platform::Image>()) image->SetRaycastTarget(false);
    platform::Ref<GuidePanel> held(guide);
    KestUtils::Instance()->DoBeforeTime("GiftGuide", GiftGuideSeconds, [held](int, int) {
        if (held && Common::CurGuide == GuideType::Null) held->GuideT6Down(true);
    });
}

void GameUIManager::GetGift(int giftType) {
    GameLogic* logic = GameLogic::Instance();
    platform::Log::Debug(std::string(logic && logic->GameWon ? "true" : "false") + "=====================GameWon==" +
                         std::to_string(logic ? logic->GoalParam : 0));
    PreData* texts = PreData::Instance();
    auto text = [texts](int id) { return texts ? texts->GetText(id) : std::string(); };
    PlayerDataManager* data = PlayerDataManager::Instance();

    switch (static_cast<GiftType>(giftType)) {
        case GiftType::Gift_GuidePet: {
            Common::PetRescued = true;
            CurLevelGuideStr = text(20104);
            if (logic && logic->GameWon) KestUtils::Instance()->KillDoBeforeTime("GiftTip");
            std::string info = data->InfoData();
            if (info.size() > 1 && info[1] == '0') {
                info[1] = '1';
                data->SetInfoData(info);
            }
            break;
        }
        case GiftType::Gift_BoosterLight:
        case GiftType::Gift_BoosterThunder:
        case GiftType::Gift_BoosterWind:
        case GiftType::Gift_BoosterFire: {
            static const int ids[] = {20110, 20113, 20112, 20111};
            CurLevelGuideStr = text(ids[giftType - static_cast<int>(GiftType::Gift_BoosterLight)]);
            ShowGiftGuide(CurLevelGuideStr);
            break;
        }
        case GiftType::Gift_TreasureBoxB:
        case GiftType::Gift_TreasureBoxC:
            CurLevelGuideStr = text(20124);
            Rewards().ShowGoodsTip(giftType == static_cast<int>(GiftType::Gift_TreasureBoxC) ? 2 : 1);
            CurLevelBox = NextLevelBox(data->CurlevelGift(), static_cast<GiftType>(giftType), data->CurUnlockLevel());
            break;
        default:
            // A map piece, coins, a ticket, box A or nothing.
            break;
    }
    // The gift is applied: a won level waiting on it ends.
    Common::GiftGuideState = 1;
    // Only a level whose win sequence has not started yet starts it here.
    if (logic) logic->GiftHandedOver();
}

}  // namespace Pellora
