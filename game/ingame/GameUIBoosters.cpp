// GameUIManager: the HUD side of boosters, props and extra shots. The four booster buttons show
// their charge (the bomb's falls, the laser's combo shots, with the combo badge counting "x2" and
// up), stored boosters and shots gained are counted and reported, extra shots fly in one by one,
// and a level-start bonus flies to its button.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "game/board/BubbleFactory.h"
#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Wallet.h"
#include "game/data/PreData.h"
#include "game/engine/GameLogic.h"
#include "game/engine/HudPort.h"
#include "game/engine/PlayerBubbles.h"
#include "game/engine/Shooter.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelId.h"
#include "game/board/ColorBlindController.h"
#include "game/framework/AudioController.h"
#include "game/base/KestUtils.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/LevelGuideDriver.h"
#include "game/ingame/GuidePanel.h"
#include "game/ingame/InGameBoosterButton.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/NodeLookup.h"
#include "platform/core/Random.h"
#include "platform/core/Saturating.h"
#include "platform/core/Transform.h"
#include "platform/device/Device.h"
#include "platform/fx/Animator.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora {
using platform::Ref;
using platform::Transform;
using platform::Vector3;

namespace {
// The order of these paths is the index space of the HUD: entry i becomes buttons[i] and
// buttonBars[i], and both are addressed by the integer value of PropType. Index 3 is the laser, so
// moving an entry here would send charges, counts and purchases to the wrong button.
constexpr const char* ButtonPaths[] = {"BottomBarB/Content/PropA", "BottomBarB/Content/PropB", "BottomBarB/Content/PropC",
                                       "BottomBarB/Content/PropD"};

// Looks the launcher up anew on every call and gives null when there is no game logic or its
// launcher is not a PlayerBubbles, so callers have to test the result.
PlayerBubbles* Launcher() {
    GameLogic* logic = GameLogic::Instance();
    return logic ? dynamic_cast<PlayerBubbles*>(logic->PlayerBubbles()) : nullptr;
}

// Flattens the level event parameters to a pair: entry 0 as text is the mode and entry 1 as a
// number is the level, the order in which AddShootBubbleNum unpacks them.
std::pair<std::string, int> LevelEvent() {
    auto params = Common::BuildLevelEventParams();
    return {Common::LevelEventText(params, 0), Common::LevelEventInt(params, 1)};
}

void Sound(const std::string& name) {
    if (!PlayerDataManager::Instance()->IsSound()) return;
    if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(name, 1, 1);
}
}  // namespace

// Resolves the HUD nodes by path and can run again, since both lists are cleared first. A node
// that is not found leaves a null reference, which the methods below test before use.
void GameUIManager::FindBoosterReferences() {
    Transform* root = transform();
    buttons.clear();
    buttonBars.clear();
    // Each path pushes exactly one entry into each list, null when the node or its bar is missing.
    // Skipping a missing button instead would shift the later ones to a lower index.
    for (const char* path : ButtonPaths) {
        Transform* t = root->Find(path);
        buttons.push_back(Ref<platform::RectTransform>(t ? dynamic_cast<platform::RectTransform*>(t) : nullptr));
        Transform* bar = t ? t->Find("BG/Bar") : nullptr;
        buttonBars.push_back(Ref<platform::Image>(bar ? bar->gameObject()->GetComponent<platform::Image>() : nullptr));
    }
    Transform* combo = root->Find("BottomBarB/Content/combo");
    comboBadge = Ref<platform::RectTransform>(combo ? dynamic_cast<platform::RectTransform*>(combo) : nullptr);
    Transform* label = combo ? combo->Find("Text") : nullptr;
    comboText = Ref<platform::Text>(label ? label->gameObject()->GetComponent<platform::Text>() : nullptr);
    // Remembers where the badge rests in the layout. PlayComboBadge puts it back there before each
    // showing.
    if (comboBadge) ComboPos = {comboBadge->anchoredPosition().x, comboBadge->anchoredPosition().y, 0};
    addBubbles = Ref<Transform>(root->Find("addBubbles"));
    PlayAdChest = Ref<Transform>(root->Find("PlayAdChest"));
    // These images hang under the launcher's own UI and not under this HUD's root, so they are
    // found by a scene-wide path.
    auto swapImage = [](const char* path) {
        platform::OptionalLookup quiet;  // a HUD outside a level has no launcher and no swap button
        platform::GameObject* go = platform::GameObject::Find(path);
        return Ref<platform::Image>(go ? go->GetComponent<platform::Image>() : nullptr);
    };
    SwapBubblesLight = swapImage("UICanvas/LauncherUI/BubbleSwitchButton/Light");
    SwapBubblesLightGlow_A = swapImage("UICanvas/LauncherUI/BubbleSwitchButton/GlowA");
    SwapBubblesLightGlow_B = swapImage("UICanvas/LauncherUI/BubbleSwitchButton/GlowB");
}

// ---------------------------------------------------------------- the charge

