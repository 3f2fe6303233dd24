/*
 * Gives the game tagged timers, coroutine delays, coordinate conversions, angle maths and small
 * text, region and language helpers. The DoBeforeTime overloads all end in StartTimer, which
 * builds a sequence and stores a record of it in timers_. That list is the shared state:
 * completion, the kill methods and the orphan sweep take records out of it, and the playing check
 * reads it. The untagged delays run as coroutines and never enter the list, so killing by tag does
 * not reach them.
 */
#include "game/base/KestUtils.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <regex>

#include "game/base/CountryCodes.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransformUtility.h"

namespace Pellora {

using platform::Vector3;

void KestUtils::Init() {
    platform::Log::Debug("KestUtils Inited.");
    timers_.clear();
}

// ---------------------------------------------------------------- tagged timers

std::string KestUtils::NextTag(const std::string& tag) {
    // A caller's own tag is used as it stands, with no check that it is unique. DefTag is swapped
    // for the next counter value, so the caller must keep the returned text to be able to kill
    // that timer.
    if (tag != DefTag) return tag;
    generatedTags_ += 1;
    return platform::ToText(generatedTags_);
}

std::string KestUtils::DoBeforeTime(const std::string& tag, float interval, TimerTickCallback func, bool loop,
                                    bool callNow, float delay, bool ignoreTimeScale, bool keep) {
    return DoBeforeTime(nullptr, tag, interval, std::move(func), loop, callNow, delay, ignoreTimeScale, keep);
}

std::string KestUtils::DoBeforeTime(const std::string& tag, float interval, TimerTickCallback func, int count,
                                    bool callNow, float delay, bool ignoreTimeScale) {
    return DoBeforeTime(nullptr, tag, interval, std::move(func), count, callNow, delay, ignoreTimeScale);
}

std::string KestUtils::DoBeforeTime(const platform::Object* owner, const std::string& tag, float interval,
                                    TimerTickCallback func, bool loop, bool callNow, float delay, bool ignoreTimeScale,
                                    bool keep) {
    // The first -1 or 1 is the max passed to the callback, the second the number of sequence
    // loops, with -1 for endless. Unlike in the count form below, callNow does not lower the loop
    // count.
    return StartTimer(owner, tag, interval, std::move(func), loop ? -1 : 1, loop ? -1 : 1, callNow, delay,
                      ignoreTimeScale, keep);
}

std::string KestUtils::DoBeforeTime(const platform::Object* owner, const std::string& tag, float interval,
                                    TimerTickCallback func, int count, bool callNow, float delay,
                                    bool ignoreTimeScale) {
    // The immediate call uses up one of the count: 3 with callNow leaves 2 loops, and func sees 1,
    // 2, 3. A result of 0 is raised to 1, and negative values are folded to -1, the endless mark,
    // so -1 with callNow goes to -2 and back to -1.
    int runs = callNow ? count - 1 : count;
    if (runs == 0) runs = 1;
    if (runs < 0) runs = -1;
    return StartTimer(owner, tag, interval, std::move(func), count, runs, callNow, delay, ignoreTimeScale, false);
}

std::string KestUtils::StartTimer(const platform::Object* owner, const std::string& tag, float interval,
                                  TimerTickCallback func, int max, int runs, bool callNow, float delay,
                                  bool ignoreTimeScale, bool keep) {
    std::string used = NextTag(tag);
    // The state a running timer keeps beside its record.
    struct State {
        TimerTickCallback func;
        int count = 0;
        int max = 0;
    };
    // Shared between this call and the tick lambda, which outlives it. The count therefore carries
    // on from the immediate call instead of starting again.
    auto state = std::make_shared<State>(State{std::move(func), 0, max});
    // Runs func before the sequence and its record exist, so func cannot find this timer by its
    // tag yet.
    if (callNow) {
        state->count = 1;
        if (state->func) state->func(1, max);
    }
    // Built paused: the empty start delay first, then the tick at its absolute place, so the tick
    // is not shifted by the delay and a run lasts the longer of the two.
    platform::Sequence sequence = platform::Tweens::Sequence().Pause().SetOwner(owner);
    // With delay 0.5 and interval 2 the ticks of a loop fall at 2, 4, 6. With delay 3 and interval
    // 2 each run lasts 3, so they fall at 2, 5, 8.
    sequence.AppendInterval(delay).InsertCallback(interval, [state] {
        state->count += 1;
        if (state->func) state->func(state->count, state->max);
    });
    // The completion step removes this timer's own record. Looking the tag up instead would
    // cancel an older timer that shares it and leave this record behind.
    sequence.SetLoops(runs).SetUpdate(ignoreTimeScale).OnComplete([self = platform::Ref<KestUtils>(this), sequence] {
        // The Ref is tested because the sequence may complete after this object is gone.
        if (self) self->RemoveRecordOf(sequence);
    });
    // This is a warning and no early exit: the record is still stored and the tag still returned.
    if (!sequence.IsActive())
        platform::Log::Warning("KestUtils.DoBeforeTime(" + used + "): no running app, the timer will not run");
    sequence.Play();
    // Sweeping at each start keeps records of vanished owners from piling up. The new record is
    // then appended without replacing one of the same tag, so several timers can share a tag,
    // oldest first.
    DropOrphans();
    timers_.push_back({used, sequence, keep, owner ? owner->AliveToken() : nullptr});
    return used;
}

// Finds the record by its sequence, which stays unambiguous when tags repeat. No match is fine and
// changes nothing.
void KestUtils::RemoveRecordOf(const platform::Sequence& sequence) {
    auto it = std::find_if(timers_.begin(), timers_.end(),
                           [&](const TaggedTimer& t) { return t.sequence == sequence; });
    if (it != timers_.end()) timers_.erase(it);
}

void KestUtils::DropOrphans() {
    std::erase_if(timers_, [](const TaggedTimer& t) { return t.OwnerGone(); });
}

// Ends one timer per call, the oldest with this tag. Orphans are dropped first, so a record whose
// owner is gone is not picked ahead of a live one with the same tag.
void KestUtils::KillDoBeforeTime(const std::string& tag) {
    DropOrphans();
    auto it = std::find_if(timers_.begin(), timers_.end(), [&](const TaggedTimer& t) { return t.tag == tag; });
    if (it == timers_.end()) return;
    platform::Sequence sequence = it->sequence;  // the record goes first: a kill must not find it again
    timers_.erase(it);
    if (sequence.IsActive() && sequence.IsPlaying()) sequence.Kill(false);
}

void KestUtils::KillAllDoBeforeTime(bool force) {
    // Kills run no tick or completion step, so nothing can add a timer while this walks the list.
    std::vector<TaggedTimer> kept;
    for (auto& t : timers_) {
        // A keep timer survives an unforced call as long as its owner has not gone. The count form
        // of DoBeforeTime passes keep as false, so its timers end here either way.
        if (!force && t.keep && !t.OwnerGone())
            kept.push_back(std::move(t));
        else if (t.sequence.IsActive())
            t.sequence.Kill(false);
    }
    timers_ = std::move(kept);
}

// Being const, this skips orphans instead of removing them. It judges the first live record with
// the tag, and a paused sequence counts as not playing.
bool KestUtils::CheckDoBeforeTimeIsPlaying(const std::string& tag) const {
    auto it = std::find_if(timers_.begin(), timers_.end(),
                           [&](const TaggedTimer& t) { return t.tag == tag && !t.OwnerGone(); });
    return it != timers_.end() && it->sequence.IsActive() && it->sequence.IsPlaying();
}

// ---------------------------------------------------------------- untagged delayed actions

void KestUtils::DoBeforeTime_Once(float delaySeconds, std::function<void()> action) {
    // The routine handle is dropped here. A caller that may need to cancel can use
    // DoBeforeTime_Repeat with a repeat of 1 and keep its handle.
    StartCoroutine(DelayToInvokeDo(std::move(action), delaySeconds));
}

platform::RoutineHandle KestUtils::DoBeforeTime_Repeat(float delaySeconds, std::function<void()> action, int repeat) {
    return StartCoroutine(DelayToInvokeRepeatDo(std::move(action), delaySeconds, repeat));
}

void KestUtils::KillDoBeforeTime_Repeat(platform::RoutineHandle handle) {
    if (handle) StopCoroutine(handle);
}

// The parameters of both routines must stay by value: the coroutine frame then owns its copies,
// while references could dangle once the caller has returned.
platform::Routine KestUtils::DelayToInvokeDo(std::function<void()> action, float delaySeconds) {
    co_await platform::WaitForSeconds(delaySeconds);
    if (action) action();
}

// A positive repeat waits and acts that many times, a negative one goes on until the routine is
// stopped, and 0 does nothing. The wait comes before the action, so nothing runs at once.
platform::Routine KestUtils::DelayToInvokeRepeatDo(std::function<void()> action, float delaySeconds, int repeat) {
    if (repeat > 0) {
        while (repeat > 0) {
            co_await platform::WaitForSeconds(delaySeconds);
            if (action) action();
            --repeat;
        }
    } else if (repeat < 0) {
        // The delay does not change in the loop, so this test decides once: an endless repeat with
        // a delay of zero or less never begins.
        while (delaySeconds > 0) {
            co_await platform::WaitForSeconds(delaySeconds);
            if (action) action();
        }
    }
}

// ---------------------------------------------------------------- coordinates

namespace {
// Gives the camera passed in, else the main one. Null means neither exists, and callers answer
// that with a zero vector; `what` names the calling method in the log.
const platform::Camera* CameraOrMain(const platform::Camera* camera, const char* what) {
    if (camera) return camera;
    if (const platform::Camera* main = platform::Camera::main()) return main;
    platform::Log::Warning(std::string("KestUtils.") + what + ": no camera in the scene");
    return nullptr;
}
// Distance to the plane z = 0 for a camera looking straight along +z: at z = -10 it is 10. The two
// ToWorld conversions use it in place of the z of the point they are given.
float DepthOf(const platform::Camera* camera) { return -camera->transform()->position().z; }
}  // namespace

Vector3 KestUtils::ScreenToWorld(Vector3 screenPoint, const platform::Camera* camera) {
    const platform::Camera* cam = CameraOrMain(camera, "ScreenToWorld");
    if (!cam) return Vector3::zero();
    return cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, DepthOf(cam)});
}

