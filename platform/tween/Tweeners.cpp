/*
 * Turns the time a tween has reached into a value and hands it to the setter, for plain values,
 * text, paths and chains of offsets. Startup reads the start through the getter and settles what
 * depends on it, such as the change, the path or a speed-based duration; ApplyAt relies on that
 * and then eases the local time and writes the result. From, FromValue and ChangeValues replace
 * the ends beforehand or midway, and fromApplied tells Startup to keep a start that was given
 * instead of reading the target again.
 */
#include "platform/tween/Tweeners.h"

#include <cmath>
#include <numeric>
#include <string_view>

#include "platform/core/Log.h"

namespace platform::detail {
namespace {

// The middle argument is the change, not the end: s = 10, c = 20, e = 0.5 gives 20. Nothing is
// clamped, so an ease that overshoots carries the value past its end.
float Lerp(float s, float c, float e) { return s + c * e; }
double Lerp(double s, double c, float e) { return s + c * e; }
// Computed in double and rounded to the nearest integer rather than truncated, so the steps are
// spread evenly over the change.
int Lerp(int s, int c, float e) { return static_cast<int>(std::nearbyint(s + static_cast<double>(c) * e)); }
Vector2 Lerp(Vector2 s, Vector2 c, float e) { return s + c * e; }
Vector3 Lerp(Vector3 s, Vector3 c, float e) { return s + c * e; }
Color Lerp(Color s, Color c, float e) { return s + c * e; }

float Magnitude(float c) { return std::fabs(c); }
float Magnitude(double c) { return static_cast<float>(std::fabs(c)); }
float Magnitude(int c) { return static_cast<float>(std::abs(c)); }
float Magnitude(Vector2 c) { return c.magnitude(); }
float Magnitude(Vector3 c) { return c.magnitude(); }
float Magnitude(Color c) { return std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a); }

// Halves round away from zero (2.5 to 3, -2.5 to -3). Integers and colors pass through unchanged.
float Snap(float v) { return std::round(v); }
double Snap(double v) { return std::round(v); }
int Snap(int v) { return v; }
Vector2 Snap(Vector2 v) { return {std::round(v.x), std::round(v.y)}; }
Vector3 Snap(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
Color Snap(Color v) { return v; }

template <class T>
T Times(const T& v, int n) {
    if constexpr (std::is_arithmetic_v<T>) return static_cast<T>(v * n);
    else return v * static_cast<float>(n);
}

// The shortest signed turn, in (-180, 180]: 350 to 10 gives 20, 10 to 350 gives -20, and a half
// turn stays +180.
float DeltaAngle(float from, float to) {
    float d = Mathf::Repeat(to - from, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}

// Must pass before a void pointer is cast to T. The match is exact and nothing is converted: an
// int given to a float tween is refused.
template <class T>
bool SameType(std::type_index given, const char* op) {
    if (given == std::type_index(typeid(T))) return true;
    Log::Warning(std::string("Tween: ") + op + " was given a value of another type than the tween's; ignored");
    return false;
}
}  // namespace

// --- ValueTweener ------------------------------------------------------------------------------

template <> const char* ValueTweener<float>::TypeName() const { return "float"; }
template <> const char* ValueTweener<double>::TypeName() const { return "double"; }
template <> const char* ValueTweener<int>::TypeName() const { return "int"; }
template <> const char* ValueTweener<Vector2>::TypeName() const { return "Vector2"; }
template <> const char* ValueTweener<Vector3>::TypeName() const { return "Vector3"; }
template <> const char* ValueTweener<Color>::TypeName() const { return "Color"; }

template <class T>
bool ValueTweener<T>::Startup() {
    if (!fromApplied) {
        start = getter();
        if (relative) end = start + end;
    }
    if constexpr (std::is_same_v<T, float>) {
        // The end is rewritten relative to the start, so turning from 350 to 10 runs up to 370 and
        // the setter receives angles beyond 360.
        if (isAngle && rotateMode == RotateMode::Fast) end = start + DeltaAngle(start, end);
    }
    change = end - start;
    // Until here `duration` holds a speed: a distance of 30 at speed 10 becomes 3 seconds. A speed
    // of 0 gives duration 0 instead of a division by zero. Where one axis or the alpha alone
    // moves, that component alone is measured, as the rest of the change is not written.
    if (speedBased) {
        float distance = Magnitude(change);
        if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>) {
            if (axis == AxisConstraint::X) distance = std::fabs(change.x);
            if (axis == AxisConstraint::Y) distance = std::fabs(change.y);
            if constexpr (std::is_same_v<T, Vector3>)
                if (axis == AxisConstraint::Z) distance = std::fabs(change.z);
        }
        if constexpr (std::is_same_v<T, Color>)
            if (alphaOnly) distance = std::fabs(change.a);
        duration = duration > 0 ? distance / duration : 0;
    }
    return true;
}

// Incremental loops shift the base by one whole change per finished loop: start 0, change 10,
// cycle 2 and an eased 0.5 give 20 + 5 = 25.
template <class T>
T ValueTweener<T>::Value(double local, int cycle) const {
    T base = start;
    if (loopType == LoopType::Incremental && cycle > 0) base = start + Times(change, cycle);
    return Lerp(base, change, EasedAt(local));
}

// Snapping comes first, so with an axis constraint just the moving component is rounded. The
// target is read again at each write, which lets other code or another tween move the remaining
// components meanwhile.
template <class T>
void ValueTweener<T>::Set(T v) {
    if (snapping) v = Snap(v);
    if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>) {
        if (axis != AxisConstraint::None) {
            T now = getter();
            if (axis == AxisConstraint::X) now.x = v.x;
            if (axis == AxisConstraint::Y) now.y = v.y;
            if constexpr (std::is_same_v<T, Vector3>)
                if (axis == AxisConstraint::Z) now.z = v.z;
            setter(now);
            return;
        }
    }
    if constexpr (std::is_same_v<T, Color>) {
        if (alphaOnly) {
            Color now = getter();
            now.a = v.a;
            setter(now);
            return;
        }
    }
    setter(v);
}

