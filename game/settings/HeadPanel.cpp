/*
 * Fills the avatar picker and handles its taps. Awake builds three groups of slots from the stored
 * masks; a tap then leads to SelectHeadSlot for an owned avatar or to PreviewLockedHead for a
 * locked one. Both leave slot, id and group in the preview fields, which ConfirmHeadSelect and
 * ExchangeHead act on later. A preview alone does not change the avatar in use; ConfirmHeadSelect
 * does that. An exchange spends head fragments, marks the avatar owned in its mask and restyles
 * its slot, so the open panel needs no rebuild.
 */
#include "game/data/Tuning.h"
#include "game/settings/HeadPanel.h"

#include <algorithm>

#include "game/base/KestUtils.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Wallet.h"
#include "game/data/PreData.h"
#include "game/data/LevelMapPort.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelWidgets.h"
#include "game/framework/PanelNodes.h"
#include "game/rewards/RewardCredit.h"
#include "game/rewards/RewardPanel.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace Pellora {

using PanelNodes::Child;

namespace {
// Darkens a locked avatar's picture; RestyleHeadSlot sets it back to plain white once the avatar
// is owned.
const platform::Color kLockedTint{0.3f, 0.3f, 0.3f, 1};

// A mask holds one digit per avatar, at the avatar's index within its group. A group other than
// Rare or LIMIT falls back to the common mask, and StoreMask falls back the same way, so a changed
// mask returns to where it was read.
std::string Mask(HeadGroup group) {
    PlayerDataManager* pd = PlayerDataManager::Instance();
    switch (group) {
        case HeadGroup::Rare: return pd->Head_rare();
        case HeadGroup::LIMIT: return pd->Head_limit();
        default: return pd->Head_common();
    }
}
void StoreMask(HeadGroup group, const std::string& mask) {
    PlayerDataManager* pd = PlayerDataManager::Instance();
    switch (group) {
        case HeadGroup::Rare: pd->SetHead_rare(mask); break;
        case HeadGroup::LIMIT: pd->SetHead_limit(mask); break;
        default: pd->SetHead_common(mask); break;
    }
}
platform::Image* ImageOf(platform::Transform* t) { return t ? t->gameObject()->GetComponent<platform::Image>() : nullptr; }
}  // namespace

void HeadPanel::Awake() {
    BaseUI<HeadPanel>::Awake();
    PlayerDataManager* pd = PlayerDataManager::Instance();
    // Kept in a local because the flag is cleared at the end of Awake. The '1' digits outlive the
    // flag: each stays in its mask until that avatar is selected.
    const bool hadNew = pd->IsNew_GetHead();
    bg = platform::Ref<platform::Transform>(Child(transform(), "bg"));
    head = platform::Ref<platform::Transform>(Child(bg.get(), "Head"));
    btnSelect = platform::Ref<platform::Transform>(Child(bg.get(), "btn_select"));
    btnExchange = platform::Ref<platform::Transform>(Child(bg.get(), "btn_exchange"));
    priceText = platform::Ref<platform::Transform>(Child(btnExchange.get(), "Text2"));
    fragmentCount = pd->GetFragmentCount(PropType::Fragment_head);
    // openedHeadId stays at the avatar in use on opening, so that ConfirmHeadSelect can tell a
    // real change; previewHeadId starts equal and follows the taps.
    openedHeadId = previewHeadId = pd->Head_curSelect();
    const char* groups[] = {"head_common", "head_rare", "head_limit"};
    const int titles[] = {20164, 20165, 20166};
    // The index is cast to HeadGroup, so the node names and title ids must stand in the order of
    // the enum's values.
    for (int g = 0; g < 3; ++g) {
        platform::Transform* group = Child(bg.get(), std::string("Scroll View/Viewport/Content/") + groups[g]);
        PanelNodes::SetText(group, "Text_title", PreData::Instance()->GetText(titles[g]));
        BuildHeadGroup(static_cast<HeadGroup>(g), Child(group, "heads"), Mask(static_cast<HeadGroup>(g)));
    }
    PanelNodes::SetText(bg.get(), "title/Text", PreData::Instance()->GetText(31606));
    PanelWidgets::SetTextId(btnSelect.get(), 20167);
    PanelWidgets::SetTextId(btnExchange.get(), 20245);
    // BuildHeadGroup sets previewSlot only when it meets the current avatar. If no slot matches,
    // nothing is marked and previewHeadId still holds the current id.
    if (previewSlot) SelectHeadSlot(previewGroup, previewSlot.get(), previewHeadId, false);
    ShowFragmentCount();
    PanelWidgets::OnTap(btnSelect.get(), this, [this] {
        if (!IsLeaving()) ConfirmHeadSelect();
    });
    PanelWidgets::OnTap(btnExchange.get(), this, [this] {
        if (!IsLeaving()) ExchangeHead();
    });
    PanelWidgets::OnTap(Child(bg.get(), "btn_close"), this, [this] {
        if (IsLeaving()) return;
        PanelWidgets::PlaySound("sound_click");
        OnClose();
    });
    ScheduleHeadScroll(hadNew);
    if (hadNew) pd->SetIsNew_GetHead(false);
}

