/*
 * Measures, cuts and checks typed text by character instead of by byte. Each measure runs on
 * Decode, which turns UTF-8 into code points with their byte offsets. Install ties the weighted
 * limit to a field's typing, while IsCompliance judges a whole text.
 */
#include "game/settings/InputFieldUtilitie.h"

#include <cstdint>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace InputFieldUtilitie {
namespace {

// Code points of a UTF-8 text with the byte offset each starts at; a broken byte stands for
// itself (as U+FFFD) so a bad text still weighs something finite.
struct CodePoint {
    char32_t value;
    size_t offset;
};

std::vector<CodePoint> Decode(const std::string& s) {
    std::vector<CodePoint> out;
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many bytes follow; -1 marks a byte that cannot start a
        // character. E4 B8 AD has two to follow and gives 0x4E2D.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        bool ok = extra >= 0;
        for (int k = 1; ok && k <= extra; ++k) {
            if (i + static_cast<size_t>(k) >= s.size()) { ok = false; break; }
            auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            out.push_back({U'\uFFFD', i});
            // Only one byte is skipped, so a good character right after a broken one is still
            // found.
            ++i;
            continue;
        }
        out.push_back({cp, i});
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

int Units(char32_t cp) { return cp > 0xFFFF ? 2 : 1; }

bool IsIdeograph(char32_t cp) { return cp >= 0x4E00 && cp <= 0x9FA5; }

}  // namespace

int WeightedLength(const std::string& utf8) {
    int n = 0;
    // Ideographs weigh 2, other code points below 0x100 weigh 1 and the rest 0.
    for (const CodePoint& c : Decode(utf8)) n += IsIdeograph(c.value) ? 2 : c.value < 0x100 ? 1 : 0;
    return n;
}

int Utf16Length(const std::string& utf8) {
    int n = 0;
    for (const CodePoint& c : Decode(utf8)) n += Units(c.value);
    return n;
}

std::string CutToUtf16(const std::string& utf8, int units) {
    int n = 0;
    for (const CodePoint& c : Decode(utf8)) {
        n += Units(c.value);
        // Cutting at the character's start keeps it whole: with 2 units, "a" followed by a
        // two-unit character gives "a".
        if (n > units) return utf8.substr(0, c.offset);
    }
    return utf8;
}

// A limit of 0 or less means no limit here, whereas IsCompliance takes it literally.
bool AcceptsNext(const std::string& current, int limit) { return limit <= 0 || WeightedLength(current) < limit; }

bool IsCompliance(const std::string& text, int limit) {
    if (text.empty() || limit < WeightedLength(text)) return false;
    for (const CodePoint& c : Decode(text)) {
        char32_t v = c.value;
        // U+FFFD is not in the set, so broken UTF-8 is refused too.
        bool allowed = IsIdeograph(v) || (v >= U'0' && v <= U'9') || (v >= U'A' && v <= U'Z') ||
                       (v >= U'a' && v <= U'z') || v == U'_' || v == U'.';
        if (!allowed) return false;
    }
    return true;
}

void Install(platform::InputField* field) {
    if (!field) return;
    field->onValidateInput = [field](const std::string& text, int, char32_t added) -> char32_t {
        // Returning 0 drops the character. The limit is read at each keystroke, so a later change
        // counts.
        return AcceptsNext(text, field->characterLimit()) ? added : 0;
    };
}

}  // namespace InputFieldUtilitie
}  // namespace Pellora
