#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace platform {

struct HttpOptions {
    std::chrono::milliseconds connectTimeout{10000};
    std::chrono::milliseconds totalTimeout{30000};  // whole request, redirects included
    size_t maxBytes = 8u << 20;                      // a longer body fails the request
    int maxRedirects = 5;
    std::vector<std::string> headers;  // "Name: value"
};

struct HttpResponse {
    bool ok = false;  // transfer completed with a 2xx status
    long status = 0;  // 0 when no response arrived
    std::string body;
    std::string error;  // empty when ok
    bool timedOut = false;
    bool cancelled = false;
};

class HttpRequest;
class AppHost;

// HTTP GET on libcurl. Only http:// and https:// URLs are fetched (redirects too); TLS peers
// and host names are verified; bodies are capped. Never throws: failures come back in the
// response, with the reason in `error`.
class Http {
public:
    // Blocks the calling thread. `cancel` (optional) may be set from another thread; the call
    // then returns within a few milliseconds with `cancelled`.
    static HttpResponse Get(std::string_view url, const HttpOptions& options = {},
                            const std::atomic<bool>* cancel = nullptr);

    // Runs the GET on a thread of its own. The handle can be polled, waited on or cancelled
    // from any thread; dropping the last handle cancels and joins.
    static std::shared_ptr<HttpRequest> GetAsync(std::string url, HttpOptions options = {});

    // GetAsync whose callback runs on the game thread, in the first frame after the response.
    // Requests still open when the App shuts down are cancelled and their callbacks dropped;
    // without a running App the request runs but its callback never can, which is logged.
    static std::shared_ptr<HttpRequest> GetAsync(std::string url, HttpOptions options,
                                                 std::function<void(const HttpResponse&)> onDone);

    static bool SchemeAllowed(std::string_view url);

    // Makes the App's dispatcher of callbacks (the App does this at start-up).
    static void InstallDispatch(AppHost& app);
};

class HttpRequest {
public:
    HttpRequest(std::string url, HttpOptions options);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    void Cancel() { cancel_.store(true); }
    bool isDone() const { return done_.load(); }
    // Blocks until the response is in.
    const HttpResponse& Wait();
    // False when still running after `limit`.
    bool WaitFor(std::chrono::milliseconds limit);
    // Valid once isDone().
    const HttpResponse& response() const { return response_; }
    const std::string& url() const { return url_; }

private:
    std::string url_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> done_{false};
    std::mutex mutex_;
    std::condition_variable cv_;
    HttpResponse response_;
    std::thread thread_;
};

}  // namespace platform
