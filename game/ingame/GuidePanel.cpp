/*
 * Shows one tutorial step over the level: a mask with a hole, a tip box in one of six layouts and,
 * if asked, a moving hand or arrow. GuideShow sets up the mask and the touch catcher, and
 * ShowLayout then fills the tip box, binds its buttons and usually starts a closing timer.
 * Buttons, timers, the back key and a lifted finger end in CloseEsc or OkClose, where
 * Common::CurGuide decides what closing means, so code that changes CurGuide before closing does
 * it on purpose. The level's code reaches the open panel through Overlay() and the instance that
 * Awake registers and Remove clears.
 */
#include "game/ingame/GuidePanel.h"

#include <array>
#include <map>
#include <variant>

#include "game/base/KestUtils.h"
#include "game/base/SpriteList.h"
#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Wallet.h"
#include "game/data/CsvTableReader.h"
#include "game/data/PreData.h"
#include "game/engine/GameLogic.h"
#include "game/engine/InputDetector.h"
#include "game/framework/BaseUIPanel.h"
#include "game/engine/PlayerBubbles.h"
#include "game/engine/PopupPort.h"
#include "game/framework/PanelWidgets.h"
#include "game/ingame/CircleGuidance.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/HollowMask.h"
#include "game/ingame/InGameBoosterButton.h"
#include "game/framework/PanelNodes.h"
#include "game/ingame/TreasureMapGuidePort.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Format.h"
#include "platform/device/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/fx/Animator.h"
#include "platform/resources/Properties.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

using platform::Transform;
using platform::Vector3;
using namespace PanelNodes;

// OnDestroy walks this list to stop the panel's timers, so a tag started in StartTimer must also
// be listed here.
constexpr std::array<const char*, 6> kTimerTags{"guideT1", "guideT2", "guideT3", "guideT4", "guideT5", "guideT6"};

// Which panel started each timer tag last. Tags are global, so a panel going away may only
// stop the timers it still owns: a chained step's fresh panel restarts the same tag.
std::map<std::string, const void*>& TimerOwners() {
    static std::map<std::string, const void*> owners;
    return owners;
}


// A picture the template lacks keeps the template's.
void SetPicture(Transform* root, const std::string& path, platform::Sprite* sprite) {
    if (auto* image = ComponentAt<platform::Image>(root, path); image && sprite) image->SetSprite(sprite);
}

// A guide's picture card: the first of its two pictures in Tip2Pngs and its title. Guides
// without a card keep the template's pictures and title.
struct CardRow {
    GuideType guide;
    int picture;
    int title;
};
// Each guide uses two neighbouring pictures, the listed index and the one after it: FireBomb shows
// 0 and 1. Guides may share pictures, as LightBombGet and ChainBomb do.
constexpr std::array<CardRow, 39> kCards{{
    {GuideType::LightBombGet, 40, 20001}, {GuideType::FireBallGet, 46, 20004}, {GuideType::WindUse, 44, 20003},
    {GuideType::LightningUse, 42, 20002}, {GuideType::HorizontalBomb, 48, 20022}, {GuideType::FireBomb, 0, 20011},
    {GuideType::Spark, 2, 20014}, {GuideType::Stone, 8, 20020}, {GuideType::Rope, 10, 20024},
    {GuideType::Eye, 4, 20016}, {GuideType::SamadhiFire, 16, 20058}, {GuideType::Pot, 6, 20018},
    {GuideType::Arrow, 12, 20026}, {GuideType::BlackHole, 14, 20028}, {GuideType::HunHe, 18, 20060},
    {GuideType::BasicRule, 38, 10154}, {GuideType::PaintBubble, 20, 20062}, {GuideType::ChainBomb, 40, 10205},
    {GuideType::Dragonfly, 32, 20091}, {GuideType::LightBubble, 50, 20051}, {GuideType::Honey, 22, 20064},
    {GuideType::Blocker_SwitchBlackHole, 24, 20066}, {GuideType::ColorSwitch, 26, 20081},
    {GuideType::SparSwitch, 28, 20087}, {GuideType::Silk, 30, 20089}, {GuideType::LuckyUnlucky, 34, 20093},
    {GuideType::Bee, 36, 20127}, {GuideType::Light, 50, 20051}, {GuideType::MaskFull, 52, 20139},
    {GuideType::Moth, 54, 20146}, {GuideType::Air, 56, 20170}, {GuideType::Mirror, 58, 20175},
    {GuideType::ThreeSpark, 60, 20186}, {GuideType::Fence, 62, 20189}, {GuideType::Censer, 64, 20196},
    {GuideType::Cannon, 66, 20208}, {GuideType::LuckyBag, 68, 20253}, {GuideType::BigSnow, 70, 20270},
    {GuideType::Disc, 72, 20293},
}};

