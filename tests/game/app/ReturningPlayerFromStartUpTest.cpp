// The returning player's page as a player three days away meets it from start-up: the dog waits
// on it, goes in a puff of cloud after a second and a half, the bonus bubble grows in with the
// title, the button and the hint, the back key cannot close it, and "Collect" flies the bubble
// onto the map's own over the current level before the page goes. Pictures of the moments go to
// $PELLORA_SCREENSHOT_DIR, else the test's temp folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/data/Common.h"
#include "game/events/Panels.h"
#include "game/framework/AudioController.h"
#include "game/map/TestScrollView.h"
#include "platform/core/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/fx/SkeletonAnimation.h"
#include "platform/store/Prefs.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/game/app/PhoneStartUp.h"

namespace Pellora {
namespace {

class ReturningPlayerFromStartUp : public test::PhoneStartUp {
protected:
    ReturningPlayerFromStartUp() {
        platform::Prefs::SetInt("unlock_level", 12);
        platform::Prefs::SetString("prevDayTime", Common::ToDateText(platform::DateTime::Now().AddDays(-3)));
    }
    void Look(const std::string& step) {
        const char* dir = std::getenv("PELLORA_SCREENSHOT_DIR");
        auto file = std::filesystem::path(dir && *dir ? dir : testing::TempDir()) /
                    ("returning_" + step + "_" + GetParam().name + ".png");
        EXPECT_TRUE(driver.Screenshot(file.string()));
    }
    platform::Transform* Page() const {
        Panels* panels = Panels::Instance();
        return panels ? panels->transform()->Find("bg/regression") : nullptr;
    }
    static float Alpha(platform::Transform* t) { return t->gameObject()->GetComponent<platform::CanvasGroup>()->alpha(); }
};

TEST_P(ReturningPlayerFromStartUp, TheDogGoesTheBonusGrowsInAndFliesOntoTheMap) {
    platform::SceneManager::LoadScene("Logo");
    ASSERT_TRUE(RunUntil([&] { return Page() && Page()->gameObject()->activeInHierarchy(); }, 40)) << "no returning page";
    platform::Transform* page = Page();
    platform::Transform* dog = page->Find("dog");
    platform::Transform* tail = page->Find("dog/tail");
    platform::Transform* bubble = page->Find("bubble");
    auto* skeleton = dog->gameObject()->GetComponent<platform::SkeletonAnimation>();
    ASSERT_TRUE(skeleton && skeleton->valid());

    // ---- the dog waits, wagging
    app.RunFor(0.2, Frame);
    const float wagA = tail->localRotation(), timeA = skeleton->state().GetCurrent(0)->trackTime;
    Look("1_dog");
    app.RunFor(0.15, Frame);
    EXPECT_EQ(skeleton->AnimationName(), "idle");
    EXPECT_NEAR(skeleton->state().GetCurrent(0)->trackTime - timeA, 0.15f, 1e-3);
    EXPECT_NE(tail->localRotation(), wagA);
    EXPECT_FLOAT_EQ(Alpha(dog), 1);
    EXPECT_FLOAT_EQ(Alpha(bubble), 0);
    EXPECT_FALSE(page->Find("btn_ok")->gameObject()->activeSelf());
    driver.Back();
    app.RunFor(0.1, Frame);
    EXPECT_EQ(Page(), page) << "the back key does not close it";

    // ---- a puff of cloud, the dog fades in it
    ASSERT_TRUE(RunUntil([&] { return page->Find("Dog_Cloud")->gameObject()->activeInHierarchy(); }, 1.5));
    app.RunFor(0.1, Frame);
    int puffs = 0;
    for (auto* s : page->Find("Dog_Cloud")->gameObject()->GetComponentsInChildren<platform::ParticleSystem>()) puffs += s->particleCount();
    EXPECT_GT(puffs, 5);
    EXPECT_FLOAT_EQ(Alpha(dog), 1) << "half a second before the dog goes";
    app.RunFor(0.55, Frame);
    const float fading = Alpha(dog);
    EXPECT_LT(fading, 1);
    EXPECT_GT(fading, 0);
    Look("2_cloud");
    app.RunFor(0.2, Frame);
    EXPECT_FLOAT_EQ(Alpha(dog), 0);

    // ---- the bonus grows in a second after the cloud
    ASSERT_TRUE(RunUntil([&] { return page->Find("btn_ok")->gameObject()->activeSelf(); }, 1));
    app.RunFor(0.25, Frame);
    EXPECT_GT(bubble->localScale().x, 0.1f);
    EXPECT_LT(bubble->localScale().x, 1.5f);
    EXPECT_GT(Alpha(page->Find("title")), 0);
    app.RunFor(0.3, Frame);
    EXPECT_FLOAT_EQ(bubble->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(Alpha(bubble), 1);
    platform::Transform* tip = Panels::Instance()->transform()->Find("tip");
    ASSERT_TRUE(tip->gameObject()->activeSelf()) << "the hint comes up under it";
    app.RunFor(0.6, Frame);
    Look("3_bonus");
    EXPECT_EQ(bubble->Find("Text")->gameObject()->GetComponent<platform::Text>()->text(),
              "+" + std::to_string(pd()->RegressionReward()));

    // ---- collected, it flies onto the map's bubble
    platform::GameObject* slot = TestScrollView::Instance()->CurLevel();
    ASSERT_NE(slot, nullptr);
    platform::Transform* target = slot->transform()->Find("bubble");
    const float before = (bubble->position() - target->position()).magnitude();
    ASSERT_TRUE(driver.Click(page->Find("btn_ok")->gameObject()));
    EXPECT_TRUE(AudioController::Instance()->isSoundPlaying("sound_reward"));
    app.RunFor(0.25, Frame);
    const float midway = (bubble->position() - target->position()).magnitude();
    EXPECT_LT(midway, before);
    EXPECT_GT(midway, 1);
    EXPECT_NE(Panels::Instance(), nullptr) << "still flying";
    Look("4_flight");
    ASSERT_TRUE(RunUntil([] { return Panels::Instance() == nullptr; }, 2));
    EXPECT_TRUE(target->gameObject()->activeInHierarchy()) << "the map's own bubble takes over";
    int bubbles = 0;
    for (int i = 0; i < slot->transform()->childCount(); ++i) bubbles += slot->transform()->GetChild(i)->gameObject()->name == "bubble";
    EXPECT_EQ(bubbles, 1) << "no second bubble left on the map";
}

INSTANTIATE_TEST_SUITE_P(Phones, ReturningPlayerFromStartUp, ::testing::Values(test::kPlainPhone, test::kNotchedPhone),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Pellora
