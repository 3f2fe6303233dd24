/*
 * Loads an image from a disk copy or over HTTP and hands it to a callback. GetLoader must come
 * first, because it sets the host that LoadImage starts the routine on. The routine tries the
 * cache file, otherwise downloads, decodes, stores and delivers. Host and callback are shared by
 * all loads, and Deliver reads the callback only when an image is ready, so a load begun earlier
 * reports to the newest one.
 */
#include "game/framework/RemoteImageLoader.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "game/framework/RemoteTexture.h"
#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/net/Http.h"

namespace Pellora {

namespace fs = std::filesystem;

namespace {

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Through a side file and a rename, so a crash never leaves half an image under the real name.
bool WriteFileReplacing(const std::string& path, const std::string& bytes) {
    std::string part = path + ".part";
    {
        // The inner block destroys the stream, which flushes and closes the side file before the
        // rename touches it.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    std::error_code ec;
    fs::rename(part, path, ec);
    if (ec) fs::remove(part, ec);
    return !ec;
}

std::string Trimmed(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

void LogFailure(const std::string& url, const std::string& error) {
    platform::Log::Warning(platform::Format("Failed to load image: {0}, {1}", url, error));
}

}  // namespace

RemoteImageLoader* RemoteImageLoader::GetLoader(platform::Component* host, ImageCallback callback) {
    RemoteImageLoader* loader = Instance();
    loader->host_ = platform::Ref<platform::Component>(host);
    loader->callback_ = std::move(callback);
    return loader;
}

void RemoteImageLoader::Init() { cacheFolder_ = platform::Application::persistentDataPath(); }

// Separators are refused, so an id cannot point into another folder. "a.b_1" passes; "", ".a",
// "a.", "a..b" and "a/b" do not.
bool RemoteImageLoader::IsSafeId(std::string_view id) {
    if (id.empty() || id.size() > MaxIdLength || id.front() == '.' || id.back() == '.') return false;
    for (char c : id) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '_' || c == '.';
        if (!plain) return false;
    }
    return id.find("..") == std::string_view::npos;
}

// An empty answer means "do not cache", which LoadRoutine honours for both reading and writing.
// With the folder "/data/" and the id "42" the result is "/data/42.png".
std::string RemoteImageLoader::CachePath(std::string_view id) const {
    if (cacheFolder_.empty() || !IsSafeId(id)) return "";
    fs::path folder = fs::path(cacheFolder_).lexically_normal();
    if (folder.filename().empty()) folder = folder.parent_path();  // "dir/" names "dir"
    fs::path file = (folder / platform::Format(FileNamePattern, std::string(id))).lexically_normal();
    // The id rules already keep the file in the folder; this says so once more.
    if (file.parent_path() != folder) return "";
    return file.string();
}

void RemoteImageLoader::LoadImage(const std::string& url, const std::string& id) {
    platform::Component* host = host_.get();
    if (!host) return;
    std::string path = CachePath(id);
    // An empty URL loads nothing, so an unusable id is not worth a warning then.
    if (path.empty() && !url.empty())
        platform::Log::Warning("RemoteImageLoader: the id '" + id + "' cannot name a cache file; the image is not cached");
    host->StartCoroutine(LoadRoutine(url, std::move(path)));
}

void RemoteImageLoader::Deliver(const std::shared_ptr<const RemoteTexture>& image) {
    // The result can arrive many frames after the request, so the loader's existence is checked
    // before its callback is read.
    if (!HasInstance()) return;
    // Called through a copy: the callback may itself call GetLoader, which replaces callback_, and
    // the function being run must survive that.
    ImageCallback callback = Instance()->callback_;
    if (callback) callback(image);
}

// Both strings are taken by value so that the coroutine frame owns them across its waits;
// references to LoadImage's arguments could dangle after the first suspension.
platform::Routine RemoteImageLoader::LoadRoutine(std::string url, std::string cachePath) {
    url = Trimmed(url);
    if (url.empty()) co_return;

    std::error_code ec;
    // The copy is found by id alone. A new URL under an id already cached still gives the stored
    // image, and the scheme check below is not reached.
    if (!cachePath.empty() && fs::is_regular_file(cachePath, ec)) {
        co_await platform::NextFrame();  // delivered later, as a download would be
        std::string bytes, why;
        std::shared_ptr<const RemoteTexture> cached;
        if (ReadFile(cachePath, bytes)) cached = RemoteTexture::Decode(std::move(bytes), &why);
        if (cached) {
            Deliver(cached);
            co_return;
        }
        // A damaged copy must not stick: drop it and fetch the image again.
        platform::Log::Warning("RemoteImageLoader: the cached image '" + cachePath + "' is unreadable (" + why +
                               "); downloading it again");
        fs::remove(cachePath, ec);
    }

    if (!platform::Http::SchemeAllowed(url)) {
        LogFailure(url, "only http and https addresses are loaded");
        co_return;
    }
    std::shared_ptr<platform::HttpRequest> request = platform::Http::GetAsync(url, platform::HttpOptions{});
    // The predicate holds a plain pointer: `request` outlives every wait, and the wait record may
    // outlive the frame's locals.
    platform::HttpRequest* pending = request.get();
    co_await platform::WaitUntil([pending] { return pending->isDone(); });
    const platform::HttpResponse& reply = request->response();
    if (!reply.ok) {
        std::string error = reply.error.empty() ? "no reply" : reply.error;
        // A nonzero status is added to the text: a reply with status 404 and no error message logs
        // "no reply (status 404)".
        if (reply.status != 0) error += platform::Format(" (status {0})", static_cast<int>(reply.status));
        LogFailure(url, error);
        co_return;
    }
    std::string why;
    std::shared_ptr<const RemoteTexture> image = RemoteTexture::Decode(reply.body, &why);
    if (!image) {
        LogFailure(url, why);
        co_return;
    }
    // Decoding comes first, so only an accepted image reaches the disk. A failed write costs just
    // the cache copy; the image is still delivered.
    if (!cachePath.empty() && !WriteFileReplacing(cachePath, image->EncodeToPNG()))
        platform::Log::Warning("RemoteImageLoader: cannot write the cached image '" + cachePath + "'");
    Deliver(image);
}

}  // namespace Pellora
