#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/app/TestApp.h"
#include "platform/jobs/Jobs.h"
#include "platform/sdk/RemoteConfigClient.h"
#include "platform/sdk/Sdk.h"

using namespace platform;

namespace {
std::string MakeTempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "pellora-sdk-XXXXXX").string();
    return mkdtemp(tmpl.data()) ? tmpl : std::string();
}

// A client on a scripted source, installed into the running App.
struct Client {
    ScriptedConfigSource* source;
    RemoteConfigClient* client;
    std::vector<RemoteConfigResponse> answers;

    Client() {
        auto s = std::make_unique<ScriptedConfigSource>();
        source = s.get();
        auto c = std::make_unique<RemoteConfigClient>(std::move(s));
        client = c.get();
        Sdk::SetRemoteConfig(std::move(c));
        client->SetEnvironmentId("env-game");
        client->fetchCompleted.Add([this](const RemoteConfigResponse& r) { answers.push_back(r); });
    }
    ConfigOrigin Fetch(App& app) {
        size_t before = answers.size();
        client->FetchConfigs({{"unlock_level", 12}}, {{"platform", "GOOGLE"}});
        EXPECT_EQ(answers.size(), before) << "answers come on a later frame";
        app.Step(1.0 / 60);
        EXPECT_EQ(answers.size(), before + 1) << "one answer per fetch";
        return answers.empty() ? ConfigOrigin::Default : answers.back().origin;
    }
};
}  // namespace

// Default with nothing fetched or cached; Remote once a good document arrives; Cached in a later
// start whose fetch fails; a malformed document never replaces good values.
TEST(RemoteConfigOrigin, DefaultRemoteCachedTransitions) {
    std::string dir = MakeTempDir();
    {
        TestApp app(TestApp::Settings{.dataDir = dir});
        Client c;
        EXPECT_EQ(c.client->origin(), ConfigOrigin::Default);
        c.source->SetFailure("offline");
        EXPECT_EQ(c.Fetch(app), ConfigOrigin::Default);
        EXPECT_EQ(c.client->GetInt("ad_CD_time", 120), 120);

        c.source->SetDocument(R"({"ad_CD_time": 90, "open_level_continue": false})");
        EXPECT_EQ(c.Fetch(app), ConfigOrigin::Remote);
        EXPECT_EQ(c.client->GetInt("ad_CD_time", 120), 90);
        EXPECT_TRUE(c.answers.back().error.empty());
        ASSERT_EQ(c.source->requests().size(), 2u);
        EXPECT_EQ(c.source->requests()[1].environmentId, "env-game");
        EXPECT_EQ(c.source->requests()[1].userAttributes[0].first, "unlock_level");

        c.source->SetDocument("{\"ad_CD_time\": 30,");  // cut short
        EXPECT_EQ(c.Fetch(app), ConfigOrigin::Cached);
        EXPECT_EQ(c.client->GetInt("ad_CD_time", 120), 90);
        EXPECT_TRUE(app.log().Contains("malformed"));
    }
    {
        TestApp app(TestApp::Settings{.dataDir = dir});
        Client c;
        c.source->SetFailure("offline");
        EXPECT_EQ(c.Fetch(app), ConfigOrigin::Cached);
        EXPECT_EQ(c.client->GetInt("ad_CD_time", 120), 90);
        EXPECT_FALSE(c.client->GetBool("open_level_continue", true));

        c.client->SetEnvironmentId("env-other");  // nothing cached for this one
        EXPECT_EQ(c.Fetch(app), ConfigOrigin::Default);
        EXPECT_EQ(c.client->GetInt("ad_CD_time", 120), 120);
    }
    std::filesystem::remove_all(dir);
}

TEST(RemoteConfigDocument, EnvironmentsServeTheirOwnKeys) {
    TestApp app;
    Client c;
    c.source->SetDocument(R"({"environments": {"env-root": {"Android_base": "page"}, "env-game": {"k": "game"}}})");
    EXPECT_EQ(c.Fetch(app), ConfigOrigin::Remote);
    EXPECT_EQ(c.client->GetString("k"), "game");
    EXPECT_FALSE(c.client->HasKey("Android_base"));
    c.client->SetEnvironmentId("env-root");
    EXPECT_EQ(c.Fetch(app), ConfigOrigin::Remote);
    EXPECT_EQ(c.client->GetKeys(), std::vector<std::string>{"Android_base"});
    c.client->SetEnvironmentId("env-missing");
    EXPECT_EQ(c.Fetch(app), ConfigOrigin::Default);
    EXPECT_NE(c.answers.back().error.find("env-missing"), std::string::npos);
}

