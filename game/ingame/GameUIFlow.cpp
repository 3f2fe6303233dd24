// The level's hand-off: the start tip, the replay-prop offer, the few-shots warning, the
// interstitial before the result, and the result and lose panels.
#include <algorithm>
#include <cstdlib>

#include "game/base/KestUtils.h"
#include "game/base/MetaRandom.h"
#include "game/base/TextLists.h"
#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/Tuning.h"
#include "game/engine/GameLogic.h"
#include "game/framework/AudioController.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/GuidePanel.h"
#include "game/ingame/ResultPanel.h"
#include "game/ingame/StartEndTipPanel.h"
#include "game/services/AdServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/MeshEffects.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

// Percent chances by replay count: slot 0 serves the first replay, slot 1 the second, slot 2 the
// third and every later one. ReplayGetProp picks between this table and the next by
// Edition::IsFree and clamps the index, so a change in length needs a matching change there.
constexpr std::array<int, 3> kReplayPropChance{10, 20, 40};
constexpr std::array<int, 3> kReplayPropChanceFree{20, 40, 60};

// The offer draws are the meta game's, so the shared generator keeps following the level's seed.
int DrawPercent() { return MetaRandom::Range(0, 100); }

// Guide table row 0: the tutorial levels.
int GuideCell(int column) {
    // A missing table, a short row or a cell that is no number all read as 0. Callers rely on
    // that: a level threshold of 0 holds back no level from 1 up.
    std::shared_ptr<const CsvGrid> guide = PreData::Instance()->Guide();
    if (!guide || guide->empty() || static_cast<int>((*guide)[0].size()) <= column) return 0;
    return platform::ParseIntOr((*guide)[0][column], 0);
}

bool ListDueForAd(const std::vector<std::string>& levels, int selected, int unlocked) {
    // Due when the selected level is in the list, or once the unlocked level has passed the list's
    // last entry. With "5","10": selected 5 is due; selected 7 with unlocked 10 is not; with
    // unlocked 11 any selection is. The last entry is taken as the end of the list, so the list
    // must be in ascending order. The match is on text, so an entry must be written exactly as
    // std::to_string writes it.
    if (levels.empty()) return false;
    if (std::find(levels.begin(), levels.end(), std::to_string(selected)) != levels.end()) return true;
    int last = 0;
    return platform::TryParseInt(levels.back(), last) && last < unlocked;
}

}  // namespace

// Returns the new panel's transform, or null when the canvas, the template or the instance is
// missing. Only the child named "bg" is scaled; a panel without one stays as its template made it.
platform::Transform* GameUIManager::LoadPref(const std::string& path, bool isAction, float ratio) {
    platform::GameObject* canvas = platform::GameObject::Find("UICanvas");
    auto templ = platform::Resources::LoadTemplate(path);
    if (!canvas || !templ) {
        platform::Log::Warning("LoadPref: cannot load " + path);
        return nullptr;
    }
    platform::GameObject* instance = templ->Instantiate(canvas->transform());
    if (!instance) return nullptr;
    auto* rt = instance->GetComponent<platform::RectTransform>();
    if (rt) rt->SetAnchoredPosition({0, 0});
    platform::Transform* bg = instance->transform()->Find("bg");
    // The small starting size must be set before the tween below, which grows from the current
    // scale.
    if (bg && isAction) bg->SetLocalScale({0.3f, 0.3f, 0.3f});
    float s = 1;
    static constexpr const char* kScaled[] = {
        "LevelPlayPanel1", "LevelPlayPanel2", "BuyLightningPanel", "SetPanel", "ResultPanel", "SurePanel",
        "LosePanel1", "SurprisePanel", "StartEndTipPanel", "PiggyBankPanel", "SignPanel", "RewardPanel",
        "BuyPropPanel", "RatePanel", "RocketInfoPanel", "LoadingPanel"};
    // Matched as a substring, so a name with a suffix added still counts. The listed panels scale
    // with their own width: 2048 gives 1, 1536 gives 0.75. Others keep 1.
    for (const char* name : kScaled)
        if (instance->name.find(name) != std::string::npos && rt) {
            s = rt->rect().width / 2048;
            break;
        }
    // 0 means no override; any other ratio replaces the scale worked out from the width.
    if (ratio != 0) s = ratio;
    if (bg && isAction) platform::DOScale(bg, s, 0.2f).SetEase(platform::Ease::OutBack);
    else if (bg) bg->SetLocalScale({s, s, s});
    return instance->transform();
}

