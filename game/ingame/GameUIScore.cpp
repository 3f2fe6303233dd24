// Score, stars and goal of the HUD, and the shakes and haptics the turn engine asks for.
#include <algorithm>
#include <cmath>

#include "game/base/KestUtils.h"
#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/engine/GameLogic.h"
#include "game/engine/GameScroll.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/GameUIManager.h"
#include "game/services/AdServerManager.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/fx/FeedbackPlayer.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

// How far a rolling counter moves this frame: slow for small gaps, up to a 42-frame roll for
// big ones, never less than 1.
int RollStep(int gap, float rate) {
    // With a rate of 0.0005, a gap of 1000 gives x = 0.5 and n = 30, so the step is 33. Callers
    // ask again each frame with the gap that is left, so the steps shrink as the counter nears its
    // goal.
    float x = gap * rate;
    int n = x < 0.2f ? 12 : static_cast<int>(std::floor(std::min(x, 0.7f) * 60));
    // Integer division gives 0 once the gap is smaller than n, and a step of 0 would leave the
    // counter stuck short of its goal.
    return std::max(gap / std::max(n, 1), 1);
}

void ShowFinish(platform::Text* text) {
    platform::DOText(text, "Finish", 0.3f, true);
}

// Null both for a missing effect and for a child the effect doesn't have, so callers test one
// pointer and go on without particles.
platform::ParticleSystem* ParticlesAt(platform::Transform* effect, int child) {
    if (!effect || effect->childCount() <= child) return nullptr;
    return effect->GetChild(child)->gameObject()->GetComponent<platform::ParticleSystem>();
}

}  // namespace

// Only moves the goal of the roll; RollScore then brings the number, the bar and the stars there.
void GameUIManager::AddScore(int score) {
    if (!isGameScene) return;
    // The engine has counted the points before it tells the HUD: the roll heads for its total,
    // so the display never drifts from the engine's score.
    GameLogic* logic = GameLogic::Instance();
    // With an engine present the score argument isn't read. Without one the points pile up on the
    // goal itself: two calls of 100 from 0 aim at 200.
    targetScore = logic ? logic->GameState.Score : targetScore + score;
}

// Sets curScore but not targetScore, so if the two differ, the next RollScore carries on from this
// value towards the goal.
void GameUIManager::UpdateScore(int score) {
    if (!isGameScene) return;
    curScore = score;
    if (scoreText) scoreText->SetText(platform::Format("{0}", score));
    // Entry 3 is the score of a full bar; entries 0 to 2 are the marks of the stars. With 6000 in
    // entry 3, a score of 1500 fills 0.25. An entry of 0 gives an empty bar instead of a division
    // by zero.
    if (scoreBar)
        scoreBar->SetFillAmount(starParams_Score[3] > 0 ? std::clamp(static_cast<float>(score) / starParams_Score[3], 0.0f, 1.0f)
                                                        : 0.0f);
    UpdateStar(score);
}

void GameUIManager::RollScore() {
    int diff = targetScore - curScore;
    if (diff == 0) return;
    // Rolling goes upwards only; a goal below the shown score is taken over at once.
    if (diff < 0) {
        curScore = targetScore;
    } else {
        int step = RollStep(diff, 0.0005f);
        // The step is stretched here: 33 becomes 2 * (165 / 3) = 110. The smallest move is 2, and
        // min keeps the last one from overshooting, so 999 with a goal of 1000 lands on 1000.
        curScore = std::min(curScore + 2 * (5 * step / 3), targetScore);
    }
    UpdateScore(curScore);
}

