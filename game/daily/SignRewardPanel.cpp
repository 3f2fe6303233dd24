/*
 * Turns the text arguments of a finished challenge into a paid gain, a win or lose layout and the
 * taps that lead on. TakeArguments runs UpdateGetGold, which touches the wallet, and then
 * UpdateUI, which wires the buttons by result. A win leads to ClaimChallengeGold, whose coin
 * flights each end in CoinArrived while a separate number tween closes the panel and opens the
 * calendar. A loss leads to RetryChallenge or BackToCalendar, and neither of them moves gold.
 */
#include "game/daily/SignRewardPanel.h"

#include <any>

#include "game/base/KestUtils.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Wallet.h"
#include "game/data/PreData.h"
#include "game/data/LevelScreenPort.h"
#include "game/framework/AudioController.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelWidgets.h"
#include "game/framework/PanelNodes.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Saturating.h"
#include "platform/core/Transform.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

using namespace PanelNodes;
using platform::Transform;

PlayerDataManager* Data() { return PlayerDataManager::Instance(); }

constexpr int LoseTitleText = 30907;
constexpr int Coins = 10;

// Part i of the challenge date; an index past the end or an entry that holds no int reads as 0.
// The pointer form of any_cast returns null on a type mismatch instead of throwing.
int DatePart(size_t i) {
    const auto& info = Common::SignChallengeData;
    if (i >= info.size()) return 0;
    if (const int* n = std::any_cast<int>(&info[i])) return *n;
    return 0;
}

void Sound(const std::string& clip) { PanelWidgets::PlaySound(clip); }

}  // namespace

void SignRewardPanel::Awake() {
    BaseUI<SignRewardPanel>::Awake();
    Transform* root = transform();
    Bg = Child(root, "bg");
    Btn_collect = Child(Bg.get(), "btn_collect");
    Btn_close = Child(root, "btn_close");
    GoldBar = Child(root, "gold");
    Gold1 = Child(Bg.get(), "gold1");
    Gold2 = Child(Bg.get(), "gold2");
    Title = Child(Bg.get(), "title");
    // Only the result's own buttons lead on: the back key would strand the player in the level.
    SetPopup(false);
}

void SignRewardPanel::Start() {
    if (Data()->IsMusic())
        if (AudioController* audio = AudioController::Instance()) audio->BGMStop(0);
}

void SignRewardPanel::TakeArguments(const std::vector<std::string>& args) {
    int n = 0;
    // Missing or non-numeric gold becomes 0, so the result is still shown and its buttons are
    // still wired. A missing result becomes an empty text, which UpdateUI rejects before it wires
    // a button.
    if (args.empty() || !platform::TryParseInt(args[0], n)) {
        platform::Log::Warning("SignRewardPanel: opened without a gold amount; it pays nothing");
        n = 0;
    }
    UpdateGetGold(n);
    UpdateUI(args.size() > 1 ? args[1] : std::string());
}

void SignRewardPanel::UpdateGetGold(int n) {
    PlayerDataManager* data = Data();
    if (n < 0) {
        platform::Log::Warning(platform::Format("SignRewardPanel: a gain of {0} gold is no gain; none is paid", n));
        n = 0;
    }
    // The panel's own bar counts the gain up itself when it is collected.
    SetText(GoldBar.get(), "Text", platform::Format("{0}", Wallet::Balance(Currency::Gold)));
    // The bar's text was read from the wallet before this grant, so it still shows the balance
    // without the gain; granting first would spoil the count-up. With n 0 the wallet is left alone
    // and the label reads +0.
    if (n != 0) Wallet::Grant(Currency::Gold, n, {.reason = gameObject()->name, .source = "SignRewardPanel"});
    SetText(Gold2.get(), "Text", platform::Format("+{0}", n));
}

