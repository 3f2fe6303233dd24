// HTTP GET against servers on the loopback interface: bodies, failures, timeouts, cancelling.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "platform/app/TestApp.h"
#include "platform/core/Log.h"
#include "platform/net/Http.h"
#include "platform/net/Net.h"

using namespace platform;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {
// A cpp-httplib server on 127.0.0.1 and an OS-chosen port. "/hang" holds the request open
// until the test ends, and reports when a request reached it.
class LoopbackServer {
public:
    // Routes are registered before the socket is bound and the listener thread starts, so the
    // first request already finds its handler. When the constructor returns, the port is known and
    // the server is accepting, and a test can call Url() at once.
    LoopbackServer() {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello pellora", "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nope", "text/plain");
        });
        server_.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        server_.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        server_.Get("/ftp", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("ftp://127.0.0.1/file");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(4096, 'x'), "text/plain");
        });
        // The handler signals arrival first and blocks afterwards, so a waiting test knows that
        // the request is in flight. A promise can be set once: a second request to this route on
        // the same server would make set_value() throw.
        server_.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            arrived_.set_value();
            std::unique_lock lock(mutex_);
            // The predicate covers a release that happens before the wait begins; without it that
            // notification would be missed and the handler would sleep on.
            released_.wait(lock, [this] { return release_; });
            res.set_content("late", "text/plain");
        });
        // Binding happens here rather than on the thread, so port_ is written before anything else
        // can read it. listen_after_bind() then blocks its own thread until stop().
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() before the listener runs would be lost and the join would never return.
        while (!server_.is_running()) std::this_thread::yield();
    }
    // The order matters: a handler parked in "/hang" has to be let go before the join, because the
    // listener does not finish while one of its handlers is still running. Setting the flag under
    // the mutex keeps the change from slipping between the handler's check and its sleep.
    ~LoopbackServer() {
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Call this once per server; a second get_future() on the same promise throws.
    std::future<void> Arrived() { return arrived_.get_future(); }

private:
    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    std::promise<void> arrived_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

// Accepts connections into the backlog but never reads or answers.
class SilentServer {
public:
    // The zeroed address leaves the port at 0, which asks the OS to pick a free one, and
    // getsockname() reads the choice back. Since the kernel completes the handshake for queued
    // connections, a client connects normally and then waits for an answer that does not come.
    SilentServer() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(fd_, 8);
        socklen_t len = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        // The port is stored in network byte order and has to be converted before it is printed
        // into a URL.
        port_ = ntohs(a.sin_port);
    }
    ~SilentServer() { close(fd_); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// Elapsed time comes from the steady clock, so a change of the system time cannot upset the limits
// below.
double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }
}  // namespace

TEST(Http, GetAgainstALoopbackServer) {
    LoopbackServer server;
    HttpOptions small;
    // The "/big" body of 4096 bytes exceeds this limit, while the other bodies stay far below it.
    small.maxBytes = 1024;
    // "/moved" needs one hop and fits; "/loop" redirects to itself until the three are used up,
    // and the result then carries the 302 of the last redirect.
    small.maxRedirects = 3;
    struct Case {
        const char* path;
        bool ok;
        long status;
        const char* body;
        const char* error;  // a fragment of the reason
    };
    for (auto c : {Case{"/hello", true, 200, "hello pellora", ""}, Case{"/moved", true, 200, "hello pellora", ""},
                   Case{"/missing", false, 404, "nope", "404"}, Case{"/loop", false, 302, "", "redirect"},
                   Case{"/ftp", false, 302, "", ""}, Case{"/big", false, 200, "", "larger than 1024"}}) {
        SCOPED_TRACE(c.path);
        HttpResponse r = Http::Get(server.Url(c.path), small);
        EXPECT_EQ(r.ok, c.ok) << r.error;
        EXPECT_EQ(r.status, c.status);
        // An empty expected body means "not checked", not "must be empty".
        if (*c.body) {
            EXPECT_EQ(r.body, c.body);
        }
        // Finding an empty fragment succeeds in any string, so rows with "" put no demand on the
        // wording here. The next check still requires a reason exactly when the request failed.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        EXPECT_EQ(r.ok, r.error.empty());
    }
}

