#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

template <class T>
class Cache;

// A sound file under resources/Audio. Only the header is read here (name, length, format); a
// backend decodes the samples when it first plays the clip. Clips are shared and immutable.
class AudioClip {
public:
    // "Sample/click" finds resources/Audio/Sample/click.ogg or .wav (a leading "Audio/" is
    // accepted too). Missing or unreadable: null and a diagnostic. Loaded clips are cached.
    static std::shared_ptr<const AudioClip> Load(std::string_view name);
    // A clip with no file: silent on a device, but it plays for `length` seconds on the null
    // backend (tests, placeholders).
    static std::shared_ptr<const AudioClip> Create(std::string name, float length);
    static void ClearCache();

    const std::string& name() const { return name_; }          // file stem: a clip is named after its file
    const std::string& resourcePath() const { return resource_; }  // "Sample/click"
    const std::filesystem::path& path() const { return path_; }     // empty for a created clip
    float length() const { return length_; }                    // seconds
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    long long samples() const { return samples_; }

    AudioClip(std::string name, std::string resource, std::filesystem::path path);

private:
    static Cache<AudioClip>& Clips();
    bool ReadHeader();

    std::string name_;
    std::string resource_;
    std::filesystem::path path_;
    float length_ = 0;
    int frequency_ = 0;
    int channels_ = 0;
    long long samples_ = 0;
};

}  // namespace platform