void GameUIManager::SetBoosterButtonFill(PropType type, float fill, float dur, bool isFlash) {
    // The type's integer value is the index into the buttons, the bars and BootsOpenParams. Types
    // outside 0 to 3 have no button and are ignored.
    const int index = static_cast<int>(type);
    if (index < 0 || index > 3) return;
    if (type == PropType::Booster_Fire) {
        platform::Log::Debug(platform::Format("kest========lazer======={0}=={1}", fill, LazerFillNums));
        // An empty charge ends the combo: the count and the fill it was measured against start
        // again together.
        if (fill == 0) ComboCount = 0, LazerFillNums = 0;
        // Only a fill above the stored one counts as a combo step, and only while the laser is
        // open. Fills of 0.25 and then 0.5 after a reset give a count of 1 and then 2, and the
        // second step shows the badge with "x2".
        if (fill > LazerFillNums && BootsOpenParams[3]) {
            LazerFillNums = fill;
            ComboCount += 1;
            if (ComboCount >= 2) PlayComboBadge();
        }
    }
    // The button runs its own bar and label; a bare bar is tweened here.
    InGameBoosterButton* button = BoosterButton(index);
    platform::Image* bar = index < static_cast<int>(buttonBars.size()) ? buttonBars[index].get() : nullptr;
    if (button) {
        button->SetFillAmount(fill, dur < 0 ? 0 : dur, isFlash);
    } else if (bar) {
        // A fill tween still running from an earlier shot would go on writing the bar against the
        // new value, so it is stopped first.
        platform::DOKill(bar);
        if (dur <= 0)
            bar->SetFillAmount(fill);
        else
            platform::DOFillAmount(bar, fill, dur);
    }
    // The punch is about the rest scale: one started mid-punch would take the grown scale as its
    // rest, and a shot dropping many bubbles left the button swollen for the rest of the level.
    if (bar && isFlash && buttons[index]) {
        Transform* button = buttons[index].get();
        platform::Tweens::Punch([] { return Vector3::one(); },
                                [button = Ref<Transform>(button)](Vector3 v) {
                                    if (button) button->SetLocalScale(v);
                                },
                                Vector3(0.15f, 0.15f, 0), 0.3f, 6, 1)
            .SetTarget(button);
    }
    Pellora::BubbleFactory* factory = GameLogic::Instance() ? GameLogic::Instance()->BubbleFactory() : nullptr;
    // Without a factory the field counts as still having coloured bubbles, so a missing board does
    // not hold back the full-charge announcement below.
    const bool coloursLeft = !factory || !factory->NoColorBubble();
    if (fill < 1 || !BootsOpenParams[index] || !coloursLeft) return;
    if (type == PropType::Booster_Light) {
        // The bomb's free charge is counted and announced 0.75 seconds after its bar is set, while
        // the laser's is counted at once. Code that reads CollectFreeBombNums straight after this
        // call does not see the new charge yet.
        After(0.75f, [this] {
            CollectFreeBombNums += 1;
            EnergyFull(PropType::Booster_Light, PropFullText.empty() ? nullptr : PropFullText[0].get());
        });
    } else if (type == PropType::Booster_Fire) {
        CollectFreeLazerNums += 1;
        EnergyFull(PropType::Booster_Fire, PropFullText.size() > 1 ? PropFullText[1].get() : nullptr);
    }
}

// Restarts the badge from a known state on every combo step: old tweens are stopped, then
// position, alpha and trail are reset, and new timers are set. Steps can follow each other faster
// than one showing lasts, so no step may rely on the previous one having finished.
void GameUIManager::PlayComboBadge() {
    platform::RectTransform* badge = comboBadge.get();
    if (!badge) return;
    if (comboText) comboText->SetText(platform::Format("x{0}", ComboCount));
    // The delayed trail and the hide timer used without a CanvasGroup both carry the badge as
    // their target, so this stops them. The fade runs on the group instead and is stopped
    // separately below.
    platform::DOKill(badge);
    badge->gameObject()->SetActive(true);
    badge->SetAnchoredPosition({ComboPos.x, ComboPos.y});
    auto* group = badge->gameObject()->GetComponent<platform::CanvasGroup>();
    if (group) {
        platform::DOKill(group);
        // A fade that was stopped halfway leaves the group partly transparent, so full alpha is
        // restored for the new showing.
        group->SetAlpha(1);
    }
    Transform* trail = badge->Find("Trail_LineVFX");
    if (trail) trail->gameObject()->SetActive(false);
    // The badge shows counts up to x6. From 7 on it is switched off, and the test after this line
    // leaves before any trail or fade is set up.
    if (ComboCount > 6) badge->gameObject()->SetActive(false);
    if (!badge->gameObject()->activeSelf()) return;
    // The badge stays above the laser button (flown onto it, it hid the button); its trail
    // shows the charge going in.
    if (trail)
        platform::Tweens::DelayedCall(1.2f, [trail = Ref<Transform>(trail)] {
            if (trail) trail->gameObject()->SetActive(true);
        }, false).SetTarget(badge);
    // Shared ending for the faded and the plain variant: the laser's bar swells and returns, and
    // the badge is switched off until the next combo step.
    auto done = [this] {
        if (buttons.size() > 3 && buttons[3])
            if (Transform* bar = buttons[3]->Find("BG/Bar"))
                platform::DOScale(bar, 1.3f, 0.1f).SetLoops(2, platform::LoopType::Yoyo);
        if (ComboCount > 6) ComboCount = 0, LazerFillNums = 0;
        if (comboBadge) comboBadge->gameObject()->SetActive(false);
    };
    // The fade waits 1.6 seconds and takes 0.1, so the ending runs after 1.7 seconds, the same
    // moment as the plain delayed call used when the badge has no CanvasGroup.
    if (group)
        platform::DOFade(group, 0, 0.1f).SetDelay(1.6f).SetOwner(this).OnComplete(done);
    else
        platform::Tweens::DelayedCall(1.7f, done, false).SetTarget(badge).SetOwner(this);
}

