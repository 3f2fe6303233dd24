#pragma once
// The flags of the desktop program, read into the App's options and the game's switches. Every
// value is read whole ("12x" is no number) and numbers must be finite, so a typo stops the
// program with the usage instead of running it some other way than asked.
#include <filesystem>
#include <optional>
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
// when both are there and the scene reads as JSON, else one line naming what is missing or
// unreadable.
std::string MissingStartResources(const std::string& firstScene);

// Why the screenshot could not be written to `path`, known before the run: its folder does not
// exist or takes no file, or the path is a folder. Empty when nothing stands in the way.
std::string ScreenshotTargetProblem(const std::string& path);
// The file's write time before the run (nullopt: there was none), and whether the run then wrote
// it: the file is there and newer.
std::optional<std::filesystem::file_time_type> FileWriteTime(const std::string& path);
bool ScreenshotWritten(const std::string& path, std::optional<std::filesystem::file_time_type> before);

}  // namespace Pellora
