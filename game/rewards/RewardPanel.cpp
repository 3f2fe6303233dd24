// Entry, presentation and item display of the reward panel. Every item is stored by Actions
// (or, for a box on the stage, by the tap that opens it) before any timer or tween starts.
#include "game/rewards/RewardPanel.h"

#include <string>
#include <utility>

#include "game/base/EnumNames.h"
#include "game/base/KestUtils.h"
#include "game/data/Common.h"
#include "game/data/CommonEnums.h"
#include "game/data/Edition.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/RewardedAdPort.h"
#include "game/data/PreData.h"
#include "game/data/RewardEnums.h"
#include "game/data/TableColumns.h"
#include "game/data/ZoneRow.h"
#include "game/data/LevelMapPort.h"
#include "game/data/LevelScreenPort.h"
#include "game/data/RewardKind.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/BoxSkeleton.h"
#include "game/framework/GuideOverlayPort.h"
#include "game/framework/PanelWidgets.h"
#include "game/rewards/GoodsTipsPanel.h"
#include "game/rewards/RewardCredit.h"
#include "game/services/AdServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/NodeLookup.h"
#include "platform/core/Objects.h"
#include "platform/core/Owned.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/store/Prefs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

// Takes null, so the result of a failed lookup can be passed straight in and an optional template
// child needs no check at the call.
void Show(platform::Transform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}

// Switches off the direct children only; the parent keeps its own state, so one child can be shown
// again without touching the parent.
void HideChildren(platform::Transform* t) {
    if (!t) return;
    for (int i = 0; i < t->childCount(); ++i) Show(t->GetChild(i), false);
}

// The title names where a reward comes from (a gift and a task box name themselves): the screen
// it was won or bought on, in the player's language.
std::string TitleOf(const std::string& source) {
    PreData* texts = PreData::Instance();
    static const std::pair<const char*, int> kTitles[] = {
        {"shop", 10087},           {"shop_free", 30403},         {"sign", 10046},
        {"sign2", 10046},          {"Sign2Panel", 21012},        {"season_free", 20070},
        {"season_pay", 20070},     {"treasureMap", 20095},       {"level_box", 31601},
        {"levelPassBox", 31601},   {"instanceZonesReward", 31100}, {"freeGlod", 20084},
        {"giveGlod", 20084},       {"freeGoldBox", 20084},       {"FreeGold2Panel", 20231},
        {"turn_GameEdition_Ad", 10160}, {"vote", 31602},         {"head_Fragment", 31603},
        {"loginFisrt", 20101},     {"StarterBundlePanel", 20040}, {"SpecialHelpPanel", 20132},
        {"buyProp", 20132},        {"Christmas", 20271},         {"NewYear", 20272},
    };
    for (const auto& [name, id] : kTitles)
        if (source == name) return texts->GetText(id);
    const std::string stage = "StageRewardPanel_";
    // The number after the prefix goes into the text's placeholder: "StageRewardPanel_3" formats
    // text 20213 with "3". Sources that match neither the table nor the prefix fall through to the
    // general title below.
    if (source.rfind(stage, 0) == 0) return platform::Format(texts->GetText(20213), source.substr(stage.size()));
    return texts->GetText(31600);
}

platform::Image* ImageOf(platform::Transform* t) { return t ? t->gameObject()->GetComponent<platform::Image>() : nullptr; }
platform::Text* TextAt(platform::Transform* t) { return t ? t->gameObject()->GetComponent<platform::Text>() : nullptr; }

