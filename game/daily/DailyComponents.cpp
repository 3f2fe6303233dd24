/*
 * Connects the daily features to the rest of the game: it registers their components by name and
 * installs two port objects through which other code asks for sign-in icons and for task progress.
 * Neither object keeps state; each query reads the open calendar panel or the saved player data at
 * the moment of the call. The progress query weighs what the last level gained against the saved
 * task slots and answers only yes or no.
 */
#include "game/daily/DailyComponents.h"

#include "game/base/TextLists.h"
#include "game/daily/Sign2Panel.h"
#include "game/daily/SignPanel.h"
#include "game/daily/SignPanel2.h"
#include "game/daily/SignRewardPanel.h"
#include "game/daily/TurntablePanel.h"
#include "game/daily/TaskBoard.h"
#include "game/daily/TaskPanel.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/SignInPort.h"
#include "game/data/Tuning.h"
#include "game/map/TaskBoardPort.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {
namespace {
// The sign-in panel's icon lists, while it is open.
class SignPanelSprites final : public SignInPort {
    // The pointer leads to the panel's own vector, so it must not be kept after the panel closes.
    // No open panel or an unknown list name gives null.
    const std::vector<platform::Sprite*>* SignSprites(std::string_view list) override {
        Sign2Panel* sign = Sign2Panel::Instance();
        if (!sign) return nullptr;
        if (list == "Golds") return &sign->Golds;
        if (list == "RewadPngs") return &sign->RewadPngs;
        return nullptr;
    }
};

// The map opens the board on arrival when a won level moves a task, or a finished task still
// waits for its chest.
class StoredTaskBoard final : public TaskBoardPort {
    bool HasNewProgress() override {
        PlayerDataManager* pd = PlayerDataManager::Instance();
        const int level = pd->CurUnlockLevel();
        // The comparison is strict: with an unlock level of 5, the first level to get past it is
        // 6.
        if (level <= Tuning::Get().TaskBoardUnlockLevel) return false;
        TaskLevelGains gains = TaskLevelGains::FromLastLevel();
        const bool fresh = gains.Fresh(TaskBoard::CountedWin());
        std::vector<std::string> slots = SplitText(pd->TaskArr(), ';');
        std::vector<std::string> finishedAt = SplitText(pd->TaskDownCountArr(), ';');
        for (int k = 0; k < TaskBoard::SlotCount && k < static_cast<int>(slots.size()); ++k) {
            TaskSlot slot;
            if (!TaskSlot::Parse(slots[static_cast<size_t>(k)], slot)) continue;
            if (slot.Empty()) {
                // The first task is seeded by the board itself, so a win before then counts too.
                bool neverFilled = k >= static_cast<int>(finishedAt.size()) || finishedAt[static_cast<size_t>(k)] == "-1";
                // Only slot 0 can count while empty, and only if its finish entry is missing or
                // "-1"; other empty slots are skipped.
                if (k == 0 && neverFilled && fresh) return true;
                continue;
            }
            if (slot.Finished()) return true;
            // NewProgress works out what the slot would hold after the win; a difference from the
            // stored progress is what counts as movement.
            if (fresh && TaskBoard::NewProgress(slot, k, gains, true, level) != slot.progress) return true;
        }
        return false;
    }
};
}  // namespace

void RegisterDailyComponents() {
    platform::ComponentRegistry::Register<Sign2Panel>("Sign2Panel");
    platform::ComponentRegistry::Register<SignDayData>("SignDayData");
    platform::ComponentRegistry::Register<SignRewardPanel>("SignRewardPanel");
    platform::ComponentRegistry::Register<SignPanel>("SignPanel");
    platform::ComponentRegistry::Register<SignPanel2>("SignPanel2");
    platform::ComponentRegistry::Register<TurntablePanel>("TurntablePanel");
    platform::ComponentRegistry::Register<TaskPanel>("TaskPanel");
    // Static, because the slot is handed the object itself and may use it long after this function
    // returns.
    static SignPanelSprites signIn;
    SignInPortSlot().Install(signIn);
    static StoredTaskBoard taskBoard;
    TaskBoardPortSlot().Install(taskBoard);
}

}  // namespace Pellora
