/*
 * Plays the overlay animation that carries won goods to the counters or the bag, then closes
 * itself. Amounts are expected to be in the player's data before anything flies, so each counter
 * is first set back by the amount and then counted up to the stored total. Gold goes through
 * GoldActions and CoinFlight, other goods through CommonStart and ItemFlight, and a single prize
 * through PropAction, which also does the storing. Steps are chained by timers and tween
 * callbacks; while gold is flying the other landings leave the closing to EndOfGold. Holds taken
 * at the start make the screen's own counters wait, and Land reports the arrival.
 */
#include "game/rewards/ActionsPanel.h"

#include <iterator>

#include <algorithm>
#include <array>
#include <vector>

#include "game/base/EnumNames.h"
#include "game/base/KestUtils.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/framework/AudioController.h"
#include "game/framework/UIScaleConstraint.h"
#include "game/framework/PanelNodes.h"
#include "game/data/PrizeWheel.h"
#include "game/data/RewardKind.h"
#include "game/data/Wallet.h"
#include "game/data/LevelMapPort.h"
#include "game/data/LevelScreenPort.h"
#include "game/framework/WalletCounter.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

using PanelNodes::GroupOf;
using PanelNodes::SetActive;
using platform::Transform;
using platform::Vector3;

platform::RectTransform* RectOf(Transform* t) { return t ? t->gameObject()->GetComponent<platform::RectTransform>() : nullptr; }
platform::Image* ImageOf(Transform* t) { return t ? t->gameObject()->GetComponent<platform::Image>() : nullptr; }

bool SoundOn() { return PlayerDataManager::Instance()->IsSound(); }

// The level's draws stay as seeded: the flights' scatter has its own generator.
platform::SystemRandom& Scatter() {
    // The fixed seed gives the same sequence of scatter on each run. The generator is shared by
    // all overlays, so a second overlay carries on where the first one stopped.
    static platform::SystemRandom rng(28);
    return rng;
}

float Range(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(Scatter().NextDouble()); }
// Gives whole numbers from lo up to hiExcluded - 1, so RangeInt(-250, 250) yields -250 to 249. The
// bounds must differ, because their difference is the divisor.
int RangeInt(int lo, int hiExcluded) { return lo + static_cast<int>(Scatter().NextDouble() * (hiExcluded - lo)) % (hiExcluded - lo); }

// The icon of a reward kind: the level screen's tables, else the shared icons.
platform::Sprite* IconOf(int code) {
    // The code may match no kind. It can still pick a picture from the first table by its index,
    // and failing that it gets the star at the end.
    const std::optional<RewardKind> kind = RewardKinds::FromCode(code);
    if (kind && (RewardKinds::IsFragment(*kind) || *kind == RewardKind::Lives)) {
        std::vector<platform::Sprite*> icons = Common::GetPropIcons(RewardKinds::Info(*kind).goods);
        if (!icons.empty() && icons[0]) return icons[0];
    }
    const std::vector<platform::Sprite*>* icons = LevelScreenView().GameUISprites("rewardIconPngs");
    const std::vector<platform::Sprite*>* icons2 = LevelScreenView().GameUISprites("rewardIconPngs2");
    // Diamonds take the first sprite of the second table and skip the first table altogether, even
    // where their code would be a valid index there.
    if (kind == RewardKind::Diamonds && icons2 && (*icons2)[0]) return (*icons2)[0];
    if (kind != RewardKind::Diamonds && icons && code >= 0 && code < static_cast<int>(icons->size()) &&
        (*icons)[static_cast<size_t>(code)])
        return (*icons)[static_cast<size_t>(code)];
    // The shared icons, as the bag shows them (the map's HUD manager holds no tables).
    return platform::Sprite::Load(std::string(kind ? RewardKinds::Info(*kind).icon : "Icons/star"));
}

bool Is(int code, RewardKind kind) { return code == RewardKinds::Code(kind); }

}  // namespace

// These events belong to CounterHold and not to one overlay, so a listener hears the landings of
// every overlay and need not subscribe again when a new one opens.
platform::Event<const CounterLanding&>& ActionsPanel::GoldShown() { return CounterHold::Landed(Currency::Gold); }

platform::Event<const CounterLanding&>& ActionsPanel::DiamondsShown() { return CounterHold::Landed(Currency::Diamonds); }

void ActionsPanel::Hold(Currency currency) { holds_.emplace_back(currency); }

// Listeners hear of the landing while the counter is still held, and only then is one hold let go.
// One landing frees one hold of its currency: with two diamond entries in flight, the first
// arrival leaves the second hold in place.
void ActionsPanel::Land(Currency currency, int amount, bool countUp) {
    CounterHold::Landed(currency).Invoke({amount, countUp});
    for (CounterHold& hold : holds_)
        if (hold.Holds() && hold.currency() == currency) {
            hold.Release();
            break;
        }
}

// One event serves all overlays. Its argument is the source name passed to the flight, by which a
// listener can tell whose goods have arrived.
platform::Event<const std::string&>& ActionsPanel::FlightLanded() {
    static platform::Event<const std::string&> event;
    return event;
}

// The number of coins grows in steps, not with the amount: 3 gold gives 3 coins, 50 gives 5, 150
// gives 10, and 300 or more gives 20. Zero or a negative amount gives none, and CoinFlight has to
// cope with that.
int ActionsPanel::CoinCount(int goldNum) {
    if (goldNum <= 99) return std::clamp(goldNum, 0, 5);
    return goldNum < 300 ? 10 : 20;
}

