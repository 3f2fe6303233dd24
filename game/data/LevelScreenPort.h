#pragma once
// What the shared rules ask of the level screen and its game UI (which sit above them), and what
// the meta panels ask of the game UI instead of reaching into it. The game UI also runs on the
// level map (as its shared timers and sizes), so most calls answer there too; each looks it up
// and answers the default when it is not there.
#include <string>
#include <string_view>
#include <vector>

#include "game/base/Port.h"
#include "game/data/GameplayEnums.h"
#include "platform/core/CoreFwd.h"
#include "platform/render/RenderFwd.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

// One kind of thing the level counts towards the task board: how many, and its picture.
struct TaskNeedItem {
    int amount = 0;
    platform::Sprite* icon = nullptr;
};

class LevelScreenPort {
public:
    virtual ~LevelScreenPort() = default;
    // A level screen is open. Default: false.
    virtual bool IsGameScreenOpen() = 0;
    // The game UI is up (in a level or on the map). Default: false.
    virtual bool IsGameUIUp() = 0;
    // "LifePngs", "FragmentPngs", "rewardIconPngs", "rewardIconPngs2", "IconPropPngs",
    // "ColorBubblePngs", "BoxPngs" of the game UI; null when it is not open or has no such list (the default).
    virtual const std::vector<platform::Sprite*>* GameUISprites(std::string_view list) = 0;

    // ---- sizes (defaults: nothing; 1)
    // `rect` moves below the screen's safe area, as the game UI places its own bars.
    virtual void FitUnderSafeArea(platform::RectTransform* rect) = 0;
    // The UI canvas's width against the reference width.
    virtual float UiRatio() = 0;

    // ---- the level (defaults: nothing, 0, "", null)
    virtual void RestartLevel() = 0;
    virtual void ExitLevel() = 0;
    // The replay offer of a lost level when it has one to show, else a plain restart.
    virtual void ReplayOrRestart() = 0;
    // The boss class of `level` (0: none).
    virtual int LevelBoss(int level) = 0;
    // The tutorial text the level shows at its start.
    virtual std::string LevelGuideText() = 0;
    // The shots counter's text of the level HUD.
    virtual platform::Transform* ShotsCounter() = 0;
    // A booster bought in the level: the launcher counts it as bought.
    virtual void CountBoughtBooster(PropType booster, int amount) = 0;
    // A panel that took the level start tip's place has gone: the tip shows now.
    virtual void ShowDeferredStartTip() = 0;
    // The shots the launcher has fired in this level.
    virtual int ShotsFired() = 0;
    // What the level has counted towards the task board so far, appended to `items`.
    virtual void TaskProgress(std::vector<TaskNeedItem>& items) = 0;
    // The booster's button on the level's bottom bar is pressed (the booster loads).
    virtual void PressBoosterButton(PropType booster) = 0;
    // The booster prize wheel opens with the prizes of `booster`.
    virtual void OpenBoosterWheel(PropType booster) = 0;
    // The tip strip of the level's start and end: closed; or shown with the tip of `kind` (an
    // open one makes way for it).
    virtual void CloseStartEndTip() = 0;
    virtual void ShowStartEndTip(const std::string& kind) = 0;

    // ---- the result screen (defaults: false, nothing)
    virtual bool IsResultOpen() = 0;
    // It shows the zone's lives left.
    virtual void ShowResultLives(int lives) = 0;
    // After goods flew in over it: it fades back in and takes taps again.
    virtual void ShowResultAgain() = 0;

    // ---- settings shown in the level (defaults: nothing)
    virtual void ColorBlindMode(bool on) = 0;
    virtual void ShowAimDots(bool on) = 0;
};

LevelScreenPort& LevelScreenView();
Port<LevelScreenPort>& LevelScreenPortSlot();

}  // namespace Pellora
