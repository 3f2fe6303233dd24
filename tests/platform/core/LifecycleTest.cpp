// The object model: lifecycle order, destruction timing, weak handles, activation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/TestApp.h"
#include "platform/core/NodeLookup.h"
#include "platform/core/Objects.h"

using namespace platform;

namespace {
// AddComponent takes no arguments here, so probes find the log through this pointer. It is valid
// only while a Lifecycle fixture exists, and the callbacks use it without a null check.
std::vector<std::string>* journal = nullptr;

// Logs its tag and the callback's name. The tag is read when the callback runs, so on an active
// object a tag set after AddComponent returns is too late for Awake and OnEnable, which still log
// "p".
struct Probe : Component {
    std::string tag = "p";
    void Awake() override { journal->push_back(tag + ".Awake"); }
    void OnEnable() override { journal->push_back(tag + ".OnEnable"); }
    void Start() override { journal->push_back(tag + ".Start"); }
    void Update() override { journal->push_back(tag + ".Update"); }
    void LateUpdate() override { journal->push_back(tag + ".LateUpdate"); }
    void OnDisable() override { journal->push_back(tag + ".OnDisable"); }
    void OnDestroy() override { journal->push_back(tag + ".OnDestroy"); }
};

// Gives each test its own journal and app. log is declared before app and so outlives it. The
// destructor shuts the app down first, because the callbacks write through journal and would
// dereference null if it were cleared earlier.
class Lifecycle : public testing::Test {
protected:
    Lifecycle() { journal = &log; }
    ~Lifecycle() override {
        app.Shutdown();  // teardown still reports into the journal
        journal = nullptr;
    }
    std::vector<std::string> log;
    TestApp app;
};
}  // namespace

TEST_F(Lifecycle, AwakeAndEnableAtCreationStartBeforeFirstUpdate) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Probe>();
    // No Step has run yet, so both entries come from within AddComponent.
    EXPECT_EQ(log, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    app.Step(0.1);
    app.Step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate",
                                             "p.Update", "p.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnlyWhenActivated) {
    auto* parent = GameObject::Create("parent");
    parent->SetActive(false);
    // The child's own flag is on; the inactive parent alone keeps it out of the hierarchy, and
    // that holds back even Awake.
    auto* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Probe>();
    app.Step(0.1);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    app.Step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyAtEndOfFrameImmediateAtOnce) {
    auto* a = GameObject::Create("a");
    auto* pa = a->AddComponent<Probe>();
    pa->tag = "a";
    auto* b = GameObject::Create("b");
    b->AddComponent<Probe>()->tag = "b";
    app.Step(0.1);
    log.clear();
    // A Ref turns false once its object is gone, so it can be tested after destruction, when the
    // raw pointers must no longer be used.
    Ref<GameObject> ra(a), rb(b);
    Ref<Probe> rpa(pa);

    Destroy(a);
    EXPECT_TRUE(ra);  // still there until the frame ends
    DestroyImmediate(b);
    EXPECT_FALSE(rb);
    EXPECT_EQ(log, (std::vector<std::string>{"b.OnDisable", "b.OnDestroy"}));
    log.clear();

    // The pending Destroy does not stop this frame's callbacks: a still gets Update and
    // LateUpdate, and is disabled and destroyed after them.
    app.Step(0.1);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rpa);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(Lifecycle, DelayedDestroyWaitsScaledTime) {
    auto* a = GameObject::Create("a");
    Ref<GameObject> ra(a);
    Destroy(a, 0.5f);
    // Stops at 0.4 s, short of the 0.5 s delay; the next run reaches 0.6 s. Staying off the exact
    // limit keeps rounding in the summed steps from deciding the result.
    app.RunFor(0.4, 0.1);
    EXPECT_TRUE(ra);
    app.RunFor(0.2, 0.1);
    EXPECT_FALSE(ra);
}

TEST_F(Lifecycle, DestroyingParentDestroysChildrenAndTheirRefs) {
    auto* p = GameObject::Create("p");
    auto* c = GameObject::Create("c", p->transform());
    auto* probe = c->AddComponent<Probe>();
    Ref<Probe> rp(probe);
    Ref<Transform> rt(c->transform());
    // Only the parent is named, so the dead Refs to the child's component and transform show that
    // destruction goes down the tree.
    DestroyImmediate(p);
    EXPECT_FALSE(rp);
    EXPECT_FALSE(rt);
    // This "p" is the probe's default tag, not the name of the parent object.
    EXPECT_EQ(log.back(), "p.OnDestroy");
}

TEST_F(Lifecycle, SetActiveFalseDisablesAndTrueReEnablesWithoutSecondAwake) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Probe>();
    app.Step(0.1);
    log.clear();
    go->SetActive(false);
    app.Step(0.1);
    go->SetActive(true);
    app.Step(0.1);
    // Start is absent because it already ran in the first Step, before the log was cleared. The
    // Step taken while inactive adds nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"p.OnDisable", "p.OnEnable", "p.Update", "p.LateUpdate"}));
}

