/*
 * Runs a prize wheel that spins by itself when its panel opens, pays one prize and closes. Awake
 * loads the pools, SetRewardPool picks one, and Start lays it out on the wheel, so the pool must
 * be chosen between the two. Timers then start the spin and pick the prize, while Update steps the
 * wheel until it stops. From there control passes through ShowSelection and ShowPrize to
 * OnPrizeFlownIn, which unlocks and closes the panel. The chosen end angle links these steps: both
 * the highlighted segment and the prize paid are read back from it.
 */
#include "game/data/LevelAttempt.h"
#include "game/framework/PanelWidgets.h"
#include "game/ingame/BuyPropTrunPanel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>

#include "game/base/KestUtils.h"
#include "game/base/MetaRandom.h"
#include "game/data/Common.h"
#include "game/data/CsvTableReader.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/RewardKind.h"
#include "game/data/Wallet.h"
#include "game/framework/WalletCounter.h"
#include "game/data/PreData.h"
#include "game/framework/AudioController.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/InGameBoosterButton.h"
#include "game/framework/PanelNodes.h"
#include "game/ingame/RewardsPort.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Saturating.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/store/Json.h"
#include "platform/tween/Ease.h"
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

using PanelNodes::SetText;

// The sprite names of the prize icons by kind.
const char* IconOf(int kind, int amount) {
    // GoldTier's result indexes this array directly, so it has to stay within 0 to 3.
    static const char* const gold[] = {"Icons/coin", "Icons/coin_pile1", "Icons/coin_pile2", "Icons/coin_pile3"};
    switch (kind) {
        case 0: return gold[PrizeWheel::GoldTier(amount)];
        case 1: return "Icons/booster_light";
        case 2: return "Icons/booster_thunder";
        case 3: return "Icons/booster_wind";
        case 4: return "Icons/booster_fire";
        case 7: return "Icons/gem";
        default: return "Icons/star";
    }
}

}  // namespace

// One hook shared by all panels of this type. A function set here must return 0 to n - 1, as
// PickPrize adds 1 to the result. Start copies it, so a later change does not reach a panel
// already started.
std::function<int(int)>& BuyPropTrunPanel::RandomBelow() {
    static std::function<int(int)> draw;
    return draw;
}

void BuyPropTrunPanel::Awake() {
    BaseUI<BuyPropTrunPanel>::Awake();
    // The built-in pools go in first, so LoadPools can return early or replace just some of them
    // and still leave each kind with a pool.
    for (int k = 0; k < 4; ++k) pools_[k] = PrizeWheel::BuiltInPool(k);
    LoadPools();
    // The wheel's counters show the wallet while the panel lives; a flight's landing counts them.
    WalletCounter::On(transform()->Find("Content/top/gold"), Currency::Gold);
    WalletCounter::On(transform()->Find("Content/top/lottery"), Currency::Diamonds);
    PreData* texts = PreData::Instance();
    SetText(transform(), "bg/title/Text", texts->GetText(10032));
    SetText(transform(), "bg/btns/btn_spin/content/Text", texts->GetText(10030));
    PanelWidgets::OnTap(transform()->Find("bg/btn_close"), this, [self = platform::Ref<BuyPropTrunPanel>(this)] {
        if (self) self->OnClose();
    });
}

void BuyPropTrunPanel::LoadPools() {
    std::string text = CsvTableReader::Instance().LoadTextAsset("Data/BuyPropTrunPanel");
    auto doc = platform::ParseJsonValue(text);
    // Bad JSON shows up as a discarded value, which has to be ruled out before looking for keys.
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("Free") || !doc["Free"].is_object()) {
        platform::Log::Warning("BuyPropTrunPanel: \"Data/BuyPropTrunPanel\" has no \"Free\" pools; the built-in ones are used");
        return;
    }
    const char* keys[] = {"light", "thunder", "wind", "fire"};
    for (int k = 0; k < 4; ++k) {
        // A missing key yields a null value, which fails the array test below and keeps the
        // built-in pool.
        const auto& list = doc["Free"].value(keys[k], nlohmann::json());
        std::vector<PrizeEntry> pool;
        bool ok = list.is_array() && !list.empty();
        for (const auto& e : ok ? list : nlohmann::json::array()) {
            // An entry is kind, amount, weight: [1, 2, 30] is two of kind 1 at weight 30. The size
            // and type tests come first because get<int>() relies on them.
            if (!e.is_array() || e.size() < 3 || !e[0].is_number_integer() || !e[1].is_number_integer() ||
                !e[2].is_number_integer() || e[2].get<int>() <= 0) {
                ok = false;
                // One bad entry rejects the whole list, so a pool is never half loaded.
                break;
            }
            pool.push_back({e[0].get<int>(), e[1].get<int>(), e[2].get<int>()});
        }
        if (ok) pools_[k] = std::move(pool);
        else platform::Log::Warning(std::string("BuyPropTrunPanel: the \"") + keys[k] + "\" pool is broken; the built-in one is used");
    }
}

