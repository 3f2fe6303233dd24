#pragma once
// Test helpers: a throw-away resource folder and a data folder that outlives one App.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/resources/Resources.h"

namespace Pellora::test {

inline std::filesystem::path MakeTempDir(const char* prefix) {
    std::string tmpl = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    char* made = mkdtemp(tmpl.data());
    return made ? std::filesystem::path(made) : std::filesystem::path();
}

// Points the resource root at a fresh folder for the life of the object.
class ScopedResources {
public:
    ScopedResources() : old_(platform::Resources::Root()), dir_(MakeTempDir("pellora-res")) {
        platform::Resources::SetRoot(dir_);
    }
    ~ScopedResources() {
        platform::Resources::SetRoot(old_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ScopedResources(const ScopedResources&) = delete;
    ScopedResources& operator=(const ScopedResources&) = delete;

    void Write(const std::string& relativePath, const std::string& text) const {
        auto path = dir_ / relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path old_;
    std::filesystem::path dir_;
};

// A data folder kept across several Apps (one "installation" started more than once).
class ScopedDataDir {
public:
    ScopedDataDir() : dir_(MakeTempDir("pellora-data")) {}
    ~ScopedDataDir() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ScopedDataDir(const ScopedDataDir&) = delete;
    ScopedDataDir& operator=(const ScopedDataDir&) = delete;
    std::string path() const { return dir_.string(); }

private:
    std::filesystem::path dir_;
};

}  // namespace Pellora::test
