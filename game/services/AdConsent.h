#pragma once

namespace Pellora {

// The player's consent to personalised advertising and data processing by the ad SDKs. It is
// "not given" until the player gives it (the privacy dialog); the ad service passes it to both ad
// SDKs at start-up and whenever it changes. Ads are still shown without it (non-personalised).
class AdConsent {
public:
    static constexpr const char* Key = "adConsent";

    static bool IsGiven();
    static void Set(bool given);
};

}  // namespace Pellora
