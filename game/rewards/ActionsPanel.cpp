#include "game/rewards/ActionsPanel.h"

#include <algorithm>
#include <vector>

#include "game/base/KestUtils.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/AudioController.h"
#include "game/ingame/BuyPropTrunPanel.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/PanelNodes.h"
#include "game/ingame/PrizeWheel.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/core/Saturating.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

using platform::Transform;
using platform::Vector3;

constexpr const char* kTimerTags[] = {"goldsAction", "goldsAction2", "turn_gold", "Prop2End", "PropAction"};

platform::CanvasGroup* GroupOf(Transform* t) { return t ? t->gameObject()->GetComponent<platform::CanvasGroup>() : nullptr; }

bool SoundOn() { return PlayerDataManager::Instance()->IsSound(); }

// The level's draws stay as seeded: the coins' scatter has its own generator.
platform::SystemRandom& Scatter() {
    static platform::SystemRandom rng(28);
    return rng;
}

float Range(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(Scatter().NextDouble()); }

// The icon of a reward kind: the level screen's tables, else the shared icons.
platform::Sprite* IconOf(int kind) {
    GameUIManager* ui = GameUIManager::Instance();
    if (kind == 7) {
        if (ui && !ui->rewardIconPngs2.empty() && ui->rewardIconPngs2[0]) return ui->rewardIconPngs2[0];
        return platform::Sprite::Load("Icons/gem");
    }
    if (ui && kind >= 0 && kind < static_cast<int>(ui->rewardIconPngs.size()) && ui->rewardIconPngs[kind])
        return ui->rewardIconPngs[kind];
    static const char* const names[] = {"Icons/coin", "Icons/booster_light", "Icons/booster_thunder",
                                        "Icons/booster_wind", "Icons/booster_fire"};
    return platform::Sprite::Load(kind >= 0 && kind < 5 ? names[kind] : "Icons/star");
}

}  // namespace

int ActionsPanel::CoinCount(int goldNum) {
    if (goldNum <= 99) return std::clamp(goldNum, 0, 5);
    return goldNum < 300 ? 10 : 20;
}

Transform* ActionsPanel::Child(const char* path) const { return transform()->Find(path); }

void ActionsPanel::Awake() {
    BaseUI<ActionsPanel>::Awake();
    goldsTra_ = platform::Ref<Transform>(Child("bg/golds"));
    prop2Tra_ = platform::Ref<Transform>(Child("bg/prop2"));
    topTra_ = platform::Ref<Transform>(Child("Content/top"));
    content2Tra_ = platform::Ref<Transform>(Child("Content2"));
    goldTra_ = platform::Ref<Transform>(Child("Content/top/gold"));
    lotteryTra_ = platform::Ref<Transform>(Child("Content/top/lottery"));
    bagBtnTra_ = platform::Ref<Transform>(Child("Content2/btn_bag"));
    shownPrizeTra_ = platform::Ref<Transform>(Child("bg/prop2/p1"));
    goldVfxsTra_ = platform::Ref<Transform>(Child("Content/top/gold/vfxs"));
    goldIconTra_ = platform::Ref<Transform>(Child("Content/top/gold/gold"));
    PlayerDataManager* data = PlayerDataManager::Instance();
    PanelNodes::SetText(transform(), "Content/top/gold/Text", platform::Format("{0}", data->CurGold()));
    PanelNodes::SetText(transform(), "Content/top/lottery/Text", platform::Format("{0}", data->LotteryNums()));
}

void ActionsPanel::Start() {
    if (GameUIManager* ui = GameUIManager::Instance())
        if (topTra_ && topTra_->parent())
            ui->UIFit(topTra_->parent()->gameObject()->GetComponent<platform::RectTransform>(), true);
}

// ---------------------------------------------------------------- gold