// A reply nested past the parse limit is refused as malformed (before the cache would copy it);
// the values of the last good document stay.
TEST(RemoteConfigDocument, TooDeepRepliesAreRefused) {
    TestApp app;
    Client c;
    auto nest = [](int n) { return std::string(n, '[') + std::string(n, ']'); };
    c.source->SetDocument(R"({"ad_CD_time": 90})");
    ASSERT_EQ(c.Fetch(app), ConfigOrigin::Remote);
    for (int depth : {64, 65, 1'000'000}) {
        SCOPED_TRACE(depth);
        app.log().Clear();
        c.source->SetDocument("{\"ad_CD_time\": " + std::to_string(depth) + ", \"deep\": " + nest(depth - 1) + "}");
        bool within = depth <= 64;
        EXPECT_EQ(c.Fetch(app), within ? ConfigOrigin::Remote : ConfigOrigin::Cached);
        EXPECT_EQ(c.client->GetInt("ad_CD_time", 120), 64) << "the depth-64 document is the last good one";
        EXPECT_EQ(app.log().Contains("deeper than 64"), !within);
    }
}

// A reply of 480,000 keys (7.9 MB, under the reply cap) is refused as too wide with one warning;
// the values of the last good document stay. One key under the limit is taken.
TEST(RemoteConfigDocument, TooWideRepliesAreRefused) {
    TestApp app;
    Client c;
    auto wide = [](size_t keys) {
        std::string text = "{\"ad_CD_time\": " + std::to_string(keys);
        for (size_t i = 1; i < keys; ++i) text += ",\"wide_key_" + std::to_string(i) + "\":1";
        return text + "}";
    };
    c.source->SetDocument(R"({"ad_CD_time": 90})");
    ASSERT_EQ(c.Fetch(app), ConfigOrigin::Remote);
    app.log().Clear();
    c.source->SetDocument(wide(480'000));
    EXPECT_EQ(c.Fetch(app), ConfigOrigin::Cached);
    EXPECT_EQ(c.client->GetInt("ad_CD_time", 120), 90);
    EXPECT_EQ(app.log().Count(LogLevel::Warning), 1);
    EXPECT_TRUE(app.log().Contains("more than 10000 keys"));
    c.source->SetDocument(wide(10'000));
    EXPECT_EQ(c.Fetch(app), ConfigOrigin::Remote);
    EXPECT_EQ(c.client->GetInt("ad_CD_time", 120), 10'000);
}

// The reply is parsed on the background worker: frames run on while it is held up there, and the
// parsed values come into force in one frame once it is done.
TEST(RemoteConfigDocument, RepliesAreParsedOffTheMainThread) {
    TestApp app;
    Client c;
    c.client->SetWaitForParse(false);
    std::promise<void> gate;
    bool opened = false;
    auto open = [&] {
        if (!std::exchange(opened, true)) gate.set_value();
    };
    struct Guard {
        std::function<void()> open;
        ~Guard() { open(); }  // never leave the worker held, whatever fails
    } guard{open};
    Jobs::ScheduleBackground([held = gate.get_future().share()] { held.wait(); });

    c.source->SetDocument(R"({"ad_CD_time": 90})");
    c.client->FetchConfigs({}, {});
    for (int frame = 0; frame < 5; ++frame) app.Step(1.0 / 60);
    EXPECT_TRUE(c.answers.empty());
    EXPECT_TRUE(c.client->ParsePending());
    EXPECT_EQ(c.client->GetInt("ad_CD_time", 120), 120);

    open();
    c.client->FinishParses();
    app.Step(1.0 / 60);
    ASSERT_EQ(c.answers.size(), 1u);
    EXPECT_EQ(c.answers[0].origin, ConfigOrigin::Remote);
    EXPECT_EQ(c.client->GetInt("ad_CD_time", 120), 90);
    EXPECT_FALSE(c.client->ParsePending());
}

// Typed reads: the right kind gives the value, anything else the default (with a diagnostic).
TEST(RemoteConfigDocument, TypedGetters) {
    TestApp app;
    Client c;
    c.source->SetDocument(R"({"s": "text", "i": 5, "big": 5000000000, "f": 1.5, "b": true,
                              "o": {"parts": 3}, "js": "{\"y\":2}", "whole": 4.0})");
    ASSERT_EQ(c.Fetch(app), ConfigOrigin::Remote);
    const RemoteConfigClient& r = *c.client;
    EXPECT_EQ(r.GetString("s"), "text");
    EXPECT_EQ(r.GetInt("i"), 5);
    EXPECT_EQ(r.GetInt("whole"), 4);
    EXPECT_EQ(r.GetLong("big"), 5000000000);
    EXPECT_FLOAT_EQ(r.GetFloat("f"), 1.5f);
    EXPECT_FLOAT_EQ(r.GetFloat("i"), 5.0f);
    EXPECT_TRUE(r.GetBool("b"));
    EXPECT_EQ(r.GetJson("o"), R"({"parts":3})");
    EXPECT_EQ(r.GetJson("js"), R"({"y":2})");
    EXPECT_EQ(r.GetJson("i"), "5");
    EXPECT_EQ(r.GetJson("absent"), "{}");
    app.log().Clear();
    EXPECT_EQ(r.GetInt("big", -1), -1);
    EXPECT_EQ(r.GetInt("f", -1), -1);
    EXPECT_EQ(r.GetString("i", "d"), "d");
    EXPECT_FALSE(r.GetBool("s", false));
    EXPECT_EQ(app.log().Count(LogLevel::Warning), 4);
    EXPECT_EQ(r.GetString("absent", "d"), "d");
    EXPECT_EQ(app.log().Count(LogLevel::Warning), 4) << "an absent key is no fault";
}

// The desktop's default source is the shipped document; its root environment names the game's page.
TEST(RemoteConfigDocument, ShippedDocumentServesTheRootEnvironment) {
    TestApp app;
    std::string root = Sdk::Config().GetString("remoteConfig.environments.root");
    ASSERT_EQ(root.size(), 36u);
    RemoteConfigClient& rc = Sdk::RemoteConfig();
    rc.SetEnvironmentId(root);
    int answers = 0;
    rc.fetchCompleted.Add([&](const RemoteConfigResponse& r) {
        ++answers;
        EXPECT_EQ(r.origin, ConfigOrigin::Remote) << r.error;
    });
    rc.FetchConfigs({}, {});
    app.Step(1.0 / 60);
    EXPECT_EQ(answers, 1);
    EXPECT_NE(rc.GetJson("Android_base", "").find("EnvironmentID"), std::string::npos);
}

namespace {
// Serves /rc/<env>: "good" answers a document, anything else a server error.
class ConfigServer {
public:
    ConfigServer() {
        server_.Get(R"(/rc/(.*))", [](const httplib::Request& req, httplib::Response& res) {
            if (req.matches[1] == "good")
                res.set_content(R"({"rootVersion": "2.0"})", "application/json");
            else
                res.status = 500;
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() before the listener runs would be lost and the join would never return.
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~ConfigServer() {
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/rc/{env}"; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};
}  // namespace

// The service over HTTP: "{env}" in the configured URL picks the environment's document.
TEST(RemoteConfigHttp, FetchesFromTheConfiguredUrl) {
    ConfigServer server;
    TestApp app;
    Sdk::SetConfig(ServicesConfig::Parse(R"({"remoteConfig": {"url": ")" + server.Url() + R"(", "timeoutSeconds": 5}})"));
    RemoteConfigClient& rc = Sdk::RemoteConfig();
    auto* http = dynamic_cast<HttpConfigSource*>(rc.source());
    ASSERT_NE(http, nullptr);
    std::vector<RemoteConfigResponse> answers;
    rc.fetchCompleted.Add([&](const RemoteConfigResponse& r) { answers.push_back(r); });
    auto fetch = [&](const char* env) {
        rc.SetEnvironmentId(env);
        rc.FetchConfigs({}, {});
        ASSERT_TRUE(http->WaitForLatest(std::chrono::seconds(5)));
        app.Step(1.0 / 60);  // the response reaches the game thread
        app.Step(1.0 / 60);  // and the client answers
        ASSERT_EQ(answers.size(), 1u);
    };
    fetch("good");
    EXPECT_EQ(answers.back().origin, ConfigOrigin::Remote);
    EXPECT_EQ(rc.GetString("rootVersion"), "2.0");
    answers.clear();
    fetch("broken");
    EXPECT_EQ(answers.back().origin, ConfigOrigin::Default);
    EXPECT_NE(answers.back().error.find("500"), std::string::npos) << answers.back().error;
}