// Announces a full bomb or laser charge: the label appears near the middle of the screen, flies
// into its button and is reset for the next charge, and the button takes no presses meanwhile.
// Other types and a null label do nothing. A missing button is allowed; the label then shrinks
// where it stands.
void GameUIManager::EnergyFull(PropType type, Transform* target) {
    if (!target) return;
    platform::Log::Info(platform::Format("道具能量收集满，显示文字提示动画=={0}", static_cast<int>(type)));
    const bool light = type == PropType::Booster_Light;
    if (!light && type != PropType::Booster_Fire) return;
    const auto index = static_cast<size_t>(type);
    Transform* button = index < buttons.size() && buttons[index] ? buttons[index].get() : nullptr;
    // The charge has made this booster free to use.
    if (auto* text = target->gameObject()->GetComponent<platform::Text>())
        if (PreData* tables = PreData::Instance()) text->SetText(tables->GetText(20233));
    // A charge still flying lands first: its end gives its button back.
    platform::DOComplete(target, true);
    // The label rises at the middle of the screen (overlay canvas: world points are pixels), then
    // flies down into its button.
    const float w = static_cast<float>(platform::Device::screenWidth());
    const float h = static_cast<float>(platform::Device::screenHeight());
    // The start is the screen centre lowered by 5% of the height: on a screen 1920 pixels high, y
    // is 960 - 96 = 864. The label keeps its own z.
    target->SetPosition({w * 0.5f, h * 0.5f - h * 0.05f, target->position().z});
    target->SetLocalScale(Vector3::one());
    target->gameObject()->SetActive(true);
    Sound(light ? "sound_ready_bomb" : "sound_ready_laser");
    // Pressing the button while its label flies in would use a charge the player has not seen land.
    platform::CanvasGroup* block = nullptr;
    if (button) {
        // Raycasts are blocked through a CanvasGroup, added the first time if the button has none.
        // The sequence's completion below lifts the block again, so the sequence has to complete
        // and not just be stopped.
        block = button->gameObject()->GetComponent<platform::CanvasGroup>();
        if (!block) block = button->gameObject()->AddComponent<platform::CanvasGroup>();
        block->SetBlocksRaycasts(false);
    }
    if (auto* animator = target->gameObject()->GetComponent<platform::Animator>()) {
        animator->SetEnabled(true);
        animator->Play(light ? "prop_radiance" : "prop_flame");
    }
    Ref<GameUIManager> self(this);
    Ref<Transform> label(target), held(button);
    // Timeline in seconds: the label holds until 1.3, moves to the button from 1.3 to 1.8 and
    // shrinks from 1.4 to 1.9. The inserted shrink therefore outlasts the move, and the completion
    // runs at 1.9.
    platform::Sequence seq = platform::Tweens::Sequence().SetTarget(target);
    seq.AppendInterval(1.3f);
    if (button) {
        seq.Append(platform::DOMove(target, button->position(), 0.5f).SetEase(platform::Ease::InBack).OnComplete([held] {
            if (!held) return;
            if (Transform* bubble = held->Find("BG/Bubble"))
                platform::DOScale(bubble, 1.4f, 0.2f).SetLoops(2, platform::LoopType::Yoyo);
        }));
    }
    seq.Insert(1.4f, platform::DOScale(target, 0.0f, 0.5f).SetEase(platform::Ease::InQuad));
    // The shrink leaves the label at scale zero, so it is hidden first and then given its normal
    // scale back. Everything is held through Refs because the HUD or the button may be gone by
    // now; the block is lifted even if the label no longer exists.
    seq.OnComplete([self, label, held, block = Ref<platform::CanvasGroup>(block), light] {
        if (label) {
            label->gameObject()->SetActive(false);
            label->SetLocalScale(Vector3::one());
        }
        if (block) block->SetBlocksRaycasts(true);
        if (self && held) self->OpenBoosterUseGuide(light, held.get());
    });
}

