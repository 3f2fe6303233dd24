/*
 * Draws the goods a player owns into a grid and shows a tip box while one of them is held. When
 * the panel is enabled, the counts are read from the wallet into GoodsCounts and slots are
 * blanked; a moment later the slots are filled from that same list, so both passes must walk it
 * alike. A press component on each filled slot carries the kind's code back to the panel for the
 * tip. The home shell gets the same panel from a template, through a page object installed at
 * registration.
 */
#include "game/rewards/BagPanel.h"

#include <algorithm>

#include "game/base/KestUtils.h"
#include "game/base/SpriteList.h"
#include "game/data/Common.h"
#include "game/data/GameplayEnums.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/LevelScreenPort.h"
#include "game/data/RewardKind.h"
#include "game/data/Wallet.h"
#include "game/framework/AudioController.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/GuideOverlayPort.h"
#include "game/framework/PanelId.h"
#include "game/map/BagPagePort.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/NodeLookup.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora {

using platform::Ref;
using platform::Transform;

namespace {

constexpr float kTipAbove = 1.2f;  // slot heights from a held slot up to its tip box

// A null root, a missing child and a child without the component all give null, so callers need a
// single test.
template <class T>
T* At(Transform* root, const char* path) {
    Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// A slot's press: the finger down on an owned item shows its tip, up hides it.
class BagSlotPress final : public platform::Component, public platform::IPointerDownHandler, public platform::IPointerUpHandler {
public:
    Ref<BagPanel> panel;
    int code = -1;
    void OnPointerDown(platform::PointerEventData&) override {
        // UpdateGoodsShow disables this component on a slot it blanks, so the enabled test keeps
        // such a slot from opening a tip.
        if (panel && isActiveAndEnabled()) panel->Down(transform(), code);
    }
    void OnPointerUp(platform::PointerEventData&) override {
        if (panel && isActiveAndEnabled()) panel->Up(transform(), code);
    }
};

// What the wallet holds of a kind the bag lists.
int CountOf(int code) {
    const std::optional<RewardKind> kind = RewardKinds::FromCode(code);
    // A code that is no reward kind, or a kind kept outside the wallet, counts as 0 and so gets no
    // slot.
    if (!kind || RewardKinds::Info(*kind).keeps != RewardKeeps::Wallet) return 0;
    return Wallet::Count(RewardKinds::Info(*kind).goods);
}

// The game's own icon of a kind where the scene has it, else the bag's.
platform::Sprite* IconOf(int code, const std::vector<platform::Sprite*>& own) {
    platform::Sprite* icon = nullptr;
    // An empty kind equals no enumerator, so an unknown code skips the fragment and zone map
    // branches and is looked up by its number in the last one.
    const std::optional<RewardKind> kind = RewardKinds::FromCode(code);
    if (kind && RewardKinds::IsFragment(*kind)) {
        auto icons = Common::GetPropIcons(RewardKinds::Info(*kind).goods);
        if (!icons.empty()) icon = icons[0];
    } else if (kind == RewardKind::ZoneMap) {
        if (auto* icons2 = LevelScreenView().GameUISprites("rewardIconPngs2")) icon = SpriteAt(*icons2, 3);
    } else if (auto* icons = LevelScreenView().GameUISprites("rewardIconPngs")) {
        icon = SpriteAt(*icons, code);
    }
    // Whichever table was asked, a missing table or sprite ends here, with the bag's own list
    // indexed by the same code.
    return icon ? icon : SpriteAt(own, code);
}

// The shell's bag page is this bag, on the page's own background and without a close.
class ShellBagPage final : public NullBagPage {
    void FillBagPage(Transform* page) override {
        if (!page) return;
        // Parsed once, on the first fill. IsPopup false is what makes Start hide the close button
        // on this page.
        static const auto tpl = platform::Template::Parse(
            R"({"template": "Prefabs/UI/Bag/BagPanel", "name": "BagPanel",
                "components": [{"type": "BagPanel", "IsPopup": false},
                               {"type": "Image", "sprite": "Home/splash_bg", "color": "#ffffff"}]})",
            "the home shell's bag page");
        Transform* old = nullptr;
        for (int i = 0; i < page->childCount(); ++i)
            if (page->GetChild(i)->gameObject()->name == "BagPanel") old = page->GetChild(i);
        // A refill keeps the visibility the old bag had; the first fill, with no old bag, shows
        // it.
        const bool shown = !old || old->gameObject()->activeSelf();
        // The old bag goes at once, before the new one is built, so two children named "BagPanel"
        // never stand side by side for the search above.
        if (old) platform::DestroyImmediate(old->gameObject());
        platform::GameObject* bag = tpl ? tpl->Instantiate(page) : nullptr;
        if (!bag) return;
        // The box fills the page between the shell's top bar (300 units) and its tab bar (330);
        // the shell keeps the page's root out of the unsafe bands.
        if (Transform* bg = bag->transform()->Find("bg"))
            if (auto* rect = dynamic_cast<platform::RectTransform*>(bg)) {
                // The anchors stretch the box over the whole page and the offsets then cut its
                // margins. A page of 1080 by 1920 leaves a box of 1000 by 1130: 40 off each side,
                // 350 off the bottom and 440 off the top.
                rect->SetAnchorMin({0, 0});
                rect->SetAnchorMax({1, 1});
                rect->SetOffsetMin({40, 350});
                rect->SetOffsetMax({-40, -440});  // the title ribbon stands half over the box
            }
        bag->SetActive(shown);
    }
};

}  // namespace