// Splits at the first semicolon, so "5;20" becomes kind 5 and amount 20.
ActionsPanel::Entry ActionsPanel::ParseEntry(const std::string& text) {
    Entry e;
    const size_t semi = text.find(';');
    if (semi == std::string::npos || !platform::TryParseInt(text.substr(0, semi), e.kind) ||
        !platform::TryParseInt(text.substr(semi + 1), e.amount)) {
        platform::Log::Warning(platform::Format("ActionsPanel: \"{0}\" is not a \"kind;amount\" entry; it flies nowhere", text));
        // A fresh Entry goes back instead of e, because e.kind may already be filled when only the
        // amount failed to parse, as in "5;x".
        return Entry{};
    }
    return e;
}

// Starts a timer under a tag made unique by the overlay's serial, such as "PropAction#3", and
// remembers it so that OnDestroy can stop it. The actions capture a bare this, so any timer that
// must not outlive the overlay belongs here.
void ActionsPanel::After(const char* tag, float seconds, std::function<void()> action) {
    std::string own = platform::Format("{0}#{1}", tag, serial_);
    timerTags_.push_back(own);
    KestUtils::Instance()->DoBeforeTime(this, own, seconds, [action = std::move(action)](int, int) { action(); });
}

void ActionsPanel::Awake() {
    BaseUI<ActionsPanel>::Awake();
    static int serials = 0;
    // Serials start at 1 and grow by one for each overlay woken, which keeps the timer tags of two
    // overlays apart even when both use the same step name.
    serial_ = ++serials;
    Transform* t = transform();
    auto find = [t](const char* path) { return platform::Ref<Transform>(t->Find(path)); };
    bgTra = find("bg");
    goldsTra = find("bg/golds");
    golds1Tra = find("bg/golds1");
    golds2Tra = find("bg/golds2");
    starsTra = find("bg/stars");
    propsTra = find("bg/props");
    prop2Tra = find("bg/prop2");
    ballTra = find("bg/ball");
    topTra = find("Content/top");
    content2Tra = find("Content2");
    goldTra = find("Content/top/gold");
    lotteryTra = find("Content/top/lottery");
    bagBtnTra = find("Content2/btn_bag");
    shownPrizeTra = find("bg/prop2/p1");
    if (!bgTra || !topTra || !goldTra || !lotteryTra || !propsTra)
        platform::Log::Error("ActionsPanel: the template lacks bg, bg/props or Content/top/{gold,lottery}");
    curTypeStr.clear();
    PlayerDataManager* data = PlayerDataManager::Instance();
    // Both counters begin at the stored totals. The flights later set them back by the amount that
    // is on its way.
    PanelNodes::SetText(goldTra.get(), "Text", platform::Format("{0}", data->CurGold()));
    PanelNodes::SetText(lotteryTra.get(), "Text", platform::Format("{0}", data->LotteryNums()));
}

void ActionsPanel::Start() { AlignToScreen(); }

// Every entry point calls this as well as Start, since a flight may be asked for before Start has
// run. The flag makes the later calls free and keeps the counters from being moved in mid-flight.
void ActionsPanel::AlignToScreen() {
    if (aligned_) return;
    aligned_ = true;
    // Laid out now: a fly-in started in the frame the overlay opened reads these positions.
    platform::Canvas::ForceUpdateCanvases();
    if (topTra && topTra->parent()) LevelScreenView().FitUnderSafeArea(RectOf(topTra->parent()));
    // Fitting the top under the safe area moves what lies below it, so the layout is brought up to
    // date a second time before positions are read.
    platform::Canvas::ForceUpdateCanvases();
    // Over the level screen the copies stay where the template and its scale constraint put them,
    // and none of the matching below takes place.
    if (LevelScreenView().IsGameScreenOpen()) {
        if (auto* constraint = topTra ? topTra->gameObject()->GetComponent<UIScaleConstraint>() : nullptr)
            constraint->SetEnabled(true);
        return;
    }
    // The copies lie exactly over the counters of the screen that is showing (the home screen,
    // the zone map, a panel with counters of its own), so the goods seem to land on them.
    struct Pair {
        Transform* mine;
        Currency currency;
    };
    // A currency with no counter showing keeps the place the template gives it.
    for (Pair p : {Pair{goldTra.get(), Currency::Gold}, Pair{lotteryTra.get(), Currency::Diamonds}})
        if (WalletCounter* theirs = WalletCounter::Showing(p.currency); theirs && p.mine) {
            p.mine->SetPosition(theirs->transform()->position());
            p.mine->SetLocalScale(theirs->transform()->localScale());
        }
    // Items land in the shell's own bag tab, which needs no copy drawn over it.
    if (Transform* bag = LevelMapView().BagTab(); bag && bagBtnTra) {
        // Only the images are switched off. The button itself stays, because BagPoint reads its
        // position as the target of the flights.
        bagBtnTra->SetPosition(bag->position());
        for (auto* image : bagBtnTra->gameObject()->GetComponentsInChildren<platform::Image>(true)) image->SetEnabled(false);
    }
}

// ---------------------------------------------------------------- gold