// The first full charge on the booster's own tutorial level shows how to use it.
void GameUIManager::OpenBoosterUseGuide(bool light, Transform* button) {
    // The tests run from the general to the specific, with TryStartGuide last: a guide is thus
    // only started once mode and level are known to match, and a refusal leaves before the panel
    // is loaded.
    if (LevelAttempt::Current().Mode != GameMode::Normal || Common::CurGuide == GuideType::Null) return;
    const int level = LevelGuideDriver::GuideLevel(light ? 4 : 5);
    if (level <= 0 || PlayerDataManager::Instance()->CurSelectLevel() != level) return;
    if (!Common::TryStartGuide(light ? GuideType::LightBombUse : GuideType::FireBallUse)) return;
    BaseUIPanel::Instance()->LoadPref(PanelId::GuidePanel, false);
    GuidePanel* panel = GuidePanel::Instance();
    if (!panel) return;
    const std::string text = PreData::Instance()->GetText(light ? 10059 : 10062);
    panel->GuideShow(true, true, button, true, GuideTipLayout::t1, false, {0, 0, 0}, text, false);
    const Vector3 at = button->position();
    // The button lies on the overlay canvas, so its position is a screen point. The hand is placed
    // by a world point and needs the conversion.
    panel->GuideShowHand(KestUtils::ScreenToWorld({at.x, at.y, 0}), GuideHandMotion::Scale, true);
    panel->SkipClick();
}

// ---------------------------------------------------------------- boosters and shots gained

void GameUIManager::AddBoosterNum(int num, PropType type, const std::string& buy_source, const std::string& buyType) {
    // Zero and negative amounts are dropped, so this path can add boosters but not take them away.
    if (num <= 0) return;
    // The booster buttons hear the change themselves (ShowBoosterCount).
    Wallet::Grant(type, num, {.reason = buyType, .source = buy_source});
    // Only boosters bought in this panel go into the launcher's purchase counters. Gains from
    // other sources reach the wallet alone.
    if (buy_source == "BuyPropPanel") CountBoughtBooster(type, num);
}

void GameUIManager::CountBoughtBooster(PropType type, int num) {
    const int index = static_cast<int>(type);
    if (!isGameScene || index < 0 || index > 3 || index >= static_cast<int>(buttons.size()) || !buttons[index]) return;
    if (PlayerBubbles* launcher = Launcher()) {
        // The pointers stand in PropType order, matching the button indices 0 to 3, so the index
        // picks the counter directly. A new booster needs an entry here and a wider range test
        // above.
        int* bought[] = {&launcher->BoosterBuy_Bomb, &launcher->BoosterBuy_LevelBlast, &launcher->BoosterBuy_NuclearBomb,
                         &launcher->BoosterBuy_Lazer};
        *bought[index] += num;
    }
}

// A button with its own InGameBoosterButton shows the count itself; a bare one gets the number
// written into its label. Outside a game scene, or without a button for the type, nothing happens.
void GameUIManager::ShowBoosterCount(PropType type, int count) {
    const int index = static_cast<int>(type);
    if (!isGameScene || index < 0 || index >= static_cast<int>(buttons.size()) || !buttons[index]) return;
    if (InGameBoosterButton* button = BoosterButton(index))
        button->UpdateAmount(count, true);
    else if (Transform* label = buttons[index]->Find("Count/Text"))
        if (auto* text = label->gameObject()->GetComponent<platform::Text>()) text->SetText(platform::Format("{0}", count));
}

void GameUIManager::AddShootBubbleNum(int num, const std::string& reason, int level_count) {
    if (num <= 0) return;
    if (GameScreen* screen = gameScreen ? gameScreen.get() : GameScreen::Instance()) screen->AddShootBubbleNum(num);
    Sound("sound_buyShooterBubble");
    PlayerBubbles* launcher = Launcher();
    // Read after the screen has been told of the gain, so this is the new total, and the earlier
    // one is derived from it: 15 left after gaining 5 is reported as 10 before and 15 after.
    // Without a launcher the gain itself stands for the total, which gives 0 before.
    const int after = launcher ? launcher->NumBubblesLeft : num;
    auto [mode, level] = LevelEvent();
    if (AnalyticsServerManager* analytics = AnalyticsServerManager::Instance())
        analytics->TrackGetBubbles(mode, level, LevelAttempt::Current().RealLevel, reason, num, after - num, after, level_count);
}