void RegisterBagPanel() {
    // These names are how a template asks for the component, as the "type" in the shell page's
    // template does.
    platform::ComponentRegistry::Register<BagPanel>("BagPanel");
    platform::ComponentRegistry::Register<BagSlotPress>("BagSlotPress");
    // Static, so the installed page lives as long as the program.
    static ShellBagPage page;
    BagPagePortSlot().Install(page);
}

const platform::FieldTable<BagPanel>& BagPanel::Fields() {
    static const platform::FieldTable<BagPanel> table{"BagPanel", {
        platform::Field<&BagPanel::ItemIcons>("ItemIcons"),
    }};
    return table;
}

const std::vector<int>& BagPanel::Order() {
    using K = RewardKind;
    // Built on the first call and shared afterwards. The order here is the order of the slots:
    // moving a kind moves its tile.
    static const std::vector<int> order = [] {
        std::vector<int> codes;
        for (K k : {K::Booster_Light, K::Booster_Thunder, K::Booster_Wind, K::Booster_Fire, K::Hammer, K::MapPieces,
                    K::Fragment_light, K::Fragment_mine, K::Fragment_wind, K::Fragment_fire, K::Fragment_hummer,
                    K::Fragment_head, K::ZoneMap})
            codes.push_back(RewardKinds::Code(k));
        return codes;
    }();
    return order;
}

std::pair<int, int> BagPanel::TipTexts(int code) {
    const std::optional<RewardKind> kind = RewardKinds::FromCode(code);
    if (!kind) return {0, 0};
    return {RewardKinds::Info(*kind).nameText, RewardKinds::Info(*kind).infoText};
}

void BagPanel::Awake() {
    BaseUI<BagPanel>::Awake();
    AnalyticsServerManager::Instance()->TrackClickPackpage(PlayerDataManager::Instance()->BagOpenCount());
    Bg = Ref<Transform>(transform()->Find("bg"));
    Transform* bg = Bg.get();
    CloseButton = Ref<Transform>(bg ? bg->Find("btn_close") : nullptr);
    Content = Ref<Transform>(bg ? bg->Find("Scroll View/Viewport/Content") : nullptr);
    Title = Ref<Transform>(bg ? bg->Find("title") : nullptr);
    tip_ = Ref<Transform>(bg ? bg->Find("t1") : nullptr);
    // Hidden until the first press, whatever state the template left it in.
    if (tip_) tip_->gameObject()->SetActive(false);
    if (auto* rect = GetComponent<platform::RectTransform>()) LevelScreenView().FitUnderSafeArea(rect);
}