const CardRow* CardOf(GuideType g) {
    for (const CardRow& row : kCards)
        if (row.guide == g) return &row;
    return nullptr;
}

// Does nothing while CurGuide has no positive value, so callers needn't check whether a guide is
// running.
void TrackGuideEnd() {
    if (static_cast<int>(Common::CurGuide) > 0)
        AnalyticsServerManager::Instance()->TrackGuideEnd(static_cast<int>(Common::CurGuide));
}

// The first tutorial level, column 1 of the tutorial table.
int FirstGuideLevel() {
    std::shared_ptr<const CsvGrid> guide = PreData::Instance()->Guide();
    if (!guide || guide->empty() || (*guide)[0].size() < 2) return 0;
    return platform::ParseIntOr((*guide)[0][1], 0);
}

}  // namespace

platform::Event<bool>& GuidePanel::MyCallDelegate_Guide() { return GuideClosed(); }

void GuidePanel::OnMyCallDelegate(bool value) {
    if (!MyCallDelegate_Guide().Empty()) MyCallDelegate_Guide().Invoke(value);
}

// While an aiming guide is up, the level is told only about popups other than that guide;
// otherwise the guide's own entry would count as an open popup and end the aim it is teaching.
// Without such a guide the default answer applies.
PopupPort& GuidePanel::LevelPopups() {
    class LevelPopups final : public NullPopups {
        bool IsPopupOpen(const GameScreenSeam* screen) override {
            if (GuidePanel* guide = s_lookedThrough.get()) return guide->OtherPopupOpen();
            return NullPopups::IsPopupOpen(screen);
        }
    };
    static LevelPopups popups;
    return popups;
}

GuideOverlayPort& GuidePanel::Overlay() {
    class OpenOverlay final : public GuideOverlayPort {
        bool IsOpen() override { return Instance() != nullptr; }
        bool ShowOn(Transform* overlay, const GuideStep& s) override {
            // A step can name the overlay object it belongs to; without one it goes to the open
            // panel. The result is false when neither has a GuidePanel, and then nothing is shown.
            GuidePanel* guide = overlay ? overlay->gameObject()->GetComponent<GuidePanel>() : Instance();
            if (!guide) return false;
            guide->GuideShow(s.showMask, s.useCircle, s.target, s.passTouches, s.layout, s.showOk, s.tipPos, s.text,
                             s.showSkipText);
            return true;
        }
        void ShowHand(Vector3 pos, GuideHandMotion motion, bool show) override {
            if (GuidePanel* guide = Instance()) guide->GuideShowHand(pos, motion, show);
        }
        void Skip() override {
            if (GuidePanel* guide = Instance()) guide->SkipClick();
        }
        void T6Down(bool close) override {
            if (GuidePanel* guide = Instance()) guide->GuideT6Down(close);
        }
        void Close(bool quiet) override {
            if (GuidePanel* guide = Instance()) guide->OnClose(quiet);
        }
    };
    static OpenOverlay overlay;
    return overlay;
}

// Counts the back stack without the guide's own entry: guide plus settings is 2 - 1 = 1, so true,
// and the guide alone gives 0. The entry is subtracted only while it is really on the stack, since
// the back key may have used it up.
bool GuidePanel::OtherPopupOpen() const {
    BaseUIPanel* panels = BaseUIPanel::Alive();
    if (!panels) return false;
    int open = panels->BackStackCount();
    if (backEntry_ != 0 && panels->HasOnBack(backEntry_)) --open;
    return open > 0;
}

// A missing screen or launcher doesn't forbid the booster; only one that is present and busy does.
bool GuidePanel::CanUseBooster() {
    GameScreen* screen = GameScreen::Instance();
    PlayerBubbles* launcher = platform::FindObjectOfType<PlayerBubbles>();
    return !(screen && screen->IsInputLocked) && !(launcher && !launcher->CanSwapBubbles());
}

void GuidePanel::PressBooster(PropType kind) { InGameBoosterButton::Press(kind); }

bool GuidePanel::IsAimGuide() {
    return Common::CurGuide == GuideType::TipLineLR || Common::CurGuide == GuideType::TipLineTB;
}

Transform* GuidePanel::Child(const std::string& path) const { return transform()->Find(path); }

// The template's "AnimaTra" property is a list of child paths, so it is bound to animaPaths_.
// Awake turns those paths into the transforms in AnimaTra.
const platform::FieldTable<GuidePanel>& GuidePanel::Fields() {
    static const platform::FieldTable<GuidePanel> table{"GuidePanel", {
        platform::Field<&GuidePanel::Tip2Pngs>("Tip2Pngs"),
        platform::Field<&GuidePanel::animaPaths_>("AnimaTra"),
    }};
    return table;
}

