// Parsed templates are given again while in use or among the most recently loaded; one that
// neither holds is parsed again (a session's panels opened once do not stay parsed to its end).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/app/TestApp.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

class TemplateCache : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/template-cache-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        oldRoot_ = Resources::Root();
        Resources::SetRoot(dir_);
        fs::create_directories(dir_ / "T");
    }
    void TearDown() override {
        Resources::SetRoot(oldRoot_);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // A template named `name`, padded to `bytes` of text.
    void Write(const std::string& file, const std::string& name, size_t bytes = 0) {
        std::ofstream(dir_ / ("T/" + file + ".json")) << R"({"name":")" << name << R"(","pad":")" << std::string(bytes, 'x') << R"("})";
    }
    static std::string Name(const std::string& file) {
        auto tpl = Resources::LoadTemplate("T/" + file);
        return tpl ? tpl->Root().GetString("name") : "";
    }
    // Templates of several megabytes of text loaded one after another.
    void LoadLargeOnes() {
        for (int i = 0; i < 8; ++i) {
            Write("Big" + std::to_string(i), "big", 400u << 10);
            EXPECT_EQ(Name("Big" + std::to_string(i)), "big");
        }
    }

    TestApp app;
    fs::path dir_;
    fs::path oldRoot_;
};

TEST_F(TemplateCache, OneInUseOrRecentIsGivenAgainAnotherIsParsedAgain) {
    Write("A", "first");
    EXPECT_EQ(Name("A"), "first");
    Write("A", "second");
    EXPECT_EQ(Name("A"), "first") << "recently loaded: not read again";
    LoadLargeOnes();
    EXPECT_EQ(Name("A"), "second") << "pushed out by the large ones: read again";

    std::shared_ptr<const Template> held = Resources::LoadTemplate("T/A");
    LoadLargeOnes();
    Write("A", "third");
    EXPECT_EQ(Resources::LoadTemplate("T/A"), held) << "in use: the same parse";
}

}  // namespace