void SignRewardPanel::UpdateUI(const std::string& result) {
    if (result != "win" && result != "lose") {
        platform::Log::Warning("SignRewardPanel: no result \"" + result + "\"");
        return;
    }
    result_ = result;
    const bool win = result == "win";
    Sound(win ? "sound_win" : "sound_lose");
    SetText(Title.get(), "Text", TextById(win ? 20288 : LoseTitleText));
    if (!Common::SignChallengeData.empty())
        SetText(Bg.get(), "Text", platform::Format("{0} {1}\n{2}", Common::GetMonthText(DatePart(1)), DatePart(2),
                                                   TextById(win ? 20289 : LoseTitleText)));
    SetText(Btn_collect.get(), "Text", TextById(win ? 20154 : 10015));
    // The tap handlers hold a Ref and test it, so a tap that arrives after the panel is gone does
    // nothing.
    platform::Ref<SignRewardPanel> self(this);
    if (win) {
        // A win wires the collect button alone and returns; the close button and its handler
        // belong to the loss layout below.
        PanelWidgets::OnTap(Btn_collect.get(), this, [self] { if (self) self->ClaimChallengeGold(); });
        return;
    }
    Common::SetImagesGray(Gold1.get(), false);
    Common::SetImagesGray(Title.get(), false);
    SetActive(Btn_close.get(), true);
    SetActive(Child(Bg.get(), "light"), false);
    PanelWidgets::OnTap(Btn_collect.get(), this, [self] { if (self) self->RetryChallenge(); });
    PanelWidgets::OnTap(Btn_close.get(), this, [self] { if (self) self->BackToCalendar(); });
}

void SignRewardPanel::ClaimChallengeGold() {
    // A second tap would start more coins and another closing tween. The canvas group below also
    // stops taps, but it may be absent, so this flag is what ensures a single run.
    if (claimed_) return;
    claimed_ = true;
    Sound("sound_levelclick");
    if (auto* g = Btn_collect ? Btn_collect->gameObject()->GetComponent<platform::CanvasGroup>() : nullptr) g->SetBlocksRaycasts(false);
    Transform* golds = Child(transform(), "golds");
    Transform* vfxs = Child(GoldBar.get(), "vfxs");
    Transform* icon = Child(GoldBar.get(), "gold");
    if (golds && golds->childCount() > 0 && Gold2 && icon) {
        // golds moves onto the gain label before the target is computed, because the target is
        // expressed in the local space of golds and would shift with a later move.
        golds->SetPosition(Gold2->position());
        Transform* coin = golds->GetChild(0);
        // Child 0 is the pattern and does not fly; with one child at the start the copies are
        // children 1 to 10. The effects under vfxs are copied the same way, which lets CoinArrived
        // use k for both.
        for (int k = 0; k < Coins; ++k) platform::Instantiate(coin->gameObject(), golds);
        if (vfxs && vfxs->childCount() > 0)
            for (int k = 0; k < Coins; ++k) platform::Instantiate(vfxs->GetChild(0)->gameObject(), vfxs);
        const platform::Vector3 target = golds->InverseTransformPoint(icon->position());
        platform::Ref<SignRewardPanel> self(this);
        for (int k = Coins; k >= 1 && k < golds->childCount(); --k) {
            Transform* c = golds->GetChild(k);
            platform::Ref<Transform> rc(c);
            const platform::Vector3 from = c->localPosition();
            // A random point up to 300 to either side and 280 below the start fans the coins out
            // before they curve to the icon.
            const platform::Vector3 drop{from.x + platform::Random::Range(-300.0f, 300.0f), from.y - 280, from.z};
            platform::Sequence seq = platform::Tweens::Sequence();
            seq.AppendCallback([rc] { if (rc) rc->gameObject()->SetActive(true); });
            seq.Append(platform::DOLocalPath(c, std::vector<platform::Vector3>{drop, target}, 0.5f, platform::PathType::CatmullRom, platform::PathMode::Full3D, 10)
                           .SetEase(platform::Ease::InQuad));
            if (c->childCount() > 0)
                seq.Join(platform::DOScale(c->GetChild(0), c->GetChild(0)->localScale() * 0.5f, 0.5f).SetEase(platform::Ease::InSine));
            seq.AppendCallback([self, rc, k] { if (self && rc) self->CoinArrived(rc.get(), k); });
            // The highest index leaves first: coin 10 waits 0 s, coin 9 waits 0.1 s and coin 1
            // waits 0.9 s. With 0.5 s of flight the last one lands at 1.4 s, which is when the
            // count-up below (0.5 s delay, 0.9 s run) ends and closes the panel.
            seq.SetDelay(static_cast<float>(Coins - k) * 0.1f);
        }
    }
    auto* label = ComponentAt<platform::Text>(GoldBar.get(), "Text");
    platform::Ref<platform::Text> rl(label);
    const int gold = Data()->CurGold();
    platform::Tweens::To([gold] { return gold - 150; }, [rl](int v) { if (rl) rl->SetText(platform::Format("{0}", v)); }, gold, 0.9f)
        .SetDelay(0.5f)
        .SetEase(platform::Ease::Linear)
        .SetTarget(this)
        .SetOwner(this)
        .OnComplete([this] {
            // Closing hangs on the number tween and not on the coins, so a template without the
            // coin nodes still leads back to the calendar.
            OnClose2();
            BaseUIPanel::Instance()->LoadPref(PanelId::SignPanel, false, false, 0);
        });
}

