// The home shell's smaller parts: the free edition's shop page, the free-shop badge and its
// one-time shortcut, the top bar on narrow screens, the no-network notice, the input mask and the
// hyperlinks of the screen's texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "MapTestSupport.h"
#include "game/data/Common.h"
#include "game/data/CoreStartup.h"
#include "game/data/Edition.h"
#include "game/framework/BaseUIPanel.h"
#include "game/map/NewSelectLevelPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Text.h"
#include "platform/core/NodeLookup.h"

namespace Pellora {
namespace {

constexpr const char* kShell = "UICanvas/NewSelectLevelPanel";

class HomeParts : public test::MapTest {
protected:
    explicit HomeParts(platform::TestApp::Settings s = {}) : MapTest(s) {}
    void Arrive(double seconds = 1) {
        platform::Prefs::SetInt("unlock_level", 5);
        platform::SceneManager::LoadScene("LevelScreen");
        Advance(seconds);
        shell = NewSelectLevelPanel::Instance();
        ASSERT_NE(shell, nullptr);
    }
    platform::GameObject* Find(const std::string& path) { return driver.Find(std::string(kShell) + "/" + path); }

    NewSelectLevelPanel* shell = nullptr;
    platform::TestDriver driver{app};
};

// In the free edition the free shop takes the shop page's place under the name "ShopPanel".
TEST_F(HomeParts, FreeEditionShowsTheFreeShop) {
    Edition::SetFree(true);
    Arrive();
    platform::Transform* page = Find("Pages/3")->transform();
    ASSERT_EQ(page->childCount(), 1);
    EXPECT_EQ(page->GetChild(0)->gameObject()->name, "ShopPanel");
    EXPECT_NE(page->Find("ShopPanel/bg/Scroll View/Viewport/Content/free_item_ad"), nullptr) << "the free shop's ad track";
}

TEST_F(HomeParts, RegularEditionKeepsTheRegularShop) {
    Arrive();
    platform::Transform* page = Find("Pages/3")->transform();
    ASSERT_EQ(page->childCount(), 1);
    {
        platform::OptionalLookup quiet;  // missing on purpose: the regular shop has no ad track
        EXPECT_EQ(page->Find("ShopPanel/bg/Scroll View/Viewport/Content/free_item_ad"), nullptr);
    }
    EXPECT_NE(page->Find("ShopPanel/bg/title/btn_close"), nullptr) << "the shop's own panel";
}

// Without the free shop the shop badge stays off, and the shell stays on its tab.
TEST_F(HomeParts, FreeShopBadgeStaysOff) {
    Edition::SetFree(true);
    Arrive(0.25);
    platform::GameObject* badge = Find("UI/tab3/Image/tip");
    EXPECT_FALSE(badge->activeSelf());
    Advance(0.4);
    EXPECT_EQ(shell->curTab, 2);
    EXPECT_TRUE(Common::FreeShopTipShown);
}

TEST_F(HomeParts, NoNetworkNoticeAndInputMask) {
    Arrive();
    EXPECT_FALSE(Find("noNetWork")->activeSelf());
    Common::IsNetworkOn = false;
    shell->ShowNoNetWork();
    EXPECT_TRUE(Find("noNetWork")->activeSelf());
    Common::IsNetworkOn = true;
    shell->ShowNoNetWork();
    EXPECT_FALSE(Find("noNetWork")->activeSelf());

    shell->IsCanOperation(false);
    EXPECT_TRUE(Find("mask")->activeSelf());
    shell->IsCanOperation(true);
    EXPECT_FALSE(Find("mask")->activeSelf());
}

// A changed avatar plays its shine once: across the button in 1 s after 0.3 s, then hidden.
TEST_F(HomeParts, ChangedAvatarShinesOnce) {
    Arrive();
    platform::GameObject* effect = Find("TopUI/top/head/effect");
    EXPECT_FALSE(effect->activeSelf());
    shell->IsChangeHead = true;
    shell->UpdateUIShow();
    EXPECT_FALSE(shell->IsChangeHead);
    EXPECT_TRUE(effect->activeSelf());
    platform::Transform* shine = effect->transform()->GetChild(0);
    EXPECT_FLOAT_EQ(shine->localPosition().x, -550);
    Advance(0.8);
    EXPECT_GT(shine->localPosition().x, -550);
    Advance(0.6);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_FLOAT_EQ(shine->localPosition().x, -550);
}

// The level map's start cue works only while the Play tab shows its active face.
TEST_F(HomeParts, StartCueOnlyOnThePlayTab) {
    Arrive();
    EXPECT_TRUE(shell->StartBtnAction());
    shell->ChangePanel(3);
    Advance(0.4);
    EXPECT_FALSE(shell->StartBtnAction());
}

// On screens narrower than 9:16 the top bar's children after the first shrink to fit; at 9:16
// nothing changes.
class NarrowTopBar : public HomeParts {
protected:
    NarrowTopBar() : HomeParts(test::ScreenOf(1080, 2400)) {}
};

TEST_F(NarrowTopBar, ChildrenAfterTheFirstShrink) {
    Arrive();
    platform::Transform* top = Find("TopUI/top")->transform();
    float bar = top->gameObject()->GetComponent<platform::RectTransform>()->rect().width;
    float need = 100;
    for (int i = 0; i < top->childCount(); ++i) need += top->GetChild(i)->gameObject()->GetComponent<platform::RectTransform>()->rect().width;
    ASSERT_LT(bar, need - 100);
    EXPECT_FLOAT_EQ(top->GetChild(0)->localScale().x, 1);
    for (int i = 1; i < top->childCount(); ++i) EXPECT_NEAR(top->GetChild(i)->localScale().x, bar / need, 1e-4f) << i;
}

TEST_F(HomeParts, AtNineBySixteenTheTopBarKeepsItsScale) {
    Arrive();
    platform::Transform* top = Find("TopUI/top")->transform();
    for (int i = 0; i < top->childCount(); ++i) EXPECT_FLOAT_EQ(top->GetChild(i)->localScale().x, 1) << i;
    EXPECT_FLOAT_EQ(Find("UI")->transform()->localScale().x, 1);
}

// Every tab stays on screen: the outer edges of the first and last enabled tabs lie within the
// screen's width, whatever its shape.
TEST_F(NarrowTopBar, TheTabBarFitsTheScreen) {
    Arrive();
    auto* shellRect = driver.Find(kShell)->GetComponent<platform::RectTransform>();
    platform::Transform* bar = Find("UI")->transform();
    float left = 1e9f, right = -1e9f;
    for (int i = 0; i < bar->childCount(); ++i) {
        auto* tab = bar->GetChild(i)->gameObject();
        if (!tab->activeInHierarchy() || !tab->GetComponent<platform::Button>()->interactable()) continue;
        platform::Vector3 corners[4];
        tab->GetComponent<platform::RectTransform>()->GetWorldCorners(corners);
        left = std::min(left, corners[0].x);
        right = std::max(right, corners[2].x);
    }
    platform::Vector3 screen[4];
    shellRect->GetWorldCorners(screen);
    EXPECT_GE(left, screen[0].x - 0.5f);
    EXPECT_LE(right, screen[2].x + 0.5f);
    EXPECT_LT(bar->localScale().x, 1);
}

// Linked texts get the link colour.
TEST_F(HomeParts, HyperlinksGetTheLinkColour) {
    CoreStartup::Run();
    platform::GameObject::Create("Main Camera");
    auto* canvas = platform::GameObject::Create("UICanvas");
    canvas->AddComponent<platform::Canvas>();
    auto* label = platform::GameObject::Create("terms");
    label->transform()->SetParent(canvas->transform(), false);
    label->AddComponent<platform::RectTransform>();
    auto* text = label->AddComponent<platform::Text>();
    text->SetText("Read the <link=Privacy>privacy policy</link>.");
    platform::OptionalLookup bareShell;  // the shell stands without its template
    platform::GameObject::Create("Home")->AddComponent<NewSelectLevelPanel>();
    EXPECT_EQ(text->text(), "Read the <link=Privacy><color=#412508>privacy policy</color></link>.");
}

}  // namespace
}  // namespace Pellora
