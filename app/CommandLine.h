#pragma once
// The flags of the desktop program, read into the App's options and the game's switches. Every
// value is read whole ("12x" is no number) and numbers must be finite, so a typo stops the
// program with the usage instead of running it some other way than asked.
#include <string>
#include <vector>

#include "platform/app/App.h"

namespace Pellora {

struct GameOptions {
    // A phone's notch and home bar on the desktop: pixels cut off the safe area at each edge.
    bool insets = false;
    int top = 0, bottom = 0, left = 0, right = 0;
    bool pagedMap = false;
    std::string openPanel;
    std::string press;  // a button under the opened panel to tap
};

struct CommandLine {
    platform::AppOptions app;
    GameOptions game;
    // Set when the program ends at once: 0 for --help, 2 for a bad flag, with `message` to print
    // (the reason, then the usage).
    int exitCode = -1;
    std::string message;
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

// The resource folder and the first scene the program cannot start without; the empty string
// when both are there, else one line naming what is missing.
std::string MissingStartResources(const std::string& firstScene);

}  // namespace Pellora
