// The templates of the loading effect, the scene fader and the waiting overlay hold every part
// their code looks up, and build without a diagnostic.
#include <gtest/gtest.h>

#include "game/data/CoreStartup.h"
#include "game/framework/Loading.h"
#include "game/framework/LoadingPanel.h"
#include "game/framework/LoadingVFX.h"
#include "game/framework/TransitionComponents.h"
#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/fx/Animator.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

// Loads each template by its resource path, instantiates it and walks the result the way the
// runtime code does: by child index, by node path and by component type. SetUp runs the core
// start-up and registers the transition components before a test calls Build. The app member is
// constructed before SetUp and holds the log, so the warning counts closing both tests are read
// after the templates have been built and searched.
class TransitionTemplates : public ::testing::Test {
protected:
    void SetUp() override {
        CoreStartup::Run();
        RegisterTransitionComponents();
    }
    platform::GameObject* Build(const std::string& path) {
        auto tpl = platform::Resources::LoadTemplate(path);
        // A path that does not load gives nullptr, which the tests catch with ASSERT_NE before
        // they dereference the object.
        return tpl ? tpl->Instantiate() : nullptr;
    }
    platform::TestApp app;
};

TEST_F(TransitionTemplates, LoadingEffect) {
    platform::GameObject* go = Build(LoadingVFX::TemplatePath);
    ASSERT_NE(go, nullptr);
    ASSERT_NE(go->GetComponent<LoadingVFX>(), nullptr);
    platform::Transform* t = go->transform();
    // The parts are found by position: child 0 carries the particles, child 1 the texts.
    // Reordering the template's children breaks these lookups even if nothing is missing.
    ASSERT_GE(t->childCount(), 2);
    auto* main = t->GetChild(0)->gameObject()->GetComponent<platform::ParticleSystem>();
    ASSERT_NE(main, nullptr);
    EXPECT_GT(main->gameObject()->GetComponentsInChildren<platform::ParticleSystem>(true).size(), 1u);
    // The countdown text sits below the same child, so the order of the nodes decides which text
    // this search returns first.
    auto* label = t->GetChild(1)->gameObject()->GetComponentInChildren<platform::Text>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->gameObject()->name, "Text");  // the loading text comes first
    platform::Transform* countdown = t->GetChild(1)->Find("Canvas/Text_time");
    ASSERT_NE(countdown, nullptr);
    EXPECT_NE(countdown->gameObject()->GetComponent<platform::Text>(), nullptr);
    auto* logo = go->GetComponentInChildren<platform::Animator>(true);
    ASSERT_NE(logo, nullptr);
    for (const char* state : {"Open", "Hide", "Static"}) EXPECT_TRUE(logo->HasState(0, state)) << state;
    EXPECT_EQ(app.log().Count(platform::LogLevel::Warning), 0);
}

TEST_F(TransitionTemplates, SceneFaderAndWaitingOverlay) {
    platform::GameObject* fader = Build(Loading::TemplatePath);
    ASSERT_NE(fader, nullptr);
    EXPECT_NE(fader->GetComponent<Loading>(), nullptr);
    EXPECT_NE(fader->GetComponent<platform::CanvasGroup>(), nullptr);
    EXPECT_FALSE(fader->activeSelf());  // hidden until a screen asks

    platform::GameObject* overlay = Build("Prefabs/UI/LoadingPanel");
    ASSERT_NE(overlay, nullptr);
    auto* panel = overlay->GetComponent<LoadingPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->stateTextForTests(), nullptr);  // "bg/Text"
    EXPECT_NE(panel->gearForTests(), nullptr);       // "Gear"
    platform::Transform* bg = overlay->transform()->Find("bg");
    ASSERT_NE(bg, nullptr);
    ASSERT_GT(bg->childCount(), 0);
    EXPECT_NE(bg->GetChild(0)->gameObject()->GetComponent<platform::Image>(), nullptr);
    ASSERT_FALSE(panel->Prefs.empty());
    // The first entry of Prefs is itself a template path; it has to load, but is not instantiated
    // here.
    EXPECT_TRUE(platform::Resources::LoadTemplate(panel->Prefs[0]));
    EXPECT_EQ(app.log().Count(platform::LogLevel::Warning), 0);
}

}  // namespace
}  // namespace Pellora