// During a roll this gets the score on display, so a star flies when the counter passes its mark.
// One call can give several: with marks of 1000, 3000 and 6000, a jump to 3500 starts stars 0 and
// 1 and leaves curStarCount at 2. The search resumes at curStarCount, which relies on marks that
// don't fall from one star to the next.
void GameUIManager::UpdateStar(int score) {
    if (curStarCount > 2) return;
    for (int i = curStarCount; i <= 2; ++i) {
        if (starParams_Boolen[i] || score < starParams_Score[i]) continue;
        // Marked before the flight starts, not when it lands, because the score is tested again on
        // later frames while the star is still in the air.
        starParams_Boolen[i] = true;
        platform::Transform* marker =
            i < static_cast<int>(scoreStars.size()) && scoreStars[i] ? scoreStars[i]->transform() : nullptr;
        // The landing comes over a second later, so the callback holds a Ref and checks it in case
        // the HUD is gone by then.
        StarCollect(i, marker, [self = platform::Ref<GameUIManager>(this), i] {
            if (self) self->LandStar(i);
        });
        if (i >= curStarCount) curStarCount = i + 1;
    }
}

// Runs when the flying star arrives. A missing marker ends it silently; the marker's image is
// optional on its own.
void GameUIManager::LandStar(int index) {
    if (index >= static_cast<int>(scoreStars.size()) || !scoreStars[index]) return;
    platform::Transform* marker = scoreStars[index]->transform();
    if (marker->childCount() > 1) marker->GetChild(1)->gameObject()->SetActive(true);
    if (index < static_cast<int>(scoreStarImages.size()) && scoreStarImages[index])
        platform::DOColor(scoreStarImages[index].get(), platform::Color::white(), 0.015f).SetDelay(0.085f);
    platform::DOPunchScale(marker, {0.075f, 0.075f, 0.075f}, 0.2f, 2, 1)
        .SetDelay(0.1f)
        .SetEase(platform::Ease::InOutSine);
    // Two yoyo loops of a relative move go 20 up and 20 back, so the marker ends where it began.
    platform::DOAnchorPosY(scoreStars[index].get(), 20, 0.2f)
        .SetRelative()
        .SetLoops(2, platform::LoopType::Yoyo)
        .SetEase(platform::Ease::InOutSine);
    // The second argument climbs with the star: 0.75, 0.775, 0.8.
    SoundPlay("sound_starcomplete" + std::to_string(index), 0.75f + 0.025f * index);
}

void GameUIManager::StarCollect(int index, platform::Transform* target, std::function<void()> action) {
    SoundPlay("sound_starShow");
    // Without an effect for this star there is nothing to wait for, so the landing happens at once
    // and the star still counts.
    if (!StarCollectVfx || index >= StarCollectVfx->childCount()) {
        if (action) action();
        return;
    }
    platform::Transform* effect = StarCollectVfx->GetChild(index);
    effect->gameObject()->SetActive(true);
    platform::DOKill(effect);
    auto* group = effect->gameObject()->GetComponent<platform::CanvasGroup>();
    if (group) {
        platform::DOKill(group);
        // The previous flight ended by fading this group to 0, and reset doesn't bring the alpha
        // back.
        group->SetAlpha(1);
    }
    for (int c = 0; c < 2; ++c)
        if (auto* particles = ParticlesAt(effect, c)) particles->Stop();
    // Taken before this flight moves, turns or shrinks the effect; reset puts these values back
    // for the next use.
    platform::Vector3 restPosition = effect->localPosition();
    platform::Vector3 restScale = effect->localScale();
    platform::Ref<platform::Transform> e(effect);
    platform::Ref<platform::Transform> to(target);

    auto reset = [e, restPosition, restScale] {
        if (!e) return;
        // Stops tweens that are still running, which would otherwise write over the pose restored
        // below.
        platform::DOKill(e.get());
        for (int c = 0; c < 2; ++c)
            if (auto* particles = ParticlesAt(e.get(), c)) particles->Stop();
        e->gameObject()->SetActive(false);
        e->SetLocalPosition(restPosition);
        e->SetLocalScale(restScale);
        e->SetLocalEulerAngles({0, 0, 0});
    };
    // Timeline: the star stands for 0.8 s, then spins and flies for 0.5 s. The shrink ends first,
    // at 1.25 s, and triggers the landing; with a CanvasGroup the fade then runs until 1.45 s
    // before reset hides the effect. The target is optional: without it the star spins and shrinks
    // in place.
    platform::Tweens::DelayedCall(0.8f, [e, to, restScale, action = std::move(action), reset] {
        if (!e) return;
        for (int c = 0; c < 2; ++c)
            if (auto* particles = ParticlesAt(e.get(), c)) particles->Play();
        platform::DOLocalRotate(e.get(), platform::Vector3{0, 0, -720}, 0.5f, platform::RotateMode::FastBeyond360)
            .SetEase(platform::Ease::Linear);
        if (to) platform::DOMove(e.get(), to->position(), 0.5f).SetEase(platform::Ease::InBack);
        platform::DOScale(e.get(), 0.33f * restScale.x, 0.45f).SetEase(platform::Ease::InBack).OnComplete([e, action, reset] {
            auto* g = e ? e->gameObject()->GetComponent<platform::CanvasGroup>() : nullptr;
            if (g) platform::DOFade(g, 0, 0.2f).OnComplete(reset);
            else reset();
            if (action) action();
        });
    }, false).SetTarget(effect);
}

