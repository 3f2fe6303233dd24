#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Template;

// Files the game loads by path under resources/. A path without an extension tries .csv,
// .json, .txt, .svg, .png, .ogg and .wav in that order. Paths are relative and may not climb
// out of the resource folder.
class Resources {
public:
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    static std::optional<std::filesystem::path> Resolve(std::string_view path);
    static std::optional<std::filesystem::path> Resolve(std::string_view path, std::initializer_list<const char*> extensions);
    static bool Exists(std::string_view path);

    // Missing files give nullopt and a diagnostic.
    static std::optional<std::string> LoadText(std::string_view path);
    // A template in use, or among the most recently loaded (up to a budget of their text), is
    // given again as it was parsed; another is parsed again. A broken one gives null and a
    // diagnostic.
    static std::shared_ptr<const Template> LoadTemplate(std::string_view path);

    // A resource the game asked for and does not have (an audio clip, a sprite, a template):
    // logged with `message`, and passed to the handler, which the test app sets so that a test
    // fails on it (one handler per process; an empty one removes it).
    using MissingHandler = std::function<void(const std::string& kind, const std::string& name)>;
    static void ReportMissing(const std::string& kind, const std::string& name, const std::string& message);
    static void SetMissingHandler(MissingHandler handler);
    static void ClearCache();

    // Resource paths (without extension, '/'-separated) of the files below a folder, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);
};

}  // namespace platform