// Shows the start tip and hangs the replay prop on its closing, so the prop is played only after
// the tip has gone.
void GameUIManager::StartTargetPanelShow() {
    BaseUIPanel::Instance()->LoadPref(PanelId::StartEndTipPanel, false);
    StartEndTipPanel* tip = StartEndTipPanel::Instance();
    if (tip) {
        if (LevelAttempt::Current().Mode == GameMode::Normal) {
            std::shared_ptr<const CsvGrid> guide = PreData::Instance()->Guide();
            bool tutorial = false;
            // Column 0 is skipped, and an unreadable cell becomes -1 so that it matches no real
            // level.
            if (guide && !guide->empty())
                for (size_t c = 1; c < (*guide)[0].size(); ++c)
                    if (platform::ParseIntOr((*guide)[0][c], -1) == LevelAttempt::Current().RealLevel) tutorial = true;
            bool firstRules = LevelAttempt::Current().RealLevel == GuideCell(1) || LevelAttempt::Current().RealLevel == GuideCell(2) ||
                              LevelAttempt::Current().RealLevel == GuideCell(3);
            // A tutorial level from column 4 onward takes the 0.01 variant unless LevelEntryMark
            // is 1. The levels in columns 1 to 3, and levels outside the row, take the 1.0 one.
            if (!firstRules && Common::LevelEntryMark != 1 && tutorial) tip->ShowText("start", true, 0.01f, false, true);
            else tip->ShowText("start", true, 1.0f, true, true);
        } else {
            tip->ShowText("start", true, 1.0f, true, false);
        }
    }
    tip = StartEndTipPanel::Instance();
    // With no tip there is no close to wait for, so the prop step runs directly; otherwise a
    // pending prop would stay unplayed.
    if (!tip) {
        ReplayPropShow();
        return;
    }
    tip->closeCallback = [self = platform::Ref<GameUIManager>(this)] {
        if (self) self->ReplayPropShow();
    };
}

void GameUIManager::ReplayPropShow() {
    if (Common::ReplayPropIndex == -1) return;
    KestUtils::Instance()->DoBeforeTime("ReplayPropShow", 0.3f, [self = platform::Ref<GameUIManager>(this)](int, int) {
        // Checked again because the index may have been used up during the 0.3 s wait.
        if (Common::ReplayPropIndex == -1) return;
        // The start banner has played its rows by now: this one is played here, or no one would.
        LevelAttempt::Current().LevelItems.push_back({static_cast<float>(Common::ReplayPropIndex + 1), 1, 10});
        // Cleared before the row is played, so a second call already waiting finds -1 and adds
        // nothing. The row above holds the index plus one: index 0 is stored as 1.
        Common::ReplayPropIndex = -1;
        // If the HUD is gone nobody will play the row, so the list is emptied rather than left
        // filled.
        if (self) self->AddProps_play2();
        else LevelAttempt::Current().LevelItems.clear();
    });
}