Vector3 KestUtils::ViewportToWorld(Vector3 viewportPoint, const platform::Camera* camera) {
    const platform::Camera* cam = CameraOrMain(camera, "ViewportToWorld");
    if (!cam) return Vector3::zero();
    return cam->ViewportToWorldPoint({viewportPoint.x, viewportPoint.y, DepthOf(cam)});
}

Vector3 KestUtils::WorldToScreen(Vector3 worldPoint, const platform::Camera* camera) {
    const platform::Camera* cam = CameraOrMain(camera, "WorldToScreen");
    return cam ? cam->WorldToScreenPoint(worldPoint) : Vector3::zero();
}

// Passes the camera on unchanged, null included, with no fallback to the main one. A failed
// conversion gives zero, which looks the same as a hit on the rectangle's local origin.
Vector3 KestUtils::ScreenToUI(const platform::RectTransform* rect, Vector3 screenPoint, const platform::Camera* camera) {
    platform::Vector2 local{0, 0};
    if (!platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {screenPoint.x, screenPoint.y}, camera,
                                                                            local))
        return Vector3::zero();
    return {local.x, local.y, 0};
}

Vector3 KestUtils::ScreenToViewport(Vector3 screenPoint, const platform::Camera* camera) {
    const platform::Camera* cam = CameraOrMain(camera, "ScreenToViewport");
    return cam ? cam->ScreenToViewportPoint(screenPoint) : Vector3::zero();
}