void ActionsPanel::GoldActions(int goldNum, float delay, Transform* fromGroup, Vector3 fromPosition, bool isShowUI) {
    AlignToScreen();
    Hold(Currency::Gold);
    SetActive(topTra.get(), isShowUI);
    SetActive(content2Tra.get(), isShowUI);
    if (auto* group = GroupOf(topTra.get())) {
        group->SetAlpha(0);
        platform::DOFade(group, 1, 0.5f);
    }
    PanelNodes::SetText(goldTra.get(), "Text", platform::Format("{0}", PlayerDataManager::Instance()->CurGold() - goldNum));
    Transform* source = goldsTra.get();
    // A caller's group replaces the default one and is moved to where the coins should rise;
    // without a group, fromPosition is ignored.
    if (fromGroup) {
        source = fromGroup;
        source->SetPosition(fromPosition);
    }
    if (source) {
        if (auto* group = GroupOf(source)) {
            group->SetAlpha(0);
            platform::DOFade(group, 1, 0.6f);
        }
        source->gameObject()->SetActive(true);
    }
    // The group may be gone when the delay ends, so a Ref is kept. CoinFlight then gets null,
    // sends no coins, and still runs the count, the landing and the close.
    platform::Ref<Transform> from(source);
    After("goldsAction", delay, [this, from, goldNum] {
        CoinFlight(goldNum, from.get());
    });
}

// Clones the group's first child once per coin and sends the clones to the gold icon 0.1 s apart.
// With 10 coins d is 0.9: the first lands at 0.5 s, the last at 1.4 s, the landing is reported at
// 1.6 s, the bar has faded by 1.85 s and the overlay closes at 1.9 s. Change one of these delays
// and the others must follow.
void ActionsPanel::CoinFlight(int goldNum, Transform* source) {
    // The bar is shown here even when GoldActions was called with isShowUI false, since the coins
    // need a counter to fly to.
    SetActive(topTra.get(), true);
    const int n = CoinCount(goldNum);
    Transform* coinTemplate = source && source->childCount() > 0 ? source->GetChild(0) : nullptr;
    Transform* vfxs = PanelNodes::Child(goldTra.get(), "vfxs");
    Transform* goldIcon = PanelNodes::Child(goldTra.get(), "gold");
    platform::Ref<ActionsPanel> self(this);
    if (coinTemplate && goldIcon) {
        Transform* holder = coinTemplate->parent();
        // The child counts are taken before cloning, as the clones are appended behind the
        // children already there. With first = 1, coin i = 10 is child 10.
        const int first = holder->childCount(), firstVfx = vfxs ? vfxs->childCount() : 0;
        for (int i = 0; i < n; ++i) {
            platform::Instantiate(coinTemplate->gameObject(), holder);
            if (vfxs && vfxs->childCount() > 0) platform::Instantiate(vfxs->GetChild(0)->gameObject(), vfxs);
        }
        // The last coin leaves first, 0.1 s before the next.
        for (int i = n; i >= 1; --i) {
            Transform* k = holder->GetChild(first + i - 1);
            Vector3 from = k->position();
            // The path dips 0.5 below the start and up to 0.9 to either side before it turns to
            // the icon, so the coins fan out instead of flying in one line.
            Vector3 p1{from.x + Range(-0.9f, 0.9f), from.y - 0.5f, from.z};
            platform::Ref<Transform> coin(k);
            const float wait = static_cast<float>(n - i) * 0.1f;
            const int vfx = firstVfx + i - 1;
            // The coin appears at the moment its path starts. This timer has no tag of the overlay
            // and is not stopped in OnDestroy, hence the Ref and its check.
            KestUtils::Instance()->DoBeforeTime_Once(wait, [coin] {
                if (coin) coin->gameObject()->SetActive(true);
            });
            platform::DOPath(k, std::vector<Vector3>{p1, goldIcon->position()}, 0.5f, platform::PathType::CatmullRom)
                .SetEase(platform::Ease::InQuad)
                .SetDelay(wait)
                .SetOwner(this)
                .OnComplete([this, coin, vfx] {
                    if (coin) CoinArrived(coin.get(), vfx);
                });
            if (k->childCount() > 0)
                platform::DOScale(k->GetChild(0), k->GetChild(0)->localScale().x * 0.5f, 0.5f)
                    .SetEase(platform::Ease::InSine)
                    .SetDelay(wait);
        }
    }
    // This is the wait of the coin that leaves last. With no coins it is -0.1, which leaves the
    // timers below positive and is raised to zero in GoldCountUp.
    const float d = static_cast<float>(n - 1) * 0.1f;
    // The counter starts at 0.5 s, when the first coin lands, and its run of d seconds ends as the
    // last one lands.
    GoldCountUp(goldNum, 0.5f, d);
    // Not killed with the overlay: it only shows what is stored.
    KestUtils::Instance()->DoBeforeTime(KestUtils::DefTag, d + 0.7f, [self = platform::Ref<ActionsPanel>(this), goldNum](int, int) {
        if (self) self->Land(Currency::Gold, goldNum, false);
        else ScreenCounters(goldNum);
    });
    // The fade begins 0.25 s after the last coin lands and is over at d + 0.95, just before the
    // close at d + 1.0.
    platform::Component::After(d + 0.5f, [this] {
        if (auto* group = GroupOf(topTra.get())) platform::DOFade(group, 0, 0.2f).SetDelay(0.25f);
    });
    After("goldsAction2", d + 1.0f, [this] {
        EndOfGold();
    });
}