// StarCollect switches an effect on and reset switches it off, so this stays true through the
// final fade, a moment longer than the landing itself.
bool GameUIManager::IsStarCollect() const {
    if (!StarCollectVfx) return false;
    for (int i = 0; i < StarCollectVfx->childCount(); ++i)
        if (StarCollectVfx->GetChild(i)->gameObject()->activeSelf()) return true;
    return false;
}

// For a bubble goal param is the number to roll to; for the others it is the progress, shown as
// "3/10".
void GameUIManager::SetTarget(int param, bool isForce) {
    if (LevelAttempt::Current().Mode == GameMode::SignChallenge) return;
    if (CurGoalType() == GoalType::Bubbles) {
        targetNum = param;
        if (isForce) {
            // Moving both numbers together leaves RollTarget no gap to roll.
            curNum = param;
            if (targetText) targetText->SetText(platform::Format("{0}", param));
        }
        return;
    }
    if (!targetText) return;
    std::string shown = platform::Format("{0}/{1}", param, GoalParam());
    if (isForce) {
        targetText->SetText(shown);
        return;
    }
    platform::Transform* t = targetText->transform();
    // A quick second change cuts off the first pulse, and its text is then not written. The scales
    // are absolute, so interrupted pulses don't add up.
    platform::DOKill(t);
    platform::DOKill(targetText.get());
    bool finished = param >= GoalParam();
    platform::Ref<platform::Text> text = targetText;
    // The new text appears at the top of the pulse. "Finish" waits until the label is back at its
    // normal size.
    platform::DOScale(t, 1.15f, 0.12f).SetEase(platform::Ease::InSine).OnComplete([text, shown, finished] {
        if (!text) return;
        text->SetText(shown);
        platform::DOScale(text->transform(), 1.0f, 0.15f).SetEase(platform::Ease::OutSine).OnComplete([text, finished] {
            if (text && finished) ShowFinish(text.get());
        });
    });
}

void GameUIManager::RollTarget() {
    if (CurGoalType() != GoalType::Bubbles) return;
    int gap = std::abs(curNum - targetNum);
    if (gap == 0) return;
    // Counts down in steps, but max makes a raised goal apply at once: 5 with a goal of 8 becomes
    // 8. A gap of 50 gives n = 30 and moves by 1.
    curNum = std::max(curNum - RollStep(gap, 0.01f), targetNum);
    if (!targetText) return;
    targetText->SetText(platform::Format("{0}", curNum));
    // From the next frame the gap is 0 and the method returns early, so the typed "Finish" isn't
    // overwritten by a number.
    if (curNum < 1) ShowFinish(targetText.get());
}

void GameUIManager::HideTop() {
    if (TopBarCG) {
        platform::DOKill(TopBarCG.get());
        TopBarCG->SetAlpha(0);
    }
    if (scoreBar) scoreBar->SetFillAmount(0);
    for (auto& marker : scoreStars) {
        if (!marker) continue;
        if (auto* g = marker->gameObject()->GetComponent<platform::CanvasGroup>()) g->SetAlpha(0);
        // Scale 0 as well as alpha 0, so that ShowTop can make the markers pop up.
        marker->transform()->SetLocalScale({0, 0, 0});
    }
}