TEST_F(Lifecycle, DisabledComponentSkipsUpdatesButStillAwakes) {
    auto* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>();
    // The probe was enabled when added, so turning it off logs OnDisable after OnEnable. Start has
    // not run by then and waits for the first Step after it is enabled again.
    p->SetEnabled(false);
    app.Step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.OnDisable"}));
    log.clear();
    p->SetEnabled(true);
    app.Step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(Lifecycle, UpdatesRunInCreationOrder) {
    for (const char* n : {"x", "y", "z"}) GameObject::Create(n)->AddComponent<Probe>()->tag = n;
    log.clear();
    // This Step is thrown away because it also logs Start; the next one holds updates only.
    app.Step(0.1);
    log.clear();
    app.Step(0.1);
    // Each phase finishes for every object before the next begins, so no LateUpdate comes between
    // two Updates.
    EXPECT_EQ(log, (std::vector<std::string>{"x.Update", "y.Update", "z.Update", "x.LateUpdate", "y.LateUpdate",
                                             "z.LateUpdate"}));
}

TEST_F(Lifecycle, ComponentDestroyedAloneLeavesObject) {
    auto* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>();
    Ref<Probe> rp(p);
    // The argument is the component, so its object and transform must survive.
    Destroy(p);
    app.Step(0.1);
    EXPECT_FALSE(rp);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_NE(go->transform(), nullptr);
}

TEST_F(Lifecycle, HierarchyPathsAndWorldPositions) {
    auto* root = GameObject::Create("root");
    auto* bg = GameObject::Create("bg", root->transform());
    auto* btn = GameObject::Create("btn_close", bg->transform());
    root->transform()->SetLocalPosition({10, 0, 0});
    root->transform()->SetLocalScale({2, 2, 1});
    bg->transform()->SetLocalRotation(90);
    btn->transform()->SetLocalPosition({1, 0, 0});
    EXPECT_EQ(root->transform()->Find("bg/btn_close"), btn->transform());
    {
        OptionalLookup probe;
        EXPECT_EQ(root->transform()->Find("bg/missing"), nullptr);
    }
    // Working up from btn: local (1, 0, 0) is turned 90 degrees by bg into (0, 1, 0), doubled by
    // root's scale to (0, 2, 0), then moved by root's position to (10, 2, 0).
    Vector3 p = btn->transform()->position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);

    // Reparenting keeps the world position by default.
    btn->transform()->SetParent(nullptr);
    EXPECT_NEAR(btn->transform()->position().y, 2, 1e-4);
    EXPECT_EQ(btn->transform()->parent(), nullptr);
    // Reparenting must update both sides: btn has no parent now, and bg no longer counts it as a
    // child.
    EXPECT_EQ(bg->transform()->childCount(), 0);
}

TEST_F(Lifecycle, InstantiateCopiesComponentsAndChildren) {
    auto* src = GameObject::Create("item");
    src->AddComponent<Probe>()->tag = "copy";
    GameObject::Create("icon", src->transform())->transform()->SetLocalPosition({1, 2, 0});
    src->SetActive(false);
    log.clear();
    // The source is inactive, so the copy is too, and its probe stays asleep with an empty log.
    GameObject* copy = Instantiate(src);
    EXPECT_EQ(copy->name, "item(Clone)");
    EXPECT_FALSE(copy->activeSelf());
    ASSERT_NE(copy->transform()->Find("icon"), nullptr);
    EXPECT_EQ(copy->transform()->Find("icon")->localPosition(), Vector3(1, 2, 0));
    ASSERT_NE(copy->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Probe>()->tag, "copy");
    EXPECT_TRUE(log.empty());
    // The entries carry the tag "copy", not "p", so the field was copied before Awake ran.
    copy->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"copy.Awake", "copy.OnEnable"}));
    // A copy of the copy has the components too (a list built from a copied template, say).
    GameObject* again = Instantiate(copy);
    ASSERT_NE(again->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(again->GetComponent<Probe>()->tag, "copy");
}

TEST_F(Lifecycle, FindObjectsOfTypeRespectsInactive) {
    GameObject::Create("a")->AddComponent<Probe>();
    auto* b = GameObject::Create("b");
    b->AddComponent<Probe>();
    b->SetActive(false);
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Probe>(true).size(), 2u);
    EXPECT_EQ(GameObject::Find("b"), nullptr);
    EXPECT_NE(GameObject::Find("a"), nullptr);
}

// A handler that switches a child off while its parent is going inactive must not leave the
// child's components believing they are still enabled.
TEST_F(Lifecycle, ChildSwitchedOffDuringParentDeactivationStillDisablesAndReEnables) {
    struct Closer : Component {
        GameObject* child = nullptr;
        // Runs in the middle of the parent's deactivation, so the child is switched off by two
        // routes within one call. child must be set before the parent goes inactive, as it is used
        // without a check.
        void OnDisable() override { child->SetActive(false); }
    };
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Probe>()->tag = "c";
    parent->AddComponent<Closer>()->child = child;
    log.clear();
    parent->SetActive(false);
    // Two routes off, yet a single OnDisable.
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"}));
    log.clear();
    // With the parent still inactive this only sets the child's own flag; OnEnable comes from
    // activating the parent on the next line.
    child->SetActive(true);
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnEnable"}));
}
