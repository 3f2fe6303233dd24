#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/SdkValue.h"

namespace platform {

class HttpRequest;

struct RemoteConfigRequest {
    std::string environmentId;
    SdkProperties userAttributes;
    SdkProperties appAttributes;
};

struct RemoteConfigReply {
    bool ok = false;
    std::string text;   // the document, when ok
    std::string error;  // why not, otherwise
};

// Where the remote-configuration document comes from. Fetch answers exactly once, from any thread
// (the client moves the answer to the main thread).
class RemoteConfigSource {
public:
    using Done = std::function<void(RemoteConfigReply)>;
    virtual ~RemoteConfigSource() = default;
    virtual void Fetch(const RemoteConfigRequest& request, Done done) = 0;
    virtual std::string Describe() const = 0;
};

// A document file, read afresh at every fetch: a resource path ("Config/RemoteConfig") or an
// absolute file path.
class FileConfigSource : public RemoteConfigSource {
public:
    explicit FileConfigSource(std::string path) : path_(std::move(path)) {}
    void Fetch(const RemoteConfigRequest& request, Done done) override;
    std::string Describe() const override { return "file " + path_; }

private:
    std::string path_;
};

// The service: an HTTP GET of `urlTemplate` with "{env}" replaced by the environment id. The
// request runs on its own thread; a 2xx answer is the document, anything else a failure.
class HttpConfigSource : public RemoteConfigSource {
public:
    HttpConfigSource(std::string urlTemplate, double timeoutSeconds);
    void Fetch(const RemoteConfigRequest& request, Done done) override;
    std::string Describe() const override { return "url " + url_; }
    std::string UrlFor(const std::string& environmentId) const;
    // Blocks until the latest request has its response (tests); false after `limit`.
    bool WaitForLatest(std::chrono::milliseconds limit) const;

private:
    std::string url_;
    double timeoutSeconds_;
    std::shared_ptr<HttpRequest> latest_;
};

// Tests: answers with whatever was set last, and keeps every request.
class ScriptedConfigSource : public RemoteConfigSource {
public:
    void SetDocument(std::string text) { reply_ = {true, std::move(text), ""}; }
    void SetFailure(std::string error) { reply_ = {false, "", std::move(error)}; }
    // Hold answers back until Release() (a fetch still in flight).
    void SetHold(bool hold) { hold_ = hold; }
    void Release();

    const std::vector<RemoteConfigRequest>& requests() const { return requests_; }
    void Fetch(const RemoteConfigRequest& request, Done done) override;
    std::string Describe() const override { return "scripted source"; }

private:
    RemoteConfigReply reply_{false, "", "no document set"};
    bool hold_ = false;
    std::vector<RemoteConfigRequest> requests_;
    std::vector<Done> held_;
};

}  // namespace platform
