// The flags of the desktop program: a bad value ends it with exit code 2 and the usage, never a
// run that does something other than asked (forever for --seconds nan, the player's own profile
// for an empty --data-dir).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "game/data/DataTestSupport.h"
#include "platform/resources/Resources.h"

namespace Pellora {
namespace {

TEST(CommandLine, BadFlagsExitWithTwoAndTheUsage) {
    const std::vector<std::vector<std::string>> bad = {
        {"--seconds", "nan"}, {"--seconds", "inf"}, {"--seconds", "1e400"}, {"--seconds", "-1"},
        {"--seconds", "5s"}, {"--seconds", ""}, {"--seconds"},
        {"--seed", "abc"}, {"--seed", "12x"}, {"--seed", "-1"}, {"--seed", "4294967296"}, {"--seed", " 7"},
        {"--size", "100x100junk"}, {"--size", "100"}, {"--size", "x100"}, {"--size", "32x32"},
        {"--size", "540x960x2"}, {"--size", "+540x960"},
        {"--data-dir", ""}, {"--screenshot", ""}, {"--open-panel", ""},
        {"--press", "bg/btn"}, {"--frobnicate"},
        {"--insets", "66"}, {"--insets", "66,50,1"}, {"--insets", "66,-1"}, {"--insets", "66,50x"},
        {"--insets", "500,500"},  // nothing left of the default 540x960 screen
    };
    for (const auto& args : bad) {
        std::string shown;
        for (const auto& a : args) shown += "[" + a + "]";
        SCOPED_TRACE(shown);
        CommandLine c = ParseCommandLine(args);
        EXPECT_EQ(c.exitCode, 2);
        EXPECT_NE(c.message.find("usage: pellora"), std::string::npos);
        EXPECT_NE(c.message.find(args[0]), std::string::npos) << "the line names the flag: " << c.message;
    }
}

TEST(CommandLine, GoodFlagsAreRead) {
    CommandLine c = ParseCommandLine({"--headless", "--seconds", "2.5", "--seed", "4294967295", "--size", "720x1280",
                                      "--data-dir", "/tmp/p", "--open-panel", "SetPanel", "--press", "bg/x",
                                      "--paged-map", "--screenshot", "a.png", "--insets", "66,50"});
    EXPECT_EQ(c.exitCode, -1) << c.message;
    EXPECT_TRUE(c.app.headless);
    EXPECT_DOUBLE_EQ(c.app.seconds, 2.5);
    EXPECT_EQ(c.app.seed, 4294967295u);
    EXPECT_EQ(c.app.width, 720);
    EXPECT_EQ(c.app.height, 1280);
    EXPECT_EQ(c.app.dataDir, "/tmp/p");
    EXPECT_EQ(c.game.openPanel, "SetPanel");
    EXPECT_EQ(c.game.press, "bg/x");
    EXPECT_TRUE(c.game.pagedMap);
    EXPECT_EQ(c.app.screenshot, "a.png");
    EXPECT_TRUE(c.game.insets);
    EXPECT_EQ(c.game.top, 66);
    EXPECT_EQ(c.game.bottom, 50);
    EXPECT_EQ(ParseCommandLine({"--insets", "1,2,3,4"}).game.right, 4);
    EXPECT_EQ(ParseCommandLine({"--seconds", "0"}).app.seconds, 0.0);
    EXPECT_EQ(ParseCommandLine({"--help"}).exitCode, 0);
}

// Without its resources the program cannot show anything: it names what is missing.
TEST(CommandLine, MissingResourcesAreNamed) {
    test::ScopedResources res;
    EXPECT_NE(MissingStartResources("Logo").find("Scenes/Logo.json"), std::string::npos);
    res.Write("Scenes/Logo.json", R"({"roots": [{"name": "Main Camera"}]})");
    EXPECT_EQ(MissingStartResources("Logo"), "");
    res.Write("Scenes/Logo.json", R"({"name": "Logo"})");
    EXPECT_EQ(MissingStartResources("Logo"), "") << "a scene of one root";
    platform::Resources::SetRoot(res.dir() / "absent");
    EXPECT_NE(MissingStartResources("Logo").find("no resource folder"), std::string::npos);
    platform::Resources::SetRoot(res.dir());
    // There, but no scene: cut short, no object, or nothing to build.
    for (const char* text : {"{\"name\": \"Logo\", ", "[]", "{}", R"({"roots": []})", R"({"roots": 5})"}) {
        SCOPED_TRACE(text);
        res.Write("Scenes/Logo.json", text);
        EXPECT_NE(MissingStartResources("Logo").find("Logo.json is unreadable: "), std::string::npos);
    }
}

// A screenshot into a folder that is not there, or onto a folder, is refused before the run; one
// the run did not write (again) counts as not written.
TEST(CommandLine, ScreenshotTargets) {
    test::ScopedResources res;
    const std::string dir = res.dir().string();
    EXPECT_EQ(ScreenshotTargetProblem(""), "");
    EXPECT_EQ(ScreenshotTargetProblem(dir + "/shot.png"), "");
    EXPECT_NE(ScreenshotTargetProblem(dir + "/absent/shot.png").find("there is no folder"), std::string::npos);
    EXPECT_NE(ScreenshotTargetProblem(dir).find("is a folder"), std::string::npos);

    const std::string shot = dir + "/shot.png";
    auto before = FileWriteTime(shot);
    EXPECT_FALSE(before.has_value());
    EXPECT_FALSE(ScreenshotWritten(shot, before));
    res.Write("shot.png", "png");
    EXPECT_TRUE(ScreenshotWritten(shot, before));
    before = FileWriteTime(shot);
    EXPECT_FALSE(ScreenshotWritten(shot, before)) << "an old file is not this run's";
    std::filesystem::last_write_time(shot, *before + std::chrono::seconds(1));
    EXPECT_TRUE(ScreenshotWritten(shot, before));
    EXPECT_FALSE(ScreenshotWritten(dir, std::nullopt)) << "a folder is no screenshot";
}

// The program itself: each failure found at the start ends it with exit status 1 and one line.
TEST(Program, FailuresAtTheStartExitWithOneAndOneLine) {
    test::ScopedResources broken;
    broken.Write("Scenes/Logo.json", "{\"name\": ");
    test::ScopedDataDir data;
    const std::string program = PELLORA_PROGRAM, run = " --headless --seconds 1 --data-dir " + data.path();
    struct Case {
        std::string command, line;
    };
    const Case cases[] = {
        {program + run + " --screenshot " + data.path() + "/absent/shot.png", "there is no folder"},
        {program + run + " --screenshot " + data.path(), "is a folder"},
        {"PELLORA_RESOURCES=" + broken.dir().string() + " " + program + run, "Logo.json is unreadable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        FILE* out = popen((c.command + " 2>&1").c_str(), "r");
        ASSERT_NE(out, nullptr);
        std::string text;
        char buffer[512];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
        int status = pclose(out);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        EXPECT_NE(text.find(c.line), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace Pellora
