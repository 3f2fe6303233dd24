/*
 * Turns authored JSON keys into sorted tracks and poses child transforms from them.
 * ParsePartTimelines completes and sorts the keys, PartTrack::At blends the two around a moment,
 * and PartPoser::Apply combines the result with the rest pose it remembered for the part. The
 * poser tells clips apart by the address of their tracks, so a PartTimelines object must stay in
 * place while it plays.
 */
#include "platform/fx/PartTimeline.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/store/Json.h"

namespace platform {

namespace {

float Lerp(float a, float b, float f) { return a + (b - a) * f; }

PartKey::Curve CurveNamed(const std::string& name, std::string_view source) {
    if (name.empty() || name == "linear") return PartKey::Curve::Linear;
    if (name == "smooth") return PartKey::Curve::Smooth;
    if (name == "stepped") return PartKey::Curve::Stepped;
    Log::Warning("timelines of '" + std::string(source) + "': unknown curve '" + name + "', linear taken");
    return PartKey::Curve::Linear;
}

}  // namespace

PartKey PartTrack::At(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front();
    for (size_t i = 1; i < keys.size(); ++i) {
        const PartKey &a = keys[i - 1], &b = keys[i];
        // Passing every key at or before time means that, of several later keys sharing a time,
        // the last becomes a; this gives authored jumps.
        if (time >= b.time) continue;
        // With y going from 0 at time 0 to 12 at 0.3, time 0.075 gives f = 0.25 and y = 3; smooth
        // turns f into 0.15625 and y into 1.875.
        float f = b.time > a.time ? (time - a.time) / (b.time - a.time) : 1.0f;
        if (b.curve == PartKey::Curve::Stepped) f = 0;
        else if (b.curve == PartKey::Curve::Smooth) f = f * f * (3 - 2 * f);
        // Copying a carries its show over unblended.
        PartKey k = a;
        k.time = time;
        k.x = Lerp(a.x, b.x, f);
        k.y = Lerp(a.y, b.y, f);
        k.rotate = Lerp(a.rotate, b.rotate, f);
        k.scaleX = Lerp(a.scaleX, b.scaleX, f);
        k.scaleY = Lerp(a.scaleY, b.scaleY, f);
        return k;
    }
    return keys.back();
}

PartTimelines ParsePartTimelines(const Json* timelines, std::string_view source) {
    PartTimelines out;
    if (!timelines || !timelines->is_object()) return out;
    for (const auto& item : timelines->items()) {
        if (!item.value().is_array()) {
            Log::Warning("timelines of '" + std::string(source) + "': part '" + item.key() + "' is no list of keys");
            continue;
        }
        PartTrack track{item.key(), {}};
        // Starts at the neutral pose, so the first key may leave out anything. Values are
        // inherited in the order written, not in time order, because sorting comes afterwards.
        PartKey last;
        for (const Json& k : item.value()) {
            if (!k.is_object()) continue;
            PartKey key = last;
            key.time = std::max(0.0f, JFloat(k, "time", last.time));
            key.x = JFloat(k, "x", last.x);
            key.y = JFloat(k, "y", last.y);
            key.rotate = JFloat(k, "rotate", last.rotate);
            // "scale" sets both; "scaleX"/"scaleY" then change one of them.
            const float both = JFloat(k, "scale", -1);
            // A missing "scale" reads as -1, so a negative one counts as missing too. "scale": 2
            // with "scaleX": 3 gives 3 and 2.
            key.scaleX = JFloat(k, "scaleX", both >= 0 ? both : last.scaleX);
            key.scaleY = JFloat(k, "scaleY", both >= 0 ? both : last.scaleY);
            if (JChild(k, "show")) track.keysShow = true;
            key.show = JBool(k, "show", last.show);
            key.curve = CurveNamed(JString(k, "curve"), source);
            track.keys.push_back(key);
            last = key;
        }
        // Stable, so keys with equal times keep their written order, which At depends on.
        std::stable_sort(track.keys.begin(), track.keys.end(), [](const PartKey& a, const PartKey& b) { return a.time < b.time; });
        if (!track.keys.empty()) out.push_back(std::move(track));
    }
    return out;
}

// A path that finds nothing is remembered as well, so the search is not repeated each frame. The
// returned pointer goes stale when a later call adds a part, so use it before the next lookup.
PartPoser::Part* PartPoser::PartAt(Transform* root, const std::string& path) {
    for (Part& p : parts_)
        if (p.path == path) return p.t ? &p : nullptr;
    Transform* t = root->Find(path);
    Part part{path, Ref<Transform>(t), {}, {}, 0, true, false};
    if (t) {
        part.position = t->localPosition();
        part.scale = t->localScale();
        part.rotation = t->localRotation();
        part.active = t->gameObject()->activeSelf();
    }
    parts_.push_back(part);
    return t ? &parts_.back() : nullptr;
}

void PartPoser::RestPart(Part& part) {
    if (!part.posed || !part.t) return;
    part.posed = false;
    part.t->SetLocalPosition(part.position);
    part.t->SetLocalScale(part.scale);
    part.t->SetLocalRotation(part.rotation);
    part.t->gameObject()->SetActive(part.active);
}

void PartPoser::Apply(Transform* root, const PartTimelines& tracks, float time) {
    if (!root) return;
    if (last_ != &tracks) {
        // Another clip: what it does not key stands at rest.
        Rest();
        last_ = &tracks;
    }
    for (const PartTrack& track : tracks) {
        Part* part = PartAt(root, track.path);
        if (!part) continue;
        const PartKey k = track.At(time);
        part->posed = true;
        // Built from the rest pose, not the current one, so repeated calls do not pile up: a rest
        // scale of 2 with a key of 1.5 stays at 3.
        part->t->SetLocalPosition(part->position + Vector3(k.x, k.y, 0));
        part->t->SetLocalScale({part->scale.x * k.scaleX, part->scale.y * k.scaleY, part->scale.z});
        part->t->SetLocalRotation(part->rotation + k.rotate);
        if (track.keysShow && part->t->gameObject()->activeSelf() != k.show) part->t->gameObject()->SetActive(k.show);
    }
}

void PartPoser::Rest() {
    // The parts stay in the list with their first rest pose, ready for the next clip.
    for (Part& p : parts_) RestPart(p);
    last_ = nullptr;
}

}  // namespace platform
