/*
 * Shows the stored tasks as bars, counts the last win into them, pays a chest for each finished
 * one and brings in new tasks. Awake builds the pools; Start seeds the slots and calls
 * UpdateTaskUIShow, which draws and saves the bars through ShowTaskBar. Each bar's tween ends in
 * OnBarTweenEnd, which queues finished bars for NextAnction. That plays one chest at a time
 * through TaskEndAntion, OpenChest and RelayAfter, and Update calls it again once the reward is
 * collected. With the queue empty, input returns and OfferNewTasks fills slots emptied on an
 * earlier day.
 */
#include "game/daily/TaskPanel.h"

#include <algorithm>

#include "game/base/KestUtils.h"
#include "game/base/TextLists.h"
#include "game/data/AdResultTypes.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/Tuning.h"
#include "game/framework/AudioController.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/InfoKind.h"
#include "game/framework/InfoShowPanel.h"
#include "game/framework/PlaceholderPanel.h"
#include "game/framework/PanelNodes.h"
#include "game/rewards/RewardBoxType.h"
#include "game/rewards/RewardPanel.h"
#include "game/services/AdServerManager.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/store/Prefs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora {

using platform::Transform;
using platform::Vector2;
using platform::Vector3;
using PanelNodes::Child;
using PanelNodes::SetActive;

namespace {

constexpr float BarStep = 330;     // one bar of the list
constexpr float FirstBarY = -5;    // where every bar sits collapsed
// With one bar this gives 181 - 330 = -149, the collapsed position; three bars give -809.
constexpr float ButtonTopY = 181;  // the open button's y is this less one step per bar
constexpr float CollapsedButtonY = -149;
constexpr float BarSlide = 2020;   // far enough to leave the screen sideways

platform::RectTransform* Rect(Transform* t) { return dynamic_cast<platform::RectTransform*>(t); }

// Adds a group when the node has none, so callers can fade or block nodes whose template lacks
// one.
platform::CanvasGroup* GroupOf(Transform* t) {
    if (!t) return nullptr;
    auto* g = t->gameObject()->GetComponent<platform::CanvasGroup>();
    return g ? g : t->gameObject()->AddComponent<platform::CanvasGroup>();
}

void SetButtonOn(Transform* t, bool on) {
    if (platform::Button* b = PanelNodes::ButtonOf(t)) b->SetInteractable(on);
}

// The bar's own text comes from the text table; these names go into LastTaskLabel. An unknown sub
// gives an empty name.
const char* ColourName(int sub) {
    static constexpr const char* names[] = {"Red", "Yellow", "Blue", "Purple", "Green", "Sky", "Orange", "Pink"};
    return sub >= 0 && sub < 8 ? names[sub] : "";
}

const char* BoosterName(int sub) {
    static constexpr const char* names[] = {"Booster_Light", "Booster_Thunder", "Booster_Wind", "Booster_Fire"};
    return sub >= 0 && sub < 4 ? names[sub] : "";
}

// Compares calendar days, not elapsed hours: a time late yesterday already counts just after
// midnight. Text that is no date, and times from today or later, give false. The year is compared
// first because the day of the year starts again at 1 each January.
bool BeforeToday(const std::string& text) {
    platform::DateTime when{};
    if (!Common::TryParseDateText(text, when)) return false;
    platform::DateTime now = platform::DateTime::Now();
    return when.Year() < now.Year() || (when.Year() == now.Year() && when.DayOfYear() < now.DayOfYear());
}

}  // namespace

const platform::FieldTable<TaskPanel>& TaskPanel::Fields() {
    static const platform::FieldTable<TaskPanel> table{"TaskPanel", {
        platform::Field<&TaskPanel::BoxPngs>("BoxPngs"),
        platform::Field<&TaskPanel::TaskDiffPngs>("TaskDiffPngs"),
        platform::Field<&TaskPanel::TaskOtherPngs>("TaskOtherPngs"),
        platform::Field<&TaskPanel::ColorBubblePngs>("ColorBubblePngs"),
        platform::Field<&TaskPanel::TaskPropPngs>("TaskPropPngs"),
    }};
    return table;
}

void TaskPanel::Awake() {
    BaseUI<TaskPanel>::Awake();
    WireCloseButton(this);
    Transform* root = transform();
    bgBox_ = platform::Ref<Transform>(Child(root, "bg"));
    Transform* board = Child(root, "bg/board");
    taskBars_ = platform::Ref<Transform>(Child(board, "t1"));
    lockTip_ = platform::Ref<Transform>(Child(board, "lock"));
    unlockTip_ = platform::Ref<Transform>(Child(board, "unLock"));
    mask_ = platform::Ref<Transform>(Child(board, "mask"));
    openButton_ = platform::Ref<Transform>(Child(board, "btn_open"));
    boxs_ = platform::Ref<Transform>(Child(board, "boxs"));
    // BarOf and SlotOf both count from this number, so bars must not be added or removed under t1
    // after Awake.
    barCount_ = taskBars_ ? taskBars_->childCount() : 0;
    if (barCount_ != TaskBoard::SlotCount)
        platform::Log::Warning(platform::Format("TaskPanel: the template has {0} bars for {1} slots", barCount_,
                                                TaskBoard::SlotCount));
    // Without a table BuildPools still runs on no rows, because it also loads the stored slots.
    if (auto rows = PreData::Instance()->Task()) board_.BuildPools(*rows);
    else board_.BuildPools({});
    if (platform::Button* b = PanelNodes::ButtonOf(Child(boxs_.get(), "Image")))
        b->onClick.AddListener(
            [this] {
                PlaySound("sound_click");
                SetActive(boxs_.get(), false);
            },
            AliveToken());
}

