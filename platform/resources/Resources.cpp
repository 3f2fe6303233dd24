/*
 * Turns resource paths, relative to one process-wide root folder, into files, text and parsed
 * templates. A lookup first checks the form of the path, then tries a list of extensions under the
 * root. LoadTemplate builds on LoadText and on a cache shared between threads: it looks there
 * first, and reads and parses outside the lock when nothing is found. A missing template also goes
 * to a handler, which has a mutex of its own.
 */
#include "platform/resources/Resources.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/resources/Template.h"

namespace platform {
namespace fs = std::filesystem;
namespace {
// The starting root is chosen once, on the first call: a non-empty environment variable wins over
// the folder compiled in, and that over "resources". The reference lets SetRoot replace it.
fs::path& RootPath() {
    static fs::path root = [] {
        if (const char* env = std::getenv("PELLORA_RESOURCES"); env && *env) return fs::path(env);
#ifdef PELLORA_RESOURCE_DIR
        return fs::path(PELLORA_RESOURCE_DIR);
#else
        return fs::path("resources");
#endif
    }();
    return root;
}
// A parsed template takes several times its text: those in use are found again through their
// weak pointer, and only the most recently loaded are kept beyond that, up to a budget of text
// (a panel opened once in a session does not hold its tree of values to the end).
constexpr size_t kKeptTemplateText = 512u << 10;

struct CachedTemplate {
    std::weak_ptr<const Template> weak;
    std::shared_ptr<const Template> kept;  // null: parsed again when next asked for, unless in use
    size_t bytes = 0;                      // of its text
    uint64_t used = 0;
};
// Callers hold CacheMutex around each use. keptBytes is the sum of bytes over the entries whose
// kept is set, so a change to kept must change it too.
struct TemplateCache {
    std::map<std::string, CachedTemplate, std::less<>> entries;
    size_t keptBytes = 0;
    uint64_t clock = 0;

    // Kept as the most recently used; the least recently used others go past the budget.
    void Keep(CachedTemplate& e, std::shared_ptr<const Template> tpl) {
        if (!e.kept) keptBytes += e.bytes;
        e.kept = std::move(tpl);
        e.used = ++clock;
        // With the budget of 524288, adding a text of 300000 to one of 300000 gives 600000, so the
        // older is dropped and 300000 remain. The entry passed in is exempt: a single text over
        // the budget pushes out the others and stays.
        while (keptBytes > kKeptTemplateText) {
            CachedTemplate* oldest = nullptr;
            for (auto& [path, other] : entries)
                if (other.kept && &other != &e && (!oldest || other.used < oldest->used)) oldest = &other;
            if (!oldest) break;
            oldest->kept.reset();
            keptBytes -= oldest->bytes;
        }
        // Entries neither kept nor in use go, so the map does not grow with every path ever
        // loaded. The entry passed in has kept set, so the caller's reference to it stays valid.
        std::erase_if(entries, [](const auto& kv) { return !kv.second.kept && kv.second.weak.expired(); });
    }
    void Clear() {
        entries.clear();
        keptBytes = 0;
    }
};
TemplateCache& Cache() {
    static TemplateCache c;
    return c;
}
std::mutex& CacheMutex() {
    static std::mutex m;
    return m;
}
// Compares whole path parts without touching the disk: "a..b/c" passes, while "a/../b" is refused
// even though it would stay inside the folder.
bool SafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    fs::path p(path);
    for (auto& part : p)
        if (part == "..") return false;
    return true;
}
}  // namespace

void Resources::SetRoot(const fs::path& root) {
    RootPath() = root;
    // Cache keys are relative paths, so a template of the old root would otherwise be given for
    // the same name under the new one.
    ClearCache();
}

const fs::path& Resources::Root() { return RootPath(); }

std::optional<fs::path> Resources::Resolve(std::string_view path) {
    return Resolve(path, {".csv", ".json", ".txt", ".svg", ".png", ".ogg", ".wav"});
}

