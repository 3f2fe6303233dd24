/*
 * Fetches the document from a file, over HTTP or from a scripted test reply, and hands the outcome
 * to the caller's Done. The file source answers before Fetch returns, and so does the scripted one
 * unless held; the HTTP one answers from its request's callback. A caller must therefore cope with
 * Done running inside Fetch.
 */
#include "platform/sdk/RemoteConfigSource.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/net/Http.h"
#include "platform/resources/Resources.h"

namespace platform {

void FileConfigSource::Fetch(const RemoteConfigRequest&, Done done) {
    namespace fs = std::filesystem;
    std::optional<std::string> text;
    if (fs::path(path_).is_absolute()) {
        std::ifstream in(path_, std::ios::binary);
        if (in) {
            std::ostringstream ss;
            ss << in.rdbuf();
            text = ss.str();
        }
    } else if (Resources::Exists(path_)) {
        text = Resources::LoadText(path_);
    }
    if (text)
        done({true, std::move(*text), ""});
    else
        done({false, "", "cannot read " + path_});
}

// A timeout of zero, below zero or NaN becomes 10 seconds.
HttpConfigSource::HttpConfigSource(std::string urlTemplate, double timeoutSeconds)
    : url_(std::move(urlTemplate)), timeoutSeconds_(timeoutSeconds > 0 ? timeoutSeconds : 10) {}

std::string HttpConfigSource::UrlFor(const std::string& environmentId) const {
    std::string encoded;
    for (unsigned char c : environmentId) {
        // Unreserved URL characters pass as they are; any other byte becomes % and two hex digits,
        // so "a b" gives "a%20b".
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            encoded += buf;
        }
    }
    std::string url = url_;
    // Resuming past the inserted id moves the search forward, so every placeholder is replaced
    // once.
    for (size_t at = url.find("{env}"); at != std::string::npos; at = url.find("{env}", at + encoded.size()))
        url.replace(at, 5, encoded);
    return url;
}

void HttpConfigSource::Fetch(const RemoteConfigRequest& request, Done done) {
    HttpOptions options;
    auto ms = std::chrono::milliseconds(static_cast<int64_t>(timeoutSeconds_ * 1000));
    options.totalTimeout = ms;
    // Connecting may not take longer than the whole request; a shorter default stays.
    options.connectTimeout = std::min(ms, options.connectTimeout);
    options.headers.push_back("Accept: application/json");
    latest_ = Http::GetAsync(UrlFor(request.environmentId), std::move(options), [done = std::move(done)](const HttpResponse& r) {
        if (r.ok)
            done({true, r.body, ""});
        else
            done({false, "", r.error.empty() ? "HTTP status " + std::to_string(r.status) : r.error});
    });
}

bool HttpConfigSource::WaitForLatest(std::chrono::milliseconds limit) const {
    return !latest_ || latest_->WaitFor(limit);
}

void ScriptedConfigSource::Fetch(const RemoteConfigRequest& request, Done done) {
    requests_.push_back(request);
    if (hold_) {
        held_.push_back(std::move(done));
        return;
    }
    done(reply_);
}

void ScriptedConfigSource::Release() {
    hold_ = false;
    // The list is emptied first, so a callback that holds and fetches again adds to held_ without
    // disturbing this loop.
    auto held = std::move(held_);
    held_.clear();
    for (auto& d : held) d(reply_);
}

}  // namespace platform
