/*
 * Supplies what happens at the end of a level and on a gift while no HUD is installed, and the
 * accessor that answers the HUD currently in the slot.
 */
#include "game/engine/HudPort.h"

#include "game/data/Common.h"
#include "game/engine/GameLogic.h"

#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelId.h"

namespace Pellora {

namespace {
void OpenPanel(PanelId id) {
    if (BaseUIPanel* panels = BaseUIPanel::Instance()) panels->LoadPref(id, true);
}
}  // namespace

void NullHud::Win() { OpenPanel(PanelId::ResultPanel); }
void NullHud::Lose() { OpenPanel(PanelId::LosePanel1); }

void NullHud::GetGift(GiftType) {
    // Comes first so that GiftHandedOver already sees the new state.
    Common::GiftGuideState = 1;
    if (GameLogic* logic = GameLogic::Instance()) logic->GiftHandedOver();
}

PELLORA_PORT(HudPort, NullHud)
HudPort& Hud() { return HudPortSlot().Get(); }

}  // namespace Pellora
