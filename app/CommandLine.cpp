/*
 * Turns the program's arguments into one CommandLine value, and answers whether a run can start
 * and whether its screenshot arrived. ParseCommandLine reads the flags from left to right, gives
 * up at the first bad one, and checks flags against each other only after the loop.
 * MissingStartResources and ScreenshotTargetProblem return an empty text for no problem, else one
 * line for the caller to print. FileWriteTime has to be taken before the run, because
 * ScreenshotWritten compares against it afterwards.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/core/JsonParse.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace Pellora {
namespace {

// Parses all of `text` as a T; false for an empty text, any text left over or a value out of range.
template <class T>
bool WholeNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, out);
    // from_chars stops at the first character it cannot use and skips no leading blank or plus
    // sign, so "12x" leaves at before end, and " 5" and "+5" fail outright.
    return !text.empty() && ec == std::errc() && at == end;
}

}  // namespace

std::string UsageText() {
    return "usage: pellora [--data-dir DIR] [--headless] [--seconds N] [--size WxH] [--insets TOP,BOTTOM[,LEFT,RIGHT]]\n"
           "               [--screenshot FILE] [--seed N] [--paged-map] [--open-panel NAME[:ARG,...]] [--press PATH]\n";
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine c;
    // Returns a copy of c in which the flags read so far are still set, so a caller must look at
    // exitCode before using the options.
    auto fail = [&c](const std::string& why) {
        c.exitCode = 2;
        c.message = why + "\n" + UsageText();
        return c;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const std::string* v = nullptr;
        // Moves i onto the value, so the loop does not read it as a flag next. The next argument
        // is taken whatever it looks like: "--seed --headless" tries "--headless" as the seed and
        // fails there.
        auto value = [&] {
            v = i + 1 < args.size() ? &args[++i] : nullptr;
            return v != nullptr;
        };
        if (a == "--headless") {
            c.app.headless = true;
        } else if (a == "--paged-map") {
            c.game.pagedMap = true;
        } else if (a == "--help" || a == "-h") {
            c.exitCode = 0;
            c.message = UsageText();
            return c;
        } else if (a == "--data-dir" || a == "--seconds" || a == "--size" || a == "--screenshot" || a == "--seed" ||
                   a == "--open-panel" || a == "--press" || a == "--insets") {
            if (!value()) return fail(a + " needs a value");
            if (a == "--data-dir") {
                // An empty folder would quietly mean the player's own profile.
                if (v->empty()) return fail("--data-dir takes a folder, not an empty text");
                c.app.dataDir = *v;
            } else if (a == "--seconds") {
                // from_chars takes no "inf" or "nan" spelled out but does give inf for 1e400.
                double s = 0;
                if (!WholeNumber(*v, s) || !std::isfinite(s) || s < 0)
                    return fail("--seconds takes a finite number of seconds, not '" + *v + "'");
                c.app.seconds = s;
            } else if (a == "--size") {
                size_t x = v->find('x');
                int w = 0, h = 0;
                // The npos test has to come first, since x + 1 would wrap to 0 without an 'x'.
                // "540x960" splits into 540 and 960; "540x960x2" leaves "960x2" as the height and
                // is refused.
                if (x == std::string::npos || !WholeNumber(v->substr(0, x), w) || !WholeNumber(v->substr(x + 1), h) ||
                    w < 64 || h < 64 || w > 8192 || h > 8192)
                    return fail("--size takes WIDTHxHEIGHT from 64 to 8192, e.g. 540x960, not '" + *v + "'");
                c.app.width = w;
                c.app.height = h;
            } else if (a == "--insets") {
                std::vector<int> px;
                size_t from = 0;
                // For "66,50" the first pass pushes 66 and moves from to 3, the second finds no
                // comma, pushes 50 and ends. A trailing comma leaves an empty last piece, which is
                // no number.
                while (true) {
                    size_t comma = v->find(',', from);
                    int n = 0;
                    if (!WholeNumber(v->substr(from, comma == std::string::npos ? std::string::npos : comma - from), n) ||
                        n < 0 || n > 8192) {
                        // An emptied list fails the count check below, so a bad number and a wrong
                        // count share one message.
                        px.clear();
                        break;
                    }
                    px.push_back(n);
                    if (comma == std::string::npos) break;
                    from = comma + 1;
                }
                if (px.size() != 2 && px.size() != 4)
                    return fail("--insets takes TOP,BOTTOM or TOP,BOTTOM,LEFT,RIGHT in pixels, e.g. 66,50, not '" + *v + "'");
                c.game.insets = true;
                c.game.top = px[0];
                c.game.bottom = px[1];
                // With two numbers left and right keep their values, 0 by default.
                if (px.size() == 4) {
                    c.game.left = px[2];
                    c.game.right = px[3];
                }
            } else if (a == "--screenshot") {
                if (v->empty()) return fail("--screenshot takes a file name");
                c.app.screenshot = *v;
            } else if (a == "--seed") {
                uint32_t seed = 0;
                if (!WholeNumber(*v, seed)) return fail("--seed takes a whole number from 0 to 4294967295, not '" + *v + "'");
                c.app.seed = seed;
            } else if (a == "--open-panel") {
                if (v->empty()) return fail("--open-panel takes a panel name");
                c.game.openPanel = *v;
            } else {
                // Reached by --press alone; a flag added to the list above without its own branch
                // would land here too.
                c.game.press = *v;
            }
        } else {
            return fail("unknown flag " + a);
        }
    }
    // Checked after the loop, so the two flags may come in either order.
    if (!c.game.press.empty() && c.game.openPanel.empty()) return fail("--press needs --open-panel");
    // Waits for the final size, as --size may follow --insets. At a height of 960, insets of 500
    // and 460 are refused, while 500 and 459 leave one pixel row.
    if (c.game.insets && (c.game.top + c.game.bottom >= c.app.height || c.game.left + c.game.right >= c.app.width))
        return fail("--insets leave nothing of a " + std::to_string(c.app.width) + "x" + std::to_string(c.app.height) +
                    " screen");
    return c;
}

// Checks go from the folder to the file to its content, and the first failure is the one reported.
std::string MissingStartResources(const std::string& firstScene) {
    namespace fs = std::filesystem;
    const fs::path& root = platform::Resources::Root();
    std::error_code ec;
    if (!fs::is_directory(root, ec))
        return "pellora: no resource folder at '" + root.string() + "' (PELLORA_RESOURCES names another one)";
    auto scene = platform::Resources::Resolve("Scenes/" + firstScene, {".json"});
    if (!scene) return "pellora: the first scene Scenes/" + firstScene + ".json is missing under '" + root.string() + "'";
    // Read here, not through the resource log: the line below is all a broken scene prints.
    std::ifstream in(*scene, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error = in.bad() || !in.is_open() ? "it cannot be read" : "";
    if (error.empty()) {
        // What the scene builder takes: an object with a list of roots, or one root of its own.
        auto doc = platform::ParseJson(text, &error);
        // The order matters: the lookups in the last test need a parsed object. An empty "roots"
        // list is refused even beside a "name"; without "roots", a "name" is enough.
        if (!doc)
            error = platform::Log::Cut(error, 160);
        else if (!doc->is_object())
            error = "it is no JSON object";
        else if (auto roots = doc->find("roots"); roots != doc->end() ? !roots->is_array() || roots->empty() : !doc->contains("name"))
            error = "it holds no object to show";
    }
    if (!error.empty()) return "pellora: the first scene " + scene->string() + " is unreadable: " + error;
    return "";
}

std::string ScreenshotTargetProblem(const std::string& path) {
    namespace fs = std::filesystem;
    // No screenshot was asked for, so callers need not test for that first.
    if (path.empty()) return "";
    std::error_code ec;
    if (fs::is_directory(path, ec)) return "pellora: --screenshot " + path + " is a folder, not a file";
    fs::path folder = fs::path(path).parent_path();
    // A bare "shot.png" has no parent path and lands in the working folder.
    if (folder.empty()) folder = ".";
    if (!fs::is_directory(folder, ec)) return "pellora: --screenshot " + path + ": there is no folder " + folder.string();
    // Creating a file in a folder takes both write and search permission on it.
    if (access(folder.c_str(), W_OK | X_OK) != 0) return "pellora: --screenshot " + path + ": the folder takes no file";
    return "";
}

// Any failure gives nullopt, not just an absent file, and nothing is thrown for an empty path.
std::optional<std::filesystem::file_time_type> FileWriteTime(const std::string& path) {
    std::error_code ec;
    auto time = std::filesystem::last_write_time(path, ec);
    if (ec) return std::nullopt;
    return time;
}

bool ScreenshotWritten(const std::string& path, std::optional<std::filesystem::file_time_type> before) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    auto after = FileWriteTime(path);
    // The comparison is strict, so a file left by an earlier run with its time unchanged does not
    // count as written.
    return after && (!before || *after > *before);
}

}  // namespace Pellora