Transform* TaskPanel::BarOf(Transform* set, int slot) const {
    if (!set || slot < 0 || slot >= barCount_) return nullptr;
    // Slots run against the child order: with three bars slot 0 is child 2 and slot 2 is child 0.
    return set->GetChild(barCount_ - 1 - slot);
}

// Relies on the bar's place among its siblings, so a bar must not be reparented or reordered. The
// chest flight moves the box out of the bar and leaves the bar where it is.
int TaskPanel::SlotOf(Transform* bar) const { return bar ? barCount_ - 1 - bar->GetSiblingIndex() : -1; }

void TaskPanel::Start() {
    PlayerDataManager* pd = PlayerDataManager::Instance();
    unlockLevel_ = pd->CurUnlockLevel();
    const int u = Tuning::Get().TaskBoardUnlockLevel;
    // Input stays off while bars count and chests play. NextAnction turns it on at the end, and
    // the branch for the unlock level below does so itself.
    SetInput(false);
    // Collapsed, the arrow points down to the list it would open.
    if (Transform* arrow = Child(openButton_.get(), "Image")) arrow->SetLocalScale({1, -1, 1});
    // The slots must be seeded before they are drawn, and freshGains_ must be set before
    // UpdateTaskUIShow, which marks this win as counted; tested after that, the win would no
    // longer be fresh.
    board_.StartSlots(unlockLevel_);
    gains_ = TaskLevelGains::FromLastLevel();
    freshGains_ = gains_.Fresh(TaskBoard::CountedWin());
    UpdateTaskUIShow();

    for (int i = 0; i < barCount_; ++i) {
        Transform* refresh = Child(taskBars_->GetChild(i), "TreasureChest/btn_update");
        SetButtonOn(refresh, false);
        if (platform::Button* b = PanelNodes::ButtonOf(refresh))
            b->onClick.AddListener(
                [this, button = platform::Ref<Transform>(refresh)] {
                    if (button) OnRefreshClick(button.get());
                },
                AliveToken());
    }
    if (!curTaskArr_.empty()) {
        // Below the unlock level the board is a mere preview: the first bar loses its text and
        // progress, the lock tip names the level needed, and input is not turned on.
        if (unlockLevel_ < u) {
            Transform* easy = BarOf(taskBars_.get(), 0);
            SetActive(Child(easy, "progress_bg"), false);
            SetActive(Child(easy, "Text"), false);
            SetActive(openButton_.get(), false);
            SetActive(lockTip_.get(), true);
            PanelNodes::SetText(lockTip_.get(), "title", PreData::Instance()->GetText(10196));
            PanelNodes::SetText(lockTip_.get(), "tip/Text", platform::Format(PreData::Instance()->GetText(10190), u));
        } else if (unlockLevel_ == u) {
            // The unlock tip shows on the first visit at this level; IsTask in the player data
            // keeps it from showing again.
            if (!pd->IsTask()) {
                pd->SetIsTask(true);
                SetActive(unlockTip_.get(), true);
                SetActive(mask_.get(), true);
                PanelNodes::SetText(unlockTip_.get(), "tip/Text", PreData::Instance()->GetText(10184));
            }
            // At this level ShowTaskBar returns before its tween, so no bar end would reach
            // NextAnction to turn input on.
            SetInput(true);
        } else {
            ToggleTaskList();
        }
    } else {
        SetActive(openButton_.get(), false);
        SetActive(Child(taskBars_ ? taskBars_->parent() : nullptr, "empty"), true);
        // With no bar there is no tween end to start the chain, so it is started here to turn
        // input on and offer new tasks.
        NextAnction();
    }
    ShowRefreshButtons();
    if (platform::Button* b = PanelNodes::ButtonOf(mask_.get()))
        b->onClick.AddListener([this] { OnMaskClick(); }, AliveToken());
    if (platform::Button* b = PanelNodes::ButtonOf(openButton_.get()))
        b->onClick.AddListener(
            [this] {
                PlaySound("sound_click");
                ToggleTaskList();
            },
            AliveToken());
}