// An index outside the list gives null instead of reading past its end, so callers can compute
// indices from level data or reward codes and keep the old picture, or try another list, when
// nothing comes back.
platform::Sprite* SpriteAt(const std::vector<platform::Sprite*>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

const platform::FieldTable<RewardPanel>& RewardPanel::Fields() {
    static const platform::FieldTable<RewardPanel> table{"RewardPanel", {
        platform::Copied<&RewardPanel::isFreeEdition>(),
        platform::Copied<&RewardPanel::AdDoubleOffer>(),
        platform::Field<&RewardPanel::rewardIconPngs>("rewardIconPngs"),
        platform::Field<&RewardPanel::rewardIconPngs2>("rewardIconPngs2"),
    }};
    return table;
}

// Warns about a missing node but still returns null, so a template without it keeps running and
// later uses must test for it. A null parent also warns, which means that one missing parent logs
// a line for each child looked up below it.
platform::Transform* RewardPanel::Child(platform::Transform* from, const char* path) const {
    platform::Transform* t = from ? from->Find(path) : nullptr;
    if (!t) platform::Log::Warning(platform::Format("RewardPanel: the template has no '{0}'", path));
    return t;
}

void RewardPanel::Awake() {
    BaseUI<RewardPanel>::Awake();
    platform::Transform* root = transform();
    bgTra = Child(root, "bg");
    // There are two nodes called "show": this one under the root is the stage where a closed box
    // waits, while showTra below is "bg/show" with the buttons and the hint. BoxOpenShow and
    // BoxShow2 hide bg and show the stage, and OpenPendingBox swaps them back.
    boxStageTra = Child(root, "show");
    actionsTra = Child(root, "actions");
    titleTra = Child(bgTra.get(), "title");
    effectsTra = Child(bgTra.get(), "effects");
    showTra = Child(bgTra.get(), "show");
    vfxLightTra = Child(bgTra.get(), "vfx_light");
    rewardArea_ = Child(bgTra.get(), "reward");
    btnsTra = Child(showTra.get(), "btns");
    btns2Tra = Child(showTra.get(), "btns2");
    btns3Tra = Child(showTra.get(), "btns3");
    hintTextTra = Child(showTra.get(), "Text");
    // Everything starts hidden; ShowReward later switches on the one effect that fits the reward.
    HideChildren(effectsTra.get());
    Show(hintTextTra.get(), false);
    Show(boxStageTra.get(), false);
    adRewardTaken = false;
    // Labels the presentation never changes.
    PreData* texts = PreData::Instance();
    auto setText = [&](platform::Transform* from, const char* path, int id) {
        if (platform::Text* t = TextAt(from ? from->Find(path) : nullptr)) t->SetText(texts->GetText(id));
    };
    setText(boxStageTra.get(), "boxOpen1/btn_open/Text", 30200);
    setText(btnsTra.get(), "btn_ad/texts/Text", 30201);
    setText(btns3Tra.get(), "btn_ad/texts/Text", 30201);
    setText(rewardArea_.get(), "reward_ad/btn_get/Text", 30202);
}

void RewardPanel::Start() {
    // The first frame keeps the title Actions has just shown (a gift or task box names itself).
    if (LevelScreenView().IsGameUIUp()) {
        // A ratio that is zero or negative counts as 1, since scaling by it would make the actions
        // and the box stage vanish or flip.
        const float r = LevelScreenView().UiRatio() > 0 ? LevelScreenView().UiRatio() : 1;
        if (actionsTra) actionsTra->SetLocalScale({r, r, r});
        if (boxStageTra) boxStageTra->SetLocalScale({r, r, r});
    }
    const std::string hint = PreData::Instance()->GetText(10051);
    if (platform::Text* t = TextAt(showTra ? showTra->Find("box/Text") : nullptr)) t->SetText(hint);
    if (platform::Text* t = TextAt(hintTextTra.get())) t->SetText(hint);
}

void RewardPanel::OnDestroy() {
    // The timer actions refer to this panel, so each tag StartTimer recorded is killed before the
    // panel goes. A tag started several times, such as "chestItemUp", is in the list several
    // times.
    if (KestUtils* timers = KestUtils::Instance())
        for (const std::string& tag : timers_) timers->KillDoBeforeTime(tag);
    BaseUI<RewardPanel>::OnDestroy();
}

// Starts a delayed step of the presentation. The tag is recorded for OnDestroy, and the action is
// dropped if the panel is closing when the time is up, so the actions don't test closing_
// themselves. They receive the panel as an argument and need not capture it.
void RewardPanel::StartTimer(const std::string& tag, float seconds, std::function<void(RewardPanel&)> action) {
    timers_.push_back(tag);
    KestUtils::Instance()->DoBeforeTime(this, tag, seconds, [this, action](int, int) {
        if (!closing_) action(*this);
    });
}

void RewardPanel::TakeArguments(const std::vector<std::string>& rewards) {
    // Has to come before Actions, which goes on to show the buttons and the hint. The mode "noBox"
    // is not "chest", so the goods appear as a plain row, and the true flag has boosters and
    // fragments stored too.
    if (Edition::Get().IsFree) IsFree_CurReward(true);
    Actions(RewardBoxType::box, "StarterBundlePanel", std::nullopt, "noBox", rewards, true, "", platform::Vector3::zero());
}

// ---------------------------------------------------------------- entry

void RewardPanel::Actions(RewardBoxType kind, const std::string& source, std::optional<std::map<int, int>> props,
                          const std::string& mode, const std::vector<std::string>& rewards, bool flag,
                          const std::string& text, platform::Vector3 startPosition) {
    if (presented_) {
        // One panel serves one reward: a second call would show (and store) a second one.
        platform::Log::Warning("RewardPanel: Actions called again for " + source + "; ignored");
        return;
    }
    presented_ = true;
    lastRequest_ = Request{kind, source, props, mode, rewards, flag, text, startPosition};
    // With isFreeCurReward set, ShowBoxResult and EndChestItems leave the tap hint hidden, and
    // TreasureMapBox moves "tip1".
    if (isFreeEdition || AdDoubleOffer) isFreeCurReward = true;
    curTypeStr = source;
    rewardIndex_ = kind;
    boxInitPos_ = startPosition;
    curIsPropNumsAdd = flag;
    curRewardSource = text;
    // What counts is whether a map was given, not whether it holds anything: an empty map still
    // wins over `rewards` and shows no items.
    hasShowData_ = props.has_value();
    curShowData = props.value_or(std::map<int, int>{});
    curShowData2.clear();
    // The dictionary form is shown and stored as list entries, in kind order.
    if (hasShowData_) {
        // A std::map iterates by key, so {2: 5, 0: 100} becomes "0;100" and then "2;5".
        for (auto [k, n] : curShowData) curShowData2.push_back(platform::Format("{0};{1}", k, n));
    } else {
        for (const std::string& entry : rewards) {
            int k = 0, n = 0;
            // Unreadable entries are dropped here, before anything counts them, because the size
            // of curShowData2 picks the row group and marks the last chest item.
            if (RewardCredit::ParseRewardItem(entry, k, n)) curShowData2.push_back(entry);
        }
    }
    HoldCounters(curShowData2);
    {
        // Stored before anything is shown; nested in the caller's batch when it holds one.
        platform::Prefs::Batch batch;
        // A box that waited on the stage had its goods stored by StoreAndWaitForTap; without this
        // test the tap that opens it would store them a second time.
        if (!storedAhead_) RewardCredit::CreditRewardItems(curTypeStr, curRewardSource, curShowData2, curIsPropNumsAdd);
        // The treasure box dug up on the map is used up with its goods.
        if (kind == RewardBoxType::treasureMap && curTypeStr == "treasureMap") {
            // The source is tested as well as the kind, because OpenPendingBox uses the
            // treasureMap kind for level boxes too. This stands outside the storedAhead_ test, so
            // a map chest opened from the stage is also used up.
            PlayerDataManager::Instance()->SetTreasureMapBox(-1);
            PlayerDataManager::Instance()->SetTreasureMapTime(Common::CurTreasureMapIndex(), "-1");
        }
    }
    if (RewardedAds().AdOnScreen()) {
        // Paid by an ad still on screen: the goods are stored now, the box opens where the
        // player sees it, once the ad has closed.
        auto* group = gameObject()->GetComponent<platform::CanvasGroup>();
        if (!group) group = gameObject()->AddComponent<platform::CanvasGroup>();
        group->SetAlpha(0);
        RewardedAds().WhenAdClosed(platform::Owned(this, [this, kind, mode] {
            // The ad may close after the player or the game has begun to close the panel; nothing
            // is presented then, and the goods are stored already.
            if (closing_) return;
            if (auto* g = gameObject()->GetComponent<platform::CanvasGroup>()) g->SetAlpha(1);
            if (bgTra) {
                // Tweens on bg are ended before its scale is read, because that scale is the
                // target of the new one. bg then drops to zero and grows back in 0.2 s, so the
                // panel seems to open only now.
                platform::Tweens::Kill(bgTra.get(), true);
                const platform::Vector3 scale = bgTra->localScale();
                bgTra->SetLocalScale({0, 0, 0});
                platform::DOScale(bgTra.get(), scale, 0.2f).SetEase(platform::Ease::OutBack).SetTarget(bgTra.get());
            }
            ShowReward(kind, mode);
        }));
        return;
    }
    ShowReward(kind, mode);
}

// Presents goods that Actions has already settled. It picks the effect child named after the kind,
// hides the other effects and the result nodes, and moves the item area into that effect. Each
// branch then chooses a row, fills it and arranges for ShowBtn to come later, by timer, tween or
// chest sequence, or at once for a plain list.
void RewardPanel::ShowReward(RewardBoxType kind, const std::string& mode) {
    const int n = static_cast<int>(curShowData2.size());
    platform::Transform* effect = effectsTra ? effectsTra->Find(std::string(EnumName(kind))) : nullptr;
    HideChildren(effectsTra.get());
    HideChildren(showTra.get());
    // One reward area serves all the effects, so it is moved under the holder of the one in use.
    // Hiding, scaling or moving that holder then acts on the row inside it.
    if (rewardArea_ && effect)
        if (platform::Transform* holder = effect->Find("rewards")) rewardArea_->SetParent(holder, false);
    Show(effect, true);
    if (kind != RewardBoxType::gift && kind != RewardBoxType::taskBox) SetTitle(TitleOf(curTypeStr));
    switch (kind) {
        case RewardBoxType::gift:
        case RewardBoxType::taskBox: ShowGiftOrTaskBox(kind); break;
        case RewardBoxType::freeGoldBox: {
            ChooseRow(n);
            ShowRewardItems(false);
            // The row is filled already but scaled to nothing; the timer at 2 s grows it to full
            // size, one second after the sound.
            if (platform::Transform* items = effect ? effect->Find("rewards") : nullptr) items->SetLocalScale({0, 0, 0});
            // The shift is relative to the present position, so it must happen once per panel;
            // presented_ in Actions sees to that.
            if (curTypeStr == "vote" && hintTextTra) hintTextTra->SetLocalPosition(hintTextTra->localPosition() + platform::Vector3{0, 400, 0});
            StartTimer("freeGoldBoxActionEnd", 1.0f, [](RewardPanel&) { PanelWidgets::PlaySound("sound_giftReward"); });
            StartTimer("freeGoldBoxAction", 2.0f, [effect = platform::Ref<platform::Transform>(effect)](RewardPanel& p) {
                if (platform::Transform* items = effect ? effect->Find("rewards") : nullptr)
                    platform::DOScale(items, 1.0f, 0.3f).SetEase(platform::Ease::OutBack).SetTarget(items);
                p.ShowBoxResult(RewardBoxType::freeGoldBox);
                p.ShowBtn();
            });
            break;
        }
        case RewardBoxType::treasureMap: {
            if (bgTra) {
                Show(bgTra->Find("Image"), false);
                Show(bgTra->Find("bgPng2"), true);
            }
            // The backdrop goes clear but keeps taking taps: a tap anywhere collects.
            if (platform::Image* img = ImageOf(transform())) img->SetColor({0, 0, 0, 0});
            // These sources hand their items out one by one through TreasureMapBox. Any other
            // source with this kind gets its whole row at once from OpenChest.
            if (curTypeStr == "level_box" || curTypeStr == "instanceZonesReward" || curTypeStr == "treasureMap") {
                // Every item comes out of the chest on its own before the row and the counters
                // show it; the treasure map's chest opens in the skin its chest view showed.
                if (curTypeStr == "instanceZonesReward") boxSkinName = "c_3";
                else if (curTypeStr == "treasureMap") boxSkinName = TreasureChestSkin(Common::PendingChestPicture);
                else if (boxSkinName.empty()) boxSkinName = "a_1";
                // Cleared only after the skin above has been read from it. It is shared by all
                // chests, so a value left behind would dress the next one.
                if (curTypeStr == "treasureMap") Common::PendingChestPicture = ChestPictureKind::Null;
                TreasureMapBox();
            } else {
                // The box name recorded last replaces the skin only when there is one; an empty
                // name keeps what the panel already had.
                if (!Common::LastRewardBoxName.empty()) boxSkinName = Common::LastRewardBoxName;
                ChooseRow(n);
                ShowRewardItems(false);
                OpenChest(effect ? effect->Find("Chest") : nullptr, false);
            }
            break;
        }
        case RewardBoxType::levelPassBox: {
            PlayerDataManager* data = PlayerDataManager::Instance();
            // The hints belong to normal play only. Each waits 1.2 s, so the chest opens before
            // the guide text covers it.
            if (LevelAttempt::Current().Mode == GameMode::Normal) {
                // The chest of the hammer's level and of the wheel's level point at them.
                auto hint = [](int textId) {
                    return [textId](RewardPanel&) {
                        // A guide already on screen is left alone rather than having its text
                        // replaced.
                        if (GuideOverlay().IsOpen()) return;
                        BaseUIPanel::Instance()->LoadPref(PanelId::GuidePanel, false, true);
                        GuideOverlay().Show({.layout = GuideTipLayout::t6,
                                             .text = PreData::Instance()->GetText(textId),
                                             .showSkipText = false});
                    };
                };
                if (data->CurUnlockLevel() == 13) {
                    PanelWidgets::PlaySound("sound_turn_big");
                    StartTimer("hammerText", 1.2f, hint(20121));
                } else if (data->CurUnlockLevel() == 21 && !Edition::Get().IsFree) {
                    StartTimer("lotteryText", 1.2f, hint(20122));
                }
            }
            if (hintTextTra) hintTextTra->SetLocalPosition(hintTextTra->localPosition() + platform::Vector3{0, 400, 0});
            ChooseRow(n);
            ShowRewardItems(false);
            // Passing false makes the buttons come from the timer in OpenChest, not from the last
            // item's tween.
            OpenChest(effect ? effect->Find("Chest") : nullptr, false);
            break;
        }
        default: {
            PanelWidgets::PlaySound("sound_reward");
            ChooseRow(n);
            ShowRewardItems(false);
            if (mode == "chest") {
                isChestStyle = true;
                // With true, the buttons appear when the last item has reached its slot, and the
                // chest stays visible.
                OpenChest(effect ? effect->Find("Chest") : nullptr, true);
            } else {
                // A plain list has no chest: its row stands in the middle of the panel, in its light.
                if (platform::Transform* c = effect ? effect->Find("Chest") : nullptr) Show(c, false);
                constexpr float kPlainRowY = 80;
                if (platform::Transform* holder = effect ? effect->Find("rewards") : nullptr)
                    holder->SetLocalPosition({0, kPlainRowY, 0});
                if (vfxLightTra) vfxLightTra->SetLocalPosition({0, kPlainRowY, 0});
                ShowBtn();
            }
            break;
        }
    }
}

// Selects the row group named after the number of slots, so 3 picks "r3", and hides the other
// groups. The "reward_ad" node lives in the same area but is left to PlaceAdSlot. Without a
// fitting group rewardRow stays empty: ShowRewardItems then does nothing, and OpenChest goes
// straight to the buttons.
void RewardPanel::ChooseRow(int count) {
    rewardRow.Reset();
    if (!rewardArea_) return;
    for (int i = 0; i < rewardArea_->childCount(); ++i) {
        platform::Transform* c = rewardArea_->GetChild(i);
        if (c->gameObject()->name != "reward_ad") Show(c, false);
    }
    const std::string name = platform::Format("r{0}", count);
    platform::Transform* row = rewardArea_->Find(name);
    if (!row) {
        platform::Log::Warning("RewardPanel: no row group " + name + " for " + curTypeStr);
        return;
    }
    rewardRow = platform::Ref<platform::Transform>(row);
    Show(row, true);
    // Every slot is switched on again, because ShowRewardItems passes over inactive slots and
    // would leave an item without a place.
    for (int i = 0; i < row->childCount(); ++i) Show(row->GetChild(i), true);
}

void RewardPanel::SetTitle(const std::string& title) {
    if (!titleTra) return;
    Show(titleTra.get(), true);
    if (platform::Text* t = TextAt(titleTra->Find("Text"))) t->SetText(title);
}

// Presents a gift or task box. PlaceAdSlot comes before ShowRewardItems because it chooses the row
// and hides the slot the ad takes, which the filling then passes over. The result and the buttons
// follow after 2 s for a gift and 1.5 s for a task box.
void RewardPanel::ShowGiftOrTaskBox(RewardBoxType type) {
    const bool gift = type == RewardBoxType::gift;
    SetTitle(PreData::Instance()->GetText(gift ? 10165 : 10166));
    PlaceAdSlot(gift ? "RewardPanel_giftAd" : "RewardPanel_treasureChestAd");
    ShowRewardItems(false);
    platform::Transform* effect = effectsTra ? effectsTra->Find(gift ? "gift" : "taskBox") : nullptr;
    if (gift && effect) {
        // A level class below 1 has no gift art: the template's own box stays.
        const std::vector<platform::Sprite*>* gifts = LevelMapView().LevelMapSprites("GiftPngs");
        const int b = LevelScreenView().LevelBoss(LevelAttempt::Current().RealLevel);
        if (gifts && b >= 1) {
            // The list holds two pictures for each level class, the box and then its top: class 1
            // uses entries 0 and 1, class 3 entries 4 and 5. A class beyond the list finds no
            // sprite and keeps the template's art.
            if (platform::Sprite* s = SpriteAt(*gifts, 2 * b - 2))
                if (platform::Image* img = ImageOf(effect->Find("Image"))) img->SetSprite(s);
            if (platform::Sprite* s = SpriteAt(*gifts, 2 * b - 1))
                if (platform::Image* img = ImageOf(effect->Find("top"))) img->SetSprite(s);
        }
    }
    const std::string name(EnumName(type));
    StartTimer(name + "ActionEnd", gift ? 1.0f : 0.8f, [](RewardPanel&) { PanelWidgets::PlaySound("sound_giftReward"); });
    StartTimer(name + "Action", gift ? 2.0f : 1.5f, [type](RewardPanel& p) {
        p.ShowBoxResult(type);
        p.ShowBtn();
    });
}

// Makes room for one extra item paid by an ad. With two goods and an ad ready it picks "r3", hides
// the third slot and puts the ad slot in its place. With no ad ready it picks "r2" and the ad slot
// stays hidden.
void RewardPanel::PlaceAdSlot(const std::string& placement) {
    const int n = static_cast<int>(curShowData2.size());
    const bool adReady = AdServerManager::HasInstance() && AdServerManager::Instance()->CheckRewardAdReady("jili_ewai");
    ChooseRow(adReady ? n + 1 : n);
    platform::Transform* adSlot = rewardArea_ ? rewardArea_->Find("reward_ad") : nullptr;
    Show(adSlot, false);
    if (!adReady || !rewardRow || !adSlot || rewardRow->childCount() == 0) return;
    platform::Transform* last = rewardRow->GetChild(rewardRow->childCount() - 1);
    Show(last, false);
    Show(adSlot, true);
    // World position is used because the ad slot hangs under the reward area and the slot it
    // replaces under a row, so their local positions don't compare.
    adSlot->SetPosition(last->position());
    if (platform::Transform* get = adSlot->Find("btn_get"))
        if (auto* button = get->gameObject()->GetComponent<platform::Button>()) {
            // Old listeners go first, so that one tap asks for one ad.
            button->onClick.RemoveAllListeners();
            platform::Ref<platform::Button> held(button);
            button->onClick.Listen(this, [this, held, placement] {
                if (held) ShowExtraItemAd(held.get(), placement);
            });
        }
}

// ---------------------------------------------------------------- chests and the box stage

void RewardPanel::OpenChest(platform::Transform* chest, bool isEndShowChest) {
    PanelWidgets::PlaySound("sound_chestJump");
    // Read and cleared before any return, so the picture is used up even when there is no row to
    // show and cannot reach a later chest.
    const ChestPictureKind picture = Common::PendingChestPicture;
    Common::PendingChestPicture = ChestPictureKind::Null;
    if (!rewardRow) {
        ShowBtn();
        // The goods are stored already, so a missing row costs only the display; the player still
        // gets the buttons to leave.
        return;
    }
    // The items pop out of the chest one after another, once: a second opening event must not
    // replay them nor stack a second set of buttons.
    if (popOutRun_) return;
    popOutRun_ = true;
    // The lid throws open as the items start to come out; the treasure map's chest is the one its
    // chest view showed.
    if (auto* skeleton = chest ? chest->gameObject()->GetComponentInChildren<BoxSkeleton>(true) : nullptr) {
        skeleton->initialSkin = TreasureChestSkin(picture);
        skeleton->Initialize();
        skeleton->Play("Open_2", false);
    }
    // Bounded by both the goods and the slots. In a row that was chosen for the ad slot, the last
    // slot has no item and is not animated.
    const int n = std::min(static_cast<int>(curShowData2.size()), rewardRow->childCount());
    // The slots are moved by local position, so the chest's place is converted into the row's
    // space. Without a chest the items start from the row's origin.
    const platform::Vector3 from = chest ? rewardRow->InverseTransformPoint(chest->position()) : platform::Vector3::zero();
    for (int i = 0; i < n; ++i) {
        platform::Transform* slot = rewardRow->GetChild(i);
        // The slot's own place and size are saved before it is moved and shrunk, as they are the
        // targets of both tweens.
        const platform::Vector3 at = slot->localPosition(), scale = slot->localScale();
        slot->SetLocalPosition(from);
        slot->SetLocalScale({0, 0, 0});
        // The starts are spread over just under half a second however many items there are: four
        // items start at 0.01, 0.13, 0.25 and 0.37 s, and the last arrives at 0.67 s.
        const float delay = 0.01f + static_cast<float>(i) * 0.48f / static_cast<float>(n);
        platform::DOScale(slot, scale, 0.3f).SetEase(platform::Ease::OutBack).SetDelay(delay).SetTarget(slot);
        auto move = platform::DOLocalMove(slot, at, 0.3f).SetEase(platform::Ease::OutBack).SetDelay(delay).SetTarget(slot);
        if (i == n - 1 && isEndShowChest)
            move.SetOwner(this).OnComplete([this] {
                if (!closing_) ShowBtn();
            });
    }
    // With no items there is no last tween to call ShowBtn, so it is called here; otherwise the
    // panel would have no way on.
    if (n == 0 && isEndShowChest) ShowBtn();
    // The 1.8 s leave ample time, as the last item starts before 0.5 s and takes 0.3 s to arrive.
    // The chest is then hidden and the buttons take over.
    if (!isEndShowChest)
        StartTimer("treasureMapAction", 1.8f, [chest = platform::Ref<platform::Transform>(chest)](RewardPanel& p) {
            if (chest) Show(chest.get(), false);
            p.ShowBtn();
        });
}

void RewardPanel::TreasureMapBox() {
    // The goods were stored by Actions; the chest only takes them out one by one.
    treasureBoxTra = platform::Ref<platform::Transform>(effectsTra ? effectsTra->Find("treasureMap") : nullptr);
    Show(treasureBoxTra.get(), true);
    // The treasure map's chest is the one its chest view showed; the others are the level's.
    const bool mapChest = curTypeStr == "treasureMap";
    // The effect holds two chest skeletons, one for the treasure map and one for the level boxes;
    // the one not used is hidden, and so is the plain chest.
    if (platform::Transform* other = treasureBoxTra ? treasureBoxTra->Find(mapChest ? "spine_box" : "spine_box_map") : nullptr)
        Show(other, false);
    chestSpineTra = platform::Ref<platform::Transform>(
        treasureBoxTra ? treasureBoxTra->Find(mapChest ? "spine_box_map" : "spine_box") : nullptr);
    if (platform::Transform* plain = treasureBoxTra ? treasureBoxTra->Find("Chest") : nullptr) Show(plain, false);
    if (boxSkinName.empty()) boxSkinName = "a_1";
    ChooseRow(static_cast<int>(curShowData2.size()));
    ShowRewardItems(false);
    // The row is filled but hidden until EndChestItems, as the items first appear one at a time
    // through the single "icon" node.
    Show(rewardRow.get(), false);
    if (hintTextTra) hintTextTra->SetLocalPosition(hintTextTra->localPosition() + platform::Vector3{0, 400, 0});
    if (isFreeCurReward && bgTra) {
        if (auto* tip = bgTra->Find("tip1") ? bgTra->Find("tip1")->gameObject()->GetComponent<platform::RectTransform>() : nullptr)
            tip->SetAnchoredPosition({0, -950});
    }
    BoxSkeleton* skeleton = chestSpineTra ? chestSpineTra->gameObject()->GetComponent<BoxSkeleton>() : nullptr;
    if (!skeleton) {
        platform::Log::Warning("RewardPanel: the treasure chest has no skeleton; its items show at once");
        // Without a skeleton there is nothing to place the icon by, so the one-by-one part is
        // skipped and the filled row is shown with its buttons.
        Show(rewardRow.get(), true);
        ShowBtn();
        return;
    }
    Show(chestSpineTra.get(), true);
    // The skin is set before Initialize, which prepares the skeleton that the next line plays.
    skeleton->initialSkin = boxSkinName;
    skeleton->Initialize();
    skeleton->Play("Open_2", false);
    PanelWidgets::PlaySound("sound_chestJump");
    // A tap anywhere on the panel hurries the next item.
    WireOnce(transform(), [](RewardPanel& p, platform::Button*) { p.TapChest(); });
    // The first item waits 0.35 s for the lid. StartChestItems then sets chestAutoOpen, and from
    // there Update keeps the pace.
    StartTimer("spineBoxOpen1", 0.35f, [](RewardPanel& p) { p.StartChestItems(); });
}

// Brings out an item each second while chestAutoOpen is set. The timer restarts from zero, so a
// long frame yields one item and not several to catch up. After the last item the calls have no
// effect until EndChestItems clears the flag.
void RewardPanel::Update() {
    if (!chestAutoOpen) return;
    chestTimer += platform::Time::deltaTime();
    if (chestTimer >= 1.0f) {
        chestTimer = 0;
        TakeNextChestItem(false);
    }
}

void RewardPanel::StartChestItems() {
    // Once running or ended, the sequence can't start again, which would reset the timer or bring
    // the chest back over the finished row.
    if (chestAutoOpen || chestEnded_) return;
    chestAutoOpen = true;
    chestTimer = 0;
    TakeNextChestItem(false);
}

// Brings out the item at chestItemIndex, either from Update or from a tap. It fills the shared
// icon, advances the index and leaves the rise to ChestItemUp 0.25 s later. The index thus always
// counts the items begun, and delayed steps compare it with their own number to find out whether
// they are still current.
void RewardPanel::TakeNextChestItem(bool fromTap) {
    if (!chestAutoOpen) return;
    if (fromTap) {
        // A tap right after an item would skip it before the player saw it.
        if (chestTimer <= 0.55f || chestItemIndex < 1) return;
        // A tap restarts the second: after one at 0.6 s the next automatic item comes at 1.6 s,
        // not 0.4 s later.
        chestTimer = 0;
    }
    // When all items are out the call does nothing; the end of the last icon's animation closes
    // the sequence, not this method.
    if (!chestSpineTra || chestItemIndex >= static_cast<int>(curShowData2.size())) return;
    platform::Transform* holder = chestSpineTra->parent();
    platform::Transform* star = holder->Find("UIVFX_Yellowstar");
    platform::Transform* icon = holder->Find("icon");
    const platform::Vector3 at = chestSpineTra->localPosition();
    if (star) {
        Show(star, false);
        star->SetLocalPosition(at + platform::Vector3{0, 120, 0});
    }
    // Both are taken before the index advances below: step 0 belongs to the first item, and its
    // later checks expect an index of 1.
    const bool first = chestItemIndex == 0;
    const int step = chestItemIndex;
    if (!first) {
        if (auto* skeleton = chestSpineTra->gameObject()->GetComponent<BoxSkeleton>()) {
            // The lid is already opening for the first item, so only later ones play this. The
            // skin is put on again after Clear and before the animation starts.
            skeleton->Clear();
            skeleton->SetSkin(boxSkinName);
            skeleton->Play("OPen_3", false);
        }
        StartTimer("chestSparkle", 0.2f, [step](RewardPanel& p) {
            if (p.chestItemIndex != step + 1) return;  // a later step took over
            if (platform::Transform* s = p.chestSpineTra ? p.chestSpineTra->parent()->Find("UIVFX_Yellowstar") : nullptr)
                Show(s, true);
            PanelWidgets::PlaySound("sound_boxOpening");
        });
    }
    if (icon) {
        Show(icon, true);
        int kind = 0, amount = 0;
        if (RewardCredit::ParseRewardItem(curShowData2[static_cast<size_t>(chestItemIndex)], kind, amount))
            FillSlot(icon, kind, amount, true);
        // One icon serves all the items. Tweens from the item before must be stopped, or they
        // would go on moving and shrinking the new picture.
        platform::Tweens::Kill(icon, false);
        icon->SetLocalPosition(at + platform::Vector3{0, 140, 0});
        icon->SetLocalScale({0, 0, 0});
    }
    ++chestItemIndex;
    StartTimer("chestItemUp", 0.25f, [icon = platform::Ref<platform::Transform>(icon), first, step](RewardPanel& p) {
        // Called even when the template has no icon, because ChestItemUp must still end the
        // sequence after the last item.
        if (p.chestItemIndex == step + 1) p.ChestItemUp(icon.get(), first, step);
    });
}

// Lifts the icon out of the chest and lets it fade by shrinking. The first item gets its sparkle
// and sound here, as TakeNextChestItem starts them only for later ones.
void RewardPanel::ChestItemUp(platform::Transform* icon, bool first, int step) {
    if (first) {
        if (platform::Transform* s = chestSpineTra ? chestSpineTra->parent()->Find("UIVFX_Yellowstar") : nullptr)
            Show(s, true);
        PanelWidgets::PlaySound("sound_boxOpening");
    }
    if (!icon) {
        // With no icon there is no tween whose end could be awaited, so the last item ends the
        // sequence at once.
        if (chestItemIndex == static_cast<int>(curShowData2.size())) EndChestItems();
        return;
    }
    icon->SetLocalScale({0.8f, 0.8f, 0.8f});
    platform::DOLocalMoveY(icon, icon->localPosition().y + 420, 0.5f).SetEase(platform::Ease::OutBack).SetTarget(icon);
    platform::Ref<platform::Transform> held(icon);
    // The icon grows for 0.5 s, holds for 0.8 s and shrinks for 0.1 s, 1.4 s after the 0.25 s
    // wait. The next item is due after 1 s, so it normally cuts this short and only the last item
    // runs to its end.
    platform::DOScale(icon, 1.6f, 0.5f).SetTarget(icon).SetOwner(this).OnComplete([this, held, step] {
        if (!held) return;
        platform::DOScale(held.get(), 0.0f, 0.1f).SetDelay(0.8f).SetTarget(held.get()).SetOwner(this).OnComplete([this, step] {
            // Two conditions: no later item has begun, and this one is the last of the list. With
            // three items only step 2 passes, at an index of 3.
            if (chestItemIndex == step + 1 && step + 1 == static_cast<int>(curShowData2.size()))
                EndChestItems();
        });
    });
}

// Swaps the chest for the finished row and brings up the buttons. chestEnded_ lets this happen
// once, and clearing chestAutoOpen stops both Update and further taps from taking items.
void RewardPanel::EndChestItems() {
    if (chestEnded_ || closing_) return;
    chestEnded_ = true;
    chestAutoOpen = false;
    if (chestSpineTra) {
        Show(chestSpineTra->parent()->Find("icon"), false);
        Show(chestSpineTra->parent()->Find("UIVFX_Yellowstar"), false);
        Show(chestSpineTra.get(), false);
    }
    Show(rewardRow.get(), true);
    // TreasureMapBox has filled these slots before; a second filling is harmless because FillSlot
    // first removes the copies it made. Nothing is credited, as the goods were stored before the
    // chest opened.
    ShowRewardItems(false);
    if (!isFreeCurReward) Show(hintTextTra.get(), true);
    ShowBtn();
    // From here on only the level box of normal play is concerned. Its hints come 0.2 s after the
    // row and open the guide text over it.
    if (curTypeStr != "level_box" || LevelAttempt::Current().Mode != GameMode::Normal) return;
    // The level boxes of the hammer's and the wheel's levels point at them.
    auto hint = [](int textId) {
        return [textId](RewardPanel&) {
            GuideOverlay().Show(
                {.layout = GuideTipLayout::t6, .text = PreData::Instance()->GetText(textId), .showSkipText = false});
        };
    };
    PlayerDataManager* data = PlayerDataManager::Instance();
    if (data->CurUnlockLevel() == 6) {
        PanelWidgets::PlaySound("sound_turn_big");
        StartTimer("hammerText", 0.2f, hint(20121));
    } else if (data->CurUnlockLevel() == 21 && !Edition::Get().IsFree) {
        StartTimer("lotteryText", 0.2f, hint(20122));
    }
}

// Puts a closed box on the stage and stores its goods at once. The tap then leads through
// OpenPendingBox to Actions. It is refused once a reward is shown or a box already waits, because
// each call rolls and stores new goods.
void RewardPanel::BoxOpenShow(int level, const std::string& reason, const std::string& type) {
    if (presented_ || boxPending_) return;
    pendingReason_ = reason;
    pendingType_ = type;
    boxLevel = level;
    if (reason == "treasureMap") {
        pendingGiftData_ = Common::RollRewards(RewardRollKind::TreasureMap, -1);
        // Taken right after the roll, so that it is the box name belonging to these goods.
        boxSkinName = Common::LastRewardBoxName;
    } else {
        pendingGiftData_ = Common::RollRewards(RewardRollKind::Box, boxLevel - 1);
        // The gift's name gives the skin, and it must be read before StoreAndWaitForTap resets the
        // gift to "0;null". A name with neither mark leaves boxSkinName as it was.
        const std::string gift = PlayerDataManager::Instance()->CurlevelGift();
        if (gift.find("Gift_TreasureBoxC") != std::string::npos) boxSkinName = "b_2";
        else if (gift.find("Gift_TreasureBoxB") != std::string::npos) boxSkinName = "a_1";
    }
    if (platform::Image* img = ImageOf(transform())) img->SetColor({0, 0, 0, 0.55f});
    Show(bgTra.get(), false);
    Show(boxStageTra.get(), true);
    if (boxStageTra)
        if (auto* group = boxStageTra->gameObject()->GetComponent<platform::CanvasGroup>()) group->SetAlpha(1);
    WearBoxSkin(boxStageTra ? boxStageTra->Find("boxOpen1/spine_box") : nullptr);
    StartTimer("boxJumpEnd", 0.3f, [](RewardPanel&) { PanelWidgets::PlaySound("sound_boxJump"); });
    StoreAndWaitForTap(reason, type);
}

// First half of a box that flies in from the tip. It prepares the stage and remembers skin and
// level, but rolls and stores nothing and leaves boxPending_ false. BoxShow3 has to follow when
// the box lands, or the stage stays empty with no button.
void RewardPanel::BoxShow2(const std::string& skin, int level, platform::Vector3 position) {
    if (presented_ || boxPending_) return;
    boxSkinName = skin;
    boxLevel = level;
    if (platform::Image* img = ImageOf(transform())) img->SetColor({0, 0, 0, 0.55f});
    Show(bgTra.get(), false);
    Show(boxStageTra.get(), true);
    if (auto* group = boxStageTra ? boxStageTra->gameObject()->GetComponent<platform::CanvasGroup>() : nullptr) {
        group->SetAlpha(0);
        platform::DOFade(group, 1.0f, 0.5f).SetTarget(boxStageTra.get());
    }
    platform::Transform* stage = boxStageTra ? boxStageTra->Find("boxOpen1") : nullptr;
    if (!stage) return;
    Show(stage, true);
    Show(stage->Find("light"), false);
    Show(stage->Find("shadow"), false);
    // Hidden until the tip's box lands on it; nothing to open before.
    Show(stage->Find("btn_open"), false);
    if (platform::Transform* box = stage->Find("spine_box")) {
        // The box takes the given x and y but keeps its own depth, and stays hidden while the
        // tip's box is still in flight toward that point.
        box->SetPosition({position.x, position.y, box->position().z});
        Show(box, false);
    }
}

// Second half, called as the tip's box lands. It reveals the stage's box and button, fades in
// light and shadow, then rolls the goods with the level kept by BoxShow2. A missing stage skips
// only the pictures; the goods are still rolled and stored.
void RewardPanel::BoxShow3(const std::string& reason, const std::string& type) {
    if (presented_ || boxPending_) return;
    platform::Transform* stage = boxStageTra ? boxStageTra->Find("boxOpen1") : nullptr;
    if (stage) {
        for (const char* name : {"light", "shadow"})
            if (platform::Transform* t = stage->Find(name)) {
                Show(t, true);
                if (auto* group = t->gameObject()->GetComponent<platform::CanvasGroup>()) {
                    group->SetAlpha(0);
                    platform::DOFade(group, 1.0f, 0.3f).SetTarget(t);
                }
            }
        Show(stage->Find("spine_box"), true);
        Show(stage->Find("btn_open"), true);
        // Runs while the box is being revealed, so it wears the same chest picture as the one that
        // flew in: skin "b_2" gives "Chests/treasure2_body".
        WearBoxSkin(stage->Find("spine_box"));
    }
    // The roll takes the level less one, so a boxLevel of 13 rolls with 12.
    pendingGiftData_ = Common::RollRewards(RewardRollKind::Box, boxLevel - 1);
    StoreAndWaitForTap(reason, type);
}

void RewardPanel::WearBoxSkin(platform::Transform* box) {
    // A treasure box waits as the chest it will open into; other boxes keep the stage's box.
    RewardGrade grade = RewardGrade::Null;
    // An empty name, one that is no skin, and Null all keep the picture the stage already has.
    if (boxSkinName.empty() || !TryParseEnum(boxSkinName, grade) || grade == RewardGrade::Null) return;
    if (platform::Image* image = box ? ImageOf(box) : nullptr)
        if (platform::Sprite* s = platform::Sprite::Load(GoodsTipsPanel::BoxSprite(grade))) {
            image->SetSprite(s);
            image->SetPreserveAspect(true);
        }
}

// Stores a waiting box and arms its buttons. The goods rolled by the caller stay in
// pendingGiftData_, and the tap must show exactly this list, since it is the one that was stored.
void RewardPanel::StoreAndWaitForTap(const std::string& reason, const std::string& type) {
    pendingReason_ = reason;
    pendingType_ = type;
    {
        // Stored as the box appears, so a kill before the tap keeps the box's goods; the tap
        // only shows them.
        HoldCounters(pendingGiftData_);
        platform::Prefs::Batch batch;
        // Cleared in the same batch that credits the goods, so the saved gift and its contents
        // change together. Otherwise an interruption between the two could give the box twice or
        // lose it.
        if (reason == "level_box") PlayerDataManager::Instance()->SetCurlevelGift("0;null");
        RewardCredit::CreditRewardItems(reason, type, pendingGiftData_, true);
    }
    // Tells Actions that the goods are stored, while boxPending_ refuses a second box and lets the
    // first tap through.
    storedAhead_ = true;
    boxPending_ = true;
    // The button and the box itself both open it. Whichever is tapped first clears boxPending_,
    // and OpenPendingBox ignores the other.
    for (const char* path : {"boxOpen1/btn_open", "boxOpen1/spine_box/btn_box"})
        if (platform::Transform* b = boxStageTra ? boxStageTra->Find(path) : nullptr)
            if (auto* button = b->gameObject()->GetComponent<platform::Button>()) {
                button->onClick.RemoveAllListeners();
                button->onClick.Listen(this, [this] {
                    OpenPendingBox();
                });
            }
}

void RewardPanel::OpenPendingBox() {
    if (!boxPending_) return;
    boxPending_ = false;
    platform::Vector3 at = platform::Vector3::zero();
    // Read before the stage is hidden, as Actions keeps it as the reward's starting position.
    if (platform::Transform* box = boxStageTra ? boxStageTra->Find("boxOpen1/spine_box") : nullptr) at = box->position();
    Show(boxStageTra.get(), false);
    Show(bgTra.get(), true);
    // The stored reason becomes the source, so "level_box" and "treasureMap" go on to the chest
    // that gives its items one by one.
    Actions(RewardBoxType::treasureMap, pendingReason_, std::nullopt, "", pendingGiftData_, true, pendingType_, at);
}

// ---------------------------------------------------------------- item display

void RewardPanel::ShowRewardItems(bool credit) {
    // Pairs the items with the active slots in order. A hidden slot uses up no item, so in "r3"
    // with its third slot given to the ad, two items fill the first two. An unreadable item does
    // use up its slot.
    if (!rewardRow) return;
    int entry = 0;
    for (int i = 0; i < rewardRow->childCount() && entry < static_cast<int>(curShowData2.size()); ++i) {
        platform::Transform* slot = rewardRow->GetChild(i);
        if (!slot->gameObject()->activeSelf()) continue;
        int kind = 0, amount = 0;
        if (RewardCredit::ParseRewardItem(curShowData2[static_cast<size_t>(entry)], kind, amount)) {
            FillSlot(slot, kind, amount, true);
            // The calls in this presentation pass false, because Actions or StoreAndWaitForTap has
            // already stored the goods and true would store them again.
            if (credit) RewardCredit::CreditRewardItem(curTypeStr, curRewardSource, kind, amount, curIsPropNumsAdd);
        }
        ++entry;
    }
}

void RewardPanel::ShowRewardItem(platform::Transform* slot, int kind, int amount) {
    if (!slot) return;
    Show(slot, true);
    // Passing false means that a zone map shows an ordinary icon and amount here instead of the
    // reel.
    FillSlot(slot, kind, amount, false);
}

// Dresses one slot for an item. Slots and the chest's icon are filled again and again, so it first
// undoes what an earlier kind may have left: the hammer's tilt, the avatar's head, the copied
// effects and hidden labels. Then the kind decides the picture.
void RewardPanel::FillSlot(platform::Transform* slot, int kind, int amount, bool withZoneReel) {
    platform::Transform* icon = slot->Find("icon");
    platform::Transform* icon2 = slot->Find("icon2");
    platform::Transform* label = slot->Find("Text");
    Show(icon, true);
    Show(icon2, false);
    Show(label, true);
    if (icon) {
        icon->SetLocalRotation(0);
        if (icon->childCount() > 0) Show(icon->GetChild(0), false);
    }
    // Copies of the glow and hammer sparks from an earlier fill go first.
    for (int i = slot->childCount() - 1; i >= 0; --i) {
        platform::Transform* c = slot->GetChild(i);
        if (c->gameObject()->name == "Light(copy)" || c->gameObject()->name == "vfx(copy)") platform::DestroyImmediate(c->gameObject());
    }
    // Clones an effect kept under bg into the slot. Index 0 makes it the first child, so the icon
    // and the label are drawn over it, and the name is what the cleanup above looks for.
    auto copyBehind = [&](const char* path, const char* name) -> platform::Transform* {
        platform::Transform* original = bgTra ? bgTra->Find(path) : nullptr;
        if (!original) return nullptr;
        platform::GameObject* copy = platform::Instantiate(original->gameObject(), slot);
        copy->name = name;
        copy->transform()->SetSiblingIndex(0);
        copy->transform()->SetLocalPosition({0, 0, 0});
        copy->SetActive(true);
        return copy->transform();
    };
    platform::Image* image = ImageOf(icon);
    const std::vector<platform::Sprite*>* uiIcons = LevelScreenView().GameUISprites("rewardIconPngs");
    auto iconOf = [&](int k) {
        platform::Sprite* s = uiIcons ? SpriteAt(*uiIcons, k) : nullptr;
        // The game screen's icon is preferred; the panel's own list fills in when that screen has
        // none for the code.
        return s ? s : SpriteAt(rewardIconPngs, k);
    };
    // A code that is no reward kind leaves this empty. It then matches none of the kinds and ends
    // in the last branch, where the raw code still picks an icon.
    const std::optional<RewardKind> k = RewardKinds::FromCode(kind);
    if (k == RewardKind::Hammer) {
        if (image) image->SetSprite(iconOf(kind));
        icon->SetLocalRotation(30);
        if (platform::Transform* vfx = copyBehind("base/vfx", "vfx(copy)")) vfx->SetLocalScale({1, 1, 1});
    } else if (k == RewardKind::Diamonds) {
        if (image) image->SetSprite(SpriteAt(rewardIconPngs2, 0));
    } else if (k == RewardKind::Avatar) {
        hasAvatarReward = true;
        if (icon && icon->childCount() > 0) {
            platform::Transform* head = icon->GetChild(0);
            Show(head, true);
            if (platform::Image* h = ImageOf(head))
                if (platform::Sprite* s = Common::GetHeadSprite(amount)) h->SetSprite(s);
        }
        // An avatar's amount is its id, not a number of goods, so "+7" would mislead.
        Show(label, false);
        copyBehind("base/Light", "Light(copy)");
    } else if (k && (RewardKinds::IsFragment(*k) || *k == RewardKind::Lives)) {
        std::vector<platform::Sprite*> icons = Common::GetPropIcons(RewardKinds::Info(*k).goods);
        platform::Sprite* s = icons.empty() ? nullptr : icons[0];
        // Fragments and lives take their picture from the goods they belong to, and the icon list
        // serves only when that gives none.
        if (image) image->SetSprite(s ? s : SpriteAt(rewardIconPngs, kind));
    } else if (k == RewardKind::ZoneMap && withZoneReel) {
        Show(icon, false);
        Show(label, false);
        Show(icon2, true);
        // The zone whose map this is, as stored before the item was credited.
        InstanceZoneId zone = InstanceZoneId::Null;
        // A stored name that is no zone falls back to the zone with value 0, so the reel still has
        // a zone to show.
        if (!TryParseEnum(PlayerDataManager::Instance()->InstanceZones_treasureMap(), zone)) zone = static_cast<InstanceZoneId>(0);
        curZoneId = zone;
        if (platform::Transform* reel = bgTra ? bgTra->Find("base/Reel") : nullptr; reel && icon2) {
            platform::Transform* old = nullptr;
            {
                platform::OptionalLookup quiet;  // only a slot shown before has its copy
                old = icon2->Find("Reel(copy)");
            }
            // Removed at once, so the slot doesn't hold two reels for the rest of the frame.
            if (old) platform::DestroyImmediate(old->gameObject());
            platform::GameObject* copy = platform::Instantiate(reel->gameObject(), icon2);
            copy->name = "Reel(copy)";
            copy->transform()->SetLocalPosition({0, 0, 0});
            copy->transform()->SetLocalScale({0.7f, 0.7f, 0.7f});
            copy->SetActive(true);
            const CsvRow* row = ZoneRow(zone);
            auto bgCell = row ? row->find("Bg") : decltype(row->end()){};
            // Only a zone whose "Bg" cell is "1-1" turns the reel purple. A missing row, a missing
            // cell or another value gives green.
            const bool purple = row && bgCell != row->end() && bgCell->second == "1-1";
            if (platform::Image* bg = ImageOf(copy->transform()->Find("bg")))
                bg->SetColor(purple ? platform::Color{200 / 255.0f, 35 / 255.0f, 1, 1} : platform::Color{0, 1, 0, 1});
        }
    } else {
        if (image) image->SetSprite(iconOf(kind));
    }
    // Also set when the label was hidden above, which does no harm: the next filling shows the
    // label and writes its own text.
    if (platform::Text* t = TextAt(label)) t->SetText(platform::Format("+{0}", amount));
}

// Shows the result node named after the kind, which ShowReward had hidden with its siblings, and
// adds the tap hint unless the reward is marked as free.
void RewardPanel::ShowBoxResult(RewardBoxType type) {
    if (showTra) Show(showTra->Find(std::string(EnumName(type))), true);
    if (!isFreeCurReward) Show(hintTextTra.get(), true);
}

}  // namespace Pellora
