/*
 * Parses skeleton JSON into skins, mix times and animations, and answers lookups on the result.
 * Load goes through a cache whose loader reads the text and hands it to Parse, which can also be
 * called directly on text. Parse returns null only when the document or its "animations" object is
 * unusable; absent skins, mixes or events just leave defaults.
 */
#include "platform/fx/SkeletonData.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/resources/Cache.h"
#include "platform/resources/Resources.h"
#include "platform/store/Json.h"

namespace platform {
namespace {
Cache<SkeletonData>& Skeletons() {
    // Built on the first call, so it does not depend on the order in which globals are
    // initialized.
    static Cache<SkeletonData> cache("skeleton", "Animations", {".json"}, [](const std::filesystem::path&, const std::string& resource) {
        auto text = Resources::LoadText(resource);
        return text ? SkeletonData::Parse(*text, resource) : nullptr;
    });
    return cache;
}
}  // namespace

// The pointer refers into this object's map, so it must not outlive the SkeletonData.
const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view animation) const {
    auto it = animations.find(animation);
    return it == animations.end() ? nullptr : &it->second;
}

bool SkeletonData::HasSkin(std::string_view skin) const {
    return std::find(skins.begin(), skins.end(), skin) != skins.end();
}

float SkeletonData::GetMix(std::string_view from, std::string_view to) const {
    // Pairs are directional: a mix from idle to open says nothing about open to idle, which gets
    // defaultMix unless it is listed too.
    auto it = mixes.find({std::string(from), std::string(to)});
    return it == mixes.end() ? defaultMix : it->second;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view name) { return Skeletons().Get(name); }

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view json, std::string_view source) {
    std::string src(source);
    auto doc = ParseJson(json);
    const Json* anims = doc ? JChild(*doc, "animations") : nullptr;
    if (!anims || !anims->is_object()) {
        Log::Warning("skeleton '" + src + "' is not a JSON object with \"animations\"");
        return nullptr;
    }
    auto d = std::make_shared<SkeletonData>();
    d->name = src;
    // Added before the file's list is read, so a file that names "default" again adds no second
    // entry.
    d->skins.push_back("default");
    if (const Json* skins = JChild(*doc, "skins"); skins && skins->is_array())
        for (const Json& s : *skins)
            if (s.is_string() && !d->HasSkin(s.get<std::string>())) d->skins.push_back(s.get<std::string>());
    // Negative times are raised to 0, here and for the mixes and durations below.
    d->defaultMix = std::max(0.0f, JFloat(*doc, "defaultMix", 0));
    if (const Json* mixes = JChild(*doc, "mixes"); mixes && mixes->is_array())
        for (const Json& m : *mixes)
            d->mixes[{JString(m, "from"), JString(m, "to")}] = std::max(0.0f, JFloat(m, "duration"));
    for (const auto& item : anims->items()) {
        SkeletonAnimationData a;
        a.name = item.key();
        a.duration = std::max(0.0f, JFloat(item.value(), "duration", 0));
        if (!JChild(item.value(), "duration"))
            Log::Warning("skeleton '" + src + "': animation '" + a.name + "' has no duration; it completes at once");
        if (const Json* evs = JChild(item.value(), "events"); evs && evs->is_array())
            for (const Json& e : *evs)
                a.events.push_back({JString(e, "name"), JFloat(e, "time"), JInt(e, "int"), JFloat(e, "float"), JString(e, "string")});
        // Files may list events in any order; the stable sort keeps file order for events that
        // share a time.
        std::stable_sort(a.events.begin(), a.events.end(), [](const SpineEvent& x, const SpineEvent& y) { return x.time < y.time; });
        a.timelines = ParsePartTimelines(JChild(item.value(), "timelines"), src + "/" + a.name);
        // The pair builds its key before its value, so a.name is copied before a is moved from.
        d->animations.emplace(a.name, std::move(a));
    }
    return d;
}

}  // namespace platform