// Needs no overlay, as it only raises the landing event. It frees no hold, which Land would do.
void ActionsPanel::ScreenCounters(int goldNum) { GoldShown().Invoke({goldNum, false}); }

void ActionsPanel::EndOfGold() {
    // The name is copied before closing, so the listeners get the one this flight was started
    // with, and they are told once the overlay is on its way out.
    const std::string source = curTypeStr;
    OnClose();
    FlightLanded().Invoke(source);
}

// Plays the sound, hides the coin, lights its effect and makes the gold icon bounce. The index
// counts the children of "vfxs" and is checked, because there may be fewer effects than coins.
void ActionsPanel::CoinArrived(Transform* coin, int index) {
    if (SoundOn())
        if (AudioController* audio = AudioController::Instance()) {
            // Up to 20 coins land 0.1 s apart, so with four or more of the sounds playing a stop
            // is issued first. The random start of up to 0.05 s below breaks the even beat.
            if (audio->soundPlayingCount("sound_getGold") >= 4) audio->SoundStop("sound_getGold", 0, false);
            KestUtils::Instance()->DoBeforeTime_Once(Range(0, 0.05f), [] {
                if (AudioController* a = AudioController::Instance()) a->SoundPlay("sound_getGold");
            });
        }
    coin->gameObject()->SetActive(false);
    if (Transform* vfxs = PanelNodes::Child(goldTra.get(), "vfxs"))
        if (index < vfxs->childCount()) vfxs->GetChild(index)->gameObject()->SetActive(true);
    if (Transform* icon = PanelNodes::Child(goldTra.get(), "gold")) {
        // A bounce lasts 0.2 s but coins land every 0.1 s, so the next one arrives in the middle
        // of it. Without the kill and the reset of scale and height, the relative move would start
        // from a raised icon and the icon would creep upwards.
        platform::DOKill(icon);
        icon->SetLocalScale(Vector3::one());
        if (auto* rt = RectOf(icon)) rt->SetAnchoredPosition({rt->anchoredPosition().x, 0});
        platform::DOLocalMoveY(icon, 10, 0.1f).SetRelative().SetLoops(2, platform::LoopType::Yoyo);
        platform::DOScale(icon, 1.2f, 0.1f).SetLoops(2, platform::LoopType::Yoyo);
    }
}

void ActionsPanel::GoldCountUp(int goldNum, float delay, float duration) {
    auto* text = PanelNodes::ComponentAt<platform::Text>(goldTra.get(), "Text");
    if (!text) return;
    // The stored total already contains the gold, so the start is worked out backwards: 500 stored
    // and 120 won counts from 380 to 500.
    const int to = PlayerDataManager::Instance()->CurGold(), from = to - goldNum;
    platform::DOCounter(text, from, to, std::max(duration, 0.0f), false).SetEase(platform::Ease::Linear).SetDelay(delay);
}

// Pulses the diamond counter and starts its count together with the pulse. As with gold, the
// amount must be stored already. The count takes 0.5 s, and the callers' closing delays are chosen
// around that.
void ActionsPanel::LotteryCountUp(int amount) {
    if (!lotteryTra) return;
    auto* text = PanelNodes::ComponentAt<platform::Text>(lotteryTra.get(), "Text");
    const int to = PlayerDataManager::Instance()->LotteryNums(), from = to - amount;
    platform::Ref<platform::Text> ref(text);
    platform::DOScale(lotteryTra.get(), 1.2f, 0.15f)
        .SetEase(platform::Ease::Linear)
        .SetLoops(2, platform::LoopType::Yoyo)
        .OnStart([ref, from, to] {
            if (ref) platform::DOCounter(ref.get(), from, to, 0.5f, false);
        });
}

// With gold entries in the list, EndOfGold closes the overlay after the coins, so a diamond
// landing must not do it earlier. The two arguments are not used.
void ActionsPanel::CloseIfNoGold(int, int) {
    if (goldItemIndices.empty()) OnClose();
}

// ---------------------------------------------------------------- stars and the "+n" label

void ActionsPanel::StarsAction(int starNum) {
    AlignToScreen();
    Transform* stars = starsTra.get();
    if (!stars) return;
    const int n = std::clamp(starNum, 0, stars->childCount());
    for (int i = 0; i < n; ++i) SetActive(stars->GetChild(i), true);
    After("starsAction", 1.0f, [this, n] {
        if (!starsTra) return;
        Transform* stars = starsTra.get();
        SetActive(stars, true);
        // The level map's gold counter, else the overlay's own copy.
        Transform* aim = nullptr;
        aim = LevelMapView().MapGoldText();
        if (!aim) aim = PanelNodes::Child(goldTra.get(), "Text");
        // The path below is a local one, so the aim is turned from world space into the space of
        // the stars' parent. Flattening z keeps the stars on the panel's plane.
        Vector3 t = aim ? stars->InverseTransformPoint(aim->position()) : Vector3::zero();
        t.z = 0;
        for (int i = 0; i < n; ++i) {
            Transform* star = stars->GetChild(i);
            SetActive(star, true);
            Vector3 at = star->localPosition();
            Vector3 p1{at.x + static_cast<float>(RangeInt(-250, 250)), at.y + static_cast<float>(RangeInt(-100, 300)), 0};
            platform::Ref<Transform> ref(star);
            platform::DOLocalPath(star, std::vector<Vector3>{p1, t}, Range(0.7f, 1.1f), platform::PathType::CatmullRom)
                .SetEase(platform::Ease::InCubic)
                .SetDelay(0.05f)
                .OnComplete([ref] { SetActive(ref.get(), false); });
        }
        After("starsAction2", 1.2f, [this] {
            OnClose();
        });
    });
}