void TaskPanel::UpdateTaskUIShow() {
    // New bars asked for while this is set are queued by UpdateNewTaskBarShow; NextAnction clears
    // it.
    IsBusy = true;
    // Every slot's new progress and the mark of the win it counted go to the store together: a
    // kill in between can neither count the win twice nor lose it for one slot only.
    platform::Prefs::Batch batch;
    for (int i = 0; i < static_cast<int>(board_.MyTaskArr.size()) && i < barCount_; ++i) {
        Transform* bar = BarOf(taskBars_.get(), i);
        SetActive(bar, false);
        TaskSlot slot;
        if (!TaskSlot::Parse(board_.MyTaskArr[static_cast<size_t>(i)], slot)) {
            platform::Log::Warning("TaskPanel: slot " + std::to_string(i) + " is no task: \"" +
                                   platform::Log::Cut(board_.MyTaskArr[static_cast<size_t>(i)]) + "\"; shown empty");
            // The unreadable text is left in MyTaskArr, so storing the slots afterwards does not
            // wipe it.
            continue;
        }
        if (slot.Empty()) continue;
        SetActive(bar, true);
        // Slots are visited in ascending order, which leaves curTaskArr_ sorted from the top bar
        // down; the list layout uses the index as the row.
        curTaskArr_.push_back(platform::Ref<Transform>(bar));
        // Slots hold the difficulty as an index from 0 while bars take it from 1, hence the + 1
        // here and the - 1 in ShowTaskBar.
        ShowTaskBar(slot.d + 1, slot.Body(), bar, true, false);
    }
    // At or below the unlock level ShowTaskBar has counted nothing, so the win is not marked
    // either.
    if (unlockLevel_ > Tuning::Get().TaskBoardUnlockLevel) {
        board_.StoreSlots();
        if (freshGains_) TaskBoard::SetCountedWin(gains_.token);
    }
    // A single task leaves nothing to unfold.
    if (curTaskArr_.size() == 1) SetActive(openButton_.get(), false);
}

// Fills a bar from a task text and, with counting set, also runs the progress up and saves it.
// noGain keeps the last win out of a task that was drawn after that win.
void TaskPanel::ShowTaskBar(int difficulty, const std::string& body, Transform* bar, bool counting, bool noGain) {
    if (!bar) return;
    TaskSlot slot;
    if (!TaskSlot::Parse(std::to_string(difficulty - 1) + ":" + body, slot) || slot.Empty()) {
        platform::Log::Warning("TaskPanel: a bar got no task: \"" + platform::Log::Cut(body) + "\"");
        return;
    }
    PreData* texts = PreData::Instance();
    const int k = SlotOf(bar);
    if (difficulty >= 1 && difficulty <= 3) {
        // Closed and open pictures alternate in BoxPngs: difficulty 2 takes index 2 here, and its
        // open picture is index 3. TaskEndAntion relies on the same pairs.
        if (auto* box = PanelNodes::ComponentAt<platform::Image>(bar, "TreasureChest/box"))
            if (platform::Sprite* s = SpriteAt(BoxPngs, 2 * (difficulty - 1))) box->SetSprite(s);
        PanelNodes::SetText(bar, "topDiffPng/Text", texts->GetText(10196 + difficulty));
    } else {
        PanelNodes::SetText(bar, "topDiffPng/Text", "");
    }
    if (auto* badge = PanelNodes::ComponentAt<platform::Image>(bar, "topDiffPng"))
        if (platform::Sprite* s = SpriteAt(TaskDiffPngs, difficulty - 1)) badge->SetSprite(s);

    auto* icon = PanelNodes::ComponentAt<platform::Image>(bar, "icon");
    // An index without a picture leaves the icon as it was.
    auto setIcon = [&](const std::vector<platform::Sprite*>& list, int i) {
        if (platform::Sprite* s = SpriteAt(list, i); s && icon) icon->SetSprite(s);
    };
    std::string label;
    switch (slot.type) {
        case 0:
            PanelNodes::SetText(bar, "Text", platform::Format(texts->GetText(10204), texts->GetText(10176)));
            setIcon(TaskOtherPngs, 0);
            label = "Collect Star";
            break;
        case 1: {
            static constexpr int ids[] = {10171, 10172, 10173, 10174, 10170, 10175};
            std::string colour = slot.sub >= 0 && slot.sub < 6 ? texts->GetText(ids[slot.sub]) : "";
            PanelNodes::SetText(bar, "Text", platform::Format(texts->GetText(10169), colour));
            setIcon(ColorBubblePngs, slot.sub);
            label = platform::Format("Collect {0} Ball", ColourName(slot.sub));
            break;
        }
        case 4:
            PanelNodes::SetText(bar, "Text", platform::Format(texts->GetText(10179), slot.count));
            setIcon(TaskOtherPngs, 1);
            label = platform::Format("PassLevel {0}", slot.count);
            break;
        case 5: {
            static constexpr int ids[] = {10097, 10100, 10099, 10098};
            std::string booster = slot.sub >= 0 && slot.sub < 4 ? texts->GetText(ids[slot.sub]) : "";
            PanelNodes::SetText(bar, "Text", platform::Format(texts->GetText(10168), booster));
            setIcon(TaskPropPngs, slot.sub);
            label = platform::Format("Collect {0} Prop", BoosterName(slot.sub));
            break;
        }
        default: break;  // the bar keeps what it showed
    }

    const int old = slot.progress;
    const bool gain = !noGain && freshGains_;
    // The slot index k is passed, not the difficulty, because the reset to 0 on the opening level
    // belongs to the slot; a drawn task of any difficulty can sit in any slot.
    const int now = TaskBoard::NewProgress(slot, k, gains_, gain, unlockLevel_);
    const bool finished = now >= slot.count;
    if (counting && finished) LastTaskLabel = label;

    // With a count of 0 the fill would divide by zero, so the divisor is at least 1.
    const int target = std::max(1, slot.count);
    PanelNodes::SetText(bar, "progress_bg/Text", platform::Format("{0}/{1}", old, static_cast<float>(slot.count)));
    if (auto* fill = PanelNodes::ComponentAt<platform::Image>(bar, "progress_bg/progress"))
        fill->SetFillAmount(static_cast<float>(old) / static_cast<float>(target));

    if (!counting || unlockLevel_ <= Tuning::Get().TaskBoardUnlockLevel) return;
    if (now != old)
        KestUtils::Instance()->DoBeforeTime("taskUp", platform::Random::Range(0.3f, 0.6f),
                                            [self = platform::Ref<TaskPanel>(this)](int, int) {
                                                if (self) self->PlaySound("sound_taskUp");
                                            });
    // The setter and the completion handler share the last shown number. Progress from 18 to 23 on
    // a count of 20 stops at 20/20, and OnBarTweenEnd then takes 20 >= 20 as finished. The tween
    // is started even when nothing changed, since FinishedBarCount needs an end from each bar.
    auto shown = std::make_shared<int>(old);
    platform::Ref<Transform> barRef(bar);
    platform::Tweens::To([shown] { return *shown; },
                         [shown, barRef, target, count = slot.count](int v) {
                             *shown = std::min(v, count);
                             if (!barRef) return;
                             PanelNodes::SetText(barRef.get(), "progress_bg/Text", platform::Format("{0}/{1}", *shown, static_cast<float>(count)));
                             if (auto* fill = PanelNodes::ComponentAt<platform::Image>(barRef.get(), "progress_bg/progress"))
                                 fill->SetFillAmount(static_cast<float>(*shown) / static_cast<float>(target));
                         },
                         now, 0.5f)
        .SetDelay(1.0f)
        .SetTarget(bar)
        .OnComplete([self = platform::Ref<TaskPanel>(this), barRef, difficulty, shown, count = slot.count] {
            if (self && barRef) self->OnBarTweenEnd(barRef.get(), difficulty, *shown, count);
        });
    // A finished task keeps its final progress in the store until its chest starts, so a kill
    // before then still pays it on the next visit.
    if (k >= 0 && k < static_cast<int>(board_.MyTaskArr.size())) {
        // The full value is stored at once, before the tween has run, so leaving during the
        // animation loses no progress.
        slot.progress = now;
        board_.MyTaskArr[static_cast<size_t>(k)] = slot.Text();
        board_.StoreSlots();
    }
}

