/*
 * Checks a PNG chunk by chunk and keeps its bytes, without unpacking the pixel data. Decode moves
 * an offset over the chunks, using the helpers for checksums, big-endian numbers and header rules,
 * and builds the object only after the end marker. The stored bytes are what EncodeToPNG later
 * hands out.
 */
#include "game/framework/RemoteTexture.h"

#include <array>
#include <cstdint>

namespace Pellora {

namespace {

// Holds one entry per byte value, built on first use, so Crc32 advances a whole byte per step
// instead of a bit.
const std::array<uint32_t, 256>& CrcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

uint32_t Crc32(std::string_view bytes) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = CrcTable()[(c ^ b) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// The caller must make sure four bytes exist at this offset. The cast through unsigned char stops
// bytes above 127 from sign-extending; 00 00 01 02 gives 258.
uint32_t BigEndian(std::string_view s, size_t at) {
    auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(s[at + i])); };
    return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
}

// Bit depths the PNG format allows for each colour type.
bool DepthAllowed(int colourType, int depth) {
    switch (colourType) {
        case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6: return depth == 8 || depth == 16;
        default: return false;
    }
}

// The result exists for the form "return Fail(...), nullptr": the comma drops the false and the
// caller returns null.
bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

}  // namespace

std::shared_ptr<const RemoteTexture> RemoteTexture::Decode(std::string bytes, std::string* error) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    std::string_view s(bytes);
    if (s.size() < kSignature.size() || s.substr(0, kSignature.size()) != kSignature)
        return Fail(error, "not a PNG image"), nullptr;

    size_t at = kSignature.size();
    bool sawHeader = false, sawData = false, sawPalette = false, sawEnd = false;
    int width = 0, height = 0, colourType = 0;
    while (!sawEnd) {
        // A chunk takes 12 bytes besides its data: length, type and checksum, four each. The
        // offset never passes the end, so this subtraction cannot wrap.
        if (s.size() - at < 12) return Fail(error, "the image is cut off"), nullptr;
        uint32_t length = BigEndian(s, at);
        // Compares by subtraction, so a huge length cannot overflow a sum. With 20 bytes left, a
        // length of 8 fits and 9 is refused.
        if (length > 0x7FFFFFFFu || s.size() - at - 12 < length) return Fail(error, "the image is cut off"), nullptr;
        std::string_view type = s.substr(at + 4, 4);
        std::string_view data = s.substr(at + 8, length);
        // The checksum covers type and data but not the length field.
        if (Crc32(s.substr(at + 4, 4 + length)) != BigEndian(s, at + 8 + length))
            return Fail(error, "the image is corrupted (checksum)"), nullptr;
        if (!sawHeader) {
            // Requiring exactly 13 bytes is what makes the fixed reads up to data[12] below valid.
            if (type != "IHDR" || length != 13) return Fail(error, "the image has no header"), nullptr;
            uint32_t w = BigEndian(data, 0), h = BigEndian(data, 4);
            int depth = static_cast<unsigned char>(data[8]);
            colourType = static_cast<unsigned char>(data[9]);
            // Checked while still unsigned; a value above the int range would otherwise turn
            // negative in the casts.
            if (w == 0 || h == 0 || w > static_cast<uint32_t>(MaxSide) || h > static_cast<uint32_t>(MaxSide)) return Fail(error, "the image size is out of range"), nullptr;
            if (!DepthAllowed(colourType, depth) || data[10] != 0 || data[11] != 0 || static_cast<unsigned char>(data[12]) > 1)
                return Fail(error, "the image header is invalid"), nullptr;
            width = static_cast<int>(w);
            height = static_cast<int>(h);
            sawHeader = true;
        } else if (type == "IHDR") {
            return Fail(error, "the image has two headers"), nullptr;
        } else if (type == "PLTE") {
            sawPalette = true;
        } else if (type == "IDAT") {
            if (colourType == 3 && !sawPalette) return Fail(error, "the image has no palette"), nullptr;
            sawData = true;
        } else if (type == "IEND") {
            sawEnd = true;
        }
        // Other chunk types are passed over once their checksum matches. The header chunk at
        // offset 8 moves the offset to 8 + 12 + 13 = 33.
        at += 12 + length;
    }
    if (!sawData) return Fail(error, "the image has no pixels"), nullptr;

    std::shared_ptr<RemoteTexture> t(new RemoteTexture());
    // The views above point into this string, so they must not be used from here on.
    bytes.resize(at);  // whatever trails the end marker is not part of the image
    t->png_ = std::move(bytes);
    t->width_ = width;
    t->height_ = height;
    return t;
}

}  // namespace Pellora
