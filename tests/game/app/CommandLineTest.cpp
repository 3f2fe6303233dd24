// The flags of the desktop program: a bad value ends it with exit code 2 and the usage, never a
// run that does something other than asked (forever for --seconds nan, the player's own profile
// for an empty --data-dir).
#include <gtest/gtest.h>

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
    res.Write("Scenes/Logo.json", "{}");
    EXPECT_EQ(MissingStartResources("Logo"), "");
    platform::Resources::SetRoot(res.dir() / "absent");
    EXPECT_NE(MissingStartResources("Logo").find("no resource folder"), std::string::npos);
}

}  // namespace
}  // namespace Pellora