std::optional<fs::path> Resources::Resolve(std::string_view path, std::initializer_list<const char*> exts) {
    if (!SafeRelative(path)) {
        Log::Warning("resource path refused: '" + std::string(path) + "'");
        return std::nullopt;
    }
    fs::path base = RootPath() / fs::path(path);
    std::error_code ec;
    for (const char* e : exts) {
        // The extension is appended, not replaced: "a.json" tries "a.json" plus each of exts
        // first, and is taken as it stands once those fail. A name without an extension is not
        // accepted by itself.
        fs::path p = base;
        p += e;
        if (fs::is_regular_file(p, ec)) return p;
    }
    if (base.has_extension() && fs::is_regular_file(base, ec)) return base;
    return std::nullopt;
}

bool Resources::Exists(std::string_view path) {
    if (!SafeRelative(path)) return false;
    fs::path base = RootPath() / fs::path(path);
    std::error_code ec;
    for (const char* e : {".csv", ".json", ".txt", ".svg", ".png", ".ogg", ".wav"}) {
        fs::path p = base;
        p += e;
        if (fs::is_regular_file(p, ec)) return true;
    }
    return base.has_extension() && fs::is_regular_file(base, ec);
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto p = Resolve(path);
    if (!p) {
        Log::Warning("resource not found: '" + std::string(path) + "'");
        return std::nullopt;
    }
    std::ifstream in(*p, std::ios::binary);
    if (!in) {
        Log::Warning("resource unreadable: '" + p->string() + "'");
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The cache key is the path as asked for, so "a" and "a.json" are separate entries. A null result
// is not stored, and the next request tries the file again.
std::shared_ptr<const Template> Resources::LoadTemplate(std::string_view path) {
    {
        std::lock_guard lock(CacheMutex());
        auto it = Cache().entries.find(path);
        if (it != Cache().entries.end())
            if (auto tpl = it->second.weak.lock()) {
                Cache().Keep(it->second, tpl);
                return tpl;
            }
    }
    auto p = Resolve(path, {".json"});
    if (!p) {
        ReportMissing("template", std::string(path), "template not found: '" + std::string(path) + "'");
        return nullptr;
    }
    // LoadText takes a resource path, so the file found is made relative to the root again.
    auto text = LoadText(p->lexically_relative(RootPath()).generic_string());
    if (!text) return nullptr;
    auto tpl = Template::Parse(*text, std::string(path));
    if (!tpl) return nullptr;
    std::lock_guard lock(CacheMutex());
    CachedTemplate& e = Cache().entries[std::string(path)];
    if (auto other = e.weak.lock()) {  // parsed meanwhile on another thread
        Cache().Keep(e, other);
        return other;
    }
    if (e.kept) Cache().keptBytes -= e.bytes;
    // kept starts null so that Keep adds the size; with tpl already there, the text would go
    // uncounted.
    e = CachedTemplate{tpl, nullptr, text->size(), 0};
    Cache().Keep(e, tpl);
    return tpl;
}

namespace {
std::mutex& MissingMutex() {
    static std::mutex m;
    return m;
}
Resources::MissingHandler& Missing() {
    static Resources::MissingHandler h;
    return h;
}
}  // namespace

void Resources::ReportMissing(const std::string& kind, const std::string& name, const std::string& message) {
    Log::Warning(message);
    MissingHandler handler;
    {
        std::lock_guard lock(MissingMutex());
        // Copied under the lock and called after it, so a handler may itself call
        // SetMissingHandler or ReportMissing without deadlock.
        handler = Missing();
    }
    if (handler) handler(kind, name);
}

void Resources::SetMissingHandler(MissingHandler handler) {
    std::lock_guard lock(MissingMutex());
    Missing() = std::move(handler);
}

void Resources::ClearCache() {
    std::lock_guard lock(CacheMutex());
    Cache().Clear();
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> out;
    if (!SafeRelative(folder)) return out;
    fs::path dir = RootPath() / fs::path(folder);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) break;
        if (!it->is_regular_file()) continue;
        // extension() includes the dot, so ".json" matches and "json" does not; an empty filter
        // lets all extensions through.
        if (!extension.empty() && it->path().extension() != extension) continue;
        fs::path rel = it->path().lexically_relative(RootPath());
        rel.replace_extension();
        out.push_back(rel.generic_string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace platform