// Plays on a copy placed under the tip, so the original in the template stays as it was. The state
// name also picks the story when the copy carries a GuideDemo. A missing picture leaves a warning
// and the tip appears without it.
void GuidePanel::PlayAnima(int index, const std::string& state, Transform* parent) {
    if (index < 0 || index >= static_cast<int>(AnimaTra.size()) || !AnimaTra[index] || !parent) {
        platform::Log::Warning("guide: no moving picture " + std::to_string(index) + " in the template");
        return;
    }
    platform::GameObject* copy = platform::Instantiate(AnimaTra[index]->gameObject(), parent);
    if (!copy) return;
    copy->transform()->SetLocalPosition({0, 0, 0});
    copy->SetActive(true);
    if (auto* animator = copy->GetComponent<platform::Animator>()) animator->Play(state);
}

// ---------------------------------------------------------------- life

void GuidePanel::Awake() {
    // The first panel keeps the place; a later one registers only after the earlier one has
    // cleared it in Remove or OnDestroy.
    if (!s_instance) s_instance = platform::Ref<GuidePanel>(this);
    platform::Ref<GuidePanel> self(this);
    if (BaseUIPanel* panels = BaseUIPanel::Alive())
        backEntry_ = panels->PushOnBack(
            [self] {
                if (self) self->BackKey();
            },
            this);
    maskRect_ = platform::Ref<Transform>(Child("Mask"));
    maskCircle_ = platform::Ref<Transform>(Child("Mask_circle"));
    arrow_ = platform::Ref<Transform>(Child("arrow"));
    hand_ = platform::Ref<Transform>(Child("hand"));
    tipsRoot_ = platform::Ref<Transform>(Child("bg/Tips"));
    AnimaTra.clear();
    for (const std::string& path : animaPaths_) AnimaTra.emplace_back(Child(path));
    SetActive(hand_.get(), false);
    SetActive(arrow_.get(), false);
    SetActive(Child("skip"), false);
    // Passes the button along because CloseEsc treats the skip button by name, for the
    // treasure-map hints.
    BindClick(Child("skip"), [](GuidePanel& p) { p.CloseEsc(false, p.Child("skip")->gameObject()); });
    BindClick(maskCircle_.get(), [](GuidePanel& p) { p.CloseEsc(); });

    // The shot input lets a held aim go while a popup is open; the aiming guide is the one
    // panel it must look through.
    if (InputDetector::Instance()) s_lookedThrough = self;
}

// Can be called repeatedly: the id is set to 0 after the first removal. OnDisable and OnDestroy
// both come through here.
void GuidePanel::LeaveBackStack() {
    if (backEntry_ == 0) return;
    if (BaseUIPanel* panels = BaseUIPanel::Alive()) panels->RemoveOnBack(backEntry_);
    backEntry_ = 0;
}

void GuidePanel::OnDisable() { LeaveBackStack(); }

void GuidePanel::OnDestroy() {
    // Listeners hear of the end here, whichever way the panel went away.
    OnMyCallDelegate(true);
    for (const char* tag : kTimerTags) {
        auto it = TimerOwners().find(tag);
        // The tag may already belong to the panel of the next step; stopping it would take away
        // that panel's timer.
        if (it == TimerOwners().end() || it->second != this) continue;
        if (KestUtils* timers = KestUtils::Instance()) timers->KillDoBeforeTime(tag);
        TimerOwners().erase(it);
    }
    // The hand and arrow tweens loop without end, so they have to be stopped before their targets
    // go.
    KillHand();
    if (arrow_) platform::DOKill(arrow_.get());
    if (curProgress_) platform::DOKill(curProgress_.get());
    if (Transform* t = Child("bg/Tips/tip1/Text")) platform::DOKill(t);
    if (Transform* t = Child("bg/Tips/tip5/tip/Text")) platform::DOKill(t);
    if (Transform* t = Child("bg/Tips/tip6")) platform::DOKill(t);
    LeaveBackStack();
    if (s_lookedThrough.get() == this) s_lookedThrough.Reset();
    // CloseEsc clears CurGuide before it presses these boosters, so this applies to a panel that
    // is destroyed with its guide still running: one booster of that kind is spent all the same.
    if (Common::CurGuide == GuideType::WindUse || Common::CurGuide == GuideType::LightningUse) {
        PropType kind = Common::CurGuide == GuideType::WindUse ? PropType::Booster_Wind : PropType::Booster_Thunder;
        Wallet::Spend(kind, 1, {.reason = "guid_use", .source = gameObject()->name});
    }
    if (s_instance.get() == this) s_instance.Reset();
}

