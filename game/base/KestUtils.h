#pragma once
// Tagged timers and delayed actions, plus the small helpers many screens share (angles, version
// texts, random draws, country and language codes).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/base/SceneSingleton.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/render/RenderFwd.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

// A scene service that survives scene loads, so its timers outlive the screen that started
// them unless they are cancelled.
class KestUtils : public SceneSingleton<KestUtils> {
public:
    // Pass it as the tag to get a generated one ("1", "2", ...).
    static inline const std::string DefTag = "DefTag";

    // count: 1 for the first call, then 2, 3, ...; max: 1 one-shot, -1 endless, else the count
    // asked for.
    using TimerTickCallback = std::function<void(int count, int max)>;

    struct TaggedTimer {
        std::string tag;
        platform::Sequence sequence;  // inactive once it completed or was killed
        bool keep = false;            // survives KillAllDoBeforeTime(false)
        std::shared_ptr<bool> owner;  // alive token of the object it belongs to, if any
        bool OwnerGone() const { return owner && !*owner; }
    };

    using SceneSingleton::Init;
    void Init() override;

    // --- tagged timers: tags need not be unique; cancel and query act on the first record ---
    // One-shot (loop false) or endless (loop true). The tick comes `interval` seconds into every
    // run; a run lasts max(interval, delay). Returns the tag used.
    std::string DoBeforeTime(const std::string& tag, float interval, TimerTickCallback func, bool loop = false,
                             bool callNow = false, float delay = 0, bool ignoreTimeScale = false, bool keep = false);
    // `count` calls (below -1, or 0 with callNow: endless). Never kept.
    std::string DoBeforeTime(const std::string& tag, float interval, TimerTickCallback func, int count,
                             bool callNow = false, float delay = 0, bool ignoreTimeScale = false);
    // The same, belonging to `owner` (a panel, a component): its destruction cancels the timer,
    // so the callback never runs on a destroyed owner. The tag still cancels and queries it.
    std::string DoBeforeTime(const platform::Object* owner, const std::string& tag, float interval,
                             TimerTickCallback func, bool loop = false, bool callNow = false, float delay = 0,
                             bool ignoreTimeScale = false, bool keep = false);
    std::string DoBeforeTime(const platform::Object* owner, const std::string& tag, float interval,
                             TimerTickCallback func, int count, bool callNow = false, float delay = 0,
                             bool ignoreTimeScale = false);
    void KillDoBeforeTime(const std::string& tag);
    void KillAllDoBeforeTime(bool force = false);
    bool CheckDoBeforeTimeIsPlaying(const std::string& tag) const;
    const std::vector<TaggedTimer>& Timers() const { return timers_; }

    // --- untagged delayed actions: routines on this object, in scaled game time ---
    void DoBeforeTime_Once(float delaySeconds, std::function<void()> action);
    platform::RoutineHandle DoBeforeTime_Repeat(float delaySeconds, std::function<void()> action, int repeat = 1);
    void KillDoBeforeTime_Repeat(platform::RoutineHandle handle);
    static platform::Routine DelayToInvokeDo(std::function<void()> action, float delaySeconds);
    static platform::Routine DelayToInvokeRepeatDo(std::function<void()> action, float delaySeconds, int repeat);

    // --- coordinates. A missing camera means the scene's main camera (none: zero, logged) ---
    // At depth -(camera z), so a camera standing at negative z maps onto the plane z = 0.
    static platform::Vector3 ScreenToWorld(platform::Vector3 screenPoint, const platform::Camera* camera = nullptr);
    static platform::Vector3 ViewportToWorld(platform::Vector3 viewportPoint, const platform::Camera* camera = nullptr);
    static platform::Vector3 WorldToScreen(platform::Vector3 worldPoint, const platform::Camera* camera = nullptr);
    // The screen point as a local point (x, y, 0) of the rectangle; the camera is passed on as
    // it is (null: a screen-overlay canvas). (0, 0, 0) when the point cannot be converted.
    static platform::Vector3 ScreenToUI(const platform::RectTransform* rect, platform::Vector3 screenPoint,
                                        const platform::Camera* camera = nullptr);
    static platform::Vector3 ScreenToViewport(platform::Vector3 screenPoint, const platform::Camera* camera = nullptr);
    static platform::Vector3 WorldToViewport(platform::Vector3 worldPoint, const platform::Camera* camera = nullptr);
    static platform::Vector3 ViewportToScreen(platform::Vector3 viewportPoint, const platform::Camera* camera = nullptr);

    // --- angles and vectors (degrees, engine units) ---
    // 0 deg points along +y, counter-clockwise.
    static platform::Vector3 GetVectorByDegree(float degrees);
    // 0 deg along +x, counter-clockwise; the 3D form works in the x-z plane.
    static platform::Vector3 GetPointByDegree2D(platform::Vector3 origin, float degrees, float distance);
    static platform::Vector3 GetPointByDegree3D(platform::Vector3 origin, float degrees, float distance);
    // -180..180, 0 along +x, counter-clockwise.
    static float GetDegree2D(platform::Vector3 from, platform::Vector3 to);
    // The point `fraction` of the way from start to end, pushed `offset` along the left normal.
    static platform::Vector3 GetPerpendicular(platform::Vector3 start, platform::Vector3 end, float offset,
                                              float fraction);
    // True when exactly one of the two is negative.
    static bool SignJudge(float a, float b) { return (a < 0) != (b < 0); }
    static bool SignJudge(int a, int b) { return (a < 0) != (b < 0); }

    // --- other helpers ---
    // `count` distinct integers from min, min+1, ..., min+|max-min-1|, drawn with the shared
    // random generator; nothing when the pool is too small. Unsorted results come in reverse
    // draw order.
    static std::optional<std::vector<int>> getRandomIntList(int min, int max, int count, bool sorted = false);
    // Dotted version texts: part-count difference when the counts differ, else the first
    // differing part (decimal), else 0. A part that is no number counts as 0 (logged).
    static int CompareToStr_Left(const std::string& a, const std::string& b);
    static bool OpenStoreURL(const std::string& packageId);
    static std::string getUserCountry_ThreeLetter();
    static std::string getUserCountry_TwoLetter();
    static std::string getSysLanguage();
    static bool isLanguageBig5(const std::string& code);
    static int judegeDayOrNight();  // 1 from 7:00 to 17:59 local time, else 2
    static int GetCountFromString(const std::string& text, const std::string& pattern);
    static std::string getRandStringByTime();

private:
    std::string NextTag(const std::string& tag);
    std::string StartTimer(const platform::Object* owner, const std::string& tag, float interval,
                           TimerTickCallback func, int max, int runs, bool callNow, float delay, bool ignoreTimeScale,
                           bool keep);
    void RemoveRecordOf(const platform::Sequence& sequence);
    // Records of timers whose owner was destroyed go, so a tag finds its live timer first.
    void DropOrphans();

    std::vector<TaggedTimer> timers_;
    double generatedTags_ = 0;
};

}  // namespace Pellora
