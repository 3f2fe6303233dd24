/*
 * Answers questions about the device from one shared DeviceState, falling back to the environment
 * where no value was set. Language and country come from an override if there is one, else from
 * the locale variables. URLs go to the desktop opener in a separate process, and the clipboard
 * goes through SDL once its video part is running. The setters and ResetForTests work on the same
 * state, so a value set in one place is seen by all later calls.
 */
#include "platform/device/Device.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/core/Log.h"

extern char** environ;

namespace platform {
namespace {
// An empty optional means "work it out"; a set one wins, even if it holds an empty country string
// or Unknown.
struct DeviceState {
    int width = 1080, height = 1920;
    std::optional<Rect> safeArea;
    std::optional<SystemLanguage> language;
    std::optional<std::string> country;
    std::string lastUrl;
    bool dryRun = false;
    std::string clipboard;
    int vibrations = 0;
};
DeviceState& S() {
    static DeviceState s;
    return s;
}
std::string LocaleFromEnv() {
    // The first usable variable decides. "C" and "POSIX" name no language and are passed over;
    // LANGUAGE may hold a list, of which "de:en" yields "de".
    for (const char* v : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* e = std::getenv(v);
        if (e && *e && std::string(e) != "C" && std::string(e) != "POSIX") {
            std::string s(e);
            if (auto colon = s.find(':'); colon != std::string::npos) s = s.substr(0, colon);
            return s;
        }
    }
    return "";
}
}  // namespace

int Device::screenWidth() { return S().width; }
int Device::screenHeight() { return S().height; }
void Device::SetScreenSize(int w, int h) {
    // Sizes below 1 become 1, so neither side of the screen is ever 0.
    S().width = w > 0 ? w : 1;
    S().height = h > 0 ? h : 1;
}
Rect Device::safeArea() {
    // Until an area is set, the result follows the current screen size.
    return S().safeArea ? *S().safeArea : Rect(0, 0, static_cast<float>(S().width), static_cast<float>(S().height));
}
void Device::SetSafeArea(Rect r) { S().safeArea = r; }

SystemLanguage Device::ParseLocale(const std::string& locale) {
    std::string l;
    // The cast matters: std::tolower is undefined for negative char values.
    for (char c : locale) l += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto starts = [&](const char* p) { return l.rfind(p, 0) == 0; };
    // Chinese is handled before the table because script or region decides between two results:
    // "zh_TW" and "zh-Hant" are Traditional, a bare "zh" is Simplified.
    if (starts("zh")) {
        if (l.find("tw") != std::string::npos || l.find("hk") != std::string::npos || l.find("hant") != std::string::npos ||
            l.find("mo") != std::string::npos)
            return SystemLanguage::ChineseTraditional;
        return SystemLanguage::ChineseSimplified;
    }
    struct M { const char* p; SystemLanguage s; };
    // The two-letter code must be followed by the end or a non-letter: "es" and "es_MX" are
    // Spanish, while "est_EE" goes on to Unknown. "in" is the older code for Indonesian.
    for (M m : {M{"en", SystemLanguage::English}, M{"pt", SystemLanguage::Portuguese}, M{"es", SystemLanguage::Spanish},
                M{"de", SystemLanguage::German}, M{"fr", SystemLanguage::French}, M{"ja", SystemLanguage::Japanese},
                M{"id", SystemLanguage::Indonesian}, M{"in", SystemLanguage::Indonesian}, M{"ru", SystemLanguage::Russian},
                M{"ko", SystemLanguage::Korean}, M{"el", SystemLanguage::Greek}, M{"it", SystemLanguage::Italian}, M{"ar", SystemLanguage::Arabic},
                M{"tr", SystemLanguage::Turkish}, M{"vi", SystemLanguage::Vietnamese}, M{"th", SystemLanguage::Thai},
                M{"nl", SystemLanguage::Dutch}, M{"pl", SystemLanguage::Polish}})
        if (starts(m.p) && (l.size() == 2 || !std::isalpha(static_cast<unsigned char>(l[2])))) return m.s;
    return SystemLanguage::Unknown;
}

SystemLanguage Device::systemLanguage() {
    if (S().language) return *S().language;
    std::string loc = LocaleFromEnv();
    // No locale at all means English; one that is present but not in the table gives Unknown.
    return loc.empty() ? SystemLanguage::English : ParseLocale(loc);
}
void Device::SetSystemLanguage(SystemLanguage lang) { S().language = lang; }

std::string Device::countryCode() {
    if (S().country) return *S().country;
    std::string loc = LocaleFromEnv();
    auto us = loc.find('_');
    // Needs two characters after the underscore. In "en_US.UTF-8" it is at 2, so characters 3 and
    // 4 give "US"; "de" and "en_U" give an empty string.
    if (us == std::string::npos || us + 3 > loc.size()) return "";
    std::string c = loc.substr(us + 1, 2);
    for (char& ch : c) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return c;
}
void Device::SetCountryCode(std::string code) { S().country = std::move(code); }

bool Device::OpenURL(const std::string& url) {
    auto lower = url.substr(0, 8);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    bool ok = lower.rfind("https://", 0) == 0 || lower.rfind("http://", 0) == 0 || lower.rfind("mailto:", 0) == 0;
    if (!ok) {
        Log::Warning("OpenURL refused a URL that is not http(s) or mailto");
        return false;
    }
    // Recorded before the dry-run exit so tests can read it. A refused URL leaves the previous one
    // in place.
    S().lastUrl = url;
    if (S().dryRun) return true;
    // No shell: the URL is one argument, never parsed as a command.
    pid_t pid;
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    // A failed start still returns true: the result tells that the URL was accepted, not that
    // something opened.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        Log::Info("OpenURL: no desktop opener; URL was " + url);
        return true;
    }
    return true;
}
const std::string& Device::lastOpenedURL() { return S().lastUrl; }
void Device::SetOpenUrlDryRun(bool dryRun) { S().dryRun = dryRun; }

void Device::SetClipboard(const std::string& text) {
    // The own copy is kept in either case, so GetClipboard works without a window.
    S().clipboard = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

std::string Device::GetClipboard() {
    // The system clipboard comes first, as another program may have changed it since. If it has no
    // text, the last text set here is returned.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
        char* t = SDL_GetClipboardText();
        std::string s = t ? t : "";
        // SDL allocated this text, so it has to be released with SDL's own function, after the
        // copy is made.
        SDL_free(t);
        return s;
    }
    return S().clipboard;
}

// The duration is ignored; calls are only counted.
void Device::Vibrate(int) { ++S().vibrations; }
int Device::vibrationCount() { return S().vibrations; }

std::string Device::deviceUniqueIdentifier() {
    std::ifstream in("/etc/machine-id");
    std::string id;
    // Without a readable id the fixed name below is returned, so it is not unique between such
    // machines.
    if (in >> id && !id.empty()) return id;
    return "desktop-device";
}

// Also switches the dry run off again, so a test that opens URLs has to set it after this call.
void Device::ResetForTests() { S() = DeviceState{}; }

}  // namespace platform
