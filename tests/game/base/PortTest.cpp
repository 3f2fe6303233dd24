// A port answers through its null implementation until one is installed, logs that once, and
// names itself in the registry while it is not installed.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/base/Port.h"
#include "platform/core/Log.h"

namespace Pellora {

class ScorePort {
public:
    virtual ~ScorePort() = default;
    virtual int Score() = 0;
};

namespace {
class NullScore final : public ScorePort {
    int Score() override { return -1; }
};
class FixedScore final : public ScorePort {
public:
    explicit FixedScore(int s) : s_(s) {}
    int Score() override { return s_; }
    int s_;
};
}  // namespace

Port<ScorePort>& ScorePortSlot();
PELLORA_PORT(ScorePort, NullScore)

namespace {

bool Listed(const std::string& name) {
    auto names = PortRegistry::Uninstalled();
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(Port, NullUntilInstalledThenTheImplementationAndBack) {
    platform::LogCapture log;
    EXPECT_TRUE(Listed("ScorePort"));
    EXPECT_EQ(ScorePortSlot().Get().Score(), -1);
    EXPECT_EQ(ScorePortSlot().Get().Score(), -1);
    // One line however often the null one answers.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);

    FixedScore seven(7), eight(8);
    ScorePortSlot().Install(seven);
    EXPECT_FALSE(Listed("ScorePort"));
    EXPECT_EQ(ScorePortSlot().Get().Score(), 7);
    {
        PortOverride<ScorePort> scoped(ScorePortSlot(), eight);
        EXPECT_EQ(ScorePortSlot().Get().Score(), 8);
    }
    EXPECT_EQ(ScorePortSlot().Get().Score(), 7);
    // An old instance taking itself out leaves its successor in place.
    ScorePortSlot().Uninstall(eight);
    EXPECT_EQ(ScorePortSlot().Get().Score(), 7);
    ScorePortSlot().Uninstall(seven);
    EXPECT_EQ(ScorePortSlot().Get().Score(), -1);
    EXPECT_TRUE(Listed("ScorePort"));
}

}  // namespace
}  // namespace Pellora
