/*
 * Finds audio clips by name through a shared cache and works out their length from the file header
 * without decoding sound. Load asks the cache, whose loader builds a clip and calls ReadHeader; a
 * file that cannot be read gives a warning and a null clip. Create bypasses both the cache and the
 * file.
 */
#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/core/Log.h"
#include "platform/resources/Cache.h"
#include "platform/resources/Resources.h"

namespace platform {
namespace {
// Little-endian: the bytes 44 AC 00 00 give 0xAC44, or 44100. The top byte is widened to unsigned
// first, because shifting a value of 0x80 or more by 24 does not fit in an int.
uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

std::vector<unsigned char> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

AudioClip::AudioClip(std::string name, std::string resource, std::filesystem::path path)
    : name_(std::move(name)), resource_(std::move(resource)), path_(std::move(path)) {}

Cache<AudioClip>& AudioClip::Clips() {
    static Cache<AudioClip> cache("audio clip", "Audio", {".ogg", ".wav"}, [](const std::filesystem::path& file, const std::string& resource) {
        // The resource arrives with its folder, and substr(6) drops "Audio/": "Audio/Sample/click"
        // is kept as "Sample/click".
        auto clip = std::make_shared<AudioClip>(file.stem().string(), resource.substr(6), file);
        if (!clip->ReadHeader()) {
            Log::Warning("audio clip '" + file.string() + "' is not a readable WAV or Ogg Vorbis file");
            return std::shared_ptr<const AudioClip>();
        }
        return std::shared_ptr<const AudioClip>(clip);
    });
    return cache;
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view name) {
    // Dropped so that both spellings of a name ask the cache for the same key.
    if (name.starts_with("Audio/")) name.remove_prefix(6);
    return Clips().Get(name);
}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, float length) {
    auto clip = std::make_shared<AudioClip>(name, name, std::filesystem::path());
    // A negative or NaN length fails the comparison and becomes 0.
    clip->length_ = length > 0 ? length : 0;
    return clip;
}

void AudioClip::ClearCache() {
    Clips().Clear();
}

// Reads only what the length needs: the WAV format and data chunk sizes, or the Vorbis sample
// rate and the granule position (sample count) of the last Ogg page.
bool AudioClip::ReadHeader() {
    std::vector<unsigned char> d = ReadAll(path_);
    const size_t n = d.size();
    if (n >= 12 && std::memcmp(d.data(), "RIFF", 4) == 0 && std::memcmp(d.data() + 8, "WAVE", 4) == 0) {
        int blockAlign = 0;
        // A chunk is a four-byte id, a four-byte size and a body, padded to an even length: a body
        // of 5 bytes puts the next chunk 14 bytes on.
        for (size_t pos = 12; pos + 8 <= n;) {
            uint32_t size = Le32(&d[pos + 4]);
            const unsigned char* body = &d[pos + 8];
            if (std::memcmp(&d[pos], "fmt ", 4) == 0 && pos + 8 + 16 <= n) {
                channels_ = Le16(body + 2);
                frequency_ = static_cast<int>(Le32(body + 4));
                blockAlign = Le16(body + 12);
            } else if (std::memcmp(&d[pos], "data", 4) == 0) {
                // The format chunk must come before the data, since the block size and rate divide
                // below.
                if (blockAlign <= 0 || frequency_ <= 0) return false;
                size = std::min<uint64_t>(size, n - pos - 8);  // a truncated file plays what it has
                // One block holds a sample for each channel, so 176400 bytes at 4 bytes a block
                // are 44100 samples, which last one second at 44100 Hz.
                samples_ = size / blockAlign;
                length_ = static_cast<float>(static_cast<double>(samples_) / frequency_);
                return true;
            }
            pos += 8 + size + (size & 1);
        }
        return false;
    }
    if (n >= 58 && std::memcmp(d.data(), "OggS", 4) == 0) {
        size_t segments = d[26];
        // The page header is 27 bytes plus one length byte per segment, and the first packet
        // follows. With one segment it starts at 28, and the rate is read at 40.
        size_t packet = 27 + segments;
        if (packet + 16 > n || d[packet] != 1 || std::memcmp(&d[packet + 1], "vorbis", 6) != 0) return false;
        channels_ = d[packet + 11];
        frequency_ = static_cast<int>(Le32(&d[packet + 12]));
        if (frequency_ <= 0) return false;
        // Searches backwards from n - 27, the last place where a whole page header fits, so the
        // granule bytes read below stay inside the buffer.
        for (size_t pos = n - 27 + 1; pos-- > 0;) {
            if (std::memcmp(&d[pos], "OggS", 4) != 0) continue;
            uint64_t granule = 0;
            // Stored little-endian, so the highest byte is taken first. A granule of 96000 at
            // 48000 Hz gives a length of 2 seconds.
            for (int i = 7; i >= 0; --i) granule = (granule << 8) | d[pos + 6 + i];
            if (granule == ~uint64_t(0)) continue;  // a page where no packet ends
            samples_ = static_cast<long long>(granule);
            length_ = static_cast<float>(static_cast<double>(granule) / frequency_);
            return true;
        }
        return false;
    }
    return false;
}

}  // namespace platform