// Shows "+n" over the shots counter: it fades in by 0.2 s while rising 150 units, starts to fade
// at 0.5 s and is gone at 0.7 s, when the overlay closes.
void ActionsPanel::BallMove(int n) {
    AlignToScreen();
    Transform* ball = ballTra.get();
    Transform* b1 = PanelNodes::Child(ball, "b1");
    if (!b1) return;
    SetActive(ball, true);
    PanelNodes::SetText(b1, "Text", platform::Format("+{0}", n));
    Vector3 at = Vector3::zero();
    // The counter's position is turned into the ball's own space because the label is placed there
    // by its local position. Without a counter the label sits at the ball's origin.
    if (Transform* shots = LevelScreenView().ShotsCounter()) at = ball->InverseTransformPoint(shots->position());
    at.z = 0;
    b1->SetLocalPosition(at);
    platform::Ref<Transform> label(b1);
    if (auto* group = GroupOf(b1)) {
        group->SetAlpha(0);
        platform::DOFade(group, 1, 0.2f);
        platform::DOFade(group, 0, 0.2f).SetDelay(0.5f).SetOwner(this).OnComplete([this, label] {
            SetActive(label.get(), false);
            OnClose();
        });
    }
    platform::DOLocalMoveY(b1, 150, 0.2f).SetRelative();
}

// ---------------------------------------------------------------- goods from the reward panel

void ActionsPanel::CommonStart(const std::vector<std::string>& giftData, Transform* InitTransform,
                               const std::string& source, bool isShowUI, bool clearIndices) {
    AlignToScreen();
    SetActive(topTra.get(), isShowUI);
    SetActive(content2Tra.get(), isShowUI);
    curTypeStr = source;
    const int g0 = PlayerDataManager::Instance()->CurGold();
    // GiftActions keeps the indices already recorded, GoodsActions starts from empty lists.
    if (clearIndices) {
        goldItemIndices.clear();
        diamondItemIndices.clear();
    }
    for (size_t i = 0; i < giftData.size(); ++i) {
        const Entry e = ParseEntry(giftData[i]);
        if (Is(e.kind, RewardKind::Gold)) goldItemIndices.push_back(static_cast<int>(i));
        if (Is(e.kind, RewardKind::Diamonds)) {
            diamondItemIndices.push_back(static_cast<int>(i));
            // Each diamond entry takes its own hold, which DiamondLanded frees through Land. Gold
            // takes its hold in GoldActions.
            Hold(Currency::Diamonds);
        }
    }
    Transform* groups[] = {goldsTra.get(), golds1Tra.get(), golds2Tra.get()};
    for (size_t k = 0; k < goldItemIndices.size(); ++k) {
        const int g = goldItemIndices[k];
        const int a = ParseEntry(giftData[static_cast<size_t>(g)]).amount;
        // There are three coin groups, so only the first three gold entries send coins.
        if (k < 3) {
            Transform* slot = InitTransform && g < InitTransform->childCount() ? InitTransform->GetChild(g) : nullptr;
            // Coins rise from the slot's first child if it has one, else from the slot itself, and
            // from the world origin if there is no such slot.
            Transform* rise = slot && slot->childCount() > 0 ? slot->GetChild(0) : slot;
            GoldActions(a, 0.3f, groups[k], rise ? rise->position() : Vector3::zero(), isShowUI);
        }
        PanelNodes::SetText(goldTra.get(), "Text", platform::Format("{0}", g0 - a));
    }
}

// Gives the bag's place in the local space of the props, because ItemFlight moves their children
// by local position. Without the props or the button the target is their origin.
Vector3 ActionsPanel::BagPoint() const {
    if (!propsTra || !bagBtnTra) return Vector3::zero();
    Vector3 p = propsTra->InverseTransformPoint(bagBtnTra->position());
    p.z = 0;
    return p;
}

void ActionsPanel::GiftActions(const std::vector<std::string>& giftData, Transform* InitTransform,
                               const std::string& source, bool isShowUI) {
    CommonStart(giftData, InitTransform, source, isShowUI, false);
    // Read before the wait of 0.1 s, so a change of the stored number in between does not alter
    // the figure the counter is set back from.
    const int lotteryAtStart = PlayerDataManager::Instance()->LotteryNums();
    SetActive(propsTra.get(), true);
    const Vector3 target = BagPoint();
    if (propsTra)
        for (int g : goldItemIndices)
            if (g < propsTra->childCount()) SetActive(propsTra->GetChild(g), false);
    // The row may be destroyed during the wait. ItemFlight then gets null, hides all copies and,
    // with no gold on its way, closes the overlay after a second.
    platform::Ref<Transform> row(InitTransform);
    platform::Component::After(0.1f, [this, row, giftData, target, lotteryAtStart] {
        ItemFlight(giftData, row.get(), target, true, lotteryAtStart);
    });
}

