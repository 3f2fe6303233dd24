/*
 * Builds tweens and steers the ones already registered. The factories check their arguments, build
 * a tweener core and pass it to Register, which fills in the runner's defaults, hands the core to
 * the TweenRunner of the current App and returns a weak handle. Punch and shake are first worked
 * out as plain lists of offsets and durations, then go through ToArray like a caller's own lists.
 * The bulk calls pair a matcher (target, int id, string id or everything) with an operation, and
 * Filtered runs the pair over the runner's tweens and counts the successes. With no App current,
 * factories log a warning and give back an empty handle, while bulk calls and queries quietly
 * report nothing.
 */
#include "platform/tween/Tweens.h"

#include <cmath>
#include <memory>

#include "platform/core/AppHost.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweeners.h"

namespace platform {
using detail::TweenCore;

namespace {
// Null means no App is current, and the warning has then been logged, so callers just return an
// empty Tween. The pointer refers to a system held by the App and must not be deleted or kept.
TweenRunner* RunnerFor(const char* what) {
    AppHost* app = AppHost::Current();
    if (!app) {
        Log::Warning(std::string("Tweens::") + what + ": no App is running; the tween is inactive");
        return nullptr;
    }
    return &app->System<TweenRunner>();
}

// Negative durations become 0, and so does NaN, because the comparison is false for it.
float CleanDuration(float d) { return d > 0 ? d : 0; }

// Last step of creating a tween. The ease, autoKill and loopType of the core are overwritten here,
// so a value given to them before this call is lost; other settings, such as alphaOnly or
// relative, must be made before it, while the concrete type is still at hand.
Tween Register(std::shared_ptr<TweenCore> core, TweenRunner& r) {
    // Sequences keep the ease they were built with; the default is meant for single tweeners.
    if (core->kind == TweenCore::Kind::Tweener) core->ease = r.defaultEase;
    core->autoKill = r.defaultAutoKill;
    core->loopType = r.defaultLoopType;
    // Taken before the move below, which leaves core empty. The returned Tween holds this weak
    // pointer, so a handle alone does not keep a tween alive.
    std::weak_ptr<TweenCore> handle = core;
    r.Add(std::move(core));
    return Tween(handle);
}

// Shortens v to length max and keeps its direction; shorter vectors pass unchanged. The m > 0 test
// avoids dividing by zero for a zero vector when max is negative.
Vector3 ClampMagnitude(Vector3 v, float max) {
    float m = v.magnitude();
    return m > max && m > 0 ? v * (max / m) : v;
}

// Later segments last longer when fading, so the motion settles as it shrinks.
std::vector<float> SegmentDurations(int count, float duration, bool growing) {
    // The raw lengths are scaled so that they add up to duration. With count 4, duration 1 and
    // growing on, the raw values 0.25, 0.5, 0.75 and 1 sum to 2.5 and become 0.1, 0.2, 0.3 and
    // 0.4.
    std::vector<float> d(static_cast<size_t>(count));
    float sum = 0;
    for (int i = 0; i < count; ++i) {
        d[i] = growing ? duration * (i + 1) / static_cast<float>(count) : duration / count;
        sum += d[i];
    }
    // A duration of 0 gives a sum of 0; the entries then stay 0 instead of being divided by it.
    if (sum > 0)
        for (auto& x : d) x *= duration / sum;
    return d;
}

// Vibrato counts segments per second, cut down to a whole number: 10 over 0.55 seconds gives 5.
// The minimum of 2 leaves room for one real offset plus the final return to zero, and keeps the
// divisions by count valid when duration or vibrato is 0.
int SegmentCount(int vibrato, float duration) {
    int n = static_cast<int>(vibrato * duration);
    return n < 2 ? 2 : n;
}

// Runs op on each active tween that matches and returns how many times op answered true. The order
// of the tests matters: op has side effects, so it must come after the match. A tween that op
// declines is not counted.
template <class Match, class Op>
int Filtered(Match match, Op op) {
    AppHost* app = AppHost::Current();
    if (!app) return 0;
    int n = 0;
    app->System<TweenRunner>().ForEach([&](const std::shared_ptr<TweenCore>& t) {
        if (t->active && match(*t) && op(*t)) ++n;
    });
    return n;
}

auto ByTarget(const Object* o) {
    return [o](const TweenCore& t) {
        // A null object matches nothing; without this test it would equal the target of tweens
        // that have none.
        if (!o) return false;
        // A dead target no longer counts as a match, but the tween can still be found through an
        // object id below. The pointer o is compared and never dereferenced.
        if (t.target == o && !t.TargetDead()) return true;
        return t.id.kind == detail::TweenId::Kind::Object && t.id.object == o;
    };
}
auto ByInt(int id) {
    return [id](const TweenCore& t) { return t.id.kind == detail::TweenId::Kind::Int && t.id.number == id; };
}
// Captures the view, not a copy of the text, so the matcher must not outlive the caller's string.
// The uses here finish within the same call.
auto ByString(std::string_view id) {
    return [id](const TweenCore& t) { return t.id.kind == detail::TweenId::Kind::String && t.id.text == id; };
}

auto KillOp(bool complete) {
    return [complete](TweenCore& t) {
        t.Kill(complete);
        return true;
    };
}
auto CompleteOp(bool withCallbacks) {
    return [withCallbacks](TweenCore& t) {
        // Tweens that are already complete, or whose loop count is negative, are left untouched
        // and not counted.
        if (t.complete || t.loops < 0) return false;
        t.Complete(withCallbacks);
        return true;
    };
}
// Pause and play report true just for tweens they act on, so the returned totals count changes,
// not matches. Restart, rewind and kill count every active match instead.
bool PauseOp(TweenCore& t) {
    if (!t.playing) return false;
    t.Pause();
    return true;
}
bool PlayOp(TweenCore& t) {
    // A completed tween is not started again by Play; RestartOp has no such test.
    if (t.playing || t.complete) return false;
    t.Play();
    return true;
}
auto RestartOp(bool includeDelay) {
    return [includeDelay](TweenCore& t) {
        t.Restart(includeDelay, -1);
        return true;
    };
}
auto RewindOp(bool includeDelay) {
    return [includeDelay](TweenCore& t) {
        t.Rewind(includeDelay);
        return true;
    };
}
bool Any(const TweenCore&) { return true; }

// Gathers weak handles to the matching tweens. With playingOnly set, a tween must be playing and
// not yet complete; otherwise paused and completed ones are included too.
template <class Match>
std::vector<Tween> Collect(Match match, bool playingOnly) {
    std::vector<Tween> out;
    AppHost* app = AppHost::Current();
    if (!app) return out;
    app->System<TweenRunner>().ForEach([&](const std::shared_ptr<TweenCore>& t) {
        if (match(*t) && (!playingOnly || (t->playing && !t->complete))) out.emplace_back(std::weak_ptr<TweenCore>(t));
    });
    return out;
}
}  // namespace

namespace detail {
// Fills one offset from the start value per segment, swinging back and forth along direction with
// shrinking reach. For a direction of length 1, 4 segments and elasticity 0.5, the signed lengths
// are 1, -0.375, 0.5 and 0: strength falls by 0.25 a step, and odd steps are also multiplied by
// the elasticity. Elasticity 0 gives no swing to the opposite side.
void BuildPunch(Vector3 direction, float duration, int vibrato, float elasticity, std::vector<Vector3>& offsets,
                std::vector<float>& durations) {
    elasticity = Mathf::Clamp01(elasticity);
    float strength = direction.magnitude();
    int count = SegmentCount(vibrato, duration);
    float decay = strength / count;
    durations = SegmentDurations(count, duration, true);
    // The loop below stops one short of the end, so the last offset stays zero and brings the
    // value back to its start.
    offsets.assign(static_cast<size_t>(count), Vector3{});
    for (int i = 0; i < count - 1; ++i) {
        if (i == 0) offsets[i] = direction;
        else if (i % 2 == 1) offsets[i] = -ClampMagnitude(direction, strength * elasticity);
        else offsets[i] = ClampMagnitude(direction, strength);
        strength -= decay;
    }
}

// Both lists are computed once, with the random directions already drawn, so the motion is fixed
// before the tweener exists. As with a punch, the last offset is left at zero to end at the start
// value. If vectorBased is false, strength.x alone sets the size.
void BuildShake(float duration, Vector3 strength, bool vectorBased, int vibrato, float randomness, bool fadeOut,
                bool zOnly, std::vector<Vector3>& offsets, std::vector<float>& durations) {
    float magnitude = vectorBased ? strength.magnitude() : strength.x;
    // Kept unchanged as the reference for share, while magnitude shrinks when fading.
    float full = magnitude;
    int count = SegmentCount(vibrato, duration);
    float decay = magnitude / count;
    durations = SegmentDurations(count, duration, fadeOut);
    offsets.assign(static_cast<size_t>(count), Vector3{});
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < count - 1; ++i) {
        // Each jolt turns roughly back on the previous one, give or take the randomness.
        if (i > 0) angle = angle - 180.0f + Random::Range(-randomness, randomness);
        float rad = angle * Mathf::Deg2Rad;
        // Fraction of the strength still left. With 10 segments and fadeOut, the sixth jolt gets
        // 0.5; without fadeOut it stays 1. A zero strength yields 0 rather than a division by
        // zero.
        float share = full > 0 ? magnitude / full : 0;
        Vector3 v;
        if (zOnly) {
            float amount = vectorBased ? strength.z : strength.x;
            // Only the cosine is used, so the near half turn between jolts mostly flips the sign:
            // 30 degrees gives about 0.87 of the amount, and -150 gives about -0.87.
            v = {0, 0, amount * share * std::cos(rad)};
        } else if (vectorBased) {
            // Each axis is scaled by its own strength, so the jolts lie on an ellipse, and
            // strength.z affects just the fade reference here.
            v = {strength.x * share * std::cos(rad), strength.y * share * std::sin(rad), 0};
        } else {
            v = {magnitude * std::cos(rad), magnitude * std::sin(rad), 0};
        }
        offsets[i] = v;
        if (fadeOut) magnitude -= decay;
    }
}
// x and z follow f linearly, while y combines an OutQuad climb with the hops. With y going from 0
// to 4, power 2, jumps 2 and f 0.25, the climb gives 4 * 0.4375 = 1.75 and the hop is at its top,
// so y is 3.75.
Vector3 JumpPoint(Vector3 s, Vector3 end, float power, int jumps, float f) {
    float phase = f * jumps;
    // Position inside the current hop, from 0 up to but not including 1.
    float within = phase - std::floor(phase);
    // Pins the end to the ground, and stops an eased f above 1 from beginning another hop.
    if (f >= 1) within = 0;
    // Each hop rises and falls like a yoyo of OutQuad; the height change eases in the same way.
    float hop = EvaluateEase(Ease::OutQuad, 1 - std::fabs(2 * within - 1), 1);
    return {s.x + (end.x - s.x) * f, s.y + (end.y - s.y) * EvaluateEase(Ease::OutQuad, f, 1) + power * hop,
            s.z + (end.z - s.z) * f};
}
}  // namespace detail