void TaskPanel::OnBarTweenEnd(Transform* bar, int difficulty, int shown, int target) {
    PanelNodes::SetText(bar, "progress_bg/Text", platform::Format("{0}/{1}", shown, static_cast<float>(target)));
    ++FinishedBarCount;
    if (shown >= target) {
        PlaySound("sound_taskEnd");
        // The chest is rolled once here and travels with the bar in the queue, so the reward panel
        // gets exactly this list.
        allTaskEnd_.push_back({platform::Ref<Transform>(bar),
                               TaskBoard::RollTaskChestRewards(static_cast<TaskDifficulty>(difficulty))});
        // While a chest plays, the bar waits in the queue and Update moves on to it later.
        if (!IsChestPlaying) NextAnction();
    }
    // With no finished bar the last tween to end starts the closing steps: of three unfinished
    // bars, the third one calls NextAnction.
    if (FinishedBarCount == static_cast<int>(curTaskArr_.size()) && allTaskEnd_.empty() && !IsChestPlaying) NextAnction();
}

void TaskPanel::NextAnction() {
    if (!allTaskEnd_.empty()) {
        // TaskEndAntion returns at once while this flag is set, so the end of the previous chest
        // has to be recorded first.
        IsChestPlaying = false;
        FinishedBar next = allTaskEnd_.front();
        allTaskEnd_.erase(allTaskEnd_.begin());
        Transform* bar = next.bar.get();
        const int k = SlotOf(bar);
        TaskSlot slot;
        // A bar that is gone, or whose slot no longer holds a task, is skipped. Each call takes
        // one entry off the queue, so the recursion ends.
        if (!bar || k < 0 || k >= static_cast<int>(board_.MyTaskArr.size()) ||
            !TaskSlot::Parse(board_.MyTaskArr[static_cast<size_t>(k)], slot) || slot.Empty()) {
            NextAnction();
            return;
        }
        chestRewards_ = next.rewards;
        TaskEndAntion(static_cast<TaskDifficulty>(slot.d + 1), bar);
        {
            // The slot is emptied in the same step that pays its chest: a kill can neither leave
            // the chest unpaid nor pay it again.
            platform::Prefs::Batch batch;
            // The time stored here decides the day from which OfferNewTasks may fill the slot
            // again.
            board_.EmptySlot(k, Common::NowText());
            BaseUIPanel* panels = BaseUIPanel::Instance();
            Transform* shown = panels ? panels->LoadPref(PanelId::RewardPanel, false, false, 0) : nullptr;
            auto* reward = shown ? shown->gameObject()->GetComponent<RewardPanel>() : nullptr;
            if (reward)
                reward->Actions(RewardBoxType::taskBox, "taskBox", std::nullopt, "", chestRewards_, true, "",
                                Vector3::zero());
            else
                platform::Log::Warning("TaskPanel: the reward panel did not open for a task chest");
            // If the panel did not open, the empty Ref makes Update wait for the bar alone and not
            // for a collect that cannot come.
            rewardPanel_ = platform::Ref<platform::GameObject>(shown ? shown->gameObject() : nullptr);
        }
        // Shown once the chest has flown into it.
        ShowRewardPanel(false);
        waitingForCollect_ = true;
        return;
    }
    // The queue is empty, so the player gets control back. IsBusy is cleared before the offer;
    // otherwise the new bars would be queued instead of shown at once.
    SetInput(true);
    IsBusy = false;
    OfferNewTasks();
    if (!pendingNewBars_.empty())
        KestUtils::Instance()->DoBeforeTime(
            this, "taskBar", 0.5f,
            [this](int, int) {
                // The repeating timer shows one waiting slot per half second and stops itself on
                // the first tick that finds none.
                if (pendingNewBars_.empty()) {
                    KestUtils::Instance()->KillDoBeforeTime("taskBar");
                    return;
                }
                int slot = pendingNewBars_.front();
                pendingNewBars_.erase(pendingNewBars_.begin());
                ShowNewTaskBar(slot);
            },
            true);
}