// Unlike GiftActions this starts the items at once, and each landing item raises FlightLanded.
void ActionsPanel::GoodsActions(const std::vector<std::string>& giftData, Transform* InitTransform,
                                const std::string& source, bool isShowUI) {
    CommonStart(giftData, InitTransform, source, isShowUI, true);
    SetActive(propsTra.get(), true);
    ItemFlight(giftData, InitTransform, BagPoint(), false, PlayerDataManager::Instance()->LotteryNums());
}

// Lays a copy over each active slot of the row and flies it to the bag or, for diamonds, to their
// counter. i walks slots and copies while e walks the entries: with slots on, off, on and two
// entries, the second entry goes to the third slot.
void ActionsPanel::ItemFlight(const std::vector<std::string>& giftData, Transform* InitTransform, Vector3 bagTarget,
                              bool gift, int lotteryAtStart) {
    Transform* props = propsTra.get();
    int flying = 0;
    size_t e = 0;
    const int slots = InitTransform ? InitTransform->childCount() : 0;
    for (int i = 0; props && i < std::max(slots, props->childCount()); ++i) {
        Transform* copy = i < props->childCount() ? props->GetChild(i) : nullptr;
        Transform* slot = i < slots ? InitTransform->GetChild(i) : nullptr;
        // An inactive slot uses up no entry: the next active slot shows the next one.
        if (!slot || !slot->gameObject()->activeSelf() || e >= giftData.size()) {
            SetActive(copy, false);
            continue;
        }
        const Entry entry = ParseEntry(giftData[e++]);
        // The entry has been used up already, so the slots after this one still show their own
        // goods.
        if (!copy) {
            platform::Log::Warning(platform::Format("ActionsPanel: no copy for reward slot {0}", i));
            continue;
        }
        SetActive(copy, true);
        copy->SetPosition(slot->position());
        copy->SetLocalScale(Vector3::one());
        Transform* icon = copy->Find("icon");
        if (Transform* slotIcon = slot->Find("icon"); slotIcon && icon) {
            // The copy takes the size and tilt the icon has in the row, so the swap from slot to
            // copy does not show.
            if (auto* rt = RectOf(icon); rt && RectOf(slotIcon)) rt->SetSizeDelta(RectOf(slotIcon)->rect().size());
            icon->SetLocalRotation(slotIcon->localRotation());
        }
        SetActive(icon, true);
        // A copy may still wear the look of an earlier flight, such as a zone map's reel or an
        // avatar's picture, so its parts are put back first.
        SetActive(PanelNodes::Child(copy, "icon2"), false);
        SetActive(PanelNodes::Child(copy, "Text"), true);
        if (icon && icon->childCount() > 0) SetActive(icon->GetChild(0), false);
        PanelNodes::SetText(copy, "Text", platform::Format("+{0}", entry.amount));
        platform::Ref<Transform> ref(copy);
        const int a = entry.amount;
        // Entries with a negative kind get no flight and do not count as flying.
        if (entry.kind < 0 || Is(entry.kind, RewardKind::Gold)) {
            SetActive(copy, false);  // gold rises as coins instead
            continue;
        }
        if (Is(entry.kind, RewardKind::Diamonds)) {
            // With 30 stored and 5 won the counter shows 25 until LotteryCountUp runs it to 30.
            PanelNodes::SetText(lotteryTra.get(), "Text", platform::Format("{0}", lotteryAtStart - a));
            if (auto* image = ImageOf(icon)) {
                image->SetSprite(IconOf(entry.kind));
                image->SetNativeSize();
            }
            Transform* text = PanelNodes::Child(lotteryTra.get(), "Text");
            // If the counter has no text the copy moves to where it already is, so the tween still
            // ends and the landing still frees the hold.
            const Vector3 to = text ? text->position() : copy->position();
            ++flying;
            if (gift) {
                platform::DOScale(copy, 0.5f, 0.3f).SetDelay(0.5f);
                platform::DOMove(copy, to, 0.7f).SetDelay(0.5f).SetOwner(this).OnComplete([this, ref, a] {
                    if (ref) DiamondLanded(ref.get(), a, true);
                });
            } else {
                // Both variants arrive after 1.2 s. Here the waiting is done by a timer, and the
                // copy starts shrinking 0.2 s into its move.
                After("PropAction", 0.5f, [this, ref, to, a] {
                    if (!ref) return;
                    platform::DOScale(ref.get(), 0.3f, 0.3f).SetDelay(0.2f);
                    platform::DOMove(ref.get(), to, 0.7f).SetOwner(this).OnComplete([this, ref, a] {
                        if (ref) DiamondLanded(ref.get(), a, false);
                    });
                });
            }
            continue;
        }
        if (Is(entry.kind, RewardKind::Avatar)) {
            if (icon && icon->childCount() > 0) {
                SetActive(icon->GetChild(0), true);
                if (auto* image = ImageOf(icon->GetChild(0))) image->SetSprite(Common::GetHeadSprite(a));
            }
            // An avatar's amount is its id, so a "+n" would be wrong.
            SetActive(PanelNodes::Child(copy, "Text"), false);
        } else if (Is(entry.kind, RewardKind::ZoneMap) && gift) {
            ShowZoneMap(copy);
        } else if (auto* image = ImageOf(icon)) {
            image->SetSprite(IconOf(entry.kind));
        }
        ++flying;
        // The move runs from 0.5 s to 1.0 s and the shrinking from 0.7 s to 1.0 s. They end
        // together, so the end of the shrinking can stand for the landing.
        platform::DOLocalMove(copy, bagTarget, 0.5f).SetDelay(0.5f);
        platform::DOScale(copy, 0.3f, 0.3f).SetDelay(0.7f).SetOwner(this).OnComplete([this, ref, gift] {
            if (ref) ItemLanded(ref.get(), gift);
        });
    }
    // A list with nothing to fly still ends, so the screen below gets its input back.
    if (flying == 0 && goldItemIndices.empty())
        After("PropAction", 1.0f, [this] {
            OnClose();
        });
}

