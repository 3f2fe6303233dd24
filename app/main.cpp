// The desktop program: parses the flags, creates the App, registers the scenes and runs.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/GameRegistration.h"
#include "app/LaunchOptions.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: pellora [--data-dir DIR] [--headless] [--seconds N] [--size WxH] [--insets TOP,BOTTOM[,LEFT,RIGHT]]\n"
                 "               [--screenshot FILE] [--seed N] [--paged-map] [--open-panel NAME[:ARG,...]] [--press PATH]\n");
}

struct GameOptions {
    // A phone's notch and home bar on the desktop: pixels cut off the safe area at each edge.
    bool insets = false;
    int top = 0, bottom = 0, left = 0, right = 0;
    bool pagedMap = false;
    std::string openPanel;
    std::string press;  // a button under the opened panel to tap
};

bool ParseArgs(int argc, char** argv, platform::AppOptions& o, GameOptions& g) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* flag) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", flag);
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--data-dir") {
            const char* v = value("--data-dir");
            if (!v) return false;
            o.dataDir = v;
        } else if (a == "--seconds") {
            const char* v = value("--seconds");
            if (!v) return false;
            char* end = nullptr;
            o.seconds = std::strtod(v, &end);
            if (!end || *end || o.seconds < 0) {
                std::fprintf(stderr, "--seconds takes a number of seconds\n");
                return false;
            }
        } else if (a == "--size") {
            const char* v = value("--size");
            if (!v) return false;
            int w = 0, h = 0;
            if (std::sscanf(v, "%dx%d", &w, &h) != 2 || w < 64 || h < 64 || w > 8192 || h > 8192) {
                std::fprintf(stderr, "--size takes WIDTHxHEIGHT, e.g. 540x960\n");
                return false;
            }
            o.width = w;
            o.height = h;
        } else if (a == "--insets") {
            const char* v = value("--insets");
            if (!v) return false;
            int n = std::sscanf(v, "%d,%d,%d,%d", &g.top, &g.bottom, &g.left, &g.right);
            if (n != 2 && n != 4) {
                std::fprintf(stderr, "--insets takes TOP,BOTTOM or TOP,BOTTOM,LEFT,RIGHT in pixels, e.g. 66,50\n");
                return false;
            }
            if (g.top < 0 || g.bottom < 0 || g.left < 0 || g.right < 0) {
                std::fprintf(stderr, "--insets takes pixels of 0 or more\n");
                return false;
            }
            g.insets = true;
        } else if (a == "--screenshot") {
            const char* v = value("--screenshot");
            if (!v) return false;
            o.screenshot = v;
        } else if (a == "--seed") {
            const char* v = value("--seed");
            if (!v) return false;
            o.seed = static_cast<uint32_t>(std::strtoul(v, nullptr, 10));
        } else if (a == "--paged-map") {
            g.pagedMap = true;
        } else if (a == "--open-panel") {
            const char* v = value("--open-panel");
            if (!v) return false;
            g.openPanel = v;
        } else if (a == "--press") {
            const char* v = value("--press");
            if (!v) return false;
            g.press = v;
        } else if (a == "--help" || a == "-h") {
            Usage();
            std::exit(0);
        } else {
            std::fprintf(stderr, "unknown flag %s\n", a.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    platform::AppOptions options;
    GameOptions game;
    if (!ParseArgs(argc, argv, options, game) || (!game.press.empty() && game.openPanel.empty())) {
        Usage();
        return 2;
    }
    if (game.insets && (game.top + game.bottom >= options.height || game.left + game.right >= options.width)) {
        std::fprintf(stderr, "--insets leave nothing of a %dx%d screen\n", options.width, options.height);
        return 2;
    }
    platform::App app(options);
    if (game.insets)
        platform::Device::SetSafeArea({static_cast<float>(game.left), static_cast<float>(game.bottom),
                                       static_cast<float>(options.width - game.left - game.right),
                                       static_cast<float>(options.height - game.top - game.bottom)});
    Pellora::RegisterGame();
    if (game.pagedMap) Pellora::UsePagedLevelMap();
    if (!game.openPanel.empty() && !Pellora::OpenPanelOnLevelMap(game.openPanel, game.press)) {
        std::fprintf(stderr, "--open-panel: no panel named %s\n", game.openPanel.c_str());
        return 2;
    }
    platform::SceneManager::LoadScene("Logo");
    int rc = app.Run();
    return rc;
}
