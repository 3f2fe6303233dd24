// Only components that override Update/LateUpdate (or opt in) are ticked; the others still
// hear the rest of the lifecycle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"

using namespace platform;

namespace {
// Checks which components get per-frame calls, at compile time through TicksOf and at run time
// through this shared log. The overrides below append a line when called, so comparing the whole
// list checks both who was called and in what order. The list outlives a single test, hence the
// clear at the start of each.
std::vector<std::string> calls;

struct Quiet : Component {
    void Start() override { calls.push_back("quiet start"); }
    void OnApplicationPause(bool) override { calls.push_back("quiet pause"); }
};
struct Public : Component {
    void Update() override { calls.push_back("public update"); }
};
// LateUpdate is private here, and TicksOf has to detect the override all the same.
class Private : public Component {
    void LateUpdate() override { calls.push_back("private late"); }
};
// No override of its own: the one inherited from Public must still count.
struct Inherits : Public {};

static_assert(TicksOf<Quiet>() == Component::TickNone);
static_assert(TicksOf<Public>() == Component::TickUpdate);
static_assert(TicksOf<Private>() == Component::TickLateUpdate);
static_assert(TicksOf<Inherits>() == Component::TickUpdate);
}  // namespace

TEST(Ticking, OnlyOverridesAreCalledInCreationOrder) {
    TestApp app;
    calls.clear();
    auto* go = GameObject::Create("a");
    go->AddComponent<Quiet>();
    go->AddComponent<Private>();
    go->AddComponent<Inherits>();
    app.Step(0.1);
    // Private was added before Inherits yet reports after it, because the Update calls come before
    // the LateUpdate calls within a frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"quiet start", "public update", "private late"}));
    calls.clear();
    app.SetPaused(true);
    // No step is needed: the pause reaches Quiet during SetPaused, even though it has no ticks.
    EXPECT_EQ(calls, (std::vector<std::string>{"quiet pause"}));
}

TEST(Ticking, ACloneTicksLikeItsOriginalAndTicksCanChange) {
    TestApp app;
    calls.clear();
    auto* go = GameObject::Create("a");
    auto* p = go->AddComponent<Public>();
    auto* copy = Instantiate(go);
    app.Step(0.1);
    EXPECT_EQ(calls.size(), 2u);
    calls.clear();
    p->SetTicking(Component::TickNone);
    app.Step(0.1);
    EXPECT_EQ(calls.size(), 1u);
    calls.clear();
    p->SetTicking(Component::TickUpdate);
    // The new mask replaces the old one, so the copy's Update is no longer called and the single
    // entry comes from p.
    copy->GetComponent<Public>()->SetTicking(Component::TickLateUpdate);  // no LateUpdate of its own
    app.Step(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"public update"}));
}