void ActionsPanel::GoldActions(int goldNum, float delay, Transform* fromGroup, Vector3 fromPosition, bool isShowUI) {
    if (topTra_) topTra_->gameObject()->SetActive(isShowUI);
    if (content2Tra_) content2Tra_->gameObject()->SetActive(isShowUI);
    if (auto* group = GroupOf(topTra_.get())) {
        group->SetAlpha(0);
        platform::DOFade(group, 1, 0.5f);
    }
    PanelNodes::SetText(transform(), "Content/top/gold/Text",
                        platform::Format("{0}", PlayerDataManager::Instance()->CurGold() - goldNum));
    Transform* source = goldsTra_.get();
    if (fromGroup) {
        source = fromGroup;
        source->SetPosition(fromPosition);
    }
    tempGolds_ = platform::Ref<Transform>(source);
    if (source) {
        if (auto* group = GroupOf(source)) {
            group->SetAlpha(0);
            platform::DOFade(group, 1, 0.6f);
        }
        source->gameObject()->SetActive(true);
    }
    platform::Ref<ActionsPanel> self(this);
    KestUtils::Instance()->DoBeforeTime("goldsAction", delay, [self, goldNum](int, int) {
        if (self) self->CoinFlight(goldNum);
    });
}

void ActionsPanel::CoinFlight(int goldNum) {
    if (topTra_) topTra_->gameObject()->SetActive(true);
    const int n = CoinCount(goldNum);
    Transform* source = tempGolds_.get();
    Transform* coinTemplate = source && source->childCount() > 0 ? source->GetChild(0) : nullptr;
    Transform* vfxs = goldVfxsTra_.get();
    Transform* goldIcon = goldIconTra_.get();
    if (coinTemplate && goldIcon) {
        Transform* holder = coinTemplate->parent();
        for (int i = 0; i < n; ++i) {
            platform::Instantiate(coinTemplate->gameObject(), holder);
            if (vfxs && vfxs->childCount() > 0) platform::Instantiate(vfxs->GetChild(0)->gameObject(), vfxs);
        }
        platform::Ref<ActionsPanel> self(this);
        for (int i = n; i >= 1; --i) {
            if (i >= holder->childCount()) continue;
            Transform* k = holder->GetChild(i);
            Vector3 from = k->position();
            Vector3 p1{from.x + Range(-0.9f, 0.9f), from.y - 0.5f, from.z};
            platform::Ref<Transform> coin(k);
            const float wait = static_cast<float>(n - i) * 0.1f;
            KestUtils::Instance()->DoBeforeTime_Once(wait, [coin] {
                if (coin) coin->gameObject()->SetActive(true);
            });
            platform::DOPath(k, std::vector<Vector3>{p1, goldIcon->position()}, 0.5f, platform::PathType::CatmullRom)
                .SetEase(platform::Ease::InQuad)
                .SetDelay(wait)
                .OnComplete([self, coin, i] {
                    if (self && coin) self->CoinArrived(coin.get(), i);
                });
            if (k->childCount() > 0)
                platform::DOScale(k->GetChild(0), k->GetChild(0)->localScale().x * 0.5f, 0.5f)
                    .SetEase(platform::Ease::InSine)
                    .SetDelay(wait);
        }
    }
    const float d = static_cast<float>(n - 1) * 0.1f;
    GoldCountUp(goldNum, 0.5f, d);
    platform::Ref<ActionsPanel> self(this);
    // The screen below shows the stored gold; none of these adds to it.
    KestUtils::Instance()->DoBeforeTime_Once(d + 0.7f, [goldNum] {
        if (GameScreen::Instance())
            if (BuyPropTrunPanel* wheel = BuyPropTrunPanel::Instance()) wheel->GoldGetAction(goldNum, "", false, true);
    });
    KestUtils::Instance()->DoBeforeTime_Once(d + 0.5f, [self] {
        if (self && self->topTra_)
            if (auto* group = GroupOf(self->topTra_.get())) platform::DOFade(group, 0, 0.2f).SetDelay(0.25f);
    });
    KestUtils::Instance()->DoBeforeTime("goldsAction2", d + 1.0f, [self](int, int) {
        if (self && Instance()) self->OnClose();
    });
}