void GameUIManager::ShowTop(float duration, float delay) {
    if (!TopBarCG) return;
    platform::DOKill(TopBarCG.get());
    // A duration of 0 or less shows everything now and ignores the delay.
    if (duration <= 0) {
        TopBarCG->SetAlpha(1);
        for (auto& marker : scoreStars) {
            if (!marker) continue;
            if (auto* g = marker->gameObject()->GetComponent<platform::CanvasGroup>()) g->SetAlpha(1);
            marker->transform()->SetLocalScale({1, 1, 1});
        }
        return;
    }
    std::vector<platform::Ref<platform::RectTransform>> markers = scoreStars;
    // The markers wait for the bar's own delay and then follow one another after 0.3, 0.42 and
    // 0.54 s. The callback works on a copy of the list and doesn't touch the HUD object.
    platform::DOFade(TopBarCG.get(), 1, duration).SetDelay(delay).OnStart([markers] {
        for (size_t i = 0; i < markers.size(); ++i) {
            if (!markers[i]) continue;
            float wait = 0.3f + 0.12f * static_cast<float>(i);
            if (auto* g = markers[i]->gameObject()->GetComponent<platform::CanvasGroup>())
                platform::DOFade(g, 1, 0.4f).SetDelay(wait);
            platform::DOScale(markers[i]->transform(), 1.0f, 0.5f).SetEase(platform::Ease::OutBack).SetDelay(wait);
        }
    });
}

void GameUIManager::HideBottom(float duration) {
    float screenHeight = static_cast<float>(platform::Device::screenHeight());
    for (auto& bar : {BottomBarA, BottomBarB}) {
        if (!bar) continue;
        auto* group = bar->gameObject()->GetComponent<platform::CanvasGroup>();
        if (duration <= 0) {
            if (group) group->SetAlpha(0);
            bar->SetAnchoredPosition({0, -screenHeight * 0.25f});
        } else {
            if (group) platform::DOFade(group, 0, duration);
            platform::DOAnchorPosY(bar.get(), -10, duration);
        }
    }
}

void GameUIManager::ShowBottom(float duration, float delay) {
    // The bars rest on the bottom edge of the safe area (above a home bar).
    float H = static_cast<float>(platform::Device::screenHeight());
    // Turns the inset from screen pixels into the bars' units: 60 on a screen 1366 high becomes 60
    // * 2732 / 1366 = 120.
    float rest = H > 0 ? std::max(0.0f, platform::Device::safeArea().y) * 2732.0f / H : 0.0f;
    platform::Ref<GameUIManager> self(this);
    auto check = [self] {
        if (self) self->CheckBoosterAmounts();
    };
    for (auto& bar : {BottomBarA, BottomBarB}) {
        if (!bar) continue;
        auto* group = bar->gameObject()->GetComponent<platform::CanvasGroup>();
        // Ends a move left over from HideBottom, which would pull the bar down again.
        platform::DOKill(bar.get());
        if (duration <= 0) {
            if (group) group->SetAlpha(1);
            bar->SetAnchoredPosition({0, rest});
            continue;
        }
        if (group) platform::DOFade(group, 1, duration).SetDelay(delay);
        auto move = platform::DOAnchorPosY(bar.get(), rest, duration).SetEase(platform::Ease::OutQuad).SetDelay(delay);
        // Only one bar carries the check, so the amounts are checked once and not per bar.
        if (bar.get() == BottomBarB.get()) move.OnComplete(check);
    }
    if (duration <= 0) check();
}

void GameUIManager::TopShoottingMode(bool isShootting) {
    if (!TopBarCG) return;
    // The fade stops wherever it had got to, so the branches below go by the bar's actual alpha
    // and not by a remembered mode.
    platform::DOKill(TopBarCG.get());
    // While the camera rests at the top of the field the bar stays as it is.
    GameLogic* logic = GameLogic::Instance();
    bool onTop = logic && logic->gameScroll && logic->gameScroll->IsScrollOnTop;
    if (isShootting && TopBarCG->alpha() > 0 && !onTop) {
        platform::DOFade(TopBarCG.get(), 0.3f, 0.2f);
    } else if (TopBarCG->alpha() < 1) {
        platform::DOFade(TopBarCG.get(), 1, 0.3f).SetDelay(0.5f);
    }
}