// Silent counterpart of RunnerFor, for queries where having no App is an ordinary answer.
TweenRunner* Tweens::Runner() {
    AppHost* app = AppHost::Current();
    return app ? &app->System<TweenRunner>() : nullptr;
}

// Strings go to the text tweener and other types to ValueTweener, chosen at compile time. The
// runner is looked up first, so without an App that warning appears and the accessors are not
// examined.
template <class T>
Tween Tweens::ToValue(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
    TweenRunner* r = RunnerFor("To");
    if (!r) return {};
    if (!getter || !setter) {
        Log::Warning("Tweens::To: a getter and a setter are needed; the tween is inactive");
        return {};
    }
    if constexpr (std::is_same_v<T, std::string>) {
        return Register(std::make_shared<detail::TextTweener>(std::move(getter), std::move(setter), std::move(endValue),
                                                              CleanDuration(duration)),
                        *r);
    } else {
        static_assert(detail::IsValueTweenable<T>, "Tweens::To: unsupported value type");
        return Register(std::make_shared<detail::ValueTweener<T>>(std::move(getter), std::move(setter), endValue,
                                                                  CleanDuration(duration)),
                        *r);
    }
}

// The template body lives in this source file, so other files can link just the types instantiated
// here. A new value type needs a line here as well as support in IsValueTweenable and
// ValueTweener.
template Tween Tweens::ToValue<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween Tweens::ToValue<double>(std::function<double()>, std::function<void(double)>, double, float);
template Tween Tweens::ToValue<int>(std::function<int()>, std::function<void(int)>, int, float);
template Tween Tweens::ToValue<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween Tweens::ToValue<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween Tweens::ToValue<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);
template Tween Tweens::ToValue<std::string>(std::function<std::string()>, std::function<void(std::string)>,
                                            std::string, float);