void TaskPanel::Update() {
    // The next chest waits until the player has collected this one and its bar has left.
    if (!waitingForCollect_ || chestBar_) return;
    if (rewardPanel_) return;  // gone once collected
    // Cleared before NextAnction, which sets it again when another chest follows.
    waitingForCollect_ = false;
    rewardPanel_.Reset();
    NextAnction();
}

void TaskPanel::OnDestroy() {
    // A board closed during the flight would leave the reward panel at alpha 0 and deaf to taps,
    // so it is made visible before the board goes.
    ShowRewardPanel(true);
    BaseUI<TaskPanel>::OnDestroy();
}

void TaskPanel::TaskEndAntion(TaskDifficulty difficulty, Transform* bar) {
    if (IsChestPlaying) return;
    IsChestPlaying = true;
    CurTaskDiff = difficulty;
    const int d = static_cast<int>(difficulty);
    if (d >= 1 && d <= 3) {
        if (auto* closed = PanelNodes::ComponentAt<platform::Image>(boxs_.get(), "box"))
            if (platform::Sprite* s = SpriteAt(BoxPngs, 2 * d - 2)) closed->SetSprite(s);
        if (auto* open = PanelNodes::ComponentAt<platform::Image>(boxs_.get(), "box2"))
            if (platform::Sprite* s = SpriteAt(BoxPngs, 2 * d - 1)) open->SetSprite(s);
    }
    Transform* chest = Child(bar, "TreasureChest/box");
    Transform* board = taskBars_ ? taskBars_->parent() : nullptr;
    chestBar_ = platform::Ref<Transform>(bar);
    if (!chest || !board || !boxs_) {
        OpenChest();
        return;
    }
    // The chest leaves its bar for the flight, so parent, place, position and size are kept for
    // RelayAfter to restore. The bar serves the slot's next task and needs its chest back.
    chest_ = platform::Ref<Transform>(chest);
    chestParent_ = platform::Ref<Transform>(chest->parent());
    chestSibling_ = chest->GetSiblingIndex();
    if (auto* rt = Rect(chest)) {
        chestPos_ = rt->anchoredPosition();
        chestSize_ = rt->sizeDelta();
    }
    // Reparenting comes before the position is read, so that start, way point and goal are all in
    // the board's space.
    chest->SetParent(board, true);
    Vector3 start = chest->localPosition();
    Vector3 p1 = start + Vector3{-400, 200, 0};
    Vector3 p2 = board->InverseTransformPoint(boxs_->TransformPoint(Vector3{0, 0, 0}));
    // Four half-second swings last 2.0 s, which is the delay of the flight, and an even number of
    // yoyo loops returns to the starting scale. The chest then flies for 1.1 s and opens 3.1 s
    // after the start.
    platform::DOScale(chest, 0.8f, 0.5f).SetLoops(4, platform::LoopType::Yoyo);
    platform::DOLocalPath(chest, std::vector<Vector2>{{p1.x, p1.y}, {p2.x, p2.y}}, 1.1f, platform::PathType::CatmullRom)
        .SetEase(platform::Ease::InQuint)
        .SetDelay(2.0f)
        .SetOwner(this)
        .OnComplete([this] {
            OpenChest();
        });
    // Same delay and length as the flight, so the chest reaches its large size as it arrives.
    if (auto* rt = Rect(chest)) platform::DOSizeDelta(rt, {643, 579}, 1.1f).SetEase(platform::Ease::InQuint).SetDelay(2.0f);
}