// Works once, however often it is called. The instance is cleared here and not left to OnDestroy,
// so that OkClose can load the next panel and find it through Instance() straight away.
void GuidePanel::Remove() {
    if (removed_) return;
    removed_ = true;
    if (s_instance.get() == this) s_instance.Reset();
    platform::Destroy(gameObject());
}

// ---------------------------------------------------------------- showing a step

void GuidePanel::SetCatcher(bool on) {
    if (auto* image = gameObject()->GetComponent<platform::Image>()) image->SetRaycastTarget(on);
}

// Shows one of the two masks and always hides the other, so a step with a circle can follow one
// with a rectangle on the same panel. Without a target the mask gets null and the catcher keeps
// its present setting.
void GuidePanel::GuideShow(bool showMask, bool useCircle, Transform* target, bool passTouches, GuideTipLayout layout,
                           bool showOk, Vector3 tipPos, const std::string& text, bool showSkipText) {
    platform::Image* targetImage = target ? target->gameObject()->GetComponent<platform::Image>() : nullptr;
    CircleGuidance* circle = maskCircle_ ? maskCircle_->gameObject()->GetComponent<CircleGuidance>() : nullptr;
    if (useCircle) {
        SetActive(maskRect_.get(), false);
        SetActive(maskCircle_.get(), showMask);
        if (target) {
            SetCatcher(!passTouches);
            if (showMask && circle) circle->Init(targetImage, true);
        } else if (circle) {
            circle->Init(nullptr, true);
        }
    } else {
        SetActive(maskCircle_.get(), false);
        SetActive(maskRect_.get(), showMask);
        HollowMask* hollow = maskRect_ ? maskRect_->gameObject()->GetComponent<HollowMask>() : nullptr;
        if (target) {
            SetCatcher(!passTouches);
            if (showMask && hollow) hollow->SetTarget(dynamic_cast<platform::RectTransform*>(target));
        } else if (hollow) {
            hollow->SetTarget(nullptr);
        }
    }
    if (tipsRoot_) {
        SetActive(tipsRoot_.get(), true);
        // Tips of an earlier step on this panel would otherwise stay visible beside the new one.
        for (int i = 0; i < tipsRoot_->childCount(); ++i) SetActive(tipsRoot_->GetChild(i), false);
    }
    // Must be stored before ShowLayout, which reads it for the CollectGems step.
    passTouches_ = passTouches;
    ShowLayout(layout, showOk, tipPos, text);
    // ShowLayout has just looked up the skip text of the new tip, so hiding it has to come
    // afterwards.
    if (!showSkipText && curSkipText_) SetActive(curSkipText_.get(), false);
}

void GuidePanel::BindClick(Transform* button, std::function<void(GuidePanel&)> action) {
    auto* b = button ? button->gameObject()->GetComponent<platform::Button>() : nullptr;
    if (!b) return;
    // The same button is bound again whenever its layout is shown; without this, one tap would run
    // the action several times.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(
        [self = platform::Ref<GuidePanel>(this), action] {
            if (self) action(*self);
        },
        AliveToken());
}

// Runs the action after the given seconds and, if the tip has a progress bar, empties it over the
// same time. A tag has one timer, so starting it again replaces the one that was waiting.
void GuidePanel::StartTimer(const std::string& tag, float seconds, std::function<void(GuidePanel&)> action,
                            Transform* tip) {
    KestUtils* timers = KestUtils::Instance();
    timers->KillDoBeforeTime(tag);
    TimerOwners()[tag] = this;
    timers->DoBeforeTime(tag, seconds, [self = platform::Ref<GuidePanel>(this), action, tag](int, int) {
        // Ownership ends before the action runs, because the action can close this panel and open
        // another that claims the same tag. Erasing afterwards would remove the new owner.
        if (TimerOwners()[tag] == self.get()) TimerOwners().erase(tag);
        if (self) action(*self);
    });
    Transform* progress = tip ? tip->Find("progress") : nullptr;
    if (!progress) return;
    curProgress_ = platform::Ref<Transform>(progress);
    if (Transform* fill = progress->Find("fill"))
        if (auto* image = fill->gameObject()->GetComponent<platform::Image>()) {
            image->SetFillAmount(1);
            platform::DOFillAmount(image, 0, seconds).SetEase(platform::Ease::Linear);
        }
}