TEST(Http, OnlyHttpAndHttpsAreFetched) {
    // Besides foreign schemes, the list holds a URL with no scheme and one with no host.
    for (const char* url : {"ftp://127.0.0.1/file", "file:///etc/hostname", "127.0.0.1/hello", "gopher://x", "http://"}) {
        SCOPED_TRACE(url);
        HttpResponse r = Http::Get(url);
        EXPECT_FALSE(r.ok);
        // Status 0 means that no HTTP response was received, unlike the 404 and 302 failures
        // above, which keep the server's status.
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.error.find("refused"), std::string::npos) << r.error;
    }
    // The scheme is compared without regard to case. This asks the predicate alone and sends no
    // request.
    EXPECT_TRUE(Http::SchemeAllowed("HTTPS://example.org/"));
}

TEST(Http, ASilentServerFailsWithinTheTimeout) {
    SilentServer silent;
    HttpOptions o;
    o.connectTimeout = 300ms;
    // Connecting can succeed here, so the total limit has to end the wait for a reply. The check
    // below allows 2 seconds for a 300 ms limit, which leaves room for a slow machine.
    o.totalTimeout = 300ms;
    auto start = Clock::now();
    HttpResponse r = Http::Get(silent.Url(), o);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.timedOut) << r.error;
    EXPECT_LT(Seconds(start), 2.0);
}

TEST(Http, ACancelledRequestReturnsPromptly) {
    LoopbackServer server;
    auto arrived = server.Arrived();
    HttpOptions o;
    // With 30 seconds allowed in total, a return within the limits below has to come from the
    // cancel and not from a timeout.
    o.totalTimeout = 30s;
    auto request = Http::GetAsync(server.Url("/hang"), o);
    ASSERT_EQ(arrived.wait_for(10s), std::future_status::ready);  // the server holds it open now
    EXPECT_FALSE(request->isDone());
    auto start = Clock::now();
    // Cancel() is called from a foreign thread, which holds its own copy of the request handle.
    // The immediate join means the call has returned before the wait starts.
    std::thread([request] { request->Cancel(); }).join();
    ASSERT_TRUE(request->WaitFor(5s));
    EXPECT_LT(Seconds(start), 0.5);
    EXPECT_TRUE(request->response().cancelled);
    EXPECT_FALSE(request->response().ok);
}

TEST(Http, AsyncCallbackRunsOnTheGameThreadInTheNextFrame) {
    LoopbackServer server;
    TestApp app;
    std::string body;
    std::thread::id thread;
    auto request = Http::GetAsync(server.Url("/hello"), {}, [&](const HttpResponse& r) {
        body = r.body;
        thread = std::this_thread::get_id();
    });
    // Wait() returns when the request is finished, yet the callback has not run: it is held for
    // the next frame, so body is still empty. One Step() delivers it on the thread that calls
    // Step(), here the test's own.
    request->Wait();
    EXPECT_TRUE(body.empty());  // not before a frame runs
    app.Step(1.0 / 60);
    EXPECT_EQ(body, "hello pellora");
    EXPECT_EQ(thread, std::this_thread::get_id());
}

// With no App there is no frame to deliver a callback in: the request still runs, and the lost
// callback is reported rather than dropped in silence.
TEST(Http, AsyncCallbackWithoutAnAppIsReported) {
    LoopbackServer server;
    // The capture is in place before the request starts, because the report is expected by the
    // time GetAsync() returns, ahead of Wait().
    LogCapture log;
    bool called = false;
    auto request = Http::GetAsync(server.Url("/hello"), {}, [&](const HttpResponse&) { called = true; });
    EXPECT_TRUE(log.Contains("no App is running"));
    EXPECT_EQ(request->Wait().body, "hello pellora");
    EXPECT_FALSE(called);
}

TEST(Net, ReachabilityCanBeForced) {
    Net::ForceReachability(NetworkReachability::NotReachable);
    EXPECT_FALSE(Net::IsReachable());
    Net::ForceReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Net::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    // The forced state is global to Net, so the override is taken off again; otherwise tests that
    // run later would see it. The detected value depends on the machine and is therefore not
    // compared.
    Net::ForceReachability(std::nullopt);
    Net::internetReachability();  // detection answers without touching the network
}