Vector3 KestUtils::WorldToViewport(Vector3 worldPoint, const platform::Camera* camera) {
    const platform::Camera* cam = CameraOrMain(camera, "WorldToViewport");
    return cam ? cam->WorldToViewportPoint(worldPoint) : Vector3::zero();
}

Vector3 KestUtils::ViewportToScreen(Vector3 viewportPoint, const platform::Camera* camera) {
    const platform::Camera* cam = CameraOrMain(camera, "ViewportToScreen");
    return cam ? cam->ViewportToScreenPoint(viewportPoint) : Vector3::zero();
}

// ---------------------------------------------------------------- angles and vectors

Vector3 KestUtils::GetVectorByDegree(float degrees) {
    // The added 90 makes 0 degrees point up: 0 gives about (0, 1) and 90 about (-1, 0), so angles
    // grow counter-clockwise.
    float r = (degrees + 90.0f) * platform::Mathf::Deg2Rad;
    Vector3 v{std::cos(r), std::sin(r), 0};
    return v.magnitude() > 0.00001f ? v : Vector3::zero();
}

// Here 0 degrees points along +x, a quarter turn away from GetVectorByDegree. 90 degrees with
// distance 2 adds 2 to y.
Vector3 KestUtils::GetPointByDegree2D(Vector3 origin, float degrees, float distance) {
    float r = degrees * platform::Mathf::Deg2Rad;
    return {origin.x + std::cos(r) * distance, origin.y + std::sin(r) * distance, origin.z};
}

