/*
 * Poses the parts of a box from keyed clips and swaps their pictures by skin. Awake records each
 * part's rest pose and dresses the box. Play then picks a clip by name, and Update moves its time
 * forward through Seek, which hands over to Apply to blend the keys and write the transforms. Key
 * values are relative to the recorded rest pose, so that pose has to be captured before a clip
 * moves a part.
 */
#include "game/framework/BoxSkeleton.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/resources/Properties.h"
#include "platform/ui/Image.h"

namespace Pellora {

namespace {

// The position here is also the index into bodySkins and lidSkins: "c_3" is 2 and picks the third
// picture of each list.
const char* const kSkins[] = {"a_1", "b_2", "c_3", "d_4"};
const char* const kParts[] = {"body", "lid", "shine"};

int SkinIndex(const std::string& skin) {
    for (int i = 0; i < 4; ++i)
        if (skin == kSkins[i]) return i;
    return -1;
}

// The defaults are the neutral pose, so K(0, 0, 0) puts a part exactly at rest at time 0.
BoxSkeleton::Key K(float t, float x, float y, float s = 1, float turn = 0) { return {t, {x, y, 0}, s, turn}; }

}  // namespace

const platform::FieldTable<BoxSkeleton>& BoxSkeleton::Fields() {
    static const platform::FieldTable<BoxSkeleton> table{"BoxSkeleton", {
        platform::Field<&BoxSkeleton::bodySkins>("bodySkins"),
        platform::Field<&BoxSkeleton::lidSkins>("lidSkins"),
        platform::Field<&BoxSkeleton::initialSkin>("initialSkin"),
    }};
    return table;
}

float BoxSkeleton::Clip::Length() const {
    float end = 0;
    for (const Track& tr : tracks)
        if (!tr.keys.empty()) end = std::max(end, tr.keys.back().time);
    return end;
}

// OPen_3 starts its lid and shine at the pose where Open_2 leaves them (lid at -20, 120, turned
// 12), so playing one after the other shows no jump.
const std::vector<BoxSkeleton::Clip>& BoxSkeleton::Clips() {
    // Appear drops the box in with a squash; Open_1 is the closed box rocking (its first pose is
    // the closed box); Open_2 throws the lid open and keeps it up; OPen_3 knocks the open lid
    // again for the next item.
    static const std::vector<Clip> clips{
        {"Appear", {{"body", {K(0, 0, 300, 0.2f), K(0.25f, 0, 0, 1.1f), K(0.4f, 0, 0, 0.95f), K(0.5f, 0, 0, 1)}},
                    {"lid", {K(0, 0, 300, 0.2f), K(0.25f, 0, 0, 1.1f), K(0.4f, 0, 0, 0.95f), K(0.5f, 0, 0, 1)}}}},
        {"Open_1", {{"body", {K(0, 0, 0), K(0.3f, 0, 0, 1, -4), K(0.6f, 0, 0, 1, 4), K(0.9f, 0, 0)}},
                    {"lid", {K(0, 0, 0), K(0.3f, 0, 6, 1, -6), K(0.6f, 0, 6, 1, 6), K(0.9f, 0, 0)}}}},
        {"Open_2", {{"body", {K(0, 0, 0), K(0.15f, 0, -20, 1.08f), K(0.3f, 0, 0, 1)}},
                    {"lid", {K(0, 0, 0), K(0.15f, 0, -10, 1.05f), K(0.35f, -30, 150, 1, 18), K(0.5f, -20, 120, 1, 12)}},
                    {"shine", {K(0, 0, 0, 0), K(0.3f, 0, 0, 0), K(0.5f, 0, 0, 1.1f), K(0.7f, 0, 0, 1)}}}},
        {"OPen_3", {{"body", {K(0, 0, 0), K(0.1f, 0, -15, 1.06f), K(0.25f, 0, 0, 1)}},
                    {"lid", {K(0, -20, 120, 1, 12), K(0.1f, -10, 80, 1, 6), K(0.25f, -30, 160, 1, 20),
                             K(0.4f, -20, 120, 1, 12)}},
                    {"shine", {K(0, 0, 0, 1), K(0.15f, 0, 0, 1.25f), K(0.4f, 0, 0, 1)}}}},
    };
    return clips;
}

// The match is exact, including case. An empty name finds nothing, which makes Seek and Apply do
// nothing after Clear.
const BoxSkeleton::Clip* BoxSkeleton::FindClip(const std::string& name) {
    for (const Clip& c : Clips())
        if (c.name == name) return &c;
    return nullptr;
}

void BoxSkeleton::Awake() {
    FindParts();
    Initialize();
}

void BoxSkeleton::FindParts() {
    if (found_) return;
    // Set before the search so that it runs once: a second pass would record an animated pose as
    // the rest pose.
    found_ = true;
    for (const char* name : kParts)
        if (platform::Transform* t = transform()->Find(name))
            parts_.push_back({name, Part{platform::Ref<platform::Transform>(t), t->localPosition(), t->localScale(),
                                         t->localRotation()}});
}

BoxSkeleton::Part* BoxSkeleton::PartNamed(const std::string& name) {
    for (auto& [n, p] : parts_)
        if (n == name) return &p;
    return nullptr;
}

bool BoxSkeleton::SetSkin(const std::string& skin) {
    const int i = SkinIndex(skin);
    if (i < 0) {
        platform::Log::Warning("BoxSkeleton '" + gameObject()->name + "': unknown skin '" + skin + "'");
        return false;
    }
    FindParts();
    skin_ = skin;
    auto dress = [i](Part* p, const std::vector<platform::Sprite*>& list) {
        // A missing part or picture is skipped and the old picture stays, though the skin still
        // counts as set.
        if (!p || !p->t || i >= static_cast<int>(list.size()) || !list[i]) return;
        if (auto* img = p->t->gameObject()->GetComponent<platform::Image>()) img->SetSprite(list[i]);
    };
    dress(PartNamed("body"), bodySkins);
    dress(PartNamed("lid"), lidSkins);
    return true;
}

void BoxSkeleton::Initialize() {
    // Clear does not look for parts itself, so they must be known first.
    FindParts();
    Clear();
    if (!SetSkin(initialSkin)) SetSkin("a_1");
}

void BoxSkeleton::Clear() {
    clip_.clear();
    time_ = 0;
    paused_ = ended_ = loop_ = false;
    for (auto& [n, p] : parts_) {
        if (!p.t) continue;
        p.t->SetLocalPosition(p.restPosition);
        p.t->SetLocalScale(p.restScale);
        p.t->SetLocalRotation(p.restTurn);
    }
    // The shine only shows while a lid is open.
    if (Part* shine = PartNamed("shine"); shine && shine->t) shine->t->SetLocalScale({0, 0, 0});
}

bool BoxSkeleton::Play(const std::string& clip, bool loop) {
    FindParts();
    if (!FindClip(clip)) {
        platform::Log::Warning("BoxSkeleton '" + gameObject()->name + "': no clip '" + clip + "'");
        return false;
    }
    clip_ = clip;
    loop_ = loop;
    paused_ = ended_ = false;
    Seek(0);
    return true;
}

void BoxSkeleton::Update() {
    if (IsPlaying()) Seek(time_ + platform::Time::deltaTime());
}

void BoxSkeleton::Seek(float time) {
    const Clip* clip = FindClip(clip_);
    if (!clip) return;
    const float length = clip->Length();
    if (time >= length) {
        // Looping keeps the overshoot: time 1.0 in the 0.9 long Open_1 becomes 0.1. A clip of zero
        // length ends instead, as fmod by zero gives no usable time.
        if (loop_ && length > 0) time = std::fmod(time, length);
        else {
            time = length;
            // Stays set until Play or Clear, so seeking back poses the parts without resuming
            // playback.
            ended_ = true;
        }
    }
    time_ = time;
    Apply();
}

void BoxSkeleton::Apply() {
    const Clip* clip = FindClip(clip_);
    if (!clip) return;
    for (const Track& tr : clip->tracks) {
        Part* p = PartNamed(tr.part);
        if (!p || !p->t || tr.keys.empty()) continue;
        // Used when the time is past the last key or the track has a single key.
        Key k = tr.keys.back();
        for (size_t i = 0; i + 1 < tr.keys.size(); ++i) {
            const Key &a = tr.keys[i], &b = tr.keys[i + 1];
            if (time_ > b.time) continue;
            // Halfway example: Appear's body at 0.125 lies between keys 0 and 0.25, so f is 0.5,
            // the offset 150 and the scale 0.65. Two keys at the same time would divide by zero,
            // so the later one wins.
            const float f = b.time > a.time ? std::clamp((time_ - a.time) / (b.time - a.time), 0.0f, 1.0f) : 1.0f;
            k = {time_, a.offset + (b.offset - a.offset) * f, a.scale + (b.scale - a.scale) * f, a.turn + (b.turn - a.turn) * f};
            break;
        }
        p->t->SetLocalPosition(p->restPosition + k.offset);
        p->t->SetLocalScale(p->restScale * k.scale);
        p->t->SetLocalRotation(p->restTurn + k.turn);
    }
}

const char* TreasureChestSkin(ChestPictureKind picture) {
    switch (picture) {
        case ChestPictureKind::TreasureMap1: return "b_2";
        case ChestPictureKind::TreasureMap2: return "c_3";
        default: return "a_1";
    }
}

}  // namespace Pellora