void BuyPropTrunPanel::SetRewardPool(PropType kind) {
    int k = static_cast<int>(kind);
    // The kinds index the pools in the order light, thunder, wind, fire; a value outside that
    // range leaves the current pool as it is.
    if (k >= 0 && k < 4) pool_ = pools_[k];
}

void BuyPropTrunPanel::Start() {
    node_ = platform::Ref<platform::Transform>(transform()->Find("bg/turn/table"));
    spin_.SetWheel(node_.get(), transform()->Find("bg/turn/tableBG"));
    light_ = platform::Ref<platform::Transform>(transform()->Find("bg/turn/bg/light"));
    lights_.SetRing(light_.get());
    pointer_ = platform::Ref<platform::Transform>(transform()->Find("bg/turn/pointer"));
    lights_.Idle();
    // Has to be set before LayOut, which draws from it to place the pool on the wheel.
    below_ = RandomBelow();
    hooked_ = static_cast<bool>(below_);
    if (!hooked_) below_ = [](int n) { return MetaRandom::Range(0, n); };
    PrizeWheel::LayOut(pool_, layout_, below_);
    ShowLayout();
    // The panel stays locked from here until the prize has flown in, so it cannot be closed in the
    // middle of a spin.
    SetCloseEnabled(false);
    Btn_Again();
}

void BuyPropTrunPanel::ShowLayout() {
    if (!node_) return;
    for (int i = 0; i < PrizeWheel::kSegments; ++i) {
        // The slot nodes are named from 1 while the layout counts from 0: node "3" shows
        // layout_[2].
        platform::Transform* slot = node_->Find(std::to_string(i + 1));
        if (!slot) continue;
        const PrizeEntry& e = layout_[i];
        if (auto* image = PanelNodes::ComponentAt<platform::Image>(slot, "icon"))
            image->SetSprite(platform::Sprite::Load(IconOf(e.kind, e.amount)));
        SetText(slot, "icon/Text", platform::Format("x{0}", e.amount));
    }
}

void BuyPropTrunPanel::SetCloseEnabled(bool on) {
    // Kept apart from the buttons' state because OnClose and OnClose2 test it themselves, whoever
    // calls them.
    closeEnabled_ = on;
    // Disabled controls take no taps and show at 0.6.
    for (const char* path : {"bg/btn_close", "bg/btns/btn_spin", "bg/turn/center"}) {
        platform::Transform* t = transform()->Find(path);
        if (!t) continue;
        if (auto* b = t->gameObject()->GetComponent<platform::Button>()) b->SetInteractable(on);
        if (auto* image = t->gameObject()->GetComponent<platform::Image>()) image->SetAlpha(on ? 1.0f : 0.6f);
    }
}

void BuyPropTrunPanel::Btn_Again() {
    // These timers belong to KestUtils and can fire after the panel is gone; the Ref is then empty
    // and the callback does nothing.
    platform::Ref<BuyPropTrunPanel> self(this);
    KestUtils::Instance()->DoBeforeTime_Once(0.5f, [self] {
        if (self) self->StartSpin();
    });
    KestUtils::Instance()->DoBeforeTime_Once(1.5f, [self] {
        if (self) self->PickPrize();
    });
    if (platform::Transform* select = transform()->Find("bg/turn/table/select")) select->gameObject()->SetActive(false);
    if (platform::Transform* glow = transform()->Find("bg/turn/center/Image2")) glow->gameObject()->SetActive(false);
}

