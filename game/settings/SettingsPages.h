#pragma once
// The maker's web pages the settings and the privacy panel open in the system browser. Fixed
// addresses (a reserved domain until the pages are published): nothing from a save or a remote
// value is ever passed on to the browser.
namespace Pellora::SettingsPages {

inline constexpr const char* PrivacyPolicy = "https://pellora.example/privacy-policy";
inline constexpr const char* TermsOfService = "https://pellora.example/terms-of-service";

// Opens one of the pages above (a failure is logged by the device layer).
void Open(const char* page);

}  // namespace Pellora::SettingsPages
