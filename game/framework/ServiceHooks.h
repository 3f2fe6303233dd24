#pragma once
// Where the foundation's framework, data and remote-service code reaches the ad service, the
// analytics hub's scene hooks and a few shared rules that are built elsewhere. Each call goes through a replaceable function; an empty one gives the
// default stated beside it, which keeps these parts usable and testable on their own. The owners of
// those services install their functions at start-up; tests install recording ones. Everything is
// cleared when the App ends.
#include <functional>
#include <string>

namespace Pellora {

class ServiceHooks {
public:
    struct Functions {
        // ---- ad service
        std::function<bool()> IsOpenAdAvailable;  // default: false
        // Calls `action` once when the ad closed or failed, or at once when none can show.
        // Default: no ad, `action` at once.
        std::function<void(const std::string& reason, std::function<void()> action, bool isForce)> ShowOpenAd_BackGame;
        std::function<bool()> isOpenBackAd;             // default: false
        std::function<bool()> IsBottomAdInitialised;    // default: false
        std::function<void(int max)> UpdateBottomMax;  // default: nothing

        // ---- analytics hub (the scene hooks; each default: nothing)
        std::function<void(const std::string& from, const std::string& to)> TrackSceneChange;
        std::function<void()> TrackSceneLoaded;

        // ---- shared rules
        std::function<int()> GetUserIdHash;                                    // default: 0
        std::function<int(const std::string& a, const std::string& b)> CompareVersions;  // default: built in
        std::function<void()> AssignUserGroup;                                 // default: nothing
    };

    // The functions now installed; change them in place.
    static Functions& Get();
    static void Reset();

    // ---- the calls, with their defaults
    static bool IsOpenAdAvailable();
    static void ShowOpenAd_BackGame(const std::string& reason, std::function<void()> action, bool isForce);
    static bool isOpenBackAd();
    static bool IsBottomAdInitialised();
    static void UpdateBottomMax(int max);

    static void TrackSceneChange(const std::string& from, const std::string& to);
    static void TrackSceneLoaded();

    static int GetUserIdHash();
    // Dotted versions: 1, 0 or -1 at the first differing position of the shorter one; equal
    // positions make the longer text the greater.
    static int CompareVersions(const std::string& a, const std::string& b);
    static void AssignUserGroup();
};

}  // namespace Pellora