void BuyPropTrunPanel::StartSpin() {
    if (AudioController* audio = AudioController::Instance()) audio->SoundStop("sound_turn_big");
    PanelWidgets::PlaySound("sound_turn");
    endAngle_ = -721;
    // The pick comes about a second after this, when the half-second stop delay has already run,
    // so the wheel begins to brake as soon as the angle is known.
    spin_.Start(0.5f);
    lights_.Spinning();
    if (pointer_) {
        platform::DOKill(pointer_.get(), true);
        // Eight yoyo legs of 0.9 s take 7.2 s; the even number brings the pointer back to the
        // height it started from.
        platform::DOLocalMoveY(pointer_.get(), 12, 0.9f).SetRelative().SetEase(platform::Ease::InOutSine).SetLoops(8, platform::LoopType::Yoyo);
    }
}

void BuyPropTrunPanel::PickPrize() {
    std::vector<PrizeEntry> entries(layout_.begin(), layout_.end());
    int total = PrizeWheel::TotalWeight(entries);
    // Weights are matched against a number from 1 to the total, hence the 1 added to a draw that
    // starts at 0.
    picked_ = PrizeWheel::Pick(entries, 1 + below_(total));
    float span = 360.0f / PrizeWheel::kSegments;
    // With eight segments of 45 degrees the stop falls between about 5 and 40, clear of both
    // edges. A hooked draw of 500 out of 1000 lands near the middle, at about 22.5.
    float lo = 5 + platform::Time::deltaTime(), hi = span - 5;
    // Unhooked, the offset is a draw of the shared generator, which the level's later draws follow on from.
    float r = hooked_ ? lo + (hi - lo) * static_cast<float>(below_(1000)) / 1000.0f : platform::Random::Range(lo, hi);
    endAngle_ = PrizeWheel::EndAngleFor(picked_, r);
    spin_.Prepare(endAngle_);
}

float BuyPropTrunPanel::WheelAngle() const { return spin_.WheelAngle(); }

void BuyPropTrunPanel::Update() {
    float dt = platform::Time::deltaTime();
    lights_.Step(dt);
    // The wheel goes back to its resting state as it reports Stopped, so the selection is shown
    // once per spin even though Update keeps running.
    switch (spin_.Step(dt)) {
        case WheelSpin::Event::Braking: PanelWidgets::PlaySound("sound_turnStop"); break;
        case WheelSpin::Event::Stopped:
            ShowSelection();
            lights_.Idle();
            break;
        case WheelSpin::Event::None: break;
    }
}

// The frame over the won segment and the hub's glow; the prize follows half a second later.
void BuyPropTrunPanel::ShowSelection() {
    if (platform::Transform* select = transform()->Find("bg/turn/table/select")) {
        select->gameObject()->SetActive(true);
        if (auto* rt = select->gameObject()->GetComponent<platform::RectTransform>()) {
            // The angle to the segment's middle, measured clockwise from the top, which is why x
            // takes the sine and y the cosine. Segment 2 gives 112.5 degrees and a position of
            // about (277, -115).
            const float a = 45.0f * static_cast<float>(PrizeWheel::SegmentAt(endAngle_)) + 22.5f;
            const float rad = a * 3.14159265f / 180.0f;
            rt->SetAnchoredPosition({300 * std::sin(rad), 300 * std::cos(rad)});
            // Negative because a positive rotation turns counter-clockwise; this keeps the frame
            // pointing outwards.
            select->SetLocalRotation(-a);
        }
    }
    if (platform::Transform* glow = transform()->Find("bg/turn/center/Image2")) glow->gameObject()->SetActive(true);
    platform::Ref<BuyPropTrunPanel> self(this);
    // The timer has a name, so an earlier one still waiting is replaced rather than left to fire
    // as well, and OnDestroy can cancel it.
    KestUtils::Instance()->KillDoBeforeTime("BuyPropTurnShowReward");
    KestUtils::Instance()->DoBeforeTime("BuyPropTurnShowReward", 0.5f, [self](int, int) {
        if (self) self->ShowPrize();
    });
}