void GameUIManager::AddBubbles(int bubbleNums, const std::string& reason, std::function<void()> action,
                               bool isPlayAdBox) {
    Vector3 start{};
    // The chest is played only when the caller asks for it, and start holds a usable point only
    // when chest is true.
    const bool chest = isPlayAdBox && PlayAdChestGift(start);
    auto fly = [this, bubbleNums, reason, action, chest, start] {
        GameUIManager* ui = this;
        Transform* panel = ui->addBubbles.get();
        Transform* icon = panel ? panel->Find("icon") : nullptr;
        Transform* vfxs = panel ? panel->Find("vfxs") : nullptr;
        // The one place where the shots are credited: counter text first, then the shots and their
        // report, then the caller's action. It is handed to the last index only, so the gain is
        // not counted once per flight.
        auto finish = [this, bubbleNums, reason, action] {
            ShowAddOrSubShootBubbleText(bubbleNums);
            AddShootBubbleNum(bubbleNums, reason, 0);
            if (action) action();
        };
        if (icon) {
            icon->gameObject()->SetActive(true);
            if (Transform* label = icon->Find("Text")) {
                label->gameObject()->SetActive(true);
                if (auto* text = label->gameObject()->GetComponent<platform::Text>())
                    text->SetText(platform::Format("+{0}", bubbleNums));
            }
            if (chest) icon->SetPosition(start);
            icon->SetLocalScale(Vector3::zero());
            platform::DOScale(icon, 1.0f, 0.2f);
            // The icon fades from 0.5 to 0.8 seconds. Alpha goes back to 1 once it is inactive,
            // since the next gain shows the same icon again.
            if (auto* group = icon->gameObject()->GetComponent<platform::CanvasGroup>())
                platform::DOFade(group, 0, 0.3f).SetDelay(0.5f).OnComplete([g = Ref<platform::CanvasGroup>(group)] {
                    if (!g) return;
                    g->gameObject()->SetActive(false);
                    g->SetAlpha(1);
                });
        }
        Transform* counter = ui->numBubblesText ? ui->numBubblesText->transform() : nullptr;
        const int have = vfxs ? vfxs->childCount() : 0;
        // With no shots to add there is no last flight, so neither finish nor the caller's action
        // runs.
        if (bubbleNums <= 0) return;
        for (int i = 0; i < bubbleNums; ++i) {
            // This is the last by index, not the last to land: flight times are random between 0.4
            // and 0.7 seconds, so others may still be in the air when the shots are credited.
            const bool last = i == bubbleNums - 1;
            Transform* fx = i < have ? vfxs->GetChild(i) : nullptr;
            // The effects are a fixed set of children and may be fewer than the shots. With 10
            // shots and 6 effects, indices 0 to 5 fly, 6 to 8 are skipped, and 9 credits all ten
            // after 1.2 seconds, the time of the 0.5 second delay plus the longest flight.
            if (!fx || !counter) {
                // Fewer flights than shots: the shots still arrive with the last one.
                if (last) platform::Tweens::DelayedCall(0.5f + 0.7f, finish, false).SetTarget(transform()).SetOwner(this);
                continue;
            }
            fx->gameObject()->SetActive(true);
            // The spread is in world units; the flights live on the screen-space overlay.
            Vector3 from = KestUtils::WorldToScreen(KestUtils::ScreenToWorld(fx->position()) +
                                                    Vector3(platform::Random::Range(-1.2f, 0.5f),
                                                            platform::Random::Range(-1.5f, -0.8f), 0));
            from.z = 0;
            std::vector<Vector3> path{from, counter->position()};
            platform::DOPath(fx, path, platform::Random::Range(0.4f, 0.7f), platform::PathType::CatmullRom,
                             platform::PathMode::TopDown2D, 10)
                .SetDelay(0.5f)
                .SetOwner(this)
                .OnComplete([f = Ref<Transform>(fx), last, finish] {
                    // The effect is hidden and returned to its parent's origin, because the next
                    // gain starts its spread from wherever the effect stands.
                    if (f) {
                        f->gameObject()->SetActive(false);
                        f->SetLocalPosition({});
                    }
                    if (last) finish();
                });
        }
    };
    After(chest ? 0.75f : 0, fly);
}

// Plays the gift chest and writes the point gifts fly from, in screen units with z at 0. Without a
// chest box it returns false and leaves start untouched, so callers give it a starting value.
bool GameUIManager::PlayAdChestGift(Vector3& start) {
    Transform* box = PlayAdChest ? PlayAdChest->Find("Box") : nullptr;
    if (!box) return false;
    box->gameObject()->SetActive(true);
    // A shrink still waiting from an earlier gift would otherwise hide the chest in the middle of
    // this one.
    platform::DOKill(box);
    if (auto* animator = box->gameObject()->GetComponent<platform::Animator>(); animator && animator->HasState(0, "Gift")) {
        animator->Play("Gift", 0, 0.25f);
    } else {
        // The chest pops up, gives, and goes again.
        box->SetLocalScale(Vector3(0.4f, 0.4f, 1));
        // Without the animation state the chest is scaled by two tweens: it grows until 0.3
        // seconds, stays, and shrinks from 1.6 to 1.85. It is then hidden at normal scale, ready
        // for the next gift.
        platform::DOScale(box, 1.0f, 0.3f).SetEase(platform::Ease::OutBack);
        platform::DOScale(box, 0.0f, 0.25f).SetDelay(1.6f).OnComplete([b = Ref<Transform>(box)] {
            if (!b) return;
            b->gameObject()->SetActive(false);
            b->SetLocalScale(Vector3::one());
        });
    }
    // A world unit above the chest, in the overlay's screen units.
    Vector3 above = KestUtils::ScreenToWorld(box->position()) + Vector3(0, 1, 0);
    start = KestUtils::WorldToScreen(above);
    start.z = 0;
    return true;
}