// The number of the layout picks the child: layout 3 uses "tip3". Values outside 1 to 6 show
// nothing, and a tip the template lacks leaves a warning.
void GuidePanel::ShowLayout(GuideTipLayout layout, bool showOk, Vector3 tipPos, const std::string& text) {
    shown_ = layout;
    int n = static_cast<int>(layout);
    if (n < 1 || n > 6 || !tipsRoot_) return;
    Transform* tip = tipsRoot_->Find("tip" + std::to_string(n));
    if (!tip) {
        platform::Log::Warning("guide layout tip" + std::to_string(n) + " missing from the template");
        return;
    }
    // Layout 6 lets touches through to the level, has no timer and stays until GuideT6Down or
    // another close. It leaves early, so it gets neither the skip text nor the placement used
    // below.
    if (n == 6) {
        transform()->SetSiblingIndex(999);
        SetCatcher(false);
        SetActive(tip, true);
        SetActive(tip->Find("btn_ok"), showOk);
        SetText(tip, "Text", text);
        if (auto* rt = dynamic_cast<platform::RectTransform*>(tip)) {
            float h = rt->rect().height;
            platform::Vector2 at = rt->anchoredPosition();
            // Starts one height below its place and slides up: with a resting y of 200 and a
            // height of 400 it goes from -200 to 200.
            rt->SetAnchoredPosition({at.x, at.y - h});
            platform::DOAnchorPosY(rt, at.y, 0.5f).SetEase(platform::Ease::OutBack);
        }
        return;
    }
    curSkipText_ = platform::Ref<Transform>(tip->Find("Text_skip"));
    SetText(tip, "Text_skip", TextById(10051));
    SetActive(tip, true);
    SetActive(tip->Find("btn_ok"), showOk);
    // Tips 1 to 4 go where the step asks, while tip 5 has a fixed place and ignores tipPos.
    if (auto* rt = dynamic_cast<platform::RectTransform*>(tip); rt && n <= 4)
        rt->SetAnchoredPosition({tipPos.x, tipPos.y});
    else if (rt && n == 5)
        rt->SetAnchoredPosition({0, -1500});
    switch (layout) {
        case GuideTipLayout::t1: {
            SetText(tip, "btn_ok/Text", TextById(10088));
            BindClick(tip->Find("btn_ok"), [](GuidePanel& p) { p.CloseEsc(); });
            // The comparison of squares allows a distance below 0.00001, so in practice only a
            // step placed exactly at (0, 700, 0) gets the smaller box and text.
            if ((tipPos - Vector3{0, 700, 0}).sqrMagnitude() < 1e-10f) {
                if (Transform* t = tip->Find("BasePanel2")) t->SetLocalScale({0.85f, 0.85f, 0});
                if (Transform* t = tip->Find("Text")) t->SetLocalScale({0.85f, 0.85f, 0});
            }
            // Overrides the mask chosen in GuideShow: the circle is switched on even if the step
            // asked for no mask, and the catcher is set again from the stored value.
            if (Common::CurGuide == GuideType::CollectGems) {
                SetActive(maskCircle_.get(), true);
                SetCatcher(!passTouches_);
                // The circle rings the lowest crystal on the field.
                Transform* pos1 = tip->Find("pos1");
                if (GameLogic* logic = GameLogic::Instance(); pos1 && logic) {
                    Vector3 screen = KestUtils::WorldToScreen(logic->GetBottomGemPos());
                    pos1->SetPosition({screen.x, screen.y, 0});
                }
                if (CircleGuidance* circle = maskCircle_ ? maskCircle_->gameObject()->GetComponent<CircleGuidance>() : nullptr)
                    circle->Init(pos1 ? pos1->gameObject()->GetComponent<platform::Image>() : nullptr, true);
            }
            SetText(tip, "Text", text);
            StartTimer("guideT1", 5, [](GuidePanel& p) { p.AutoClose(); }, tip);
            break;
        }
        case GuideTipLayout::t2:
        case GuideTipLayout::t3: {
            SetText(tip, "btn_ok/Text", TextById(10008));
            // The two buttons differ: OK can lead on to the aiming lesson, while the close button
            // just ends the guide.
            BindClick(tip->Find("btn_ok"), [](GuidePanel& p) { p.OkClose(); });
            BindClick(tip->Find("btn_close"), [](GuidePanel& p) { p.CloseEsc(); });
            // Layout 2 shows two still pictures from the card table; layout 3 plays a moving one,
            // and only for the three guides named below.
            if (layout == GuideTipLayout::t2) {
                if (const CardRow* card = CardOf(Common::CurGuide)) {
                    SetPicture(tip, "tipPngs/Image1", SpriteAt(Tip2Pngs, card->picture));
                    SetPicture(tip, "tipPngs/Image2", SpriteAt(Tip2Pngs, card->picture + 1));
                    SetText(tip, "title/Text", TextById(card->title));
                }
                if (Common::CurGuide == GuideType::BasicRule)
                    if (auto* label = ComponentAt<platform::Text>(tip, "Text")) label->SetResizeTextMaxSize(120);
            } else if (Common::CurGuide == GuideType::LightBombGet) {
                SetText(tip, "title/Text", TextById(20001));
                PlayAnima(1, "Guide_Bomb", tip);
            } else if (Common::CurGuide == GuideType::FireBomb) {
                SetText(tip, "title/Text", TextById(20011));
                PlayAnima(1, "GuideAction_Blocker_FireBomb", tip);
            } else if (Common::CurGuide == GuideType::BasicRule) {
                if (auto* label = ComponentAt<platform::Text>(tip, "Text")) label->SetResizeTextMaxSize(95);
                SetText(tip, "title/Text", TextById(10154));
                PlayAnima(0, "GuideAction_base", tip);
            }
            SetText(tip, "Text", text);
            // AutoClose treats aiming guides specially and is otherwise the same as CloseEsc.
            if (layout == GuideTipLayout::t2) StartTimer("guideT2", 10, [](GuidePanel& p) { p.AutoClose(); }, tip);
            else StartTimer("guideT3", 10, [](GuidePanel& p) { p.CloseEsc(); }, tip);
            break;
        }
        case GuideTipLayout::t4: {
            SetText(tip, "btn_ok/Text", TextById(10088));
            BindClick(tip->Find("btn_ok"), [](GuidePanel& p) { p.CloseEsc(); });
            SetText(tip, "Text", text);
            PlayerDataManager* data = PlayerDataManager::Instance();
            // On level 1 with no score yet and the pet not rescued, the tip gets another title and
            // its pet picture is hidden.
            if (GameLogic::Instance() && data->GetLevelScore(LevelAttempt::Current().RealLevel) == 0 &&
                data->CurSelectLevel() == 1 && !Common::PetRescued) {
                SetText(tip, "Text_title", TextById(20101));
                SetActive(tip->Find("pet"), false);
            }
            StartTimer("guideT4", 5, [](GuidePanel& p) { p.AutoClose(); }, tip);
            break;
        }
        case GuideTipLayout::t5: {
            Transform* label = tip->Find("tip/Text");
            if (label) {
                platform::DOKill(label);
                // Typed in: the text grows by characters over 0.5 s after 0.3 s.
                if (auto* t = label->gameObject()->GetComponent<platform::Text>()) {
                    // Emptied first, so the typing starts from nothing and not from the template's
                    // text.
                    t->SetText("");
                    platform::DOText(t, text, 0.5f).SetDelay(0.3f).SetEase(platform::Ease::Linear);
                }
            }
            // No tip is passed, so the countdown runs without a progress bar.
            StartTimer("guideT5", 5, [](GuidePanel& p) { p.AutoClose(); }, nullptr);
            break;
        }
        default: break;
    }
}