void TaskPanel::OpenChest() {
    SetActive(chest_.get(), false);
    // The reward was handed to the panel when the chest started; here the panel becomes visible.
    ShowRewardPanel(true);
    PlaySound("sound_taskOpen");
    Transform* bar = chestBar_.get();
    auto* rt = Rect(bar);
    // Without a rect there is no slide, but RelayAfter must still run: it clears chestBar_, which
    // Update waits for.
    if (!rt) {
        RelayAfter(bar);
        return;
    }
    Vector2 home = rt->anchoredPosition();
    platform::DOAnchorPos(rt, {BarSlide, 0}, 0.5f)
        .SetRelative()
        .SetEase(platform::Ease::InOutBack)
        .SetOwner(this)
        .OnComplete([this, barRef = platform::Ref<Transform>(bar), home] {
            // The bar goes home for the slot's next task. RelayAfter hides it in the same
            // callback, so it is not seen coming back.
            if (auto* r = Rect(barRef.get())) r->SetAnchoredPosition(home);
            RelayAfter(barRef.get());
        });
}

void TaskPanel::RelayAfter(Transform* bar) {
    // After a chest that never flew, chest_ is empty and there is nothing to put back.
    if (Transform* chest = chest_.get(); chest && chestParent_) {
        chest->SetParent(chestParent_.get(), false);
        chest->SetSiblingIndex(chestSibling_);
        chest->SetLocalScale({1, 1, 1});
        if (auto* rt = Rect(chest)) {
            rt->SetAnchoredPosition(chestPos_);
            rt->SetSizeDelta(chestSize_);
        }
        SetActive(chest, true);
    }
    chest_.Reset();
    SetActive(bar, false);
    // Dead references go out together with this bar, so the size left is the number of rows the
    // layout below works with.
    curTaskArr_.erase(std::remove_if(curTaskArr_.begin(), curTaskArr_.end(),
                                     [bar](const platform::Ref<Transform>& r) { return !r || r.get() == bar; }),
                      curTaskArr_.end());
    // The bars below move up into the gap; the open button follows the list.
    const int n = static_cast<int>(curTaskArr_.size());
    for (int i = 1; i < n; ++i)
        if (auto* rt = Rect(curTaskArr_[static_cast<size_t>(i)].get()))
            platform::DOAnchorPosY(rt, ListState == 1 ? FirstBarY - BarStep * i : FirstBarY, 0.3f);
    // Two bars left in an open list put the button at 181 - 660 = -479.
    if (auto* rt = Rect(openButton_.get()))
        platform::DOAnchorPosY(rt, ListState == 1 ? ButtonTopY - BarStep * n : CollapsedButtonY, 0.3f);
    if (n <= 1) SetActive(openButton_.get(), false);
    SetActive(Child(taskBars_ ? taskBars_->parent() : nullptr, "empty"), n == 0);
    // Cleared last, because Update takes an empty chestBar_ as the sign that the bar has left and
    // the next chest may start.
    chestBar_.Reset();
}

void TaskPanel::ToggleTaskList() {
    SetActive(unlockTip_.get(), false);
    SetActive(mask_.get(), false);
    const int n = static_cast<int>(curTaskArr_.size());
    auto* button = Rect(openButton_.get());
    Transform* arrow = Child(openButton_.get(), "Image");
    if (ListState == 0) {
        ListState = 1;
        SetActive(mask_.get(), true);
        // The mask is fully transparent over an open list; a tap on it folds the list up again
        // through OnMaskClick.
        if (auto* g = GroupOf(mask_.get())) g->SetAlpha(0);
        for (int i = 1; i < n; ++i) {
            Transform* bar = curTaskArr_[static_cast<size_t>(i)].get();
            SetActive(bar, true);
            // Row i sits at -5 - 330 * i, so the third bar goes to -665. The first bar keeps its
            // place in both directions, hence the loops start at 1.
            if (auto* rt = Rect(bar)) platform::DOAnchorPosY(rt, FirstBarY - BarStep * i, 0.3f);
        }
        if (button)
            platform::DOAnchorPosY(button, ButtonTopY - BarStep * n, 0.3f).OnComplete([a = platform::Ref<Transform>(arrow)] {
                if (a) a->SetLocalScale({1, 1, 1});
            });
    } else {
        ListState = 0;
        for (int i = 1; i < n; ++i) {
            platform::Ref<Transform> bar = curTaskArr_[static_cast<size_t>(i)];
            // Bars are hidden once they have slid back under the first one; hiding them earlier
            // would cut the movement off.
            if (auto* rt = Rect(bar.get()))
                platform::DOAnchorPosY(rt, FirstBarY, 0.3f).OnComplete([bar] { SetActive(bar.get(), false); });
        }
        if (button)
            platform::DOAnchorPosY(button, CollapsedButtonY, 0.3f).OnComplete([a = platform::Ref<Transform>(arrow)] {
                if (a) a->SetLocalScale({1, -1, 1});  // the arrow turned over: the list opens down
            });
    }
    // The box around the list grows with it.
    if (auto* bg = Rect(bgBox_.get())) {
        // Three open rows give 760 + 330 * 2 = 1420. An open list without tasks keeps the height
        // of one row.
        const int shown = ListState == 1 ? std::max(n, 1) : 1;
        platform::DOSizeDelta(bg, {bg->sizeDelta().x, 760 + BarStep * (shown - 1)}, 0.3f);
    }
}

