#pragma once
#include <string>

#include "platform/core/Math.h"

namespace platform {

// The system-language names that the game distinguishes.
enum class SystemLanguage {
    Unknown, English, ChineseSimplified, ChineseTraditional, Chinese, Portuguese, Spanish, German, French,
    Japanese, Indonesian, Russian, Korean, Greek, Italian, Arabic, Turkish, Vietnamese, Thai, Dutch, Polish
};

// Facts about the device and a few requests to it. The desktop reads them from the window and
// the environment; tests set them.
class Device {
public:
    static int screenWidth();
    static int screenHeight();
    static void SetScreenSize(int width, int height);
    static Rect safeArea();  // in pixels, origin bottom-left
    static void SetSafeArea(Rect area);

    // From LANGUAGE / LC_ALL / LC_MESSAGES / LANG ("zh_CN.UTF-8" -> ChineseSimplified).
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage lang);  // overrides the environment
    static std::string countryCode();                    // "US" from "en_US.UTF-8"; "" when unknown
    static void SetCountryCode(std::string code);
    static SystemLanguage ParseLocale(const std::string& locale);

    // Only http(s) and mailto URLs are passed on to the desktop; the rest are refused.
    // Tests see the last request instead of a browser opening.
    static bool OpenURL(const std::string& url);
    static const std::string& lastOpenedURL();
    static void SetOpenUrlDryRun(bool dryRun);

    static void SetClipboard(const std::string& text);
    static std::string GetClipboard();

    static void Vibrate(int milliseconds);
    static int vibrationCount();

    static std::string deviceModel() { return "Desktop"; }
    static std::string deviceUniqueIdentifier();

    static void ResetForTests();
};

}  // namespace platform