// Puts the hand over a world point and starts its motion. For TB and LR the real aim line follows
// the hand, so the player sees the gesture and its effect together.
void GuidePanel::GuideShowHand(Vector3 pos, GuideHandMotion motion, bool show) {
    if (!hand_) return;
    if (!show) {
        SetActive(hand_.get(), false);
        return;
    }
    // Earlier motions never end by themselves and may have stopped the hand at an odd size or
    // place; size and position are set afresh before the next relative move starts from them.
    KillHand();
    SetActive(hand_.get(), true);
    hand_->SetLocalScale({1, 1, 1});
    // The overlay draws in screen units: the hand goes over the screen point of the world point.
    Vector3 screen = KestUtils::WorldToScreen({pos.x, pos.y, 0});
    hand_->SetPosition({screen.x, screen.y, 0});
    auto demonstrate = [this] {
        if (!hand_) return;
        // Another popup over the level (the settings) holds the aim; the sweep waits for it.
        if (OtherPopupOpen()) {
            if (InputDetector* input = InputDetector::Instance(); input && input->IsMouseDown()) input->HideDots();
            return;
        }
        // The hand lives in screen units and the aim in world units, so its position is converted
        // back on every update of the sweep.
        Vector3 at = hand_->position();
        Vector3 world = KestUtils::ScreenToWorld({at.x, at.y, 0});
        if (InputDetector* input = InputDetector::Instance()) input->GuideMove({world.x, world.y});
    };
    switch (motion) {
        case GuideHandMotion::Scale:
            // Shrinks to 0.9 and back without end and doesn't touch the aim.
            platform::DOScale(hand_.get(), 0.9f, 0.8f).SetLoops(-1, platform::LoopType::Yoyo);
            break;
        case GuideHandMotion::TB:
            platform::DOLocalMoveY(hand_.get(), 280, 1.5f)
                .SetRelative(true)
                .SetEase(platform::Ease::Linear)
                .SetLoops(-1, platform::LoopType::Yoyo)
                .SetOwner(this)
                .OnUpdate(demonstrate);
            break;
        case GuideHandMotion::LR:
            platform::DOLocalMoveX(hand_.get(), 500, 2)
                .SetRelative(true)
                .SetEase(platform::Ease::Linear)
                .SetLoops(-1, platform::LoopType::Yoyo)
                .SetOwner(this)
                .OnUpdate(demonstrate);
            break;
        case GuideHandMotion::Null: break;
    }
}