// Sends one effect from start, a screen point, to each of the first amount prop spots on the field
// and marks the prop when its effect lands. The spots are world points, so paths are laid out in
// world units and converted back to the overlay.
void GameUIManager::FlyFreeProps(int amount, Vector3 start) {
    Transform* vfxs = addBubbles ? addBubbles->Find("vfxs") : nullptr;
    const std::vector<Vector3> spots = GetFreePropsPos();
    const int have = vfxs ? vfxs->childCount() : 0;
    Ref<GameUIManager> self(this);
    const platform::Color flying(1, 0.8666667f, 0, 0.8235294f), resting(1, 0.9019608f, 0.5882353f, 0.7058824f);
    for (int i = 0; i < amount; ++i) {
        if (i >= static_cast<int>(spots.size())) break;  // no prop on the field to mark
        Transform* fx = i < have ? vfxs->GetChild(i) : nullptr;
        // There are more props than effects, so this one is marked at once without a flight. The
        // gift itself does not depend on the visuals.
        if (!fx) {
            ShowPropsMark(i);
            continue;
        }
        fx->SetPosition(start);
        auto* image = fx->gameObject()->GetComponent<platform::Image>();
        if (image) image->SetColor(flying);
        fx->gameObject()->SetActive(true);
        Vector3 from = KestUtils::ScreenToWorld(start) +
                       Vector3(platform::Random::Range(-1.2f, 0.5f), platform::Random::Range(0.8f, 1.3f), 0);
        std::vector<Vector3> path{KestUtils::WorldToScreen(from), KestUtils::WorldToScreen(spots[i])};
        for (auto& p : path) p.z = 0;
        platform::DOPath(fx, path, platform::Random::Range(0.4f, 0.7f), platform::PathType::CatmullRom,
                         platform::PathMode::TopDown2D, 10)
            .SetDelay(0.5f)
            .OnComplete([self, f = Ref<Transform>(fx), i, resting] {
                // The mark appears on landing, while the effect stays visible for another 0.2
                // seconds to cover the change. Then its resting colour, hidden state and origin
                // are restored for reuse.
                if (self) self->ShowPropsMark(i);
                platform::Tweens::DelayedCall(0.2f, [f, resting] {
                    if (!f) return;
                    if (auto* img = f->gameObject()->GetComponent<platform::Image>()) img->SetColor(resting);
                    f->gameObject()->SetActive(false);
                    f->SetLocalPosition({});
                }, false);
            });
    }
}

// Switches on a booster for this launcher without touching the stored amount. The index follows
// the button order, other values are ignored, and without a launcher nothing is set.
void GameUIManager::SwitchTemporaryBooster(int index) {
    PlayerBubbles* launcher = Launcher();
    if (!launcher) return;
    switch (index) {
        case 0:
            launcher->isTempBoosterOn_Bomb = true;
            // The bomb is charged by falls, so its counter is also raised to the full charge; the
            // other three need only their flag.
            if (GameLogic* logic = GameLogic::Instance()) logic->CurShootFallCount = PlayerBubbles::BombCharge;
            break;
        case 1: launcher->isTempBoosterOn_Thunder = true; break;
        case 2: launcher->isTempBoosterOn_Wind = true; break;
        case 3: launcher->isTempBoosterOn_Lazer = true; break;
        default: break;
    }
}