void GameUIManager::Shake(float duration, float strength, int times, float delay, ShakeType shakeType,
                          platform::Vector3 Pos, platform::Vector3 Dir) {
    (void)Pos;
    (void)Dir;
    if (shakeType == ShakeType::Null || ShakeFeedbacks.empty()) return;
    std::vector<int> entries;
    // The list is ordered by use: players 0 and 1 for shots, 2 and 3 for the other shakes. A type
    // not named here does nothing and doesn't make the engine wait.
    if (shakeType == ShakeType::ShakeShoot) entries = {0, 1};
    else if (shakeType == ShakeType::ShakeAdd || shakeType == ShakeType::ShakeLight ||
             shakeType == ShakeType::ShakeMedium || shakeType == ShakeType::ShakeHeavy)
        entries = {2, 3};
    else return;
    std::vector<platform::Ref<platform::FeedbackPlayer>> players;
    for (int i : entries)
        if (i < static_cast<int>(ShakeFeedbacks.size()) && ShakeFeedbacks[i]) players.push_back(ShakeFeedbacks[i]);
    // The heavier shakes restart their players from the beginning; a shot plays without stopping
    // them first.
    bool stopFirst = shakeType != ShakeType::ShakeShoot;
    auto play = [players, duration, strength, times, stopFirst] {
        for (const auto& player : players) {
            if (!player) continue;
            if (stopFirst) player->StopFeedbacks();
            for (auto& f : player->feedbacks) {
                if (f.kind != platform::Feedback::Kind::Shake) continue;
                // These values are written into the shared players when the shake starts, so each
                // shake brings its own and the last one written stays.
                f.duration = duration;
                f.frequency = static_cast<float>(times);
                // Intensity scales a fixed shake of a tenth of a world unit.
                f.amplitude = 0.1f * strength;
            }
            player->PlayFeedbacks();
        }
    };
    if (delay > 0) KestUtils::Instance()->DoBeforeTime_Once(delay, play);
    else play();
    // The wait covers delay and shake plus a margin: 0.3 s after a delay of 0.1 s gives 0.45 s. It
    // is set even when no player was found.
    if (GameLogic* logic = GameLogic::Instance())
        logic->SetWaitResolveTime(duration + delay + 0.05f);
}

// Plays the entry whose index is the enum value, so the order of HapicFeedbacks must match
// HapticType. The strength arguments aren't used.
void GameUIManager::Hapic(HapticType hapicType, float Intensity, float, float, float) {
    (void)Intensity;
    if (!PlayerDataManager::Instance()->IsShock()) return;
    switch (hapicType) {
        case HapticType::Touch:
        case HapticType::Soft:
        case HapticType::Rigid:
        case HapticType::Light:
        case HapticType::Touch_iOS:
            // All light kinds share one timer and the two strong ones another. A pulse that
            // arrives while its timer runs is dropped, not played later.
            if (hapicCD_Light > 0) return;
            hapicCD_Light = 0.025f;
            break;
        case HapticType::Medium:
        case HapticType::Heavy:
            if (hapicCD_Heavy > 0) return;
            hapicCD_Heavy = 0.035f;
            break;
        default: break;
    }
    int index = static_cast<int>(hapicType);
    if (index < 0 || index >= static_cast<int>(HapicFeedbacks.size()) || !HapicFeedbacks[index]) return;
    HapicFeedbacks[index]->PlayFeedbacks();
}

void GameUIManager::Button_Setting() {
    // Either lock blocks the button, the one on the wired screen or the one on the current
    // instance, and no sound is played then.
    if (gameScreen && gameScreen->IsInputLocked) return;
    if (GameScreen* screen = GameScreen::Instance(); screen && screen->IsInputLocked) return;
    SoundPlay("sound_levelclick");
    BaseUIPanel::Instance()->LoadPref(PanelId::SetPanel);
}

void GameUIManager::Button_RateUs() { AdServerManager::RateOrOpenStore(); }

}  // namespace Pellora
