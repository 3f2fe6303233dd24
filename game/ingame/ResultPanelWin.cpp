// The celebration after a won level: the stars drop in 0.4 s apart, one coin per star flies into
// the piggy bank (a full bank bounces them off), the level box fills and a full one is granted,
// and the stage reward opens once the box is done.
#include <algorithm>
#include <cmath>

#include "game/base/KestUtils.h"
#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Tuning.h"
#include "game/framework/AudioController.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelId.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/ResultPanel.h"
#include "game/ingame/RewardsPort.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

void Sound(const std::string& clip) {
    if (PlayerDataManager::Instance()->IsSound())
        if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(clip);
}

// The piggy bank's place while it collects (in the result's "show" block): where the score
// stands, clear of the stars above and the level-box bar below.
constexpr float kPiggyY = -60;
// How long the score and the bank take to make way for each other.
constexpr float kMakeWay = 0.25f;

void ShowButton(platform::Transform* t, bool on) {
    if (!t) return;
    platform::GameObject* go = t->gameObject();
    auto* group = go->GetComponent<platform::CanvasGroup>();
    if (!group) group = go->AddComponent<platform::CanvasGroup>();
    group->SetAlpha(on ? 1 : 0);
    group->SetInteractable(on);
    group->SetBlocksRaycasts(on);
}

}  // namespace

void ResultPanel::SetWinButtons(bool on) {
    for (platform::Transform* t : {nextButton.get(), winReplayButton.get(), winCloseButton.get()}) ShowButton(t, on);
}

void ResultPanel::StartStars() {
    KestUtils::Instance()->DoBeforeTime(this, "star", 0.3f, [this](int, int) {
        DropStar(0);
        if (starCount < 2) return;
        KestUtils::Instance()->DoBeforeTime(
            this, "star", 0.4f,
            [this](int count, int) {
                DropStar(count);
            },
            starCount - 1);
    });
}

void ResultPanel::DropStar(int index) {
    if (index < 0 || index >= starCount) return;
    platform::Transform* slot = winRoot ? winRoot->Find("stars/star" + std::to_string(index + 1)) : nullptr;
    platform::Transform* star = slot ? slot->Find("star2") : nullptr;
    if (!star) {
        OnStarLanding(index);
        return;
    }
    star->gameObject()->SetActive(true);
    platform::Vector3 p = star->localPosition();
    star->SetLocalPosition({p.x, p.y + 800, p.z});
    star->SetLocalScale({2.5f, 2.5f, 2.5f});
    platform::Ref<platform::Transform> held(star);
    platform::Sequence seq = platform::Tweens::Sequence();
    seq.Append(platform::DOScale(star, 1.0f, 0.3f));
    seq.Insert(0, platform::DOLocalMove(star, {0, -800, 0}, 0.3f).SetRelative());
    seq.SetEase(platform::Ease::OutBack).SetOwner(this).OnUpdate([this, held, index] {
        if (!held) return;
        float s = held->localScale().x;
        if (s > 0.9f && s < 1.1f) OnStarLanding(index);
    });
}

void ResultPanel::OnStarLanding(int index) {
    if (index < 0 || index >= 3 || starLanded_[index]) return;
    starLanded_[index] = true;
    ++starsLanded_;
    std::string slotName = "star" + std::to_string(index + 1);
    platform::Transform* slot = winRoot ? winRoot->Find("stars/" + slotName) : nullptr;
    Sound("sound_" + slotName);
    if (bgRoot) platform::DOScale(bgRoot.get(), {-0.02f, -0.02f, 0}, 0.05f).SetRelative().SetLoops(2, platform::LoopType::Yoyo).SetEase(platform::Ease::OutBack);
    if (platform::Transform* glow = slot ? slot->Find("Yellowstar") : nullptr) {
        glow->SetLocalScale({0.3f, 0.3f, 0.3f});
        glow->gameObject()->SetActive(true);
    }
    if (platform::Transform* vfx = slot ? slot->Find("starVfx") : nullptr) vfx->gameObject()->SetActive(true);
    if (treasureRoot && treasureRoot->gameObject()->activeSelf() && isFirstPass) {
        platform::DOScale(treasureRoot.get(), 1.1f, 0.2f).SetLoops(2, platform::LoopType::Yoyo);
        // Only the first star speeds the dig up, by all the stars at once.
        if (index == 0) StartSpeedUp();
    }

    if (index + 1 != starCount) return;
    if (platform::Transform* lights = winRoot ? winRoot->Find("lights") : nullptr) {
        lights->gameObject()->SetActive(true);
        lights->SetLocalScale({0, 0, 0});
        platform::DOScale(lights, 1.0f, 0.5f);
    }
    platform::Transform* pig = showRoot ? showRoot->Find("pig") : nullptr;
    if (piggyShown) {
        // The bank takes the score's place while it collects: the score shrinks away first and
        // the bank grows where it stood, above the level-box bar (sliding the score down pushed
        // it over the bar and the buttons and out of the panel).
        if (scoresRoot) platform::DOScale(scoresRoot.get(), 0.0f, kMakeWay).SetEase(platform::Ease::InBack);
        if (pig) {
            platform::Vector3 p = pig->localPosition();
            pig->SetLocalPosition({p.x, kPiggyY, p.z});
            platform::DOScale(pig, 1.0f, 0.4f).SetEase(platform::Ease::OutBack).SetDelay(kMakeWay);
        }
        KestUtils::Instance()->DoBeforeTime(
            this, "goldAction", 0.4f,
            [this](int count, int) {
                OnGoldTick(count);
            },
            starCount);
        KestUtils::Instance()->DoBeforeTime(this, "win2", starCount * 0.4f + 1.3f, [this](int, int) {
            AfterPiggyCoins();
        });
        return;
    }
    starsDone = true;
    if (pig) platform::DOLocalMoveY(pig, 420, 0.5f).SetEase(platform::Ease::OutBack);
    if (scoresRoot) platform::DOLocalMoveY(scoresRoot.get(), 0, 0.5f).SetEase(platform::Ease::OutBack);
    SetWinButtons(true);
    if (skip) skip->gameObject()->SetActive(true);
    if (GameScreen* screen = GameScreen::Instance()) screen->IsInputLocked = false;
    OpenStageReward();
}