void TaskPanel::OnMaskClick() {
    // At the unlock level the mask comes with the unlock tip over a folded list. Marking the list
    // as open makes the toggle take its folding branch, so the tap removes tip and mask and the
    // list stays folded.
    if (unlockLevel_ == Tuning::Get().TaskBoardUnlockLevel) ListState = 1;
    ToggleTaskList();
}

void TaskPanel::UpdateNewTaskBarShow(int slot) {
    // While the board is busy the slot stays in this queue; otherwise it is taken out again below
    // and shown now.
    pendingNewBars_.push_back(slot);
    if (IsBusy) return;
    pendingNewBars_.erase(std::find(pendingNewBars_.begin(), pendingNewBars_.end(), slot));
    ShowNewTaskBar(slot);
}

void TaskPanel::ShowNewTaskBar(int slot) {
    if (slot < 0 || slot >= static_cast<int>(board_.MyTaskArr.size())) return;
    // The list is folded first, because the new bar slides into the top position, where every bar
    // of a folded list sits.
    if (ListState == 1) ToggleTaskList();
    std::string task = board_.GenerateTask();
    TaskSlot parsed;
    // With no template left the slot stays empty and its finish time unchanged, so a later visit
    // can offer it again.
    if (!TaskSlot::Parse(task, parsed) || parsed.Empty()) return;
    board_.MyTaskArr[static_cast<size_t>(slot)] = task;
    PlaySound("sound_taskClose");
    Transform* bar = BarOf(taskBars_.get(), slot);
    if (!bar) return;
    SetActive(Child(taskBars_->parent(), "empty"), false);
    SetActive(bar, true);
    if (auto* rt = Rect(bar)) {
        // The bar starts 2020 to the left and then moves by 2020, which ends at x 0.
        rt->SetAnchoredPosition({-BarSlide, FirstBarY});
        platform::DOAnchorPos(rt, {BarSlide, 0}, 0.5f).SetRelative().SetEase(platform::Ease::InOutBack);
    }
    curTaskArr_.push_back(platform::Ref<Transform>(bar));
    // The second bar is the first one worth unfolding for, so the open button appears with it.
    if (curTaskArr_.size() == 2) {
        if (auto* rt = Rect(openButton_.get())) rt->SetAnchoredPosition({0, CollapsedButtonY});
        SetActive(openButton_.get(), true);
    }
    // The bar was pushed at the end, but rows follow the slots. Highest sibling first means lowest
    // slot first, the reverse order that BarOf uses.
    std::sort(curTaskArr_.begin(), curTaskArr_.end(),
              [](const platform::Ref<Transform>& a, const platform::Ref<Transform>& b) {
                  return a && b && a->GetSiblingIndex() > b->GetSiblingIndex();
              });
    platform::Prefs::Batch batch;
    board_.StoreSlots();
    // Counting with noGain set still starts the tween and the save, but the last win adds nothing
    // to a task that did not exist when it was played.
    ShowTaskBar(parsed.d + 1, parsed.Body(), bar, true, true);
}

// An emptied slot gets its next task on a later calendar day than the one it was finished on.
void TaskPanel::OfferNewTasks() {
    std::vector<std::string> finishedAt = SplitText(PlayerDataManager::Instance()->TaskDownCountArr(), ';');
    for (int k = 0; k < static_cast<int>(board_.MyTaskArr.size()) && k < barCount_; ++k) {
        TaskSlot slot;
        // Held tasks and unreadable texts are both passed over; a slot must parse as empty to be
        // filled.
        if (!TaskSlot::Parse(board_.MyTaskArr[static_cast<size_t>(k)], slot) || !slot.Empty()) continue;
        bool open = k == 0 || (k == 1 && unlockLevel_ >= TaskBoard::SecondSlotLevel) ||
                    (k == 2 && unlockLevel_ >= TaskBoard::ThirdSlotLevel);
        // A slot without an entry has not been finished yet, and its first task is left to
        // StartSlots.
        if (open && k < static_cast<int>(finishedAt.size()) && BeforeToday(finishedAt[static_cast<size_t>(k)]))
            UpdateNewTaskBarShow(k);
    }
}