// Hands out the level-start bonus from the first row of LevelItems: the first value is the kind
// and the second the amount, while the third is only logged. The list is emptied on every path, so
// a second call finds nothing to give.
void GameUIManager::AddProps_play2() {
    if (LevelAttempt::Current().LevelItems.empty() || LevelAttempt::Current().LevelItems.front().size() < 3) {
        LevelAttempt::Current().LevelItems.clear();
        return;
    }
    // This has to be a copy: first refers into it, and the list in the attempt is cleared before
    // the values are read.
    const auto rows = LevelAttempt::Current().LevelItems;
    const auto& first = rows.front();
    platform::Log::Info(platform::Format("AddProps_play2={0}-{1}-{2}", first[0], first[1], first[2]));
    LevelAttempt::Current().LevelItems.clear();
    const int kind = static_cast<int>(first[0]);
    const int amount = static_cast<int>(first[1]);
    Vector3 start{};
    PlayAdChestGift(start);
    if (kind == 10) return;  // the shots come through AddBubbles
    if (kind == 5) {
        After(0.75f, [this, amount, start] { FlyFreeProps(amount, start); });
        return;
    }
    // Kinds 1 to 4 are the boosters, one above their button index: kind 4 gives index 3, the
    // laser. Kinds 5 and 10 have already left above.
    const int index = kind - 1;
    if (index < 0 || index > 3) return;
    After(0.75f, [this, index, start] {
        GameUIManager* ui = this;
        Transform* icon = ui->addBubbles ? ui->addBubbles->Find("icon") : nullptr;
        Transform* target = index < static_cast<int>(ui->buttons.size()) ? ui->buttons[index].get() : nullptr;
        // The bonus takes effect here, when the icon lands. The icon is put back to normal scale,
        // the booster is switched on, and its button is filled to 1, which also sets off the
        // full-charge handling of SetBoosterButtonFill for an open bomb or laser.
        auto arrive = [this, index, icon = Ref<Transform>(icon)] {
            if (icon) {
                icon->gameObject()->SetActive(false);
                icon->SetLocalScale(Vector3::one());
            }
            SwitchTemporaryBooster(index);
            SetBoosterButtonFill(static_cast<PropType>(index), 1, 0.1f, true);
        };
        // Without an icon or a button there is nothing to fly, but the booster must still be
        // given, so the arrival runs directly.
        if (!icon || !target) {
            arrive();
            return;
        }
        icon->gameObject()->SetActive(true);
        if (ui->PlayAdChest) icon->SetPosition(start);
        // The reward sprites are indexed by kind and not by button, hence the + 1: index 0 takes
        // sprite 1. With no sprite for the kind, the icon keeps the one it has.
        if (auto* image = icon->gameObject()->GetComponent<platform::Image>())
            if (index + 1 < static_cast<int>(ui->rewardIconPngs.size()) && ui->rewardIconPngs[index + 1])
                image->SetSprite(ui->rewardIconPngs[index + 1]);
        // AddBubbles shares this icon and writes a shot count such as "+5" on it; a booster shows
        // no number. AddBubbles turns the label on again itself.
        if (Transform* label = icon->Find("Text")) label->gameObject()->SetActive(false);
        platform::DOScale(icon, 0.5f, 0.5f).SetDelay(0.5f);
        platform::DOMove(icon, target->position(), 0.5f).SetDelay(0.5f).SetOwner(this).OnComplete(arrive);
    });
}

// Gives a temporary booster at once, with the same two steps as the landing in AddProps_play2 but
// no flight. The booster is already on before the text is considered, so a missing label costs
// only the message.
void GameUIManager::PropFreeShow(int propIndex, bool isShowText) {
    if (propIndex < 0 || propIndex > 3) return;
    SwitchTemporaryBooster(propIndex);
    SetBoosterButtonFill(static_cast<PropType>(propIndex), 1, 0.1f, true);
    if (!isShowText || propIndex >= static_cast<int>(buttons.size()) || !buttons[propIndex]) return;
    if (Transform* label = buttons[propIndex]->Find("ShowText")) {
        if (auto* text = label->gameObject()->GetComponent<platform::Text>()) {
            PreData* tables = PreData::Instance();
            text->SetText(tables ? tables->GetText(20233) : "");
        }
        ShowTextMove(label, true);
    }
}

void GameUIManager::CheckBoosterAmounts() {
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
        if (InGameBoosterButton* button = BoosterButton(i)) button->CheckAmountAndShowVFX();
}

void GameUIManager::SetShooterShowDots(bool isShow) {
    if (PlayerBubbles* launcher = Launcher())
        if (Shooter* shooter = launcher->Shooter.get()) shooter->SetShowDots(isShow);
}

// The argument is ignored: the player's saved setting decides, so it has to be stored before this
// is called.
void GameUIManager::ColorBlindMode(bool) {
    if (!isGameScene) return;
    Common::IsColorBlind = PlayerDataManager::Instance()->IsColorBlindMode();
    ColorBlindController::ApplyToScene(Common::IsColorBlind);
}

void GameUIManager::SwapBubbleColorChange(float r, float g, float b, float /*a*/, float duration, bool isSp) {
    // Lightens the swap button's glow: red passes unchanged, green and blue gain 0.25 up to a
    // limit of 1, and alpha is forced to 1. A green of 0.9 becomes 1.0 and a blue of 0.2 becomes
    // 0.45.
    const platform::Color to(r, std::min(g + 0.25f, 1.0f), std::min(b + 0.25f, 1.0f), 1);
    for (auto& image : {SwapBubblesLight, SwapBubblesLightGlow_A, SwapBubblesLightGlow_B}) {
        if (!image) continue;
        platform::DOKill(image.get());
        if (duration <= 0) image->SetColor(to);
        else platform::DOColor(image.get(), to, duration);
    }
    SwapBubbleModeChange(static_cast<int>(isSp ? SwapButtonMode::BoosterColour : SwapButtonMode::Colour));
}

// The animator's triggers are named after the mode's number, so mode 2 fires the trigger "2".
// Renumbering SwapButtonMode means renaming the triggers as well.
void GameUIManager::SwapBubbleModeChange(int mode) {
    if (!isGameScene) return;
    platform::GameObject* button = platform::GameObject::Find("UICanvas/LauncherUI/BubbleSwitchButton");
    if (auto* animator = button ? button->GetComponent<platform::Animator>() : nullptr)
        animator->SetTrigger(platform::Format("{0}", mode));
}