void ResultPanel::OnGoldTick(int n) {
    if (n < 1 || n > 3) return;
    platform::Transform* coin = pigsRoot ? pigsRoot->Find("goldsAction/golds") : nullptr;
    coin = coin && coin->childCount() >= n ? coin->GetChild(n - 1) : nullptr;
    platform::Transform* pig = showRoot ? showRoot->Find("pig") : nullptr;
    PlayerDataManager* data = PlayerDataManager::Instance();
    const bool full = data->PiggyBank() >= Tuning::Get().PiggyBankCapacity;
    const float time = full ? 1.0f : 0.3f;
    // What the bank gains is stored at once: the coin's flight only shows it.
    auto arrive = [this, full, n] {
        PlayerDataManager* pd = PlayerDataManager::Instance();
        if (full) return;
        float before = pd->PiggyBank();
        float after = std::min(before + static_cast<float>(goldPerCoin[n - 1]), Tuning::Get().PiggyBankCapacity);
        pd->SetPiggyBank(after);
        Sound("sound_gold");
        platform::Transform* p = showRoot ? showRoot->Find("pig") : nullptr;
        if (p) platform::DOScaleY(p, 0.9f, 0.07f).SetLoops(2, platform::LoopType::Yoyo);
        if (platform::Transform* label = p ? p->Find("gold/Text") : nullptr)
            if (auto* text = label->gameObject()->GetComponent<platform::Text>())
                platform::DOCounter(text, static_cast<int>(before), static_cast<int>(after), 0.2f, false);
    };
    if (!coin || !pig) {
        arrive();
        return;
    }
    coin->gameObject()->SetActive(true);
    platform::Vector3 c = coin->localPosition();
    platform::Vector3 pg = pig->localPosition();
    static constexpr float kFirstX[3] = {150, 0, -150};
    static constexpr float kBounce[3][4] = {{100, 460, 300, -50}, {-50, 460, -150, -50}, {-100, 460, -300, -50}};
    std::vector<platform::Vector2> path{{c.x + kFirstX[n - 1], c.y + 150}, {pg.x, pg.y + 380}};
    if (full) {
        path.push_back({pg.x + kBounce[n - 1][0], pg.y + kBounce[n - 1][1]});
        path.push_back({pg.x + kBounce[n - 1][2], pg.y + kBounce[n - 1][3]});
    }
    coin->SetLocalScale({0, 0, 0});
    platform::DOScale(coin, 2.0f, 0.2f);
    platform::Ref<platform::Transform> held(coin);
    platform::DOLocalPath(coin, path, time, platform::PathType::CatmullRom, platform::PathMode::TopDown2D, 10)
        .SetEase(platform::Ease::Linear)
        .SetDelay(0.05f)
        .OnWaypointChange([full, n](int waypoint) {
            if (waypoint == 2 && full && n == 1) Sound("sound_pigFull");
        })
        .SetOwner(this)
        .OnComplete([held, arrive] {
            if (held) held->gameObject()->SetActive(false);
            arrive();
        });
}