void BagPanel::Start() {
    if (auto* title = At<platform::Text>(Title.get(), "Text"))
        title->SetText(platform::Format("{0}", PreData::Instance()->GetText(10182)));
    if (CloseButton) {
        // A page of the home shell is left by its tabs.
        CloseButton->gameObject()->SetActive(IsPopup);
        if (auto* button = CloseButton->gameObject()->GetComponent<platform::Button>())
            button->onClick.AddListener(
                [this] {
                    if (PlayerDataManager::Instance()->IsSound())
                        if (AudioController* audio = AudioController::Instance()) audio->SoundPlay("sound_click");
                    OnClose();
                },
                AliveToken());
    }
    // UIFit multiplies the sizes it finds, so it must run once per panel. That is why it is
    // started here and not in OnEnable, which runs again on each show.
    After(0.1f, [this] { UIFit(); });
}

void BagPanel::OnEnable() {
    BaseUI<BagPanel>::OnEnable();
    UpdateGoodsShow();
}

void BagPanel::OnDestroy() {
    // The pending guide timer calls back into this panel, so it has to be gone before the panel
    // is.
    if (KestUtils* timers = KestUtils::Instance()) timers->KillDoBeforeTime("GuideHammer");
    BaseUI<BagPanel>::OnDestroy();
}

// The counts are taken now and drawn 0.2 s later, so a wallet change in between shows only after
// the next call.
void BagPanel::UpdateGoodsShow() {
    GoodsCounts.clear();
    for (int code : Order()) GoodsCounts.emplace_back(code, CountOf(code));
    Transform* content = Content.get();
    if (!content) return;
    int s = 0;
    // The slot index moves on only past an owned kind, which packs the tiles without gaps. With
    // counts 2, 0, 5 the first kind takes slot 0, the second blanks slot 1 and leaves it free, and
    // the third takes slot 1.
    for (auto [code, count] : GoodsCounts) {
        if (s >= content->childCount()) break;
        Transform* slot = content->GetChild(s);
        if (Transform* p = slot->Find("p")) p->gameObject()->SetActive(false);
        if (auto* press = slot->gameObject()->GetComponent<BagSlotPress>()) press->SetEnabled(false);
        if (count > 0) {
            // The code as a name is what OpenHammerGuide searches for.
            slot->gameObject()->name = std::to_string(code);
            ++s;
        }
    }
    ShowEmpty(s == 0);
    After(0.2f, [this] { FillSlots(); });
}

// A bag with nothing in it says so instead of showing a grid of blank tiles.
void BagPanel::ShowEmpty(bool empty) {
    Transform* bg = transform()->Find("bg");
    if (!bg) return;
    if (Transform* note = bg->Find("empty")) {
        note->gameObject()->SetActive(empty);
        if (auto* text = At<platform::Text>(note, "Text")) text->SetText(PreData::Instance()->GetText(31607));
    }
    // The note and the grid are switched in opposition, so one replaces the other in the box.
    if (Transform* grid = bg->Find("Scroll View")) grid->gameObject()->SetActive(!empty);
}

// Skips the kinds with no count just as UpdateGoodsShow does, so each kind lands in the slot
// already named for it.
void BagPanel::FillSlots() {
    Transform* content = Content.get();
    if (!content) return;
    int s = 0;
    for (auto [code, count] : GoodsCounts) {
        if (count <= 0) continue;
        if (s >= content->childCount()) {
            platform::Log::Warning("BagPanel: the grid has fewer slots than owned kinds");
            return;
        }
        // The index advances before the "p" test, so a slot without that child still uses up its
        // kind and the later ones keep their places.
        Transform* slot = content->GetChild(s++);
        slot->gameObject()->name = std::to_string(code);
        Transform* p = slot->Find("p");
        if (!p) continue;
        p->gameObject()->SetActive(true);
        if (auto* icon = At<platform::Image>(p, "icon"))
            if (platform::Sprite* sprite = IconOf(code, ItemIcons)) icon->SetSprite(sprite);
        if (auto* text = At<platform::Text>(p, "Text")) text->SetText(platform::Format("x{0}", count));
        // The component is added on a slot's first fill and reused on later ones. Its panel and
        // code are set before it is enabled, so no press can arrive with the old code.
        auto* press = slot->gameObject()->GetComponent<BagSlotPress>();
        if (!press) press = slot->gameObject()->AddComponent<BagSlotPress>();
        press->panel = Ref<BagPanel>(this);
        press->code = code;
        press->SetEnabled(true);
    }
}

