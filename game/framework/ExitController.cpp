/*
 * Uses one integer, backPressCount, both as the count of back key releases and as the frame timer
 * between them. Init arms the controller, and Update does nothing before that. Init also records
 * the start time and starts two named timers, of which "CountPlayTime" is killed again before
 * quitting.
 */
#include "game/framework/ExitController.h"

#include "game/base/KestUtils.h"
#include "game/data/Common.h"
#include "game/data/LocalSettings.h"
#include "game/framework/ExternalTool.h"
#include "platform/core/Application.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/input/Input.h"

namespace Pellora {

const platform::FieldTable<ExitController>& ExitController::Fields() {
    static const platform::FieldTable<ExitController> table{"ExitController", {
        platform::Copied<&ExitController::playTimeInterval>(),
    }};
    return table;
}

void ExitController::Awake() {
    // Marks the base class's Awake, so that an Init call made from inside it returns without
    // arming.
    creating_ = true;
    SceneSingleton<ExitController>::Awake();
    creating_ = false;
}

void ExitController::Init() {
    if (creating_ || isInit) return;
    isInit = true;
    backPressCount = 0;
    // Only a root object is marked to survive scene loads; one with a parent shares its parent's
    // fate.
    if (!gameObject()->parentObject()) platform::DontDestroyOnLoad(gameObject());

    // Loaded first, so the start time is written into the loaded settings. Without settings data
    // it goes to the log alone.
    LocalSettings::Instance().LoadLocalSettings();
    std::string now = Common::ToDateText(platform::DateTime::Now());
    if (LocalSettingsData* settings = LocalSettings::Data()) settings->playStartTime = now;
    platform::Log::Debug("PlayCurTime:" + now);

    KestUtils* timers = KestUtils::Instance();
    // Timers are known by name; killing the name first keeps an earlier timer from running beside
    // the new one.
    timers->KillDoBeforeTime("UEvent_Login");
    timers->DoBeforeTime("UEvent_Login", 1, [](int, int) {});
    timers->KillDoBeforeTime("CountPlayTime");
    timers->DoBeforeTime("CountPlayTime", playTimeInterval, [](int, int) {}, true, false, 0, true, true);
}

std::string ExitController::HintText(platform::SystemLanguage language) {
    switch (language) {
        case platform::SystemLanguage::ChineseSimplified: return "再次按下返回键退出游戏";
        case platform::SystemLanguage::ChineseTraditional: return "再次按下返回鍵退出遊戲";
        case platform::SystemLanguage::Japanese: return "本当に閉じるませんか";
        case platform::SystemLanguage::Russian: return "Вы действительно хотите выйти из игры";
        case platform::SystemLanguage::Portuguese: return "Tem certeza de que quer sair do jogo";
        default: return "Press again to EXIT";
    }
}

void ExitController::Update() {
    if (!isInit) return;
    if (platform::Input::backKeyUp()) {
        int before = backPressCount++;
        if (before == 0)
            if (ExternalTool* tool = ExternalTool::Instance()) tool->ShowToastText(HintText(platform::Device::systemLanguage()));
        if (backPressCount > 1) {
            KestUtils::Instance()->KillDoBeforeTime("CountPlayTime");
            platform::Application::Quit();
        }
    }
    if (backPressCount > 0) {
        // Runs in the frame of the release too, so the first release leaves the count at 2, and it
        // grows by one per frame. At 121 it drops to 0, which is 119 frames after the release. A
        // release before that finds a count above 0, skips the toast and quits.
        ++backPressCount;
        if (backPressCount > PendingFrames) backPressCount = 0;
    }
}

}  // namespace Pellora