// The delayed steps hold a Ref to the scroll view and a copy of the group instead of the panel,
// because the panel may be gone when they run; each checks the Ref before using it.
void HeadPanel::ScheduleHeadScroll(bool hadNew) {
    auto* scroll = PanelNodes::ComponentAt<platform::ScrollRect>(bg.get(), "Scroll View");
    if (!scroll) return;
    platform::Ref<platform::ScrollRect> view(scroll);
    const int newest = newestNewGroup;
    KestUtils::Instance()->DoBeforeTime_Once(0.05f, [view] {
        if (view) view->SetVerticalNormalizedPosition(1);
    });
    // Group 0 is already in sight at the top. Without the flag, '1' digits left from an earlier
    // opening do not move the list.
    if (newest < 1 || !hadNew) return;
    // A new rare or limited avatar: the list moves down to its group.
    KestUtils::Instance()->DoBeforeTime_Once(0.1f, [view, newest] {
        if (!view || !view->content() || !view->viewport()) return;
        platform::Transform* content = view->content()->transform();
        float above = 0;
        for (int i = 0; i < newest && i < content->childCount(); ++i)
            if (auto* r = content->GetChild(i)->gameObject()->GetComponent<platform::RectTransform>()) above += r->size().y;
        const float room = view->content()->size().y - view->viewport()->size().y;
        // Position 1 is the top and 0 the bottom. With 600 above the group, a content height of
        // 1600 and a viewport of 600, room is 1000 and the target 0.4; with 1200 above, the result
        // of -0.2 is clamped to 0. Content that fits the viewport leaves no room, so the target is
        // the top and nothing is divided by zero.
        const float target = room > 0 ? std::clamp(1 - above / room, 0.0f, 1.0f) : 1.0f;
        platform::Tweens::To([view] { return view ? view->verticalNormalizedPosition() : 1.0f; },
                             [view](float v) {
                                 if (view) view->SetVerticalNormalizedPosition(v);
                             },
                             target, 0.5f)
            .SetTarget(view.get());
    });
}

// Child i of heads belongs to digit i of the mask. The shorter of the two ends the loop, so a slot
// without a digit keeps its look and gets no tap handler here.
void HeadPanel::BuildHeadGroup(HeadGroup group, platform::Transform* heads, const std::string& mask) {
    if (!heads) return;
    const int current = PlayerDataManager::Instance()->Head_curSelect();
    for (int i = 0; i < heads->childCount() && i < static_cast<int>(mask.size()); ++i) {
        platform::Transform* slot = heads->GetChild(i);
        const int id = Common::MakeHeadId(group, i);
        platform::Image* picture = ImageOf(slot);
        if (picture)
            if (platform::Sprite* s = Common::GetHeadSprite(id)) picture->SetSprite(s);
        platform::Ref<platform::Transform> at(slot);
        const char digit = mask[static_cast<size_t>(i)];
        PanelNodes::SetActive(Child(slot, "lock"), digit == '0');
        PanelNodes::SetActive(Child(slot, "new"), digit == '1');
        PanelNodes::SetActive(Child(slot, "select"), false);
        ShowPrice(group, slot, digit);
        if (digit == '0' && picture) picture->SetColor(kLockedTint);
        if (digit == '1') newestNewGroup = std::max(newestNewGroup, static_cast<int>(group));
        PanelWidgets::OnTap(slot, this, [this, at, group, id] {
            if (!at || IsLeaving()) return;
            // A slot exchanged while the panel is open is owned now; the stored mask decides.
            const std::string now = Mask(group);
            const size_t index = static_cast<size_t>(Common::SplitHeadId(id)[1]);
            if (index < now.size() && now[index] != '0') SelectHeadSlot(group, at.get(), id, true);
            else PreviewLockedHead(group, at.get(), id);
        });
        if (id == current) {
            previewSlot = at;
            previewGroup = group;
        }
    }
}

void HeadPanel::ShowSelect(bool select) {
    PanelNodes::SetActive(btnSelect.get(), select);
    PanelNodes::SetActive(btnExchange.get(), !select);
}

