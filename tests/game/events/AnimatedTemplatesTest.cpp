// The animated parts of the meta screens' templates have the data their code plays: the treasure
// map's explorer and dog every clip its steps play, the returning player's dog its clip, the
// season pass's marker and banner their states (the marker its "playSpeed"), each clip keying
// only parts the figure has; the pig's burst, the dog's cloud and the zone map's backgrounds
// their particle systems. The templates are read as the game reads them, the data through the
// game's own loaders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/events/TreasureMapStep.h"
#include "platform/app/TestApp.h"
#include "platform/core/JsonParse.h"
#include "platform/fx/AnimatorController.h"
#include "platform/fx/SkeletonData.h"
#include "platform/resources/Resources.h"

namespace Pellora {
namespace {

using platform::Json;

// A resource that can't be read and text that doesn't parse both come back as a default Json, so a
// failed load shows up in the caller's next assertion and not here.
Json Load(const std::string& resource) {
    auto text = platform::Resources::LoadText(resource);
    if (!text) return {};
    auto doc = platform::ParseJson(*text);
    return doc ? *doc : Json{};
}

// Looks at direct children only and returns the first with that name. The pointer leads into the
// tree passed in, so that tree must outlive it; callers keep the loaded document in a local for
// this reason.
const Json* Child(const Json& node, const std::string& name) {
    if (const auto it = node.find("children"); it != node.end())
        for (const Json& c : *it)
            if (c.value("name", "") == name) return &c;
    return nullptr;
}

// Follows a slash-separated path one child at a time and gives null as soon as a step has no
// match. The first name is a child of `node`, never `node` itself.
const Json* At(const Json& node, const std::string& path) {
    const Json* at = &node;
    size_t from = 0;
    while (at && from <= path.size()) {
        const size_t slash = path.find('/', from);
        // For "bg/s2" the first round takes 2 characters, "bg", and moves `from` to 3. The second
        // finds no slash; the count is then far too large, which substr cuts at the end of the
        // string, giving "s2".
        at = Child(*at, path.substr(from, slash - from));
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return at;
}

// Takes null so that the result of At can be passed straight in: a missing node and a missing
// component then fail the same assertion in the caller.
const Json* Component(const Json* node, const char* type) {
    if (!node) return nullptr;
    if (const auto it = node->find("components"); it != node->end())
        for (const Json& c : *it)
            if (c.value("type", "") == type) return &c;
    return nullptr;
}

// Counts the node itself and everything below it, at most one per node.
int ParticleSystems(const Json& node) {
    int n = Component(&node, "ParticleSystem") ? 1 : 0;
    if (const auto it = node.find("children"); it != node.end())
        for (const Json& c : *it) n += ParticleSystems(c);
    return n;
}

// Every part a clip keys is a child of the figure.
void ExpectPartsOf(const Json& figure, const platform::PartTimelines& timelines, const std::string& clip) {
    // With no timelines the loop below would check nothing and pass, so an empty clip has to fail
    // on its own.
    EXPECT_FALSE(timelines.empty()) << clip << " moves nothing";
    for (const platform::PartTrack& track : timelines) EXPECT_NE(At(figure, track.path), nullptr) << clip << " keys " << track.path;
}

// The skeleton on `path`, with every clip of `clips` keyed onto its parts.
void ExpectSkeleton(const Json& tpl, const std::string& path, const std::vector<std::string>& clips) {
    SCOPED_TRACE(path);
    const Json* figure = At(tpl, path);
    const Json* skeleton = Component(figure, "SkeletonAnimation");
    // A failed ASSERT leaves only this helper; the calling test goes on to its next figure.
    ASSERT_NE(skeleton, nullptr);
    auto data = platform::SkeletonData::Load(skeleton->value("skeletonDataAsset", ""));
    ASSERT_NE(data, nullptr);
    for (const std::string& clip : clips) {
        const platform::SkeletonAnimationData* anim = data->FindAnimation(clip);
        ASSERT_NE(anim, nullptr) << "no clip " << clip;
        EXPECT_GT(anim->duration, 0) << clip;
        ExpectPartsOf(*figure, anim->timelines, clip);
    }
}

// The animator on `path`: its default state keyed onto its parts, with `parameter` when named.
void ExpectAnimator(const Json& tpl, const std::string& path, const char* parameter = nullptr) {
    SCOPED_TRACE(path);
    const Json* node = At(tpl, path);
    const Json* animator = Component(node, "Animator");
    ASSERT_NE(animator, nullptr);
    auto data = platform::AnimatorControllerData::Load(animator->value("controller", ""));
    ASSERT_NE(data, nullptr);
    const auto& state = data->states[static_cast<size_t>(data->defaultState)];
    // Track paths are resolved from the animator's own node, not from the template's root.
    ExpectPartsOf(*node, state.timelines, state.name);
    if (parameter) {
        const auto* p = data->FindParameter(parameter);
        ASSERT_NE(p, nullptr) << "no parameter " << parameter;
        EXPECT_EQ(p->type, platform::AnimatorParameterType::Float);
        // A float parameter that exists but isn't the state's speed parameter would pass the
        // checks above and still have no effect on playback.
        EXPECT_EQ(state.speedParameter, parameter) << "the parameter sets the state's speed";
    }
}

TEST(AnimatedTemplates, TheTreasureMapsFiguresHaveEveryClipItsStepsPlay) {
    platform::TestApp app;
    const Json tpl = Load("Prefabs/UI/TreasureMap/TreasureMapPanel");
    std::vector<std::string> clips;
    // The clip names are the enum's member names, so a member added to TreasureMapAnim is at once
    // required of both figures.
    for (const auto& member : EnumTable<TreasureMapAnim>::members) clips.emplace_back(member.name);
    ExpectSkeleton(tpl, "bg/s2/show/speedUp/progress/pet", clips);
    ExpectSkeleton(tpl, "bg/s2/GoPath/npc/icon", clips);
}

TEST(AnimatedTemplates, TheReturningDogAndTheSeasonPassHaveWhatTheyPlay) {
    platform::TestApp app;
    const Json panels = Load("Prefabs/UI/common/Panels");
    const Json* dog = Component(At(panels, "bg/regression/dog"), "SkeletonAnimation");
    ASSERT_NE(dog, nullptr);
    // The clip asked for is the one the template's component names, so the test follows a change
    // of "animationName".
    ExpectSkeleton(panels, "bg/regression/dog", {dog->value("animationName", "")});

    const Json season = Load("Prefabs/UI/Season/SeasonPanel");
    ExpectAnimator(season, "bg/unLock_level");
    const Json* rows = At(season, "bg/Scroll View/Viewport/Content/items");
    ASSERT_NE(rows, nullptr);
    // Each row is passed as the root, so the same relative path reaches that row's own marker.
    for (const Json& row : rows->at("children")) ExpectAnimator(row, "lock/unLock", "playSpeed");
}

TEST(AnimatedTemplates, TheEffectsTheCodePlaysHaveParticles) {
    platform::TestApp app;
    struct Case {
        const char* resource;
        const char* path;
    };
    for (Case c : {Case{"Prefabs/UI/piggyBank/PiggyBankPanel", "bg/show/PigEffect"},
                   Case{"Prefabs/UI/common/Panels", "bg/regression/Dog_Cloud"},
                   Case{"Prefabs/UI/Season/SeasonPanel", "bg/unLock/unlock gold"}}) {
        SCOPED_TRACE(c.path);
        const Json tpl = Load(c.resource);
        const Json* effect = At(tpl, c.path);
        ASSERT_NE(effect, nullptr);
        EXPECT_GT(ParticleSystems(*effect), 0);
    }
    const Json scene = Load("Scenes/InstanceZonesScreen");
    const Json* screen = nullptr;
    // A scene lists its top objects under "roots", which Child doesn't read, so the screen is
    // searched for one level below each root.
    for (const Json& root : scene.at("roots"))
        if (const Json* s = Child(root, "InstanceZonesScreen")) screen = s;
    ASSERT_NE(screen, nullptr);
    const Json* holder = Child(*screen, "bg2");
    ASSERT_TRUE(holder && !holder->at("children").empty());
    EXPECT_GT(ParticleSystems(holder->at("children")[0]), 0) << "the scene's own background effect";
    const Json* manager = Component(screen, "InstanceZonesManager");
    ASSERT_NE(manager, nullptr);
    // A missing list becomes an empty one and fails the size check, which also guards own[2]
    // further down.
    const std::vector<std::string> own = manager->value("bgPrefab2", std::vector<std::string>{});
    ASSERT_GE(own.size(), 3u) << "the football zone takes the third";
    for (const std::string& path : own) {
        SCOPED_TRACE(path);
        const Json effect = Load(path);
        ASSERT_TRUE(effect.is_object());
        EXPECT_GT(ParticleSystems(effect), 0);
    }
    ASSERT_TRUE(Load(own[2]).contains("children")) << "the football zone draws the first child";
    // The loop above counts the whole prefab, so systems outside the first child would satisfy it;
    // this count covers that child alone. The loaded temporary lives until the end of the
    // statement, long enough for the reference into it.
    EXPECT_GT(ParticleSystems(Load(own[2])["children"][0]), 0);
}

}  // namespace
}  // namespace Pellora