void SignRewardPanel::CoinArrived(Transform* coin, int k) {
    if (Data()->IsSound())
        if (AudioController* audio = AudioController::Instance()) {
            // Coins land about 0.1 s apart, so their sounds overlap; from four running instances
            // on, a stop is requested before the next one is scheduled.
            if (audio->soundPlayingCount("sound_getGold") >= 4) audio->SoundStop("sound_getGold", 0, true);
            KestUtils::Instance()->DoBeforeTime_Once(platform::Random::Range(0.0f, 0.05f), [] {
                if (AudioController* a = AudioController::Instance()) a->SoundPlay("sound_getGold");
            });
        }
    // The landed coin goes back hidden to the origin with its child at full size, which undoes the
    // halving done during the flight.
    coin->gameObject()->SetActive(false);
    coin->SetLocalPosition(platform::Vector3::zero());
    if (coin->childCount() > 0) coin->GetChild(0)->SetLocalScale(platform::Vector3::one());
    Transform* vfxs = Child(GoldBar.get(), "vfxs");
    if (vfxs && k < vfxs->childCount()) SetActive(vfxs->GetChild(k), true);
    Transform* icon = Child(GoldBar.get(), "gold");
    if (!icon) return;
    // Coins land every 0.1 s but one hop or pop lasts 0.2 s, so the next coin interrupts it.
    // Killing the tweens and resetting scale and height first keeps the icon from growing or
    // creeping upward.
    platform::Tweens::Kill(icon);
    icon->SetLocalScale(platform::Vector3::one());
    if (auto* rt = icon->gameObject()->GetComponent<platform::RectTransform>()) {
        rt->SetAnchoredPosition({rt->anchoredPosition().x, 0});
        platform::DOLocalMoveY(icon, icon->localPosition().y + 10, 0.1f).SetLoops(2, platform::LoopType::Yoyo);
    }
    platform::DOScale(icon, 1.2f, 0.1f).SetLoops(2, platform::LoopType::Yoyo);
}

void SignRewardPanel::BackToCalendar() {
    Sound("sound_click");
    OnClose2();
    BaseUIPanel::Instance()->LoadPref(PanelId::SignPanel, false, false, 0);
}

void SignRewardPanel::RetryChallenge() {
    Sound("sound_levelclick");
    OnClose([](bool gone) {
        // If the close did not go through, the panel is still up and the level must not restart
        // beneath it.
        if (!gone) return;
        LevelScreenView().ReplayOrRestart();
    });
}

}  // namespace Pellora