template <class T>
void ValueTweener<T>::ApplyAt(double local, int cycle, const TweenCycle&, UpdateMode) {
    Set(Value(local, cycle));
}

// Swaps the ends: with the target at 2 and an end of 5, the tween runs from 5 to 2, or from 7 to 2
// when relative. The target jumps to the new start at once, so the getter has to be read before
// Set.
template <class T>
void ValueTweener<T>::From(bool isRelative) {
    if (Locked() || TargetDead()) return Refuse("From after the start");
    T now = getter();
    start = (isRelative || relative) ? now + end : end;
    end = now;
    fromApplied = true;
    relative = false;
    Set(start);
}

template <class T>
void ValueTweener<T>::FromValue(const void* value, std::type_index type, bool setImmediately, bool isRelative) {
    if (Locked() || TargetDead()) return Refuse("From after the start");
    if (!SameType<T>(type, "From")) return;
    T v = *static_cast<const T*>(value);
    if (isRelative) v = getter() + v;
    start = v;
    // A relative end is resolved against the target's present value, not the given start: at 2, a
    // relative end of 4 becomes 6. This has to happen before Set overwrites what the getter
    // returns.
    if (relative) end = getter() + end;
    relative = false;
    fromApplied = true;
    if (setImmediately) Set(start);
}

// May be called before or after startup. A null pointer leaves that end as it was, a duration of 0
// or less keeps the old one, and an explicit start wins over snapStart.
template <class T>
void ValueTweener<T>::ChangeValues(const void* s, const void* e, std::type_index type, float newDuration,
                                   bool snapStart) {
    if (sequenced) return Refuse("changing values inside a sequence");
    if (!SameType<T>(type, "ChangeValues")) return;
    if (newDuration > 0) duration = newDuration;
    if (e) {
        end = *static_cast<const T*>(e);
        relative = false;
    }
    if (s) {
        start = *static_cast<const T*>(s);
        fromApplied = true;
    } else if (snapStart && !TargetDead()) {
        start = getter();
        fromApplied = true;
    }
    // Before startup the new ends are just stored, and Startup derives the change from them.
    // Afterwards the change has to be recomputed here and the tween sent back to its beginning.
    if (!startupDone) return;
    change = end - start;
    RewindKeepingPlay();
}

template <class T>
void ValueTweener<T>::SetAxis(AxisConstraint a, bool snap) {
    if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>) {
        if constexpr (std::is_same_v<T, Vector2>)
            if (a == AxisConstraint::Z) return Refuse("the z axis");
        axis = a;
        snapping = snap;
    } else {
        Refuse("an axis constraint");
    }
}

// The template bodies live in this source file, so a value type without a line here would not
// link.
template class ValueTweener<float>;
template class ValueTweener<double>;
template class ValueTweener<int>;
template class ValueTweener<Vector2>;
template class ValueTweener<Vector3>;
template class ValueTweener<Color>;