Tween Tweens::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha, float duration) {
    TweenRunner* r = RunnerFor("ToAlpha");
    if (!r) return {};
    if (!getter || !setter) {
        Log::Warning("Tweens::ToAlpha: a getter and a setter are needed; the tween is inactive");
        return {};
    }
    // The black in the end colour is a filler: alphaOnly, set below, limits the tween to the alpha
    // channel.
    auto core = std::make_shared<detail::ValueTweener<Color>>(std::move(getter), std::move(setter),
                                                              Color(0, 0, 0, endAlpha), CleanDuration(duration));
    core->alphaOnly = true;
    return Register(std::move(core), *r);
}

Tween Tweens::ToAngle(std::function<float()> getter, std::function<void(float)> setter, float endDegrees,
                      float duration, RotateMode mode) {
    TweenRunner* r = RunnerFor("ToAngle");
    if (!r) return {};
    if (!getter || !setter) {
        Log::Warning("Tweens::ToAngle: a getter and a setter are needed; the tween is inactive");
        return {};
    }
    auto core = std::make_shared<detail::ValueTweener<float>>(std::move(getter), std::move(setter), endDegrees,
                                                              CleanDuration(duration));
    core->isAngle = true;
    core->rotateMode = mode;
    // In the two axis-add modes endDegrees is an amount to turn by, so the tween is marked
    // relative.
    if (mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd) core->relative = true;
    return Register(std::move(core), *r);
}