// Unlike the hand, the arrow takes its position as given, without conversion from world to screen.
// It bobs until a press or the panel's end stops it.
void GuidePanel::GuideShowArrow(Vector3 pos) {
    if (!arrow_) return;
    SetActive(arrow_.get(), true);
    arrow_->SetPosition(pos);
    platform::DOLocalMoveY(arrow_.get(), 30, 0.8f).SetRelative(true).SetLoops(-1, platform::LoopType::Yoyo);
}

// Only makes the skip button visible; the guide ends when that button is tapped, through the
// action bound in Awake.
void GuidePanel::SkipClick() { SetActive(Child("skip"), true); }

// The reverse of the slide in ShowLayout. Without a tip 6 there is nothing to animate, and a
// requested close happens at once.
void GuidePanel::GuideT6Down(bool close) {
    Transform* tip = Child("bg/Tips/tip6");
    auto* rt = dynamic_cast<platform::RectTransform*>(tip);
    if (!rt) {
        if (close) CloseEsc();
        return;
    }
    platform::Vector2 at = rt->anchoredPosition();
    platform::DOAnchorPosY(rt, at.y - rt->rect().height, 0.5f)
        .SetEase(platform::Ease::InBack)
        .OnComplete([self = platform::Ref<GuidePanel>(this), rt = platform::Ref<platform::RectTransform>(rt), at, close] {
            if (rt) {
                rt->gameObject()->SetActive(false);
                // The resting place is restored after hiding, because ShowLayout reads it as the
                // goal of the next slide. Left below, the tip would sink one height further each
                // time.
                rt->SetAnchoredPosition(at);
            }
            if (self && close) self->CloseEsc();
        });
}

void GuidePanel::KillHand() {
    if (hand_) platform::DOKill(hand_.get());
}

// ---------------------------------------------------------------- closing

void GuidePanel::OnClose(bool quiet) { CloseEsc(quiet, nullptr); }

// Called when a tip's time is up. An aiming guide nobody is touching is cleared from CurGuide
// first, so CloseEsc removes the panel. While a finger is down CurGuide stays, so CloseEsc only
// hides the tips and the aim goes on until OnPointerUp.
void GuidePanel::AutoClose() {
    if (IsAimGuide() && !IsPressed) {
        KillHand();
        if (InputDetector* input = InputDetector::Instance()) input->HideDots();
        Common::CurGuide = GuideType::Null;
    }
    CloseEsc();
}

void GuidePanel::OkClose() {
    PanelWidgets::PlaySound("sound_levelclick");
    // Comes before the next guide is loaded, so that the new panel can register as the instance.
    Remove();
    if (Common::CurGuide == GuideType::BasicRule &&
        PlayerDataManager::Instance()->CurSelectLevel() == FirstGuideLevel() &&
        Common::TryStartGuide(GuideType::TipLineLR)) {
        BaseUIPanel::Instance()->LoadPref(PanelId::GuidePanel, false, true, 0);
        if (GuidePanel* next = Instance()) {
            next->GuideShow(false, false, nullptr, false, GuideTipLayout::t1, false, {0, 400, 0}, TextById(10055), true);
            float w = static_cast<float>(platform::Device::screenWidth());
            float h = static_cast<float>(platform::Device::screenHeight());
            // Starts at two fifths of the width and a third of the height: (400, 600) on a screen
            // of 1000 by 1800. The point goes in as a world position because GuideShowHand turns
            // it back into a screen point.
            next->GuideShowHand(KestUtils::ScreenToWorld({w / 5 * 2, h / 3, 0}), GuideHandMotion::LR, true);
        }
    }
    TrackGuideEnd();
}

void GuidePanel::BackKey() {
    // The stack entry is spent; the close must not pop another one.
    backEntry_ = 0;
    // With CurGuide still on an aiming guide, CloseEsc would only hide the tips and keep the
    // panel.
    if (IsAimGuide()) {
        Common::CurGuide = GuideType::Null;
        KillHand();
        if (InputDetector* input = InputDetector::Instance()) input->HideDots();
    }
    CloseEsc();
}