// --- TextTweener -------------------------------------------------------------------------------

namespace {
// `text` is a view into the string given to Tokenize, which must outlive the tokens.
struct TextToken {
    std::string_view text;
    bool tag = false;
    bool closing = false;
    bool standalone = false;  // <br/>-like: opens nothing
};

// A '<' starts a tag when a '>' follows before another '<' with something in between; otherwise,
// as in "a<b" or "<>", it counts as a plain character. "<b>Hi</b>" gives a tag, H, i and a tag.
std::vector<TextToken> Tokenize(std::string_view s, bool rich) {
    std::vector<TextToken> out;
    size_t i = 0, n = s.size();
    while (i < n) {
        if (rich && s[i] == '<') {
            size_t j = s.find_first_of("<>", i + 1);
            if (j != std::string_view::npos && s[j] == '>' && j > i + 1) {
                TextToken t;
                t.text = s.substr(i, j + 1 - i);
                t.tag = true;
                t.closing = s[i + 1] == '/';
                t.standalone = s[j - 1] == '/';
                out.push_back(t);
                i = j + 1;
                continue;
            }
        }
        // One UTF-8 code point is one visible character.
        size_t len = 1;
        // A lead byte takes the continuation bytes after it. A stray continuation byte becomes a
        // token of its own, so the loop moves on even through malformed text.
        if (static_cast<unsigned char>(s[i]) >= 0xC0)
            while (i + len < n && (static_cast<unsigned char>(s[i + len]) & 0xC0) == 0x80) ++len;
        out.push_back({s.substr(i, len)});
        i += len;
    }
    return out;
}

// Writes tokens so that a tag reaches the text only if a character it wraps does: opening tags
// wait until the next character shows, and a closing tag is written only when its opening tag
// was. So a cut never leaves a tag open or an empty tag pair behind.
class TagWriter {
public:
    explicit TagWriter(std::string& out) : out_(out) {}
    void Tag(const TextToken& t) {
        if (t.closing) {
            // Closing tags are paired by nesting, not by name, and one with nothing open is
            // dropped.
            if (stack_.empty()) return;
            Open o = stack_.back();
            stack_.pop_back();
            // Unwritten: drop it with whatever waited inside it.
            if (o.pending < 0) out_ += t.text;
            else pending_.resize(static_cast<size_t>(o.pending));
            return;
        }
        if (!t.standalone) stack_.push_back({static_cast<int>(pending_.size())});
        pending_.push_back(t.text);
    }
    // Every waiting tag goes out before the character, in order, so every tag still open is now
    // written and its closing tag must follow.
    void Char(std::string_view c) {
        for (auto p : pending_) out_ += p;
        pending_.clear();
        for (auto& o : stack_) o.pending = -1;
        out_ += c;
    }

private:
    struct Open {
        int pending;  // index in pending_, or -1 once written
    };
    std::string& out_;
    std::vector<std::string_view> pending_;
    std::vector<Open> stack_;
};

// `shown` characters of `to`, then the characters of `from` with index in [shown, fromEnd).
std::string TypeOver(const std::string& from, const std::string& to, int shown, int fromEnd, bool rich) {
    // Typing "<b>Hello</b>" over "abcd" with shown = 2 and fromEnd = 4 gives "<b>He</b>cd".
    std::string out;
    out.reserve(to.size() + from.size());
    {
        TagWriter w(out);
        int count = 0;
        for (auto& t : Tokenize(to, rich)) {
            // Characters past `shown` are skipped, but the walk goes on to the end so that closing
            // tags of what was written still come out.
            if (t.tag) w.Tag(t);
            else if (count++ < shown) w.Char(t.text);
        }
    }
    // A fresh writer, so the old text's closing tags cannot pair with tags opened by the new text.
    TagWriter w(out);
    int index = 0;
    for (auto& t : Tokenize(from, rich)) {
        if (t.tag) {
            w.Tag(t);
            continue;
        }
        if (index >= shown && index < fromEnd) w.Char(t.text);
        ++index;
    }
    return out;
}
}  // namespace

int TextTweener::VisibleLength(const std::string& text, bool rich) {
    int n = 0;
    for (auto& t : Tokenize(text, rich))
        if (!t.tag) ++n;
    return n;
}

// Gives the text at a progress without a tween, through the same two steps as ApplyAt.
std::string TextTweener::Typed(const std::string& from, const std::string& to, float progress, bool rich) {
    int endVisible = VisibleLength(to, rich), startVisible = VisibleLength(from, rich);
    int shown = 0, fromEnd = startVisible;
    Progress(endVisible, startVisible, progress, shown, fromEnd);
    return TypeOver(from, to, shown, fromEnd, rich);
}