Tween Tweens::ToText(std::function<std::string()> getter, std::function<void(std::string)> setter,
                     std::string endValue, float duration, bool richTextEnabled) {
    // Shares the checks and the registration of ToValue; the rich text flag is then set through
    // the handle, replacing the tweener's default of true.
    Tween t = ToValue<std::string>(std::move(getter), std::move(setter), std::move(endValue), duration);
    t.SetRichText(richTextEnabled);
    return t;
}

Tween Tweens::ToArray(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                      std::vector<Vector3> endOffsets, std::vector<float> durations) {
    TweenRunner* r = RunnerFor("ToArray");
    if (!r) return {};
    // The lists are read in pairs, one duration per offset, so their sizes must agree and there
    // must be at least one segment.
    if (!getter || !setter || endOffsets.empty() || endOffsets.size() != durations.size()) {
        Log::Warning("Tweens::ToArray: needs a getter, a setter and as many durations as offsets; the tween is inactive");
        return {};
    }
    // Cleaned one by one, so a negative entry becomes an instant step and does not shorten the
    // others.
    for (auto& d : durations) d = CleanDuration(d);
    return Register(std::make_shared<detail::ArrayTweener>(std::move(getter), std::move(setter), std::move(endOffsets),
                                                           std::move(durations)),
                    *r);
}

// Common end of both ToPath overloads; they differ in keepZ, which tells the tweener to leave z
// where the target has it.
static Tween MakePath(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<Vector3> wps,
                      float duration, PathType type, PathMode mode, int resolution, bool keepZ) {
    TweenRunner* r = RunnerFor("ToPath");
    if (!r) return {};
    if (!getter || !setter) {
        Log::Warning("Tweens::ToPath: a getter and a setter are needed; the tween is inactive");
        return {};
    }
    // Unlike missing accessors, an empty path is just a warning: the tween is still registered and
    // runs for its duration.
    if (wps.empty()) Log::Warning("Tweens::ToPath: no waypoints; the path stays at its start");
    return Register(std::make_shared<detail::PathTweener>(std::move(getter), std::move(setter), std::move(wps),
                                                          CleanDuration(duration), type, mode, resolution, keepZ),
                    *r);
}