// Ends the guide in the way CurGuide calls for. Some cases return with the panel still there;
// those that press a booster clear CurGuide and call this again, and the second pass takes the
// default case and removes the panel.
void GuidePanel::CloseEsc(bool quiet, platform::GameObject* closer) {
    if (!quiet) TrackGuideEnd();
    switch (Common::CurGuide) {
        case GuideType::TipLineLR:
        case GuideType::TipLineTB:
            // The panel must outlive its tips here, since it still passes the player's drag and
            // release on to the shot input.
            KillHand();
            SetActive(Child("bg/Tips/tip1"), false);
            SetActive(Child("bg/Tips/tip2"), false);
            return;
        case GuideType::Exchange:
            // This step only hides its contents. The panel object stays, so its back entry and its
            // timer, which Remove would have led to, are dropped by hand.
            LeaveBackStack();
            KestUtils::Instance()->KillDoBeforeTime("guideT1");
            Common::CurGuide = GuideType::Null;
            SetActive(tipsRoot_.get(), false);
            SetActive(maskCircle_.get(), false);
            return;
        case GuideType::LightBombUse:
        case GuideType::FireBallUse: {
            // While the input is locked or the launcher is busy the press would be lost, so the
            // guide stays open and the tap has no effect.
            if (!CanUseBooster()) return;
            PropType kind = Common::CurGuide == GuideType::LightBombUse ? PropType::Booster_Light : PropType::Booster_Fire;
            // The guide is over before the press: the press closes an open overlay again.
            Common::CurGuide = GuideType::Null;
            PressBooster(kind);
            CloseEsc();
            return;
        }
        case GuideType::WindUse:
        case GuideType::LightningUse: {
            bool wind = Common::CurGuide == GuideType::WindUse;
            Common::CurGuide = GuideType::Null;
            PressBooster(wind ? PropType::Booster_Wind : PropType::Booster_Thunder);
            if (GameUIManager* ui = GameUIManager::Instance())
                ui->LockCover_Close(wind ? InGameButtonSlot::BoosterButtonC : InGameButtonSlot::BoosterButtonB, 1.5f);
            CloseEsc();
            return;
        }
        default: break;
    }
    // rfind with position 0 looks at the start only, so this is a prefix test: "TreasureMap2"
    // matches and "MyTreasureMap" doesn't.
    if (closer && closer->name == "skip" && PlayerDataManager::Instance()->GuideOnceStrs().rfind("TreasureMap", 0) == 0) {
        // The skip over a treasure-map hint starts the walk the hint points at.
        TreasureMapGuides().TreasureMapGuide2();
    }
    // These two guides leave CurGuide set after their panel is gone, so code that reads it later
    // still sees them.
    if (Common::CurGuide != GuideType::LightBombGet && Common::CurGuide != GuideType::FireBallGet)
        Common::CurGuide = GuideType::Null;
    Remove();
}

// ---------------------------------------------------------------- touches

void GuidePanel::ForwardToInputDetector(platform::PointerEventData& e, int kind) {
    platform::EventSystem* events = platform::EventSystem::current();
    if (!events) return;
    for (const platform::RaycastResult& hit : events->RaycastAll(e.position)) {
        platform::GameObject* go = hit.gameObject.get();
        if (!go) continue;
        auto* input = go->GetComponentInParent<InputDetector>();
        if (!input) continue;
        if (kind == 0) input->OnPointerDown(e);
        else if (kind == 1) input->OnDrag(e);
        else input->OnPointerUp(e);
        return;
    }
}

// The player takes over from the demonstration. The children are hidden, but the panel itself
// stays active to receive the drag and the release, and IsPressed keeps AutoClose from removing it
// meanwhile.
void GuidePanel::OnPointerDown(platform::PointerEventData& e) {
    if (!IsAimGuide()) return;
    IsPressed = true;
    for (int i = 0; i < transform()->childCount(); ++i) SetActive(transform()->GetChild(i), false);
    // A sweep still running would go on moving the aim against the player's finger.
    KillHand();
    if (arrow_) platform::DOKill(arrow_.get());
    if (InputDetector* input = InputDetector::Instance()) input->GuideMove({0, 0});
    ForwardToInputDetector(e, 0);
}

void GuidePanel::OnDrag(platform::PointerEventData& e) {
    if (IsAimGuide()) ForwardToInputDetector(e, 1);
}

void GuidePanel::OnPointerUp(platform::PointerEventData& e) {
    if (!IsAimGuide()) return;
    IsPressed = false;
    // Cleared before CloseEsc, so the panel is removed and not merely stripped of its tips. The
    // release is passed on last, when the level no longer sees an aiming guide.
    Common::CurGuide = GuideType::Null;
    CloseEsc();
    ForwardToInputDetector(e, 2);
}

}  // namespace Pellora