// Calls back exactly once on every path, before returning. True means the offer panel was
// requested, not that the player took the prop.
void GameUIManager::ReplayGetProp(std::function<void(bool)> isShowReplayGetProp) {
    auto answer = [&](bool opened) {
        if (isShowReplayGetProp) isShowReplayGetProp(opened);
    };
    PlayerDataManager* data = PlayerDataManager::Instance();
    int a = 0, b = 0;
    if (LevelAttempt::Current().Mode == GameMode::InstanceZones) {
        a = data->GetInstanceZoneSelectedLevel(LevelAttempt::Current().Zone);
        b = data->GetInstanceZoneUnlockLevel(LevelAttempt::Current().Zone);
    } else if (LevelAttempt::Current().Mode == GameMode::Normal) {
        // Normal levels up to and including the one in guide column 16 get no offer.
        if (data->CurSelectLevel() <= GuideCell(16)) return answer(false);
        a = data->CurSelectLevel();
        b = data->CurUnlockLevel();
    } else {
        return answer(false);
    }
    // Only the furthest unlocked level qualifies; going back to an earlier one never draws.
    if (a != b) return answer(false);
    const auto& chances = Edition::Get().IsFree ? kReplayPropChanceFree : kReplayPropChance;
    int replays = Common::LevelEventInt(Common::BuildLevelEventParams(), 3);
    int r = DrawPercent();
    // A first try has no replay to reward: a count below 1 never opens the offer.
    int chance = replays >= 1 ? chances[std::min(3, replays) - 1] : -1;
    platform::Log::Info(platform::Format("ReplayGetProp================={0}=={1}", r, chance));
    // The draw wins ties. On the second replay with the first table the chance is 20, so a draw of
    // 20 opens the offer and 21 does not. The -1 is needed because a chance of 0 would still win
    // against a draw of 0.
    if (chance >= r) {
        BaseUIPanel::Instance()->LoadPref(PanelId::GetPropPanel, true);
        return answer(true);
    }
    answer(false);
}

void GameUIManager::ShowAddOrSubShootBubbleText(int num) {
    if (!numBubblesAddText) return;
    // The sign is written separately and the number made absolute, so -5 reads "-5" and not "--5".
    numBubblesAddText->SetText(platform::Format("{0}{1}", num > 0 ? "+" : "-", std::abs(num)));
    ShowTextMove(numBubblesAddText->transform(), num > 0);
}

void GameUIManager::ShowTextMove(platform::Transform* target, bool isAdd) {
    if (!target) return;
    platform::GameObject* go = target->gameObject();
    auto* rect = dynamic_cast<platform::RectTransform*>(target);
    auto* text = go->GetComponent<platform::Text>();
    // A label still rising from the last change starts again from where it rests.
    platform::DOComplete(target, true);
    if (text) platform::DOComplete(text, true);
    // Must come after the completions above, since the finished timer's callback switches the
    // label off.
    go->SetActive(true);
    if (auto* outline = go->GetComponent<platform::Outline>())
        outline->SetEffectColor(isAdd ? platform::Color(0, 1, 0, 1) : platform::Color(1, 0, 0, 1));
    if (!rect || !text) return;
    // Read only once the old tweens have ended. Taken in mid-rise, it would become the new resting
    // place and the label would creep upward with every change. From y 40 the label rises to 190
    // and is put back at 40.
    platform::Vector2 rest = rect->anchoredPosition();
    platform::Color c = text->color();
    text->SetColor({c.r, c.g, c.b, 0});
    platform::DOAnchorPosY(rect, rest.y + 150, 0.2f);
    platform::DOFade(text, 1, 0.2f);
    platform::Ref<platform::RectTransform> label(rect);
    // Readable to the end: a fade by nothing that only times the label out at 0.7 s.
    platform::DOFade(text, 0, 0.2f).SetRelative(true).SetDelay(0.5f).OnComplete([label, rest] {
        // The label can be destroyed during the delay, so the callback holds a Ref and checks it.
        if (!label) return;
        label->SetAnchoredPosition(rest);
        label->gameObject()->SetActive(false);
    });
}