// Same angles laid on the x-z plane: 90 degrees moves along +z, and y is kept.
Vector3 KestUtils::GetPointByDegree3D(Vector3 origin, float degrees, float distance) {
    float r = degrees * platform::Mathf::Deg2Rad;
    return {origin.x + std::cos(r) * distance, origin.y, origin.z + std::sin(r) * distance};
}

// Uses the angle convention of GetPointByDegree2D, within -180 to 180: from (0, 0) to (0, 1) is
// about 90. The factor turns radians into degrees.
float KestUtils::GetDegree2D(Vector3 from, Vector3 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * 57.29578f;
}

// Takes the point at `fraction` of the way, then shifts it sideways in x-y, with positive offsets
// to the left of the direction of travel. From (0, 0) to (4, 0) with offset 1 and fraction 0.5 the
// result is (2, 1). The fraction is not clamped.
Vector3 KestUtils::GetPerpendicular(Vector3 start, Vector3 end, float offset, float fraction) {
    float dx = end.x - start.x;
    float dy = end.y - start.y;
    float length = std::sqrt(dx * dx + dy * dy);
    float nx = 0, ny = 0;
    // Points that coincide in x-y have no direction, so the normal stays zero and the offset has
    // no effect; this also avoids dividing by zero.
    if (length > 0.00001f) {
        nx = -dy / length;
        ny = dx / length;
    }
    return {start.x + (end.x - start.x) * fraction + nx * offset, start.y + (end.y - start.y) * fraction + ny * offset,
            start.z + (end.z - start.z) * fraction};
}

// ---------------------------------------------------------------- other helpers

std::optional<std::vector<int>> KestUtils::getRandomIntList(int min, int max, int count, bool sorted) {
    // For max above min this equals max - min, so max itself is left out: 1 and 5 give |5 - 1 - 1|
    // + 1 = 4 values, 1 to 4. The wider type keeps the subtraction from overflowing.
    long long size = std::llabs(static_cast<long long>(max) - min - 1) + 1;
    if (count < 0 || size < count) return std::nullopt;
    std::vector<int> pool;
    pool.reserve(static_cast<size_t>(size));
    for (long long i = 0; i < size; ++i) pool.push_back(static_cast<int>(min + i));
    std::vector<int> drawn;
    for (int i = 0; i < count; ++i) {
        // Each drawn value is erased from the pool, so no value comes up twice.
        int index = platform::Random::Range(0, static_cast<int>(pool.size()));
        drawn.push_back(pool[static_cast<size_t>(index)]);
        pool.erase(pool.begin() + index);
    }
    // Unsorted results come back last drawn first: draws of 3, 1, 4 return as 4, 1, 3.
    if (sorted)
        std::sort(drawn.begin(), drawn.end());
    else
        std::reverse(drawn.begin(), drawn.end());
    return drawn;
}

