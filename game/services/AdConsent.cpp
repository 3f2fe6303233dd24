/*
 * Consent is an integer preference; a missing key reads as not given.
 */
#include "game/services/AdConsent.h"

#include "platform/store/Prefs.h"

namespace Pellora {

bool AdConsent::IsGiven() { return platform::Prefs::GetInt(Key, 0) == 1; }

void AdConsent::Set(bool given) { platform::Prefs::SetInt(Key, given ? 1 : 0); }

}  // namespace Pellora