void GameUIManager::ShowLastShootWarring() {
    if (Common::WheelBonusUsed) return;
    if (StartEndTipPanel* open = StartEndTipPanel::Instance()) open->OnClose();
    BaseUIPanel::Instance()->LoadPref(PanelId::StartEndTipPanel, false);
    if (StartEndTipPanel* tip = StartEndTipPanel::Instance()) tip->ShowText("only10", true, 2.3f, true, true);
    SoundPlay("sound_warring");

    PlayerDataManager* data = PlayerDataManager::Instance();
    int plays = 0;
    // Modes not listed keep 0 plays. The sign challenge count only reaches the log line, because
    // the condition for the button leaves that mode out.
    switch (LevelAttempt::Current().Mode) {
        case GameMode::SignChallenge: plays = data->GetSignChallengeLevelStat(Common::SignChallengeDay, LevelStat::PlayTimes); break;
        case GameMode::InstanceZones:
            plays = data->GetInstanceZoneLevelStat(LevelAttempt::Current().Zone, data->GetInstanceZoneSelectedLevel(LevelAttempt::Current().Zone),
                                                   LevelStat::PlayTimes);
            break;
        case GameMode::Normal: plays = data->GetLevelPlayTimes(data->CurSelectLevel()); break;
    }
    int r = DrawPercent();
    // An empty list must leave here: the clamp below would get an upper bound of -1, under its
    // lower bound, and there would be no element to read.
    if (AdBuyProbabilityArr.empty()) return;
    // A play count of 0 (statistics not written yet) counts as the first play.
    int i = std::clamp(std::min(static_cast<int>(AdBuyProbabilityArr.size()), plays) - 1, 0,
                       static_cast<int>(AdBuyProbabilityArr.size()) - 1);
    // With three entries, 0 or 1 plays read the first, 2 the second, and 3 or more the last.
    int chance = AdBuyProbabilityArr[i];
    // Stays 0 when row 19 or its second cell is missing or unreadable, which lets every normal
    // level through. Instance zones have no starting level at all.
    int wheelStart = 0;
    if (auto config = PreData::Instance()->ConfigurationText(); config && config->size() > 19 && (*config)[19].size() > 1)
        wheelStart = platform::ParseIntOr((*config)[19][1], 0);
    bool allowed = (LevelAttempt::Current().Mode == GameMode::Normal && data->CurSelectLevel() >= wheelStart) ||
                   LevelAttempt::Current().Mode == GameMode::InstanceZones;
    if (allowed && chance >= r && Btn_ad) {
        Btn_ad->gameObject()->SetActive(true);
        Btn_ad->SetLocalScale({1, 1, 1});
    }
    platform::Log::Info(platform::Format("{0}-================-----------------{1}=={2}", plays, chance, r));
}

bool GameUIManager::IsCanShowAd() const {
    PlayerDataManager* data = PlayerDataManager::Instance();
    const std::string& group = data->CurAdGroup();
    std::vector<std::string> levels;
    // An empty group or "-1" means no list of the player's own, so the tuning levels are used,
    // turned into text for the same comparison.
    if (!group.empty() && group != "-1") {
        levels = SplitText(group, ',');
    } else {
        for (int level : Tuning::Get().InterstitialLevels) levels.push_back(std::to_string(level));
    }
    return ListDueForAd(levels, data->CurSelectLevel(), data->CurUnlockLevel());
}

void GameUIManager::Win() {
    if (!IsCanShowAd()) {
        WinResult();
        return;
    }
    PlayerDataManager* data = PlayerDataManager::Instance();
    int litLevel = -1;
    // Unreadable text falls back to -1, so any level from 0 up counts as above it. With a stored
    // 10, level 12 uses "DefaultInterstitial" and level 10 "Interstitial_lit".
    if (!platform::TryParseInt(data->LitAdShowLevel(), litLevel)) litLevel = -1;
    std::string placement = data->CurSelectLevel() > litLevel ? "DefaultInterstitial" : "Interstitial_lit";
    AdServerManager::Instance()->ShowInterstitialAd_Normal(
        gameObject()->name, placement, [self = platform::Ref<GameUIManager>(this)](InterstitialResultType result) {
            // Set before WinResult runs, so the result can already see it. The result follows
            // whatever the ad reports; only a completed one sets the flag.
            if (result == InterstitialResultType::Completed) Common::InterstitialShownBeforeResult = true;
            if (self) self->WinResult();
        });
}

void GameUIManager::CloseGuidePanel() {
    if (GuidePanel* guide = GuidePanel::Instance()) {
        // Reset before the panel closes, and only if one is open; otherwise CurGuide keeps its
        // value.
        Common::CurGuide = GuideType::Null;
        guide->OnClose(true);
    }
}