void GameUIManager::BtnAdBuy() {
    Sound("sound_levelclick");
    if (BaseUIPanel* panels = BaseUIPanel::Instance()) panels->OpenPanel(PanelId::SurprisePanel, {}, true);
}

// An empty list stands for no board as well as no props; FlyFreeProps then stops at its first
// step. The position in this list is the index that ShowPropsMark passes back to the factory.
std::vector<platform::Vector3> GameUIManager::GetFreePropsPos() const {
    GameLogic* logic = GameLogic::Instance();
    Pellora::BubbleFactory* factory = logic ? logic->BubbleFactory() : nullptr;
    return factory ? factory->GetFreePropsPos() : std::vector<platform::Vector3>{};
}

void GameUIManager::ShowPropsMark(int index) {
    GameLogic* logic = GameLogic::Instance();
    if (Pellora::BubbleFactory* factory = logic ? logic->BubbleFactory() : nullptr) factory->ShowFreeProps(index);
}

// A type without a button gives the zero vector, which a caller cannot tell from a button at the
// world origin.
platform::Vector3 GameUIManager::GetBoosterBasePos(int type) const {
    if (type < 0 || type >= static_cast<int>(buttons.size()) || !buttons[type]) return {};
    // The HUD canvas overlays the screen: its rects stand at screen points, not world points.
    return KestUtils::ScreenToWorld(buttons[type]->position());
}

// Does the range and null tests for its callers, which may pass an unchecked index. Null also
// means a button that exists but has no InGameBoosterButton, the case in which a bare bar or label
// is used instead.
InGameBoosterButton* GameUIManager::BoosterButton(int index) const {
    if (index < 0 || index >= static_cast<int>(buttons.size()) || !buttons[index]) return nullptr;
    return buttons[index]->gameObject()->GetComponent<InGameBoosterButton>();
}

void GameUIManager::InitializeBoosterButtons() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    for (int i = 0; i < 4; ++i)
        if (InGameBoosterButton* button = BoosterButton(i))
            button->Initialize(data->GetBoosterCount(static_cast<PropType>(i)), BootsOpenParams[i], BootsOpenAnimParams[i]);
}

// Shows the button only if its booster is open on this level. The secondary bubble's slot shares
// the enum but is not one of these buttons; the speed is not used.
void GameUIManager::LockCover_Open(InGameButtonSlot slot, float /*speed*/) {
    const int type = static_cast<int>(slot);
    if (slot == InGameButtonSlot::SecondaryBubble || type < 0 || type >= static_cast<int>(buttons.size())) return;
    if (!BootsOpenParams[type]) return;
    if (InGameBoosterButton* button = BoosterButton(type)) button->Show(false);
}

// Unlike the opening, this does not ask whether the booster is open: hiding applies to a closed
// one too.
void GameUIManager::LockCover_Close(InGameButtonSlot slot, float /*speed*/) {
    const int type = static_cast<int>(slot);
    if (slot == InGameButtonSlot::SecondaryBubble || type < 0 || type >= static_cast<int>(buttons.size())) return;
    if (InGameBoosterButton* button = BoosterButton(type)) button->Hide();
}

void GameUIManager::ShowBoosterBottomUpAnim(int type) {
    if (InGameBoosterButton* button = BoosterButton(type)) button->Show(true);
}

// Hides all four buttons whatever type is passed, whereas the showing counterpart acts on a single
// one.
void GameUIManager::HideBoosterBottomUpAnim(int /*type*/) {
    for (int i = 0; i < 4; ++i)
        if (InGameBoosterButton* button = BoosterButton(i)) button->Hide();
}

// ---------------------------------------------------------------- the free shop's ad track

int GameUIManager::AdCountRewardColumn(const std::vector<std::vector<std::string>>& table, int count) {
    // Picks the reward column for a number of watched ads: row 0 holds the thresholds, row 1 has
    // to exist beside it, and column 0 is a label. The result 0 therefore means no tier.
    if (table.size() < 2) {
        platform::Log::Warning("AdCountReward: the table has fewer than two rows; no reward tier");
        return 0;
    }
    const auto& thresholds = table[0];
    // Only columns present in both rows count, so a threshold without a cell below it is not
    // returned.
    const int columns = std::min(static_cast<int>(table[1].size()), static_cast<int>(thresholds.size()));
    auto at = [&](int j) { return std::atoi(thresholds[static_cast<size_t>(j)].c_str()); };
    // Takes the first threshold that reaches count while the one before is still below it. With
    // thresholds 3, 6 and 10, a count of 4 gives column 2, 3 gives column 1, and 12 falls through
    // to column 3. Column 1 skips the lower test, as its neighbour is the label, so a count of 0
    // also lands there.
    for (int j = 1; j < columns; ++j)
        if (at(j) >= count && (j == 1 || at(j - 1) < count)) return j;
    // Past the last threshold the player stays on the last tier (column 0 is the row's label).
    return columns > 1 ? columns - 1 : 0;
}

}  // namespace Pellora