// Replaces the icon and the amount with a coloured clone of the reel. The zone's value serves as
// the row number in the zone table and is checked against its size.
void ActionsPanel::ShowZoneMap(Transform* copy) {
    SetActive(PanelNodes::Child(copy, "Text"), false);
    SetActive(PanelNodes::Child(copy, "icon"), false);
    Transform* holder = PanelNodes::Child(copy, "icon2");
    SetActive(holder, true);
    InstanceZoneId zone = InstanceZoneId::Null;
    TryParseEnum(PlayerDataManager::Instance()->InstanceZones_treasureMap(), zone);
    // No zone named: the reel takes the first zone's look, as the reward panel shows it.
    const size_t row = zone == InstanceZoneId::Null ? 0 : static_cast<size_t>(zone);
    Transform* reelTemplate = PanelNodes::Child(bgTra.get(), "base/Reel");
    if (!holder || !reelTemplate) return;
    platform::GameObject* reel = platform::Instantiate(reelTemplate->gameObject(), holder);
    reel->transform()->SetLocalPosition(Vector3::zero());
    reel->transform()->SetLocalScale({0.7f, 0.7f, 0.7f});
    std::string bg;
    if (auto rows = PreData::Instance()->InstanceZones(); rows && row < rows->size())
        if (auto it = (*rows)[row].find("Bg"); it != (*rows)[row].end()) bg = it->second;
    // Zones with the background "1-1" get a purple reel. Any other value, and a missing row or key
    // too, gives a green one.
    if (auto* image = ImageOf(reel->transform()->Find("bg")))
        image->SetColor(bg == "1-1" ? platform::Color{200 / 255.0f, 35 / 255.0f, 1, 1} : platform::Color{0, 1, 0, 1});
    reel->SetActive(true);
}

// The first item to land starts the close unless gold is still flying; for later ones OnClose
// returns early, but FlightLanded is raised again for each of them outside the gift variant.
void ActionsPanel::ItemLanded(Transform* copy, bool gift) {
    SetActive(copy, false);
    const std::string source = curTypeStr;
    if (goldItemIndices.empty()) OnClose();
    if (!gift) FlightLanded().Invoke(source);
}

void ActionsPanel::DiamondLanded(Transform* copy, int amount, bool gift) {
    // The overlay goes on working after this call, reporting the landing and starting the count,
    // so OnClose must not destroy it on the spot.
    if (gift && goldItemIndices.empty()) OnClose();
    SetActive(copy, false);
    Land(Currency::Diamonds, amount, true);
    LotteryCountUp(amount);
    if (!gift) {
        // The count takes 0.5 s, so closing at 0.55 s lets it reach its end.
        After("LotteryEnd", 0.55f, [this] {
            CloseIfNoGold(1, 1);
        });
        FlightLanded().Invoke(curTypeStr);
    }
}

// ---------------------------------------------------------------- a wheel's prize

void ActionsPanel::PropAction(Transform* target, const PrizeEntry& prize, bool isShowUI, bool flyPrize,
                              const std::string& callerName, const std::string& prizeSource) {
    PropAction(target, std::vector<int>{prize.kind, prize.amount}, isShowUI, flyPrize, callerName, prizeSource);
}

// Stores the prize, shows it in the middle and then chooses its way out. Gold turns into coins
// after 0.5 s, diamonds and prizes with flyPrize set fly off after 1.2 s, and the rest simply
// close after 0.8 s, having been stored already.
void ActionsPanel::PropAction(Transform* target, const std::vector<int>& propData, bool isShowUI, bool flyPrize,
                              const std::string& callerName, const std::string& prizeSource) {
    if (propData.size() < 2) {
        platform::Log::Warning("ActionsPanel: a prize needs a kind and an amount; the overlay closes");
        platform::Ref<ActionsPanel> self(this);
        After("Prop2End", 0.8f, [this] {
            OnClose();
        });
        return;
    }
    const int kind = propData[0], amount = propData[1];
    AlignToScreen();
    // The counters wait for the flight; the prize is stored before anything moves, so an overlay
    // closed or killed early loses nothing.
    if (Is(kind, RewardKind::Gold)) Hold(Currency::Gold);
    if (Is(kind, RewardKind::Diamonds)) Hold(Currency::Diamonds);
    StorePrize(kind, amount, callerName, prizeSource);

    target_ = platform::Ref<Transform>(target);
    SetActive(topTra.get(), isShowUI);
    SetActive(content2Tra.get(), isShowUI);
    SetActive(prop2Tra.get(), true);
    Transform* p1 = shownPrizeTra.get();
    // FlyPrize moves this node away, so it is put back to its resting place before each showing.
    if (auto* rt = RectOf(p1)) rt->SetAnchoredPosition({0, 60});
    if (!Is(kind, RewardKind::Avatar))
        if (auto* image = ImageOf(PanelNodes::Child(p1, "icon"))) {
            image->SetSprite(IconOf(kind));
            if (Is(kind, RewardKind::Diamonds)) image->SetNativeSize();
        }
    PanelNodes::SetText(p1, "Text", platform::Format("+{0}", amount));

    // Diamonds fly even when flyPrize is false, because it is their landing that reports to the
    // counters and frees the hold.
    if (Is(kind, RewardKind::Gold)) {
        After("turn_gold", 0.5f, [this, amount, isShowUI] {
            Transform* shown = shownPrizeTra.get();
            if (auto* group = GroupOf(shown)) platform::DOFade(group, 0, 0.1f);
            GoldActions(amount, 0.3f, goldsTra.get(), shown ? shown->position() : Vector3::zero(), isShowUI);
        });
    } else if (Is(kind, RewardKind::Diamonds) || flyPrize) {
        if (p1) p1->SetLocalScale({1.5f, 1.5f, 1});
        After("PropAction", 1.2f, [this, kind, amount] {
            FlyPrize(kind, amount);
        });
    } else {
        After("Prop2End", 0.8f, [this] {
            OnClose();
        });
    }
}