// Below 1 the tip, the cells and the spacing all shrink; above 1 only the spacing grows. With
// cells of 200 and spacing of 20, a ratio of 0.8 gives 160 and 16, while 1.2 gives 200 and 24.
void BagPanel::UIFit() {
    const float r = LevelScreenView().UiRatio();
    if (r == 1) return;
    auto* grid = Content ? Content->gameObject()->GetComponent<platform::GridLayoutGroup>() : nullptr;
    if (r < 1) {
        if (tip_) tip_->SetLocalScale({r, r, r});
        if (grid) grid->SetCellSize(grid->cellSize * r);
    }
    if (grid) grid->SetSpacing(grid->spacing * r);
}

void BagPanel::Down(Transform* slot, int code) {
    Transform* tip = tip_.get();
    if (!tip || !slot) return;
    auto* slotRect = dynamic_cast<platform::RectTransform*>(slot);
    // The slot's height is in its own units, so its world scale is applied before the sum with a
    // world position: height 200 at scale 0.5 lifts the tip 120. A slot without a rect lifts it by
    // 0.
    const float above = kTipAbove * (slotRect ? slotRect->rect().height : 0) * slot->lossyScale().y;
    tip->SetPosition(slot->position() + platform::Vector3(0, above, 0));
    if (auto* rect = dynamic_cast<platform::RectTransform*>(tip)) {
        // A box that would rise past 950, or over the title, comes down to the middle.
        float top = 950;
        // Local positions compare only between siblings, hence the parent test. The limit is the
        // title's lower edge less half the tip's height: a centred title at 800, 100 high, with a
        // tip 300 high gives 800 - 50 - 150 = 600.
        if (auto* title = dynamic_cast<platform::RectTransform*>(Title.get()); title && tip->parent() == title->parent())
            top = std::min(top, title->localPosition().y - title->rect().height * title->pivot().y - rect->rect().height / 2);
        float y = rect->anchoredPosition().y;
        // Both cases set x to 0, so the box keeps to the same column whichever slot is held.
        rect->SetAnchoredPosition(y > top ? platform::Vector2{0, 100} : platform::Vector2{0, y});
    }
    tip->gameObject()->SetActive(true);
    auto [name, about] = TipTexts(code);
    PreData* texts = PreData::Instance();
    // A text id of 0 writes an empty string, which also clears the text of the item held before.
    if (auto* t = At<platform::Text>(tip, "text1")) t->SetText(name ? platform::Format(texts->GetText(name)) : "");
    if (auto* t = At<platform::Text>(tip, "text2")) t->SetText(about ? platform::Format(texts->GetText(about)) : "");
}

// One box serves all the slots, so neither argument matters.
void BagPanel::Up(Transform*, int) {
    if (tip_) tip_->gameObject()->SetActive(false);
}

void BagPanel::GuideHammer() {
    KestUtils* timers = KestUtils::Instance();
    if (!timers) return;
    // Half a second outlasts the 0.2 s before FillSlots, so a guide asked for as the bag opens
    // points at a drawn tile. The tag is the one OnDestroy kills.
    timers->DoBeforeTime(this, "GuideHammer", 0.5f, [this](int, int) {
        OpenHammerGuide();
    });
}

void BagPanel::OpenHammerGuide() {
    BaseUIPanel::Instance()->LoadPref(PanelId::GuidePanel, false, false, 0);
    Transform* hammer = nullptr;
    if (Content) {
        platform::OptionalLookup owned;  // a player without hammers has no slot "6"
        hammer = Content->Find("6");
    }
    // The target stays null for a player without hammers, and the tip is asked for all the same.
    // If the overlay reports that it did not show, the guide is skipped.
    if (!GuideOverlay().Show({.showMask = true,
                              .useCircle = true,
                              .target = hammer,
                              .passTouches = true,
                              .layout = GuideTipLayout::t1,
                              .text = PreData::Instance()->GetText(10181),
                              .showSkipText = false}))
        return;
    GuideOverlay().Skip();
}

}  // namespace Pellora
