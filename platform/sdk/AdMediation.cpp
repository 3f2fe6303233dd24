/*
 * Gives each ad format its fixed upper-case name, and "?" for a value outside the enumeration.
 */
#include "platform/sdk/AdMediation.h"

namespace platform {

std::string_view AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::AppOpen: return "APPOPEN";
        case AdFormat::Interstitial: return "INTER";
        case AdFormat::Rewarded: return "REWARDED";
    }
    return "?";
}

}  // namespace platform
