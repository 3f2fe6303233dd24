/*
 * Fetches http and https URLs with libcurl, either blocking or on a thread per request. Http::Get
 * drives one transfer through a multi handle and turns every outcome into an HttpResponse.
 * HttpRequest runs Get on its own thread and publishes the response under a mutex, with done_ as
 * the signal. For requests with a callback, HttpDispatch keeps the handle and polls it once per
 * frame, so the callback runs on the thread that runs the App's hooks.
 */
#include "platform/net/Http.h"

#include <curl/curl.h>

#include <cstdint>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "platform/core/AppHost.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace platform {
namespace {
std::once_flag curlInit;

// What the libcurl callbacks share with Get; body points at the response being filled.
struct Transfer {
    std::string* body;
    size_t maxBytes;
    bool tooLarge = false;
    const std::atomic<bool>* cancel;
};

size_t OnWrite(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // A body of exactly maxBytes passes. With a limit of 100 and 90 bytes held, a chunk of 10 fits
    // and one of 11 aborts.
    if (t->body->size() + n > t->maxBytes) {
        t->tooLarge = true;
        return 0;  // aborts the transfer
    }
    t->body->append(data, n);
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // A non-zero return makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK, which Get
    // reports as cancelled.
    return t->cancel && t->cancel->load() ? 1 : 0;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The game's version goes in the agent, so a server log tells builds apart. Transfers run on
// worker threads while the game thread may set the version, hence the locked copy.
std::string UserAgent() {
    std::string v = Application::VersionForWorkers();
    return "Pellora/" + (v.empty() ? std::string("0") : v);
}
}  // namespace

bool Http::SchemeAllowed(std::string_view url) {
    auto colon = url.find("://");
    if (colon == std::string_view::npos) return false;
    std::string scheme = Lower(url.substr(0, colon));
    return (scheme == "http" || scheme == "https") && url.size() > colon + 3;
}

HttpResponse Http::Get(std::string_view url, const HttpOptions& o, const std::atomic<bool>* cancel) {
    HttpResponse r;
    if (!SchemeAllowed(url)) {
        r.error = "refused: only http and https URLs are fetched";
        return r;
    }
    // Requests run on several threads, and libcurl's global set-up must happen once, before any
    // handle is made.
    std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    if (!easy || !multi) {
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
        r.error = "libcurl could not start a transfer";
        return r;
    }
    // A string_view need not end in a null character, which libcurl expects.
    std::string urlText(url);
    // libcurl keeps pointers to this buffer, to t and to the header list, so all three must
    // outlive the easy handle.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    Transfer t{&r.body, o.maxBytes, false, cancel};
    curl_slist* headers = nullptr;
    for (auto& h : o.headers) headers = curl_slist_append(headers, h.c_str());
    std::string agent = UserAgent();

    curl_easy_setopt(easy, CURLOPT_URL, urlText.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // SchemeAllowed sees only the first URL; this holds redirect targets to the same schemes.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    // Clamped because libcurl reads -1 as no limit on redirects.
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, o.maxRedirects)));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // worker threads: no SIGALRM for DNS timeouts
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::max<int64_t>(1, o.connectTimeout.count())));
    // At least 1 ms, since libcurl takes 0 as no timeout at all.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<int64_t>(1, o.totalTimeout.count())));
    // Refuses early when the server announces too large a size; OnWrite catches bodies whose size
    // is not known up front.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.maxBytes));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, agent.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    // libcurl calls the progress function only with NOPROGRESS off.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &t);
    if (headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

    // The multi loop wakes every few milliseconds, so a cancel lands promptly even while
    // connecting or waiting for a silent server (the progress callback alone may lag).
    curl_multi_add_handle(multi, easy);
    CURLcode result = CURLE_OK;
    bool finished = false, cancelled = false;
    while (!finished) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            // Any error code will do here: it keeps a failed multi loop from passing as a success.
            result = CURLE_FAILED_INIT;
            break;
        }
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left))
            if (msg->msg == CURLMSG_DONE) {
                result = msg->data.result;
                finished = true;
            }
        // Checked before the cancel flag, so a transfer that has just finished keeps its result.
        if (finished || running == 0) break;
        if (cancel && cancel->load()) {
            cancelled = true;
            break;
        }
        curl_multi_poll(multi, nullptr, 0, 10, nullptr);
    }
    // The order matters: an abort from OnWrite also arrives as a libcurl error, so the size case
    // must come before the general one to give the clearer message.
    if (cancelled || result == CURLE_ABORTED_BY_CALLBACK) {
        r.cancelled = true;
        r.error = "cancelled";
    } else if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        r.error = "response larger than " + std::to_string(o.maxBytes) + " bytes";
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
        r.timedOut = true;
        r.error = std::string("timed out: ") + (errorBuffer[0] ? errorBuffer : curl_easy_strerror(result));
    } else if (result != CURLE_OK) {
        r.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(result);
    }
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    r.status = status;
    if (r.error.empty() && !finished) r.error = "transfer ended unexpectedly";
    // A 404 completes as a transfer but ends with ok false, status 404 and error "HTTP status
    // 404".
    if (r.error.empty() && (status < 200 || status > 299)) r.error = "HTTP status " + std::to_string(status);
    r.ok = r.error.empty();
    // Other failures keep the bytes received, so the body of an error page can still be read.
    if (!r.ok && (r.cancelled || t.tooLarge)) r.body.clear();

    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    curl_slist_free_all(headers);
    return r;
}