void GameUIManager::WinResult() {
    Common::LevelRetryCount = 0;
    // Must precede the guide loaded further down, which it would otherwise close again.
    CloseGuidePanel();
    ResultStr = "win";
    if (LevelAttempt::Current().Mode == GameMode::SignChallenge) {
        // The day's mark and the level's gold are stored together before the result shows them:
        // a kill at any point leaves both or neither.
        platform::Prefs::Batch batch;
        MarkSignChallengeWon();
        GameLogic* logic = GameLogic::Instance();
        BaseUIPanel::Instance()->OpenPanel(PanelId::SignRewardPanel, {std::to_string(logic ? logic->GoalParam : 0), "win"},
                                           false);
    } else {
        BaseUIPanel::Instance()->LoadPref(PanelId::ResultPanel, true);
        if (ResultPanel* result = ResultPanel::Instance()) result->Init("win", curStarCount);
    }
    // What a gift taught in the level is told again over the result (a treasure box tells it
    // when it opens there).
    if (!CurLevelGuideStr.empty() && CurLevelBox.empty()) {
        BaseUIPanel::Instance()->LoadPref(PanelId::GuidePanel, false, true);
        if (GuidePanel* guide = GuidePanel::Instance())
            guide->GuideShow(false, false, nullptr, false, GuideTipLayout::t6, false, {}, CurLevelGuideStr, false);
    }
    // Gifts only fill CurLevelBox during play; the stored state moves on here, so a lost level
    // does not advance it. A stored count of 1 and a box C at unlocked level 8 store
    // "2;Gift_TreasureBoxC".
    if (!CurLevelBox.empty()) PlayerDataManager::Instance()->SetCurlevelGift(CurLevelBox);
}

void GameUIManager::MarkSignChallengeWon() {
    const auto& info = Common::SignChallengeData;
    // The pointer form of any_cast gives null on a wrong type instead of throwing, and each step
    // depends on the one before, so a non-null day means all three values are usable.
    const int* year = info.size() > 2 ? std::any_cast<int>(&info[0]) : nullptr;
    const int* month = year ? std::any_cast<int>(&info[1]) : nullptr;
    const int* day = month ? std::any_cast<int>(&info[2]) : nullptr;
    if (!day) {
        platform::Log::Warning("sign challenge won without a calendar day; no day is signed");
        return;
    }
    PlayerDataManager* data = PlayerDataManager::Instance();
    std::string mask = data->GetMonthSignDayMask(*year, *month);
    // The mask has one character per day, day 1 at index 0. Its length is the upper limit, so day
    // 31 against 30 characters is refused before anything is indexed or stored.
    if (*day < 1 || *day > static_cast<int>(mask.size())) {
        platform::Log::Warning(platform::Format("sign challenge: day {0} is outside {1}-{2}", *day, *year, *month));
        return;
    }
    // A day is signed once: a second win of the same day (a repeated call) counts nothing more.
    if (mask[static_cast<size_t>(*day - 1)] == '2') return;
    data->SetMonthSignDays(platform::AddSaturating(data->MonthSignDays(), 1));
    std::string won = data->MonthSignLevel();
    // A stored row of any other length starts over as 15 zeros, which keeps the index below in
    // range.
    if (won.size() != 15) won = std::string(15, '0');
    const int level = Common::SignChallengeDay;
    if (level >= 1 && level <= 15) won[static_cast<size_t>(level - 1)] = '1';
    // Checked after marking: the win that fills the fifteenth place clears the row at once, so a
    // full row is never stored.
    if (won.find('0') == std::string::npos) won = std::string(15, '0');
    data->SetMonthSignLevel(won);
    mask[static_cast<size_t>(*day - 1)] = '2';
    data->SetMonthSignDayMask(*year, *month, mask);
}

// Goes straight to the panel with no interstitial, and leaves the retry count and the stored box
// state alone.
void GameUIManager::Lose() {
    CloseGuidePanel();
    ResultStr = "lose";
    BaseUIPanel::Instance()->LoadPref(PanelId::LosePanel1, true);
}

}  // namespace Pellora