Tween Tweens::ToPath(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                     std::vector<Vector3> waypoints, float duration, PathType pathType, PathMode pathMode,
                     int resolution) {
    return MakePath(std::move(getter), std::move(setter), std::move(waypoints), duration, pathType, pathMode,
                    resolution, false);
}

Tween Tweens::ToPath(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                     const std::vector<Vector2>& waypoints, float duration, PathType pathType, PathMode pathMode,
                     int resolution) {
    // Each Vector2 is converted to a Vector3. Its z carries no information, hence the true passed
    // as keepZ below.
    std::vector<Vector3> wps(waypoints.begin(), waypoints.end());
    return MakePath(std::move(getter), std::move(setter), std::move(wps), duration, pathType, pathMode, resolution,
                    true);
}

Tween Tweens::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 direction,
                    float duration, int vibrato, float elasticity) {
    std::vector<Vector3> offsets;
    std::vector<float> durations;
    // The duration is cleaned before building because it sets both the segment count and the
    // segment lengths. The accessors are checked later, in ToArray.
    detail::BuildPunch(direction, CleanDuration(duration), vibrato, elasticity, offsets, durations);
    return ToArray(std::move(getter), std::move(setter), std::move(offsets), std::move(durations));
}

Tween Tweens::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                    float strength, int vibrato, float randomness, bool fadeOut) {
    std::vector<Vector3> offsets;
    std::vector<float> durations;
    // Non-vector mode reads just the x of the strength. The random directions are drawn here,
    // before ToArray checks anything, so a call that ends in an empty handle still advances the
    // random sequence.
    detail::BuildShake(CleanDuration(duration), {strength, strength, strength}, false, vibrato, randomness, fadeOut,
                       false, offsets, durations);
    return ToArray(std::move(getter), std::move(setter), std::move(offsets), std::move(durations));
}

Tween Tweens::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                    Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    std::vector<Vector3> offsets;
    std::vector<float> durations;
    // Vector mode: x and y shake with separate strengths, and z stays still because zOnly is
    // false.
    detail::BuildShake(CleanDuration(duration), strength, true, vibrato, randomness, fadeOut, false, offsets,
                       durations);
    return ToArray(std::move(getter), std::move(setter), std::move(offsets), std::move(durations));
}

platform::Sequence Tweens::Sequence() {
    TweenRunner* r = RunnerFor("Sequence");
    if (!r) return {};
    // Register returns a plain Tween, so its core is wrapped again to offer the Sequence
    // interface.
    return platform::Sequence(Register(std::make_shared<detail::SequenceCore>(), *r).Core());
}

Tween Tweens::DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale) {
    // The sequence holds nothing but an interval, so its step completes when the delay has passed
    // and the callback fires then.
    return Sequence().AppendInterval(CleanDuration(delay)).OnStepComplete(std::move(callback)).SetUpdate(ignoreTimeScale);
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    // The getter and the setter share this heap value, which takes the place of a target's
    // property. It lives as long as either closure, so the caller need not keep anything.
    auto value = std::make_shared<float>(from);
    return To([value] { return *value; },
              [value, fn = std::move(onUpdate)](float v) {
                  *value = v;
                  if (fn) fn(v);
              },
              to, duration);
}

Tween Tweens::Int(int from, int to, float duration, std::function<void(int)> onUpdate) {
    auto value = std::make_shared<int>(from);
    return To([value] { return *value; },
              [value, fn = std::move(onUpdate)](int v) {
                  *value = v;
                  if (fn) fn(v);
              },
              to, duration);
}

Tween Tweens::Vector(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> onUpdate) {
    auto value = std::make_shared<Vector3>(from);
    return To([value] { return *value; },
              [value, fn = std::move(onUpdate)](Vector3 v) {
                  *value = v;
                  if (fn) fn(v);
              },
              to, duration);
}

float Tweens::EasedValue(float from, float to, float perc, Ease ease, float overshootOrAmplitude, float period) {
    // The ease gives a fraction that is not clamped here, so eases that overshoot can return
    // values beyond from or to.
    return from + (to - from) * EvaluateEase(ease, perc, 1, overshootOrAmplitude, period);
}