void TextTweener::Progress(int endVisible, int startVisible, float progress, int& shown, int& fromEnd) {
    // Clamped because an ease may leave 0..1.
    shown = std::clamp(static_cast<int>(std::nearbyint(endVisible * progress)), 0, endVisible);
    // An old text longer than the new one shrinks away as the new one types in.
    if (endVisible == 0) fromEnd = std::clamp(static_cast<int>(std::nearbyint(startVisible * (1 - progress))), 0, startVisible);
    else if (startVisible > endVisible) fromEnd = startVisible - static_cast<int>(startVisible * (static_cast<float>(shown) / endVisible));
    else fromEnd = startVisible;
}

bool TextTweener::Startup() {
    if (!fromApplied) {
        start = getter();
        if (relative) end = start + end;
    }
    endVisible_ = VisibleLength(end, richText);
    startVisible_ = VisibleLength(start, richText);
    // Real counts are not negative, so -1 makes the first ApplyAt write.
    lastShown_ = lastFromEnd_ = -1;
    // The speed is in visible characters of the new text per second: 30 characters at 10 take 3
    // seconds. Tags do not count.
    if (speedBased) duration = duration > 0 ? endVisible_ / duration : 0;
    return true;
}

void TextTweener::ApplyAt(double local, int, const TweenCycle&, UpdateMode) {
    int shown = 0, fromEnd = 0;
    Progress(endVisible_, startVisible_, EasedAt(local), shown, fromEnd);
    // Many frames land on the same counts; skipping them saves rebuilding the string and calling
    // the setter.
    if (shown == lastShown_ && fromEnd == lastFromEnd_) return;
    lastShown_ = shown;
    lastFromEnd_ = fromEnd;
    setter(TypeOver(start, end, shown, fromEnd, richText));
}

// Relative appends the end to the current text: with "ab" showing and "cd" as the end, the tween
// runs from "abcd" back to "ab".
void TextTweener::From(bool isRelative) {
    if (Locked() || TargetDead()) return Refuse("From after the start");
    std::string now = getter();
    start = (isRelative || relative) ? now + end : end;
    end = now;
    fromApplied = true;
    relative = false;
    setter(start);
}

void TextTweener::FromValue(const void* value, std::type_index type, bool setImmediately, bool isRelative) {
    if (Locked() || TargetDead()) return Refuse("From after the start");
    if (!SameType<std::string>(type, "From")) return;
    std::string v = *static_cast<const std::string*>(value);
    start = isRelative ? getter() + v : v;
    fromApplied = true;
    if (setImmediately) setter(start);
}

void TextTweener::ChangeValues(const void* s, const void* e, std::type_index type, float newDuration, bool snapStart) {
    if (sequenced) return Refuse("changing values inside a sequence");
    if (!SameType<std::string>(type, "ChangeValues")) return;
    if (newDuration > 0) duration = newDuration;
    if (e) {
        end = *static_cast<const std::string*>(e);
        relative = false;
    }
    if (s) {
        start = *static_cast<const std::string*>(s);
        fromApplied = true;
    } else if (snapStart && !TargetDead()) {
        start = getter();
        fromApplied = true;
    }
    if (!startupDone) return;
    endVisible_ = VisibleLength(end, richText);
    startVisible_ = VisibleLength(start, richText);
    // Without this reset, new texts that happen to give the same counts would be taken for already
    // written.
    lastShown_ = lastFromEnd_ = -1;
    RewindKeepingPlay();
}

// --- PathTweener -------------------------------------------------------------------------------

bool PathTweener::Startup() {
    Vector3 s = getter();
    std::vector<Vector3> wps;
    wps.reserve(waypoints.size() + 2);
    // The target's own position becomes waypoint 0, so the index given to the waypoint callback is
    // one above the index in `waypoints`.
    wps.push_back(s);
    for (Vector3 w : waypoints) {
        // Relative waypoints are offsets from the start, not from one another: from x = 1, offsets
        // 2 and 3 give 3 and 4. The z override comes after, so it wins over a relative z.
        if (relative) w = w + s;
        if (keepStartZ) w.z = s.z;
        wps.push_back(w);
    }
    path = TweenPath(pathType, std::move(wps), closed, resolution);
    if (speedBased) duration = duration > 0 ? path.Length() / duration : 0;
    currentWaypoint_ = -1;
    lastPerc_ = 0;
    return true;
}

