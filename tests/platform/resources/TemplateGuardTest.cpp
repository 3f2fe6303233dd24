// A template that includes itself, directly or through others, or that would grow past the node
// bound gives one error and no tree, at once; a template used several times side by side builds.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

class TemplateGuard : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/template-guard-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        oldRoot_ = Resources::Root();
        Resources::SetRoot(dir_);
        Resources::ClearCache();
    }
    void TearDown() override {
        Resources::SetRoot(oldRoot_);
        Resources::ClearCache();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    void Write(const std::string& name, const std::string& json) {
        fs::create_directories(dir_ / "T");
        std::ofstream(dir_ / ("T/" + name + ".json")) << json;
    }
    static int ObjectCount() { return static_cast<int>(FindObjectsOfType<Transform>(true).size()); }

    TestApp app;
    fs::path dir_;
    fs::path oldRoot_;
};

TEST_F(TemplateGuard, SelfInclusionGivesOneErrorAndNoTree) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
        const char* chain;
    };
    const Case cases[] = {
        {"a child names its own template",
         {{"A", R"({"name":"A","children":[{"name":"x"},{"template":"T/A"}]})"}},
         "'T/A' -> 'T/A'"},
        {"the root names its own template", {{"A", R"({"name":"A","template":"T/A"})"}}, "'T/A' -> 'T/A'"},
        {"two templates name each other",
         {{"A", R"({"name":"A","children":[{"template":"T/B"}]})"},
          {"B", R"({"name":"B","children":[{"name":"y"},{"template":"T/A"},{"template":"T/A"}]})"}},
         "'T/A' -> 'T/B' -> 'T/A'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Resources::ClearCache();
        for (const auto& [name, json] : c.files) Write(name, json);
        int before = ObjectCount();
        LogCapture log;
        auto tpl = Resources::LoadTemplate("T/A");
        ASSERT_NE(tpl, nullptr);
        EXPECT_EQ(tpl->Instantiate(), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);  // the error itself; no "did not build" on top
        EXPECT_TRUE(log.Contains(c.chain)) << (log.Entries().empty() ? "" : log.Entries()[0].message);
        EXPECT_EQ(ObjectCount(), before);
    }
}

// Each level holds the next one twice: 2^20 objects without a cycle, stopped at the bound.
TEST_F(TemplateGuard, ATreeThatWouldGrowPastTheBoundIsRefused) {
    for (int i = 0; i < 20; ++i) {
        std::string next = "T/L" + std::to_string(i + 1);
        Write("L" + std::to_string(i),
              R"({"name":"n","children":[{"template":")" + next + R"("},{"template":")" + next + R"("}]})");
    }
    Write("L20", R"({"name":"leaf"})");
    int before = ObjectCount();
    LogCapture log;
    EXPECT_EQ(Resources::LoadTemplate("T/L0")->Instantiate(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("more than"));
    EXPECT_EQ(ObjectCount(), before);

    // The same shape a few levels deep builds in full.
    Write("L3", R"({"name":"leaf"})");
    Resources::ClearCache();
    GameObject* go = Resources::LoadTemplate("T/L0")->Instantiate();
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->transform()->childCount(), 2);
    EXPECT_EQ(ObjectCount(), before + 1 + 2 + 4 + 8);
}

TEST_F(TemplateGuard, ASceneKeepsItsGoodRoots) {
    Write("S", R"({"roots":[{"name":"good"},{"name":"bad","children":[{"template":"T/S2"}]}]})");
    Write("S2", R"({"name":"s2","template":"T/S2"})");
    LogCapture log;
    Resources::LoadTemplate("T/S")->BuildScene(*SceneManager::GetActiveScene());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    auto roots = SceneManager::GetActiveScene()->GetRootGameObjects();
    int good = 0, bad = 0;
    for (GameObject* r : roots) {
        good += r->name == "good";
        bad += r->name == "bad";
    }
    EXPECT_EQ(good, 1);
    EXPECT_EQ(bad, 0);
}

}  // namespace

// An unknown component is reported; one marked optional (a higher folder's, in a program that does
// not link it) is skipped quietly. Either way the node builds.
TEST_F(TemplateGuard, AnUnknownComponentIsReportedUnlessOptional) {
    for (bool optional : {false, true}) {
        SCOPED_TRACE(optional);
        Resources::ClearCache();
        Write("U", std::string(R"({"name":"U","components":[{"type":"NoSuchBar")") + (optional ? R"(,"optional":true)" : "") +
                       R"(}],"children":[{"name":"top"}]})");
        LogCapture log;
        auto tpl = Resources::LoadTemplate("T/U");
        ASSERT_NE(tpl, nullptr);
        GameObject* go = tpl->Instantiate();
        ASSERT_NE(go, nullptr);
        EXPECT_NE(go->transform()->Find("top"), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Warning), optional ? 0 : 1);
    }
}
