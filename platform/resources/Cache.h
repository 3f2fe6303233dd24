#pragma once
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace platform {

// Loaded resources of one kind by name: "<folder>/<name>" with one of the extensions, parsed
// once and shared as a const value. A missing file gets one "not found" warning; a file that
// does not parse is reported by the parse function and is asked for again next time.
template <class T>
class Cache {
public:
    // (file found, resource path without extension) -> value, or null when unusable.
    using Parse = std::function<std::shared_ptr<const T>(const std::filesystem::path& file, const std::string& resource)>;

    Cache(std::string kind, std::string folder, std::initializer_list<const char*> extensions, Parse parse)
        : kind_(std::move(kind)), folder_(std::move(folder)), extensions_(extensions), parse_(std::move(parse)) {}

    std::shared_ptr<const T> Get(std::string_view name) {
        {
            std::lock_guard lock(mutex_);
            if (auto it = values_.find(name); it != values_.end()) return it->second;
        }
        std::string resource = folder_ + "/" + std::string(name);
        std::optional<std::filesystem::path> file;
        for (const char* ext : extensions_)
            if ((file = Resources::Resolve(resource, {ext}))) break;
        if (!file) {
            std::string exts;
            for (const char* ext : extensions_) exts += (exts.empty() ? "" : " or ") + std::string(ext);
            Resources::ReportMissing(kind_, std::string(name),
                                     kind_ + " '" + std::string(name) + "' not found under " + folder_ + "/ (" + exts + ")");
            return nullptr;
        }
        auto value = parse_(*file, resource);
        if (value) {
            std::lock_guard lock(mutex_);
            values_.emplace(std::string(name), value);
        }
        return value;
    }

    void Clear() {
        std::lock_guard lock(mutex_);
        values_.clear();
    }

private:
    std::string kind_, folder_;
    std::vector<const char*> extensions_;
    Parse parse_;
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const T>, std::less<>> values_;
};

}  // namespace platform