void TaskPanel::SetInput(bool on) {
    if (auto* g = GroupOf(mask_.get())) g->SetInteractable(on);
    // The open button is blocked through raycasts, so it ignores taps, while the mask and the
    // refresh buttons are switched through their interactable state.
    if (auto* g = GroupOf(openButton_.get())) g->SetBlocksRaycasts(on);
    for (int i = 0; taskBars_ && i < barCount_; ++i) SetButtonOn(Child(taskBars_->GetChild(i), "TreasureChest/btn_update"), on);
}

void TaskPanel::ShowRefreshButtons() {
    for (int i = 0; i < static_cast<int>(board_.MyUpdateArr.size()) && i < barCount_; ++i) {
        const std::string& when = board_.MyUpdateArr[static_cast<size_t>(i)];
        // A slot that was never refreshed keeps the button as the template has it. Otherwise the
        // button is back on the next calendar day, which allows one refresh a day for the slot.
        if (when == "-1") continue;
        Transform* button = Child(BarOf(taskBars_.get(), i), "TreasureChest/btn_update");
        SetActive(button, BeforeToday(when));
    }
}

void TaskPanel::OnRefreshClick(Transform* button) {
    PlaySound("sound_levelclick");
    // Kept because the dialog and the ad answer later; OnRefreshAdResult finds the slot through
    // this button.
    refreshButton_ = platform::Ref<Transform>(button);
    if (PlayerDataManager::Instance()->IsRefreshTaskTip()) {
        UpdateNewTask();
        return;
    }
    // The confirm dialog's yes sets the switch and calls UpdateNewTask on this board.
    if (BaseUIPanel* panels = BaseUIPanel::Instance()) panels->OpenPanel(PanelId::SurePanel, {"refreshTask"});
}

void TaskPanel::UpdateNewTask() {
    AnalyticsServerManager::Instance()->TrackAdClickButton("TaskUpdate", "reward");
    AdServerManager::Instance()->ShowRewardedAd(
        "TaskUpdate",
        [self = platform::Ref<TaskPanel>(this)](RewardResultType result) {
            // The new task comes where the player sees it, once the ad has closed.
            Common::AfterRewardedAdClosed([self, result] {
                if (self) self->OnRefreshAdResult(result);
            });
        },
        "jili_ewai");
}

void TaskPanel::OnRefreshAdResult(RewardResultType result) {
    if (result == RewardResultType::Failed_NotLoad) {
        if (BaseUIPanel* panels = BaseUIPanel::Instance())
            if (Transform* t = panels->LoadPref(PanelId::InfoShowPanel, false, false, 0))
                if (auto* info = t->gameObject()->GetComponent<InfoShowPanel>()) info->ShowText(InfoKind::AdFail, true, 2.3f);
        return;
    }
    // Any outcome but a completed ad leaves task, button and refresh date as they were.
    if (result != RewardResultType::Completed) return;
    Transform* button = refreshButton_.get();
    // The button sits at TreasureChest/btn_update inside the bar, so the bar is two parents up.
    Transform* bar = button && button->parent() ? button->parent()->parent() : nullptr;
    const int k = SlotOf(bar);
    if (k < 0 || k >= static_cast<int>(board_.MyTaskArr.size())) return;
    SetActive(button, false);
    // Drawn while the old task is still in its slot, so that GenerateTask can rule out its kind.
    std::string task = board_.GenerateTask();
    TaskSlot parsed;
    if (!TaskSlot::Parse(task, parsed) || parsed.Empty()) return;
    platform::Prefs::Batch batch;
    // Raises the refresh count, so the tracking call after it reports a number that includes this
    // refresh.
    board_.RefreshSlot(k, task, Common::NowText());
    AnalyticsServerManager::Instance()->TrackTaskRefresh(PlayerDataManager::Instance()->TaskUpdateCount());
    // Brings back the templates GenerateTask took out, so the next draw starts from full pools
    // again.
    board_.ResetPools();
    ShowTaskBar(parsed.d + 1, parsed.Body(), bar, true, true);
}

void TaskPanel::ShowRewardPanel(bool visible) {
    platform::GameObject* panel = rewardPanel_.get();
    if (!panel) return;
    // Hidden by alpha and raycasts and not by SetActive, so the panel object stays active while
    // the chest is on its way.
    if (auto* g = GroupOf(panel->transform())) {
        g->SetAlpha(visible ? 1.0f : 0.0f);
        g->SetBlocksRaycasts(visible);
    }
}

void TaskPanel::PlaySound(const std::string& name) const {
    if (!PlayerDataManager::Instance()->IsSound()) return;
    if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(name, 1, 1, 0, false);
}

platform::Sprite* TaskPanel::SpriteAt(const std::vector<platform::Sprite*>& list, int i) const {
    // An index outside the list gives null, and callers then keep the picture they have.
    if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(i)];
}

}  // namespace Pellora