// Sets the avatar's digit to '2' whatever it was: "0101" with index 2 becomes "0121". For a new
// avatar this ends the new mark; ExchangeHead uses the same step to turn '0' into owned, so a
// bought avatar skips the '1' state.
void HeadPanel::MarkSeen(HeadGroup group, int id) {
    std::string mask = Mask(group);
    const size_t index = static_cast<size_t>(Common::SplitHeadId(id)[1]);
    if (index >= mask.size()) {
        platform::Log::Warning(platform::Format("HeadPanel: avatar {0} outside its mask", id));
        return;
    }
    mask[index] = '2';
    StoreMask(group, mask);
}

// Previews an owned avatar and makes its slot the marked one. Awake calls it without the sound to
// show the avatar in use.
void HeadPanel::SelectHeadSlot(HeadGroup group, platform::Transform* slot, int id, bool playSound) {
    if (playSound) PanelWidgets::PlaySound("sound_levelclick");
    isPreviewLocked = false;
    ShowSelect(true);
    if (platform::Image* icon = ImageOf(Child(head.get(), "icon")))
        if (platform::Sprite* s = Common::GetHeadSprite(id)) icon->SetSprite(s);
    // The old mark goes off before the new one comes on, so tapping the marked slot again leaves
    // it marked.
    if (markedSlot) PanelNodes::SetActive(Child(markedSlot.get(), "select"), false);
    PanelNodes::SetActive(Child(slot, "select"), true);
    // The visible badge stands for digit '1', so the mask is written only the first time a new
    // avatar is selected.
    if (platform::Transform* mark = Child(slot, "new"); mark && mark->gameObject()->activeSelf()) {
        mark->gameObject()->SetActive(false);
        MarkSeen(group, id);
    }
    // markedSlot is the slot showing the selection mark, previewSlot the last one chosen. They
    // part when a locked avatar is previewed, which leaves the mark on the owned one.
    previewSlot = markedSlot = platform::Ref<platform::Transform>(slot);
    previewHeadId = id;
    previewGroup = group;
}

void HeadPanel::PreviewLockedHead(HeadGroup group, platform::Transform* slot, int id) {
    PanelWidgets::PlaySound("sound_levelclick");
    isPreviewLocked = true;
    if (platform::Image* icon = ImageOf(Child(head.get(), "icon")))
        if (platform::Sprite* s = Common::GetHeadSprite(id)) icon->SetSprite(s);
    if (platform::Transform* tip = Child(bg.get(), "tip")) {
        // Pops up, stays about a second and a half, then shrinks away.
        platform::DOKill(tip);
        tip->gameObject()->SetActive(true);
        PanelWidgets::SetTextId(tip, 20168);
        tip->SetLocalScale({0, 0, 0});
        platform::DOScale(tip, 1.0f, 0.5f).SetEase(platform::Ease::OutBack);
        platform::Ref<platform::Transform> shown(tip);
        // The delay counts from the tap, not from the end of the growth: the tip is full size at
        // 0.5 s, starts to shrink at 1.5 s and is switched off at 1.7 s. A further tap kills both
        // tweens first, so an old ending cannot hide the restarted tip.
        platform::DOScale(tip, 0.0f, 0.2f).SetDelay(1.5f).SetEase(platform::Ease::InBack).OnComplete([shown] {
            if (shown) shown->gameObject()->SetActive(false);
        });
    }
    ShowSelect(false);
    // A limited avatar has no exchange, so the select button comes back, and with isPreviewLocked
    // set it only closes the panel. exchangePrice keeps its earlier value, which lands on the
    // hidden button.
    if (group == HeadGroup::LIMIT) ShowSelect(true);
    else exchangePrice = Tuning::Get().HeadFragmentPrices[group == HeadGroup::Rare ? 1 : 0];
    PanelNodes::SetText(btnExchange.get(), "Text2", platform::Format("{0}", exchangePrice));
    // Holding exactly the price is enough. One button serves all priced slots, so its gray look
    // and its interactable state are set again in both directions on each preview.
    const bool affordable = fragmentCount >= exchangePrice;
    if (affordable) Common::ClearImagesGray(btnExchange.get());
    else Common::SetImagesGray(btnExchange.get(), false);
    if (auto* button = PanelNodes::ButtonOf(btnExchange.get())) button->SetInteractable(affordable);
    previewSlot = platform::Ref<platform::Transform>(slot);
    previewHeadId = id;
    previewGroup = group;
}