void ResultPanel::AfterPiggyCoins() {
    starsDone = true;
    const bool boxMode = LevelAttempt::Current().Mode == GameMode::Normal || LevelAttempt::Current().Mode == GameMode::InstanceZones;
    if (boxMode && resultKind == "win" && isFirstPass && levelBoxProgress.size() >= 3 && levelBoxProgress[1] > 0) {
        if (levelBoxProgress[0] == levelBoxProgress[1]) levelBoxState = 1;
        if (levelBoxText)
            levelBoxText->SetText(platform::Format("{0}/{1}", levelBoxProgress[0], levelBoxProgress[1]));
        if (levelBoxSlider) levelBoxSlider->SetValue(static_cast<float>(levelBoxProgress[0]) / levelBoxProgress[1]);
    }
    platform::Transform* pig = showRoot ? showRoot->Find("pig") : nullptr;
    platform::Ref<platform::Transform> heldPig(pig);
    // Once the coins are in the bank shrinks away and the score grows back in its place.
    if (pig) platform::DOScale(pig, 0.0f, kMakeWay).SetEase(platform::Ease::InBack).OnComplete([heldPig] {
        if (heldPig) heldPig->gameObject()->SetActive(false);
    });
    if (!scoresRoot) {
        ShowResultButtons();
        return;
    }
    platform::DOScale(scoresRoot.get(), 1.0f, 0.4f)
        .SetEase(platform::Ease::OutBack)
        .SetDelay(pig ? kMakeWay : 0)
        .SetOwner(this)
        .OnComplete([this] {
            ShowResultButtons();
        });
}

void ResultPanel::ShowResultButtons() {
    SetWinButtons(true);
    if (skip) skip->gameObject()->SetActive(true);
    if (GameScreen* screen = GameScreen::Instance()) screen->IsInputLocked = false;
    if (levelBoxState == 1) GrantLevelBox();
    else OpenStageReward();
}

void ResultPanel::GrantLevelBox() {
    if (platform::Transform* box = levelBoxRoot ? levelBoxRoot->Find("box") : nullptr) box->gameObject()->SetActive(false);
    std::vector<std::string> rewards = Common::RollRewards(RewardRollKind::LevelPassBox, levelBoxProgress[2] - 1);
    std::string source = "levelPassBox";
    if (LevelAttempt::Current().Mode == GameMode::InstanceZones) source += "_" + std::string(EnumName(LevelAttempt::Current().Zone));
    levelBoxHandedOver_ = true;
    Rewards().OpenLevelBoxReward(source, rewards);
    // Update() sees the reward panel go and ends the box flow.
    if (!BaseUIPanel::Instance()->IsPanelOpen(PanelId::RewardPanel)) {
        levelBoxState = 2;
        OpenStageReward();
    }
}

void ResultPanel::OpenStageReward() {
    if (!stageRewardDue || stageRewardOpened_ || levelBoxState == 1) return;
    // The level's treasure box opens first; its end opens the stage reward.
    if (LevelGiftDue()) return;
    // A dig still running or a chest being handed over opens it when the chest is done.
    if (treasureChestState == 1 || treasureChestState == 2) return;
    if (treasureRoot && treasureRoot->gameObject()->activeSelf()) return;
    stageRewardOpened_ = true;
    int stage = PlayerDataManager::Instance()->CurUnlockLevel() - 1;
    BaseUIPanel::Instance()->OpenPanel(PanelId::StageRewardPanel, {std::to_string(stage)}, true);
}

// The treasure box picked up in the level: once the stars are done and no other reward is on
// show, it flies from its tip into a reward panel (which stores it as it lands) while the result
// steps aside; when that panel has gone the result comes back and the stage reward may follow.
// Until it lands the saved gift keeps it, so a kill leaves it for the map's level box.
bool ResultPanel::LevelGiftDue() const {
    if (giftBoxState_ == 1) return true;
    if (giftBoxState_ != 0 || resultKind != "win") return false;
    BaseUIPanel* panels = BaseUIPanel::Alive();
    const std::string gift = PlayerDataManager::Instance()->CurlevelGift();
    return panels && panels->IsPanelOpen(PanelId::GoodsTipsPanel) && !gift.empty() && gift != "0;null";
}

void ResultPanel::UpdateLevelGift() {
    BaseUIPanel* panels = BaseUIPanel::Alive();
    if (!starsDone || !panels || giftBoxState_ == 2) return;
    const bool rewardOpen = panels->IsPanelOpen(PanelId::RewardPanel);
    if (giftBoxState_ == 1) {
        if (rewardOpen) return;
        giftBoxState_ = 2;
        StepAside(false);
        OpenStageReward();
        return;
    }
    if (rewardOpen || levelBoxState == 1 || treasureChestState == 1 || treasureChestState == 2 || !LevelGiftDue()) return;
    if (!Rewards().OpenGoodsTip()) {
        giftBoxState_ = 2;
        OpenStageReward();
        return;
    }
    giftBoxState_ = 1;
    StepAside(true);
}

void ResultPanel::StepAside(bool aside) {
    auto* group = gameObject()->GetComponent<platform::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<platform::CanvasGroup>();
    // Hidden buttons take no taps.
    group->SetBlocksRaycasts(!aside);
    group->SetInteractable(!aside);
    platform::DOFade(group, aside ? 0.0f : 1.0f, 0.3f).SetTarget(transform());
}

}  // namespace Pellora
