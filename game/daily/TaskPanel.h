#pragma once
// The task board (panel id 58): up to three task bars with difficulty, description, icon and
// progress. On open it counts the last won level into the tasks once, animates the bars to their
// new progress and pays finished tasks one chest at a time through the reward panel. Locked below
// the unlock level. The slots themselves live in TaskBoard.
#include <string>
#include <vector>

#include "game/daily/TaskBoard.h"
#include "game/framework/BaseUI.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderFwd.h"
#include "platform/resources/Fields.h"

namespace Pellora {

enum class RewardResultType : int32_t;

class TaskPanel : public BaseUI<TaskPanel> {
public:
    TaskPanel() = default;

    // Art of the bars, by difficulty and kind of task.
    std::vector<platform::Sprite*> BoxPngs;          // "BoxPngs": 2d - 2 closed, 2d - 1 open chest
    std::vector<platform::Sprite*> TaskDiffPngs;     // "TaskDiffPngs": badge of difficulty d at d - 1
    std::vector<platform::Sprite*> TaskOtherPngs;    // "TaskOtherPngs": 0 star task, 1 level task
    std::vector<platform::Sprite*> ColorBubblePngs;  // "ColorBubblePngs": one per colour
    std::vector<platform::Sprite*> TaskPropPngs;     // "TaskPropPngs": one per booster kind

    PLATFORM_FIELDS(TaskPanel, BaseUI<TaskPanel>)

    // Starts the next finished task's chest, or gives input back when none is waiting.
    void NextAnction();
    // Asks for the refresh advertisement of the slot whose refresh button was tapped last; the
    // confirm dialog's yes calls it too.
    void UpdateNewTask();
    // A new task for an emptied slot; waits while the board is busy.
    void UpdateNewTaskBarShow(int slot);
    void ToggleTaskList();

    int ListState = 0;  // 0 collapsed, 1 expanded
    bool IsBusy = false;
    bool IsChestPlaying = false;
    int FinishedBarCount = 0;
    TaskDifficulty CurTaskDiff = TaskDifficulty::Null;
    std::string LastTaskLabel;  // English label of the last finished task, for analytics
    const TaskBoard& Board() const { return board_; }
    // The bars shown, in slot order.
    const std::vector<platform::Ref<platform::Transform>>& CurTaskArr() const { return curTaskArr_; }
    platform::Transform* OpenButton() const { return openButton_.get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct FinishedBar {
        platform::Ref<platform::Transform> bar;
        std::vector<std::string> rewards;
    };

    platform::Transform* BarOf(platform::Transform* set, int slot) const;
    int SlotOf(platform::Transform* bar) const;
    void UpdateTaskUIShow();
    // Draws one bar; with counting, works out and stores the new progress and animates to it.
    void ShowTaskBar(int difficulty, const std::string& body, platform::Transform* bar, bool counting, bool noGain);
    void OnBarTweenEnd(platform::Transform* bar, int difficulty, int shown, int target);
    void TaskEndAntion(TaskDifficulty difficulty, platform::Transform* bar);
    void OpenChest();
    void RelayAfter(platform::Transform* bar);
    void OnMaskClick();
    void OnRefreshClick(platform::Transform* button);
    void OnRefreshAdResult(RewardResultType result);
    void ShowNewTaskBar(int slot);
    void SetInput(bool on);
    void ShowRefreshButtons();
    void OfferNewTasks();
    void ShowRewardPanel(bool visible);
    void PlaySound(const std::string& name) const;
    platform::Sprite* SpriteAt(const std::vector<platform::Sprite*>& list, int i) const;

    TaskBoard board_;
    TaskLevelGains gains_;
    bool freshGains_ = false;
    int unlockLevel_ = 0;
    int barCount_ = 0;
    platform::Ref<platform::Transform> taskBars_, taskBars2_, lockTip_, unlockTip_, mask_, openButton_, boxs_, bgBox_;
    platform::Ref<platform::Transform> refreshButton_;
    std::vector<platform::Ref<platform::Transform>> curTaskArr_;
    std::vector<FinishedBar> allTaskEnd_;
    std::vector<int> pendingNewBars_;
    std::vector<std::string> chestRewards_;
    std::vector<std::pair<platform::Ref<platform::Transform>, int>> progress_;  // bar, new progress
    // The chest being presented: its image, where it came from, and the reward panel showing it.
    platform::Ref<platform::Transform> chest_, chestParent_, chestBar_;
    platform::Vector2 chestPos_{}, chestSize_{};
    int chestSibling_ = 0;
    platform::Ref<platform::GameObject> rewardPanel_;
    bool waitingForCollect_ = false;
};

}  // namespace Pellora