HttpRequest::HttpRequest(std::string url, HttpOptions options) : url_(std::move(url)) {
    // Started in the constructor body, when all members exist. The thread uses this, so the object
    // must stay in place until the join.
    thread_ = std::thread([this, options = std::move(options)] {
        HttpResponse r = Http::Get(url_, options, &cancel_);
        {
            std::lock_guard lock(mutex_);
            response_ = std::move(r);
            // Set after response_ is filled, so a true isDone() means the response is complete.
            // Holding the mutex keeps a waiter from missing the change between its check and its
            // sleep.
            done_.store(true);
        }
        cv_.notify_all();
    });
}

HttpRequest::~HttpRequest() {
    // Without the cancel, the join could last as long as the total timeout.
    cancel_.store(true);
    if (thread_.joinable()) thread_.join();
}

const HttpResponse& HttpRequest::Wait() {
    std::unique_lock lock(mutex_);
    cv_.wait(lock, [this] { return done_.load(); });
    return response_;
}

bool HttpRequest::WaitFor(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return cv_.wait_for(lock, limit, [this] { return done_.load(); });
}

std::shared_ptr<HttpRequest> Http::GetAsync(std::string url, HttpOptions options) {
    return std::make_shared<HttpRequest>(std::move(url), std::move(options));
}

namespace {
// Hands finished requests' callbacks to the game thread.
class HttpDispatch : public AppSystem {
public:
    explicit HttpDispatch(AppHost& app) : app_(app) {
        hook_ = app.AddHook(FramePhase::AfterRoutines, [this] { Deliver(); });
    }
    ~HttpDispatch() override {
        app_.RemoveHook(hook_);
        // Flags all requests before the vector's destruction joins them one by one, so they wind
        // down side by side.
        for (auto& p : pending_) p.request->Cancel();
    }
    void Add(std::shared_ptr<HttpRequest> r, std::function<void(const HttpResponse&)> fn) {
        pending_.push_back({std::move(r), std::move(fn)});
    }

private:
    struct Pending {
        std::shared_ptr<HttpRequest> request;
        std::function<void(const HttpResponse&)> onDone;
    };
    void Deliver() {
        // Finished entries are moved out first: a callback that calls GetAsync adds to pending_,
        // which would invalidate an iterator into it.
        std::vector<Pending> ready;
        for (auto it = pending_.begin(); it != pending_.end();) {
            if (it->request->isDone()) {
                ready.push_back(std::move(*it));
                it = pending_.erase(it);
            } else {
                ++it;
            }
        }
        // Callbacks may start new requests.
        for (auto& p : ready)
            if (p.onDone) p.onDone(p.request->response());
    }
    AppHost& app_;
    int hook_ = 0;
    std::vector<Pending> pending_;
};
}  // namespace

void Http::InstallDispatch(AppHost& app) { app.System<HttpDispatch>(); }

std::shared_ptr<HttpRequest> Http::GetAsync(std::string url, HttpOptions options,
                                            std::function<void(const HttpResponse&)> onDone) {
    auto request = GetAsync(std::move(url), std::move(options));
    // The dispatcher holds its own handle, so the request goes on even if the caller drops the
    // returned one.
    if (AppHost* app = AppHost::Current())
        app->System<HttpDispatch>().Add(request, std::move(onDone));
    else if (onDone)
        Log::Warning("Http::GetAsync(" + request->url() + "): no App is running, so its callback will never run");
    return request;
}

}  // namespace platform