namespace {
// Keeps empty parts, so the result has one part more than the text has dots: "" gives one empty
// part, and "1.2." gives "1", "2" and "".
std::vector<std::string> SplitDots(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts;
}

int VersionPart(const std::string& part, const std::string& whole) {
    int v = 0;
    // A part that is no number is reported but does not stop the comparison. The report is keyed
    // by the whole text, not the part.
    if (!platform::TryParseInt(part, v))
        platform::Log::WarningOnce("version text", whole,
                                   "version text '" + platform::Log::Cut(whole) + "' has a part that is no number: '" + platform::Log::Cut(part) + "'");
    return v;
}
}  // namespace

// Positive when a ranks higher, 0 when equal. The number of parts decides first, then the first
// differing part, compared as numbers: "1.10.2" against "1.9.5" gives 10 - 9 = 1, where a text
// comparison would order them the other way.
int KestUtils::CompareToStr_Left(const std::string& a, const std::string& b) {
    auto pa = SplitDots(a);
    auto pb = SplitDots(b);
    if (pa.size() != pb.size()) return static_cast<int>(pa.size()) - static_cast<int>(pb.size());
    for (size_t i = 0; i < pa.size(); ++i) {
        int d = VersionPart(pa[i], a) - VersionPart(pb[i], b);
        if (d != 0) return d;
    }
    return 0;
}

bool KestUtils::OpenStoreURL(const std::string& packageId) {
    return platform::Device::OpenURL("https://play.google.com/store/apps/details?id=" + packageId);
}

std::string KestUtils::getUserCountry_TwoLetter() {
    std::string code = platform::Device::countryCode();
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return code.size() == 2 ? code : "US";  // no region known: the invariant region
}

std::string KestUtils::getUserCountry_ThreeLetter() {
    std::string code = CountryThreeLetterCode(getUserCountry_TwoLetter());
    // The two-letter getter checks length alone, so a code missing from the table can still arrive
    // here.
    if (code.empty()) {
        platform::Log::Warning("unknown region '" + getUserCountry_TwoLetter() + "', using USA");
        return "USA";
    }
    return code;
}

std::string KestUtils::getSysLanguage() {
    using platform::SystemLanguage;
    // The results mix country-style codes such as "JP" with language codes such as "KO".
    // isLanguageBig5 compares against these exact spellings, so change both together.
    switch (platform::Device::systemLanguage()) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: return "CN";
        case SystemLanguage::ChineseTraditional: return "HK";
        case SystemLanguage::French: return "FR";
        case SystemLanguage::German: return "DE";
        case SystemLanguage::Indonesian: return "ID";
        case SystemLanguage::Japanese: return "JP";
        case SystemLanguage::Korean: return "KO";
        case SystemLanguage::Greek: return "EL";
        case SystemLanguage::Portuguese: return "PT";
        case SystemLanguage::Russian: return "RU";
        case SystemLanguage::Spanish: return "ES";
        default: return "EN";
    }
}

// Covers Chinese, Japanese, Korean, Russian and Greek in the spelling of getSysLanguage;
// lower-case codes do not match.
bool KestUtils::isLanguageBig5(const std::string& code) {
    return code == "CN" || code == "HK" || code == "JP" || code == "KO" || code == "RU" || code == "EL";
}

int KestUtils::judegeDayOrNight() {
    int hour = platform::Clock::Now().Hour();
    // 1 stands for day and 2 for night. Both hour bounds are included, so 17:59 is still day and
    // 18:00 is night.
    return (hour >= 7 && hour <= 17) ? 1 : 2;
}

int KestUtils::GetCountFromString(const std::string& text, const std::string& pattern) {
    try {
        std::regex re(pattern);
        // Counts matches that do not overlap: "aa" in "aaaa" gives 2. The pattern is a regular
        // expression, so a literal dot must be escaped.
        return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator()));
    } catch (const std::regex_error& e) {
        // A malformed pattern ends as 0, the same answer as no match, and the log tells the two
        // apart.
        platform::Log::Warning("GetCountFromString: bad pattern '" + pattern + "': " + e.what());
        return 0;
    }
}

std::string KestUtils::getRandStringByTime() {
    // The text is the time since startup, so two calls that read the same time return the same
    // string.
    std::string text = platform::ToText(platform::Time::realtimeSinceStartup());
    platform::Log::Debug(text);
    return text;
}

}  // namespace Pellora