void BuyPropTrunPanel::ShowPrize() {
    // Paying happens further down, so a second call must stop here or the prize would be credited
    // twice.
    if (prizeShown_) return;
    prizeShown_ = true;
    int s = PrizeWheel::SegmentAt(endAngle_);
    won_ = layout_[s];
    if (won_.kind == 0) PanelWidgets::PlaySound("sound_turn_gold");
    if (platform::Transform* mask = transform()->Find("bg/mask")) {
        mask->gameObject()->SetActive(true);
        if (auto* group = mask->gameObject()->GetComponent<platform::CanvasGroup>()) {
            group->SetAlpha(0);
            platform::DOFade(group, 1, 0.2f);
            // Starts 1.5 s after the call, well after the fade-in has ended at 0.2 s, so the two
            // fades do not fight over the alpha.
            platform::DOFade(group, 0, 0.2f).SetDelay(1.5f);
        }
    }
    platform::Ref<BuyPropTrunPanel> self(this);
    // Both routes end in this callback: the fly-in overlay gets it when there is one, the timer
    // below otherwise.
    auto flownIn = [self](bool done) {
        if (self) self->OnPrizeFlownIn(done);
    };
    // True means the overlay has taken the prize over; crediting it here as well would pay it
    // twice.
    if (Rewards().FlyPrize(*transform(), won_, flownIn)) return;
    // No fly-in overlay: the wheel credits the prize and goes on after a moment.
    CreditPrize();
    KestUtils::Instance()->DoBeforeTime_Once(1.0f, [flownIn] { flownIn(true); });
}

void BuyPropTrunPanel::CreditPrize() {
    const std::optional<RewardKind> kind = RewardKinds::FromCode(won_.kind);
    // The range test relies on the booster values standing together in the enum, from
    // Booster_Light to Booster_Fire.
    const bool booster = kind && *kind >= RewardKind::Booster_Light && *kind <= RewardKind::Booster_Fire;
    // An unknown code, or a kind other than gold, diamonds and boosters, credits nothing.
    if (!kind || !(*kind == RewardKind::Gold || *kind == RewardKind::Diamonds || booster)) return;
    // Only a booster was ever reported here: its report names the wheel.
    Wallet::Grant(*kind, won_.amount,
                  {.reason = "PropTrun", .source = gameObject()->name,
                   .level = WalletLevel{"", LevelAttempt::Current().RealLevel, LevelAttempt::Current().RealLevel}, .unreported = !booster});
}

void BuyPropTrunPanel::OnPrizeFlownIn(bool done) {
    if (!done) return;
    const int kind = won_.kind;
    // Must come before OnClose, which returns at once while the panel is locked.
    SetCloseEnabled(true);
    OnClose();
    if (kind != 0) Rewards().CloseBuyPanel();
    // Prize kinds 1 to 4 are the boosters and PropType counts from 0, so kind 3 presses the button
    // of PropType 2. This needs a running game screen.
    if (kind >= 1 && kind <= 4 && GameScreen::Instance()) InGameBoosterButton::Press(static_cast<PropType>(kind - 1));
}

void BuyPropTrunPanel::OnClose() {
    if (!closeEnabled_) return;
    // Locks again at once, so a second tap while the panel closes does not close it twice.
    closeEnabled_ = false;
    if (AudioController* audio = AudioController::Instance()) audio->SoundStop("sound_turn_big");
    BaseUI<BuyPropTrunPanel>::OnClose();
}

void BuyPropTrunPanel::OnClose2() {
    if (!closeEnabled_) return;
    BaseUI<BuyPropTrunPanel>::OnClose2();
}

void BuyPropTrunPanel::OnDestroy() {
    BaseUI<BuyPropTrunPanel>::OnDestroy();
    // The unnamed timers are not cancelled here; they rely on their empty Ref instead.
    KestUtils::Instance()->KillDoBeforeTime("BuyPropTurnShowReward");
    // Tweens still running would go on writing to nodes that are being destroyed with the panel.
    if (light_) platform::DOKill(light_.get());
    if (pointer_) platform::DOKill(pointer_.get());
    if (auto* group = PanelNodes::ComponentAt<platform::CanvasGroup>(transform(), "bg/mask")) platform::DOKill(group);
}

}  // namespace Pellora