// Credits the prize through the wallet, or logs why it does not. A refusal stops only the storing:
// PropAction goes on with the animation.
void ActionsPanel::StorePrize(int kind, int amount, const std::string& callerName, const std::string& prizeSource) {
    const std::optional<RewardKind> k = RewardKinds::FromCode(kind);
    // An avatar's amount is its id; every other amount is a count to add, never to take away.
    if (k != RewardKind::Avatar && k != RewardKind::ZoneMap && amount <= 0) {
        platform::Log::Warning(platform::Format("ActionsPanel: a prize {0};{1} adds nothing; nothing is credited", kind, amount));
        return;
    }
    // Lives and stars are shown, never credited, as in every other reward.
    if (!k || RewardKinds::Info(*k).keeps == RewardKeeps::Shown) {
        platform::Log::Warning(platform::Format("ActionsPanel: a prize of kind {0} has no stored counter; nothing is credited", kind));
        return;
    }
    // Gold and diamonds report the wheel as their reason; goods how they were won, and the wheel.
    const bool currency = *k == RewardKind::Gold || *k == RewardKind::Diamonds;
    Wallet::Grant(*k, amount, currency ? WalletNote{.reason = callerName, .source = prizeSource}
                                       : WalletNote{.reason = prizeSource, .source = callerName});
}

// Shrinks the prize for 0.4 s while it travels for 0.5 s, so the target's pulse and the sound come
// just before it arrives. Diamonds aim at their counter in world space, everything else at the bag
// in local space.
void ActionsPanel::FlyPrize(int kind, int amount) {
    Transform* p1 = shownPrizeTra.get();
    if (!p1) return;
    Transform* diamonds = Is(kind, RewardKind::Diamonds) ? PanelNodes::Child(lotteryTra.get(), "Text") : nullptr;
    platform::DOScale(p1, 0.5f, 0.4f).SetOwner(this).OnComplete([this] {
        if (Transform* target = target_.get())
            platform::DOScale(target, target->localScale().x + 0.2f, 0.2f).SetLoops(2, platform::LoopType::Yoyo);
        if (SoundOn())
            if (AudioController* audio = AudioController::Instance()) audio->SoundPlay("sound_add", 1, 0.95f);
    });
    auto landed = [this, kind, amount] {
        // The closing timer is set at the landing, and its 0.8 s leave room for the 0.5 s diamond
        // count.
        After("Prop2End", 0.8f, [this] {
            OnClose();
        });
        SetActive(shownPrizeTra.get(), false);
        if (!Is(kind, RewardKind::Diamonds)) return;
        Land(Currency::Diamonds, amount, true);
        LotteryCountUp(amount);
    };
    if (diamonds)
        platform::DOMove(p1, diamonds->position(), 0.5f).SetOwner(this).OnComplete(landed);
    else
        platform::DOLocalMove(p1, BagPoint(), 0.5f).SetOwner(this).OnComplete(landed);
}

// ---------------------------------------------------------------- closing

void ActionsPanel::OnClose() {
    // A second close of the same overlay does nothing: its handlers heard the first.
    if (IsLeaving()) return;
    BaseUI<ActionsPanel>::OnClose2();
    // Flights from "level_box" interrupt the level map's run of popups, which is taken up again
    // here. The check above makes sure this happens once per overlay.
    if (curTypeStr == "level_box") LevelMapView().ContinuePopups();
}

// Hooked to disabling and not to OnClose, so taps reach the map again even when the overlay is
// switched off without being closed.
void ActionsPanel::OnDisable() { LevelMapView().LetTapsThrough(); }

// The timer actions hold a bare this, so stopping them here is what keeps them from running on a
// destroyed overlay.
void ActionsPanel::OnDestroy() {
    BaseUI<ActionsPanel>::OnDestroy();
    // Every timer this overlay started, and none of another overlay's. At teardown the timers
    // may be gone already: none is made to stop them.
    if (!platform::FindObjectsOfType<KestUtils>(true).empty())
        if (KestUtils* timers = KestUtils::Instance())
            for (const std::string& tag : timerTags_) timers->KillDoBeforeTime(tag);
    timerTags_.clear();
}

}  // namespace Pellora