void HeadPanel::ExchangeHead() {
    if (!isPreviewLocked || previewGroup == HeadGroup::LIMIT || fragmentCount < exchangePrice) return;
    PanelWidgets::PlaySound("sound_levelclick");
    PlayerDataManager* pd = PlayerDataManager::Instance();
    // fragmentCount is a copy from the opening or the last exchange, so the stored count is
    // checked again before anything is spent.
    const int before = pd->GetFragmentCount(PropType::Fragment_head);
    if (before < exchangePrice) return;
    {
        // The fragments, the avatar and the reward panel's record go in one write.
        platform::Prefs::Batch batch;
        Wallet::Spend(PropType::Fragment_head, exchangePrice,
                      {.reason = "Fragment", .source = gameObject()->name + "+head_Fragment"});
        // Ownership does not wait for the reward panel: if that cannot be loaded, the avatar is
        // still marked owned.
        MarkSeen(previewGroup, previewHeadId);
        if (BaseUIPanel* panels = BaseUIPanel::Instance()) {
            platform::Transform* root = panels->LoadPref(PanelId::RewardPanel, true);
            if (auto* reward = root ? root->gameObject()->GetComponent<RewardPanel>() : nullptr)
                reward->Actions(RewardBoxType::box, "head_Fragment", std::nullopt, "noBox",
                                {RewardCredit::Item(RewardKind::Avatar, previewHeadId)}, true, "Fragment",
                                platform::Vector3::zero());
        }
    }
    fragmentCount = pd->GetFragmentCount(PropType::Fragment_head);
    ShowFragmentCount();
    // '2' matches what MarkSeen has just stored. The restyle also clears isPreviewLocked, so
    // another call of ExchangeHead returns at its first check.
    RestyleHeadSlot(previewGroup, previewSlot.get(), '2');
}

// A locked common or rare avatar shows what it costs before it is tapped; a limited one cannot be
// bought and shows none.
void HeadPanel::ShowPrice(HeadGroup group, platform::Transform* slot, char digit) {
    const bool priced = digit == '0' && (group == HeadGroup::Common || group == HeadGroup::Rare);
    platform::Transform* price = Child(slot, "price");
    PanelNodes::SetActive(price, priced);
    if (priced) PanelNodes::SetText(price, "Text", platform::Format("{0}", Tuning::Get().HeadFragmentPrices[group == HeadGroup::Rare ? 1 : 0]));
}

// Brings one slot in line with a new digit. An owned digit also moves the selection mark here and
// offers the select button. previewHeadId is not touched, so the slot passed must be the one that
// id belongs to.
void HeadPanel::RestyleHeadSlot(HeadGroup group, platform::Transform* slot, char digit) {
    if (!slot) return;
    if (platform::Image* picture = ImageOf(slot)) picture->SetColor(digit == '0' ? kLockedTint : platform::Color{1, 1, 1, 1});
    PanelNodes::SetActive(Child(slot, "lock"), digit == '0');
    PanelNodes::SetActive(Child(slot, "new"), digit == '1');
    ShowPrice(group, slot, digit);
    if (digit != '0') {
        isPreviewLocked = false;
        if (markedSlot) PanelNodes::SetActive(Child(markedSlot.get(), "select"), false);
        PanelNodes::SetActive(Child(slot, "select"), true);
        ShowSelect(true);
        markedSlot = platform::Ref<platform::Transform>(slot);
    }
    previewSlot = platform::Ref<platform::Transform>(slot);
    previewGroup = group;
}

void HeadPanel::ShowFragmentCount() {
    PanelNodes::SetText(transform(), "UI/top/Fragment_head/Text", platform::Format("{0}", fragmentCount));
}

void HeadPanel::ConfirmHeadSelect() {
    PanelWidgets::PlaySound("sound_levelclick");
    // A locked avatar must not become the current one, so the button just closes the panel and no
    // save is tracked.
    if (isPreviewLocked) {
        OnClose();
        return;
    }
    PlayerDataManager::Instance()->SetHead_curSelect(previewHeadId);
    // Compared with the avatar at opening, so trying others and returning to the first gives
    // false. The result is kept in a local, which the tracking call can still use after OnClose.
    const bool changed = LevelMapView().IsHomeOpen() && openedHeadId != previewHeadId;
    if (changed) LevelMapView().MarkAvatarChanged();
    OnClose();
    AnalyticsServerManager::Instance()->TrackTapSave(changed);
}

void HeadPanel::OnDestroy() {
    // The tip's tweens may still be running when the panel goes, so they are stopped before the
    // base class tears down.
    if (platform::Transform* tip = Child(bg.get(), "tip")) platform::DOKill(tip);
    BaseUI<HeadPanel>::OnDestroy();
}

void HeadPanel::OnClose() {
    // A second close while the panel is leaving must not continue the popup chain again.
    if (IsLeaving()) return;
    BaseUI<HeadPanel>::OnClose();
    // Only a waiting greeting goes on; an empty chain would open the level's start dialog.
    if (LevelMapView().HasPopupsWaiting()) LevelMapView().ContinuePopups();
    LevelMapView().RefreshHomeShow();
}

}  // namespace Pellora
