// The desktop program: parses the flags, creates the App, registers the scenes and runs.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameRegistration.h"
#include "app/LaunchOptions.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"

int main(int argc, char** argv) {
    Pellora::CommandLine flags = Pellora::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (flags.exitCode >= 0) {
        std::fputs(flags.message.c_str(), stderr);
        return flags.exitCode;
    }
    // Checked before the App reads anything, so the one line is all a wrong folder prints.
    if (std::string missing = Pellora::MissingStartResources("Logo"); !missing.empty()) {
        std::fprintf(stderr, "%s\n", missing.c_str());
        return 1;
    }
    // A screenshot that cannot be written is known before the run where it can be; one the run
    // failed to write is checked after it.
    const std::string& shot = flags.app.screenshot;
    if (std::string problem = Pellora::ScreenshotTargetProblem(shot); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    const auto shotBefore = Pellora::FileWriteTime(shot);
    platform::App app(flags.app);
    const Pellora::GameOptions& g = flags.game;
    if (g.insets)
        platform::Device::SetSafeArea({static_cast<float>(g.left), static_cast<float>(g.bottom),
                                       static_cast<float>(flags.app.width - g.left - g.right),
                                       static_cast<float>(flags.app.height - g.top - g.bottom)});
    Pellora::RegisterGame();
    if (flags.game.pagedMap) Pellora::UsePagedLevelMap();
    if (!flags.game.openPanel.empty() && !Pellora::OpenPanelOnLevelMap(flags.game.openPanel, flags.game.press)) {
        std::fprintf(stderr, "--open-panel: no panel named %s\n", flags.game.openPanel.c_str());
        return 2;
    }
    platform::SceneManager::LoadScene("Logo");
    int rc = app.Run();
    if (rc == 0 && !shot.empty() && !Pellora::ScreenshotWritten(shot, shotBefore)) {
        std::fprintf(stderr, "pellora: the screenshot %s was not written\n", shot.c_str());
        return 1;
    }
    return rc;
}