void ActionsPanel::CoinArrived(Transform* coin, int index) {
    if (SoundOn())
        if (AudioController* audio = AudioController::Instance()) {
            if (audio->soundPlayingCount("sound_getGold") >= 4) audio->SoundStop("sound_getGold", 0, false);
            KestUtils::Instance()->DoBeforeTime_Once(Range(0, 0.05f), [] {
                if (AudioController* a = AudioController::Instance()) a->SoundPlay("sound_getGold");
            });
        }
    coin->gameObject()->SetActive(false);
    if (Transform* vfxs = goldVfxsTra_.get())
        if (index < vfxs->childCount()) vfxs->GetChild(index)->gameObject()->SetActive(true);
    if (Transform* icon = goldIconTra_.get()) {
        platform::DOKill(icon);
        icon->SetLocalScale(Vector3::one());
        if (auto* rt = icon->gameObject()->GetComponent<platform::RectTransform>())
            rt->SetAnchoredPosition({rt->anchoredPosition().x, 0});
        platform::DOLocalMoveY(icon, 10, 0.1f).SetRelative().SetLoops(2, platform::LoopType::Yoyo);
        platform::DOScale(icon, 1.2f, 0.1f).SetLoops(2, platform::LoopType::Yoyo);
    }
}

void ActionsPanel::GoldCountUp(int goldNum, float delay, float duration) {
    auto* text = PanelNodes::ComponentAt<platform::Text>(goldTra_.get(), "Text");
    if (!text) return;
    const int to = PlayerDataManager::Instance()->CurGold(), from = to - goldNum;
    platform::DOCounter(text, from, to, std::max(duration, 0.0f), false).SetEase(platform::Ease::Linear).SetDelay(delay);
}

void ActionsPanel::LotteryCountUp(int amount) {
    if (!lotteryTra_) return;
    auto* text = PanelNodes::ComponentAt<platform::Text>(lotteryTra_.get(), "Text");
    const int to = PlayerDataManager::Instance()->LotteryNums(), from = to - amount;
    platform::Ref<platform::Text> ref(text);
    platform::DOScale(lotteryTra_.get(), 1.2f, 0.15f)
        .SetEase(platform::Ease::Linear)
        .SetLoops(2, platform::LoopType::Yoyo)
        .OnStart([ref, from, to] {
            if (ref) platform::DOCounter(ref.get(), from, to, 0.5f, false);
        });
}

// ---------------------------------------------------------------- a wheel's prize

