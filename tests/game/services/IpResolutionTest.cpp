// The IP country lookup against geolocation services on the loopback interface.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "game/services/IpResolutionServerManager.h"
#include "platform/app/TestApp.h"
#include "platform/sdk/TestSdk.h"

namespace Pellora {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// One service on 127.0.0.1: answers "/json" with a fixed status and body, counts the requests,
// and with `hang` holds every request open until the server goes away.
class FakeService {
public:
    FakeService(int status, std::string body, bool hang = false) : status_(status), body_(std::move(body)), hang_(hang) {
        server_.Get("/json", [this](const httplib::Request&, httplib::Response& res) {
            hits_ += 1;
            if (hang_) {
                std::unique_lock lock(mutex_);
                released_.wait(lock, [this] { return release_; });
            }
            res.status = status_;
            res.set_content(body_, "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() before the listener runs would be lost and the join would never return.
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~FakeService() {
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/json"; }
    int hits() const { return hits_; }

private:
    httplib::Server server_;
    int status_;
    std::string body_;
    bool hang_;
    int port_ = -1;
    std::thread thread_;
    std::atomic<int> hits_{0};
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

// The worker reached the service (bounded, so a broken lookup fails instead of hanging).
bool WaitForHit(const FakeService& service) {
    auto deadline = SteadyClock::now() + 5s;
    while (service.hits() == 0 && SteadyClock::now() < deadline) std::this_thread::yield();
    return service.hits() > 0;
}

class IpLookup : public ::testing::Test {
protected:
    // Generous timeouts where a test does not measure them: a loaded machine can take seconds
    // to schedule a loopback reply.
    void Start(std::vector<std::string> urls, std::chrono::milliseconds total = 10000ms, bool allowPlainHttp = true) {
        IpResolutionServerManager::LookupSettings s;
        s.urls = std::move(urls);
        s.connectTimeout = std::min(total, std::chrono::milliseconds(5000));
        s.totalTimeout = total;
        s.allowPlainHttp = allowPlainHttp;  // loopback servers speak plain http
        IpResolutionServerManager::SetSettingsForTests(s);
        IpResolutionServerManager::Init(0);
    }

    platform::TestApp app;
    platform::TestSdk sdk = platform::TestSdk::Install();
};

const char* kReplyA = R"({"query":"203.0.113.7","country":"Germany","countryCode":"DE","region":"BE"})";
const char* kReplyB = R"({"ip":"198.51.100.2","country":"Brazil","country_code":"BR","region":"Sao Paulo"})";
const char* kReplyC = R"({"ip":"192.0.2.9","country":"JP","region":"Tokyo"})";

TEST_F(IpLookup, TheFirstServiceFailsTheSecondAnswersTheThirdIsNeverAsked) {
    FakeService a(500, "{}"), b(200, kReplyB), c(200, kReplyC);
    Start({a.Url(), b.Url(), c.Url()});
    EXPECT_EQ(IpResolutionServerManager::GetCountry_TwoLetter(), "");
    ASSERT_TRUE(IpResolutionServerManager::WaitForWorkerForTests(40s));

    EXPECT_TRUE(IpResolutionServerManager::IsWorking());
    EXPECT_FALSE(IpResolutionServerManager::IsLoading());
    EXPECT_EQ(IpResolutionServerManager::GetCountry_TwoLetter(), "BR");
    EXPECT_EQ(IpResolutionServerManager::GetCountry_ThreeLetter(), "BRA");
    EXPECT_EQ(IpResolutionServerManager::GetIP(), "198.51.100.2");
    EXPECT_EQ(a.hits(), 1);
    EXPECT_EQ(b.hits(), 1);
    EXPECT_EQ(c.hits(), 0);
    EXPECT_TRUE(app.log().Contains("Try Init 1"));
    EXPECT_TRUE(app.log().Contains("Try Init 2"));
    EXPECT_FALSE(app.log().Contains("Try Init 3"));

    // The 2-s check on the main thread reports once and stops.
    app.RunFor(4.5, 0.1);
    auto ip = sdk.calls.Find("AppAnalytics", "", "cur_ip");
    auto country = sdk.calls.Find("AppAnalytics", "", "cur_country");
    ASSERT_EQ(ip.size(), 1u);
    ASSERT_EQ(country.size(), 1u);
    EXPECT_EQ(ip[0]->props.at(0).second.AsString(), "198.51.100.2");
    EXPECT_EQ(country[0]->props.at(0).second.AsString(), "BRA");
    EXPECT_TRUE(app.log().Contains("IP:198.51.100.2,ISORegionName3:BRA,ISORegionName2:BR"));

    Start({c.Url()});  // a second Init after success does nothing
    EXPECT_EQ(c.hits(), 0);
}

TEST_F(IpLookup, AHangingServiceFailsWithinItsTimeout) {
    FakeService hanging(200, kReplyA, true), b(200, kReplyB);
    auto started = SteadyClock::now();
    Start({hanging.Url(), b.Url()}, 300ms);
    ASSERT_TRUE(IpResolutionServerManager::WaitForWorkerForTests(5s));
    EXPECT_LT(SteadyClock::now() - started, 3s);
    EXPECT_EQ(IpResolutionServerManager::GetCountry_TwoLetter(), "BR");
    EXPECT_TRUE(app.log().Contains("timed out"));
}

TEST_F(IpLookup, StoppingDuringALookupJoinsTheWorkerPromptly) {
    FakeService hanging(200, kReplyA, true), b(200, kReplyB);
    Start({hanging.Url(), b.Url()}, 60s);
    ASSERT_TRUE(WaitForHit(hanging));  // the worker is inside the download
    auto stopping = SteadyClock::now();
    IpResolutionServerManager::Stop();
    EXPECT_LT(SteadyClock::now() - stopping, 2s);
    EXPECT_FALSE(IpResolutionServerManager::IsWorking());
    EXPECT_EQ(b.hits(), 0);
    EXPECT_TRUE(app.log().Contains("ResolutionServerStoped"));
}

TEST(IpLookupQuit, TheEndOfTheAppJoinsARunningLookup) {
    FakeService hanging(200, kReplyA, true);
    auto quitting = SteadyClock::now();
    {
        platform::TestApp app;
        IpResolutionServerManager::LookupSettings s;
        s.urls = {hanging.Url()};
        s.totalTimeout = 60s;
        s.allowPlainHttp = true;
        IpResolutionServerManager::SetSettingsForTests(s);
        IpResolutionServerManager::Init(60000);
        ASSERT_TRUE(WaitForHit(hanging));
    }
    EXPECT_LT(SteadyClock::now() - quitting, 3s);
    EXPECT_FALSE(IpResolutionServerManager::IsWorking());
    EXPECT_FALSE(IpResolutionServerManager::IsLoading());  // a fresh start may look again
}

// A lookup started with no App running has nobody to end it: the process still exits cleanly
// (a worker thread left joinable at exit would abort it).
TEST(IpLookupQuit, AProcessWithoutAnAppExitsCleanlyDuringALookup) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            IpResolutionServerManager::LookupSettings s;
            s.urls = {"http://127.0.0.1:1/json"};  // nothing listens there: refused at once
            s.connectTimeout = 200ms;
            s.totalTimeout = 500ms;
            s.allowPlainHttp = true;
            IpResolutionServerManager::SetSettingsForTests(s);
            IpResolutionServerManager::Init(60000);  // then a long closing pause
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// Refused services are never asked; with none left no worker starts, so nothing here waits on
// a thread.
TEST_F(IpLookup, PlainHttpIsRefusedUnlessAllowed) {
    FakeService a(200, kReplyA);
    Start({a.Url()}, 2000ms, false);
    EXPECT_TRUE(IpResolutionServerManager::WaitForWorkerForTests(0ms)) << "no worker was started";
    EXPECT_TRUE(app.log().Contains("service 1 refused"));
    EXPECT_EQ(a.hits(), 0);
    EXPECT_FALSE(IpResolutionServerManager::IsWorking());
    // After three (here: one) failed services the lookup stays unfinished; Init does nothing again.
    EXPECT_TRUE(IpResolutionServerManager::IsLoading());
    Start({a.Url()});
    EXPECT_TRUE(IpResolutionServerManager::WaitForWorkerForTests(0ms)) << "a second lookup was started";
    EXPECT_EQ(a.hits(), 0);
}

TEST_F(IpLookup, TheShippedSettingsUseHttpsOnly) {
    auto s = IpResolutionServerManager::SettingsFromConfig();
    ASSERT_EQ(s.urls.size(), 3u);
    for (auto& url : s.urls) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    EXPECT_FALSE(s.allowPlainHttp);
    EXPECT_GT(s.connectTimeout.count(), 0);
    EXPECT_GT(s.totalTimeout.count(), 0);
}

// Each service's reply shape, and the replies that must not count as an answer.
TEST(IpReplies, MappedByServiceAndCheckedDefensively) {
    struct Case {
        int kind;
        const char* body;
        bool ok;
        const char *ip = "", *country = "", *code = "", *region = "", *iso3 = "";
    };
    const Case cases[] = {
        {0, kReplyA, true, "203.0.113.7", "Germany", "DE", "BE", "DEU"},
        {1, kReplyB, true, "198.51.100.2", "Brazil", "BR", "Sao Paulo", "BRA"},
        {2, kReplyC, true, "192.0.2.9", "JP", "JP", "Tokyo", "JPN"},
        {1, R"({"ip":"1.2.3.4","country_code":"fr"})", true, "1.2.3.4", "", "FR", "", "FRA"},
        {0, R"({"query":"1.2.3.4","countryCode":"ZZ"})", false},  // names no region
        {0, R"({"query":"1.2.3.4"})", false},                     // no country at all
        {2, R"({"ip":"1.2.3.4","country":"Japan"})", false},      // a name where C gives the code
        {1, R"({"ip":1234,"country_code":"BR"})", false},         // a field of the wrong kind
        {0, "not json", false},
        {0, "[1,2]", false},
        {3, kReplyA, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        IPInfo info;
        info.IP = "untouched";
        std::string error;
        bool ok = IpResolutionServerManager::ParseReply(c.kind, c.body, info, error);
        EXPECT_EQ(ok, c.ok);
        if (!ok) {
            EXPECT_FALSE(error.empty());
            EXPECT_EQ(info.IP, "untouched");
            continue;
        }
        EXPECT_EQ(info.IP, c.ip);
        EXPECT_EQ(info.Country, c.country);
        EXPECT_EQ(info.CountryCode, c.code);
        EXPECT_EQ(info.Region, c.region);
        EXPECT_EQ(info.ISORegionName, c.iso3);
    }
}

}  // namespace
}  // namespace Pellora