float Tweens::EasedValue(float from, float to, float perc, const AnimationCurve& curve) {
    // A curve without keys falls back to a straight line; front and back below need at least one
    // key.
    if (curve.length() == 0) return from + (to - from) * perc;
    float first = curve.keys().front().time, last = curve.keys().back().time;
    // perc is stretched over the curve's own time span: with keys from 2 to 6, a perc of 0.25
    // samples time 3. A curve value of 0 means from, and 1 means to.
    return from + (to - from) * curve.Evaluate(first + (last - first) * perc);
}

int Tweens::Kill(const Object* t, bool complete) { return Filtered(ByTarget(t), KillOp(complete)); }
int Tweens::Kill(int id, bool complete) { return Filtered(ByInt(id), KillOp(complete)); }
int Tweens::Kill(std::string_view id, bool complete) { return Filtered(ByString(id), KillOp(complete)); }
int Tweens::KillAll(bool complete) { return Filtered(Any, KillOp(complete)); }
int Tweens::Complete(const Object* t, bool cb) { return Filtered(ByTarget(t), CompleteOp(cb)); }
int Tweens::Complete(int id, bool cb) { return Filtered(ByInt(id), CompleteOp(cb)); }
int Tweens::Complete(std::string_view id, bool cb) { return Filtered(ByString(id), CompleteOp(cb)); }
int Tweens::CompleteAll(bool cb) { return Filtered(Any, CompleteOp(cb)); }
int Tweens::Pause(const Object* t) { return Filtered(ByTarget(t), PauseOp); }
int Tweens::Pause(int id) { return Filtered(ByInt(id), PauseOp); }
int Tweens::Pause(std::string_view id) { return Filtered(ByString(id), PauseOp); }
int Tweens::PauseAll() { return Filtered(Any, PauseOp); }
int Tweens::Play(const Object* t) { return Filtered(ByTarget(t), PlayOp); }
int Tweens::Play(int id) { return Filtered(ByInt(id), PlayOp); }
int Tweens::Play(std::string_view id) { return Filtered(ByString(id), PlayOp); }
int Tweens::PlayAll() { return Filtered(Any, PlayOp); }
int Tweens::Restart(const Object* t, bool d) { return Filtered(ByTarget(t), RestartOp(d)); }
int Tweens::Restart(int id, bool d) { return Filtered(ByInt(id), RestartOp(d)); }
int Tweens::Restart(std::string_view id, bool d) { return Filtered(ByString(id), RestartOp(d)); }
int Tweens::Rewind(const Object* t, bool d) { return Filtered(ByTarget(t), RewindOp(d)); }
int Tweens::Rewind(int id, bool d) { return Filtered(ByInt(id), RewindOp(d)); }
int Tweens::Rewind(std::string_view id, bool d) { return Filtered(ByString(id), RewindOp(d)); }
// Counts each active match, whether or not the jump changes its position.
int Tweens::Goto(const Object* t, float to, bool andPlay) {
    return Filtered(ByTarget(t), [to, andPlay](TweenCore& c) {
        c.Goto(to, andPlay);
        return true;
    });
}

// The queries use Collect, so the playing flag has the same meaning in IsTweening and in the
// list-returning calls.
bool Tweens::IsTweening(const Object* t, bool playing) { return !Collect(ByTarget(t), playing).empty(); }
bool Tweens::IsTweening(int id, bool playing) { return !Collect(ByInt(id), playing).empty(); }
bool Tweens::IsTweening(std::string_view id, bool playing) { return !Collect(ByString(id), playing).empty(); }
std::vector<Tween> Tweens::TweensByTarget(const Object* t, bool playing) { return Collect(ByTarget(t), playing); }
std::vector<Tween> Tweens::TweensById(int id, bool playing) { return Collect(ByInt(id), playing); }
std::vector<Tween> Tweens::TweensById(std::string_view id, bool playing) { return Collect(ByString(id), playing); }

int Tweens::TotalActiveTweens() {
    TweenRunner* r = Runner();
    return r ? r->ActiveCount() : 0;
}

int Tweens::TotalPlayingTweens() {
    TweenRunner* r = Runner();
    return r ? r->PlayingCount() : 0;
}

}  // namespace platform