// Startup builds the path from this flag, so a later change would not reach the geometry.
void PathTweener::SetPathClosed(bool on) {
    if (Locked()) return Refuse("closing the path after the start");
    closed = on;
}

void PathTweener::ApplyAt(double local, int cycle, const TweenCycle& prev, UpdateMode mode) {
    // Clamped, so an ease that overshoots stops at the ends of the path.
    float perc = Mathf::Clamp01(EasedAt(local));
    // Moved before any callback runs, so a waypoint callback sees the target at its new place.
    setter(path.GetPoint(perc));
    std::shared_ptr<const WaypointCallback> fn;
    // This copy keeps the function alive should the callback replace or drop it while it runs.
    if (callbacks) fn = callbacks->onWaypointChange;
    bool report = mode == UpdateMode::Update && fn && *fn;
    int last = static_cast<int>(path.waypoints().size()) - 1;
    const uint32_t serial = gotoSerial;
    // Steps one waypoint at a time so that a long frame skips none: from 1 to 4 it reports 2, 3
    // and 4. It stops as soon as a callback kills the tween or moves it elsewhere.
    auto walkTo = [&](int target) {
        while (currentWaypoint_ != target && active && gotoSerial == serial) {
            currentWaypoint_ += target > currentWaypoint_ ? 1 : -1;
            if (report) (*fn)(currentWaypoint_);
        }
    };
    if (freshStart) {
        // -1 stands before the first waypoint, so the walk reports waypoint 0 too.
        currentWaypoint_ = -1;
        lastPerc_ = 0;
    } else if (cycle != prev.index) {
        // Finish the loop that ended before walking the new one.
        walkTo(loopType == LoopType::Yoyo && prev.index % 2 == 1 ? 0 : last);
        // A yoyo loop turns round at the waypoint it has reached, while the other loop types start
        // again ahead of waypoint 0.
        if (loopType != LoopType::Yoyo) {
            currentWaypoint_ = -1;
            lastPerc_ = 0;
        }
    }
    // The direction comes from the eased position, so an ease that swings back counts as backward
    // as well.
    bool backward = perc < lastPerc_;
    lastPerc_ = perc;
    int index = path.WaypointAt(perc, backward);
    // A jump, or a tween without a waypoint callback, takes the index over silently; later updates
    // walk on from there.
    if (!report) {
        currentWaypoint_ = index;
        return;
    }
    walkTo(index);
}

// --- ArrayTweener ------------------------------------------------------------------------------

ArrayTweener::ArrayTweener(std::function<Vector3()> g, std::function<void(Vector3)> s, std::vector<Vector3> offs,
                           std::vector<float> durs)
    : getter(std::move(g)), setter(std::move(s)), offsets(std::move(offs)), durations(std::move(durs)) {
    // Sums the member, since `durs` has been moved from by now.
    duration = std::accumulate(durations.begin(), durations.end(), 0.0f);
}

bool ArrayTweener::Startup() {
    // ApplyAt indexes both lists with the same number and needs at least one entry, so unequal or
    // empty lists stop the tween here.
    if (offsets.empty() || offsets.size() != durations.size()) return false;
    start = getter();
    return true;
}

void ArrayTweener::ApplyAt(double local, int, const TweenCycle&, UpdateMode) {
    double t = local;
    size_t i = 0;
    // With durations 1, 2 and 3, a local time of 2.5 gives segment 1 with t = 1.5. An exact
    // boundary stays in the earlier segment, and the last one takes whatever is left, so rounding
    // cannot run past the list.
    while (i + 1 < durations.size() && t > durations[i]) {
        t -= durations[i];
        ++i;
    }
    // Offsets count from the start, not from the previous one: with offsets 1 and 3, the second
    // segment goes from start + 1 to start + 3.
    Vector3 from = i == 0 ? start : start + offsets[i - 1];
    Vector3 to = start + offsets[i];
    float segment = durations[i];
    float ft = static_cast<float>(std::max(0.0, t));
    // The ease runs over each segment separately, not over the whole tween. A custom ease gets its
    // time capped at the segment's length.
    float e = customEase ? (*customEase)(std::min(ft, segment), segment, overshoot, period)
                         : EvaluateEase(ease, ft, segment, overshoot, period);
    Vector3 v = from + (to - from) * e;
    if (snapping) v = Snap(v);
    setter(v);
}

}  // namespace platform::detail