void ActionsPanel::PropAction(Transform* target, const PrizeEntry& prize, bool isShowUI, bool flyPrize,
                              const std::string& callerName, const std::string& prizeSource) {
    target_ = platform::Ref<Transform>(target);
    if (topTra_) topTra_->gameObject()->SetActive(isShowUI);
    if (content2Tra_) content2Tra_->gameObject()->SetActive(isShowUI);
    if (prop2Tra_) prop2Tra_->gameObject()->SetActive(true);
    Transform* p1 = shownPrizeTra_.get();
    if (p1)
        if (auto* rt = p1->gameObject()->GetComponent<platform::RectTransform>()) rt->SetAnchoredPosition({0, 60});
    const int kind = prize.kind, amount = prize.amount;
    if (p1 && kind != 9)
        if (Transform* icon = p1->Find("icon"))
            if (auto* image = icon->gameObject()->GetComponent<platform::Image>()) {
                platform::Sprite* sprite = IconOf(kind);
                if (kind >= 11 && kind <= 17) {
                    const PropType type = kind == 17 ? PropType::HP
                                                     : static_cast<PropType>(static_cast<int>(PropType::Fragment_light) + kind - 11);
                    std::vector<platform::Sprite*> icons = Common::GetPropIcons(type);
                    if (!icons.empty() && icons[0]) sprite = icons[0];
                }
                image->SetSprite(sprite);
            }
    PanelNodes::SetText(p1, "Text", platform::Format("+{0}", amount));

    platform::Ref<ActionsPanel> self(this);
    KestUtils* timers = KestUtils::Instance();
    if (kind == 0) {
        timers->DoBeforeTime("turn_gold", 0.5f, [self, amount, isShowUI](int, int) {
            if (!self) return;
            Transform* shown = self->shownPrizeTra_.get();
            if (auto* group = GroupOf(shown)) platform::DOFade(group, 0, 0.1f);
            self->GoldActions(amount, 0.3f, self->goldsTra_.get(), shown ? shown->position() : Vector3::zero(), isShowUI);
        });
    } else if (kind == 7 || flyPrize) {
        if (p1) p1->SetLocalScale({1.5f, 1.5f, 1});
        timers->DoBeforeTime("PropAction", 1.2f, [self, kind, amount](int, int) {
            if (self) self->FlyPrize(kind, amount);
        });
    } else {
        timers->DoBeforeTime("Prop2End", 0.8f, [self](int, int) {
            if (self && Instance()) self->OnClose();
        });
    }

    // The grant comes first: an overlay closed early loses nothing.
    PlayerDataManager* data = PlayerDataManager::Instance();
    AnalyticsServerManager* analytics = AnalyticsServerManager::Instance();
    const std::vector<Common::LevelEventParam> params = Common::BuildLevelEventParams();
    const std::string mode = Common::LevelEventText(params, 0);
    const int level = Common::LevelEventInt(params, 1);
    if (kind == 0) {
        const int before = data->CurGold();
        data->SetCurGold(platform::AddSaturating(before, amount));
        analytics->TrackCoinsChange(mode, level, Common::RealLevel, callerName, amount, before, data->CurGold());
    } else if (kind == 7) {
        const int before = data->LotteryNums();
        data->SetLotteryNums(platform::AddSaturating(before, amount));
        analytics->TrackTicketChange(mode, level, Common::RealLevel, callerName, amount, before, data->LotteryNums());
    } else if (kind >= 1 && kind <= 6) {
        const PropType type = static_cast<PropType>(kind - 1);
        const int before = data->GetBoosterCount(type);
        data->SetBoosterCount(type, platform::AddSaturating(before, amount));
        analytics->TrackBoosterChange(mode, level, Common::RealLevel, type, prizeSource, callerName, amount, before,
                                      data->GetBoosterCount(type));
    } else if ((kind >= 11 && kind <= 17)) {
        // Fragments of the four boosters, the hammer and the avatar (in that order), and lives.
        const PropType type = kind == 17 ? PropType::HP
                                         : static_cast<PropType>(static_cast<int>(PropType::Fragment_light) + kind - 11);
        const int before = data->GetFragmentCount(type);
        data->SetFragmentCount(type, platform::AddSaturating(before, amount));
        analytics->TrackBoosterChange(mode, level, Common::RealLevel, type, prizeSource, callerName, amount, before,
                                      data->GetFragmentCount(type));
    } else if (kind != 9) {
        platform::Log::Warning(platform::Format("ActionsPanel: a prize of kind {0} has no counter; nothing is credited", kind));
    }
}

void ActionsPanel::FlyPrize(int kind, int amount) {
    Transform* p1 = shownPrizeTra_.get();
    if (!p1) return;
    Transform* diamonds = kind == 7 ? PanelNodes::Child(lotteryTra_.get(), "Text") : nullptr;
    Vector3 to = diamonds ? diamonds->position() : bagBtnTra_ ? bagBtnTra_->position() : p1->position();
    platform::Ref<ActionsPanel> self(this);
    platform::DOScale(p1, 0.5f, 0.4f).OnComplete([self] {
        if (!self) return;
        if (Transform* target = self->target_.get())
            platform::DOScale(target, target->localScale().x + 0.2f, 0.2f).SetLoops(2, platform::LoopType::Yoyo);
        if (SoundOn())
            if (AudioController* audio = AudioController::Instance()) audio->SoundPlay("sound_add", 1, 0.95f);
    });
    platform::DOMove(p1, to, 0.5f).OnComplete([self, kind, amount] {
        if (!self) return;
        KestUtils::Instance()->DoBeforeTime("Prop2End", 0.8f, [self](int, int) {
            if (self && Instance()) self->OnClose();
        });
        PanelNodes::SetActive(self->shownPrizeTra_.get(), false);
        if (kind == 7) self->LotteryCountUp(amount);
    });
}

// ---------------------------------------------------------------- closing

void ActionsPanel::OnClose() {
    if (!IsLeaving()) BaseUI<ActionsPanel>::OnClose2();
}

void ActionsPanel::OnDestroy() {
    BaseUI<ActionsPanel>::OnDestroy();
    // At teardown the timers may be gone already: none is made (or used after release) to stop them.
    if (!platform::FindObjectsOfType<KestUtils>(true).empty())
        if (KestUtils* timers = KestUtils::Instance())
            for (const char* tag : kTimerTags) timers->KillDoBeforeTime(tag);
}

}  // namespace Pellora
