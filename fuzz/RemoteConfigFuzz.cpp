// The remote configuration, through the fetch, page choice and apply steps of the player data and
// through each value parser. An input is either a whole document, or "key\nvalue": the shipped
// document with that key of the game's environment replaced, so that the apply steps see
// mutated values behind a root that still parses.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>

#include "FuzzSupport.h"
#include "game/data/Common.h"
#include "game/data/CoreStartup.h"
#include "game/data/PlayerDataManager.h"
#include "game/services/IpResolutionServerManager.h"
#include "game/services/PlayerRemoteConfig.h"
#include "platform/resources/Resources.h"
#include "platform/sdk/TestSdk.h"

namespace {

using Json = nlohmann::json;
constexpr const char* kGameEnvironment = "00000000-0000-0000-0000-0000000000e1";  // the base page's

struct Setup {
    platform::TestSdk sdk;
    Json shipped;
};

Setup& Get() {
    static Setup setup = [] {
        Pellora::fuzz::App();
        Setup s{platform::TestSdk::Install(), Json()};
        Pellora::CoreStartup::Run();
        Pellora::Common::SetCurUserCurrencyCode("DE");
        Pellora::IPInfo country;
        country.CountryCode = "DE";
        country.ISORegionName = "DEU";
        Pellora::IpResolutionServerManager::SetResultForTests(country);
        auto text = platform::Resources::LoadText("Config/RemoteConfig");
        s.shipped = Json::parse(text ? *text : std::string(), nullptr, false);
        return s;
    }();
    return setup;
}

// The document for one input: the input itself, or the shipped one with one value replaced.
std::string Document(const Setup& s, const std::string& input) {
    size_t line = input.find('\n');
    if (line == std::string::npos || line == 0 || line > 64 || s.shipped.is_discarded()) return input;
    std::string key = input.substr(0, line);
    Json doc = s.shipped;
    Json* env = doc.contains("environments") ? &doc["environments"] : nullptr;
    if (!env || !env->contains(kGameEnvironment) || !(*env)[kGameEnvironment].contains(key)) return input;
    (*env)[kGameEnvironment][key] = input.substr(line + 1);
    return doc.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Pellora;
    Setup& s = Get();
    std::string input(fuzz::Text(data, size));
    std::string value = input.substr(input.find('\n') == std::string::npos ? 0 : input.find('\n') + 1);
    // One value parser an input (chosen by its size, so a saved input replays the same way): the
    // game gives each parser only its own key's value, and a large reply through all nine at once
    // would time the driver, not the parsers.
    switch (size % 9) {
        case 0: PlayerRemoteConfig::ParseRootConfigPage(value); break;
        case 1: PlayerRemoteConfig::ParseAdShowTime(value); break;
        case 2: PlayerRemoteConfig::ParseIsShock(value); break;
        case 3: PlayerRemoteConfig::ParseLevelTestSwitch(value); break;
        case 4: PlayerRemoteConfig::ParseAdSDKNetwork(value); break;
        case 5: PlayerRemoteConfig::ParseLitAdShow(value); break;
        case 6: PlayerRemoteConfig::ParseLanguageTestSwitch(value); break;
        case 7: PlayerRemoteConfig::ParseLevelboxButtonSwitch(value); break;
        default: PlayerRemoteConfig::ParseThinkingControl(value); break;
    }

    Common::ConfigPassCount = 1;
    // Forget the page applied last, so every input runs the apply step too.
    PlayerDataManager::Instance()->SetCurCloudConfigData("");
    s.sdk.configSource.SetDocument(Document(s, input));
    PlayerDataManager::Instance()->FetchRemoteConfig();
    fuzz::App().RunFor(0.2, 0.05);
    if (getenv("PELLORA_FUZZ_TRACE")) std::fprintf(stderr, "requests so far: %zu\n", s.sdk.configSource.requests().size());
    s.sdk.calls.Clear();
    fuzz::Forget();
    return 0;
}
