// The treasure chest of a level box: the skeleton's clips and skins, one item out per second or
// sooner on a tap (but not right after a step), the row and the collect tap after the last item,
// and the hints of the hammer's and the wheel's levels. The goods are stored before the chest moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/framework/BoxSkeleton.h"
#include "game/framework/PanelTestSupport.h"
#include "game/framework/ScreenFit.h"
#include "game/ingame/GuidePanel.h"
#include "game/rewards/ActionsPanel.h"
#include "game/rewards/RewardPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/device/Device.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Pellora::test {
namespace {

// Drives the reward panel's chest through its whole reveal by advancing time in small steps and
// reading the item index, clip, skin and row in between. A test starts the panel with Actions or
// BoxOpenShow, lets the items come out by time or by tap, and collects once the reveal has ended.
// The waits are sums of the panel's own delays, so a changed delay there means changed numbers
// here. Tests that collect also close the fly-in overlay if it is still up, so that it does not
// reach into the next case.
class ChestReveal : public PanelTest {
protected:
    ChestReveal() : PanelTest(ScreenOf(540, 960)) {}

    // Starts a level box reveal with the given items. The free mark is set before Actions, because
    // Actions is what starts the chest. Null means that the panel did not open.
    RewardPanel* Present(const std::vector<std::string>& items, bool free = false) {
        platform::GameObject* go = Open(PanelId::RewardPanel, false);
        auto* panel = go ? go->GetComponent<RewardPanel>() : nullptr;
        if (!panel) return nullptr;
        if (free) panel->IsFree_CurReward(true);
        panel->Actions(RewardBoxType::treasureMap, "level_box", std::nullopt, "", items, true, "", {});
        return panel;
    }
    // Presses the button on the panel's own object without going through screen input; with no
    // button there the tap does nothing.
    void TapPanel(RewardPanel* p) {
        if (auto* b = p->gameObject()->GetComponent<platform::Button>()) b->Press();
    }
    BoxSkeleton* Skeleton(RewardPanel* p) {
        return p->ChestSpine() ? p->ChestSpine()->gameObject()->GetComponent<BoxSkeleton>() : nullptr;
    }
    // The list is empty when no guide is open, so a search for a hint simply finds nothing.
    std::vector<std::string> GuideTexts() {
        std::vector<std::string> shown;
        if (GuidePanel* guide = GuidePanel::Instance())
            for (platform::Text* t : guide->gameObject()->GetComponentsInChildren<platform::Text>(false)) shown.push_back(t->text());
        return shown;
    }
};

TEST_F(ChestReveal, SkeletonClipsKeyTheirPartsAndSkinsSwapPictures) {
    platform::GameObject* go = Open(PanelId::RewardPanel, false);
    ASSERT_NE(go, nullptr);
    platform::Transform* spine = go->transform()->Find("bg/effects/treasureMap/spine_box");
    ASSERT_NE(spine, nullptr);
    auto* skeleton = spine->gameObject()->GetComponent<BoxSkeleton>();
    ASSERT_NE(skeleton, nullptr);
    platform::Transform* lid = spine->Find("lid");
    const platform::Vector3 rest = lid->localPosition();
    // Clips are found by their exact names, so the odd capitals of "OPen_3" have to be kept
    // wherever the clip is named.
    for (const char* clip : {"Appear", "Open_1", "Open_2", "OPen_3"}) {
        SCOPED_TRACE(clip);
        EXPECT_TRUE(skeleton->Play(clip, false));
        EXPECT_GT(BoxSkeleton::FindClip(clip)->Length(), 0.2f);
    }
    // Open_2 leaves the lid up where its last key put it; a clear puts it back.
    skeleton->Play("Open_2", false);
    // Ten seconds lie past the clip's end. A clip that does not loop stops there and holds its
    // last pose, so the lid stays more than 50 above its rest height until Clear.
    skeleton->Seek(10);
    EXPECT_FALSE(skeleton->IsPlaying());
    EXPECT_GT(lid->localPosition().y, rest.y + 50);
    skeleton->Clear();
    EXPECT_FLOAT_EQ(lid->localPosition().y, rest.y);
    // A looping clip wraps instead of ending.
    skeleton->Play("Open_1", true);
    // Seeking 0.1 s past the end of a looping clip lands 0.1 s into the next round.
    skeleton->Seek(BoxSkeleton::FindClip("Open_1")->Length() + 0.1f);
    EXPECT_TRUE(skeleton->IsPlaying());
    EXPECT_NEAR(skeleton->ClipTime(), 0.1f, 1e-4f);
    EXPECT_FALSE(skeleton->Play("Open_9", false));

    auto* body = spine->Find("body")->gameObject()->GetComponent<platform::Image>();
    std::vector<const platform::Sprite*> pictures;
    for (const char* skin : {"a_1", "b_2", "c_3", "d_4"}) {
        ASSERT_TRUE(skeleton->SetSkin(skin));
        pictures.push_back(body->sprite());
    }
    // unique drops equal neighbours only, so the pictures are sorted first. Two skins sharing a
    // picture would make it return an iterator before the end.
    std::sort(pictures.begin(), pictures.end());
    EXPECT_EQ(std::unique(pictures.begin(), pictures.end()), pictures.end()) << "each skin has its own look";
    EXPECT_FALSE(skeleton->SetSkin("e_5"));
    EXPECT_EQ(skeleton->Skin(), "d_4") << "an unknown skin keeps the one on show";
}

// The clock runs like this: the first item comes at about 0.4 s, a tap 0.4 s after it is ignored,
// and one 0.6 s after it brings the second. The third follows a second after that tap, not a
// second after the first item.
TEST_F(ChestReveal, ItemsComeOutOneASecondOrSoonerOnATap) {
    RewardPanel* p = Present({"0;50", "6;2", "12;3"});
    ASSERT_NE(p, nullptr);
    ASSERT_NE(Skeleton(p), nullptr);
    EXPECT_EQ(Skeleton(p)->CurrentClip(), "Open_2");
    EXPECT_EQ(Skeleton(p)->Skin(), "a_1") << "a level box without a saved grade";
    // This tap falls before the lid is up and must neither bring the first item forward nor
    // collect.
    TapPanel(p);
    Run(0.3);
    EXPECT_EQ(p->ChestItemIndex(), 0) << "nothing comes out before the lid is up";
    Run(0.1);
    EXPECT_EQ(p->ChestItemIndex(), 1);
    EXPECT_EQ(Skeleton(p)->CurrentClip(), "Open_2") << "the first item needs no knock";
    Run(0.4);
    TapPanel(p);
    EXPECT_EQ(p->ChestItemIndex(), 1) << "a tap right after a step is ignored";
    Run(0.2);
    TapPanel(p);
    EXPECT_EQ(p->ChestItemIndex(), 2) << "a tap at 0.6 s steps";
    // From the second item on the chest plays its knock clip; the first came out under the opening
    // clip.
    EXPECT_EQ(Skeleton(p)->CurrentClip(), "OPen_3");
    Run(0.9);
    EXPECT_EQ(p->ChestItemIndex(), 2) << "the tap restarted the second";
    Run(0.15);
    EXPECT_EQ(p->ChestItemIndex(), 3);
    EXPECT_TRUE(p->ChestAutoOpen());
    EXPECT_FALSE(p->RewardRow()->gameObject()->activeSelf()) << "the row waits for the last item";
    TapPanel(p);
    EXPECT_FALSE(p->IsCollecting()) << "taps hurry the chest, they do not collect";
    // The last item needs its own time on show, so the reveal ends well after the index has
    // reached 3. Until then the row stays hidden and a tap cannot collect.
    Run(1.7);
    EXPECT_FALSE(p->ChestAutoOpen());
    EXPECT_TRUE(p->RewardRow()->gameObject()->activeInHierarchy());
    EXPECT_FALSE(p->ChestSpine()->gameObject()->activeSelf());
    TapPanel(p);
    EXPECT_TRUE(p->IsCollecting()) << "after the last item a tap collects";
    Run(2);
    if (ActionsPanel* overlay = ActionsPanel::Instance()) overlay->OnClose2();
    Run(0.5);
}

// A shop chest pops four items out 0.12 s apart, each in 0.3 s, once; the collect tap follows the
// fourth landing.
TEST_F(ChestReveal, AChestPopsItsItemsOutInTurnOnce) {
    platform::GameObject* go = Open(PanelId::RewardPanel, false);
    auto* p = go->GetComponent<RewardPanel>();
    p->Actions(RewardBoxType::box, "shop", std::nullopt, "chest", {"0;50", "7;5", "1;1", "2;1"}, true, "", {});
    platform::Transform* row = p->RewardRow();
    ASSERT_NE(row, nullptr);
    ASSERT_GE(row->childCount(), 4);
    // Items start at scale zero and grow, so any scale above a tiny threshold means that the item
    // has started.
    auto grown = [&](int i) { return row->GetChild(i)->localScale().x > 0.001f; };
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(grown(i)) << i;
    double now = 0;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Item i starts at 0.01 + 0.12 * i and is looked at 0.04 s later. For i = 1 that is 0.13
        // and 0.17 s, while item 2 starts at 0.25 s and must still be at zero. The variable now
        // keeps the time already run, so each Run gets just the difference.
        const double start = 0.01 + 0.12 * i;
        Run(start + 0.04 - now);
        now = start + 0.04;
        EXPECT_TRUE(grown(i));
        if (i < 3) EXPECT_FALSE(grown(i + 1));
    }
    // At 0.41 s the fourth item has only begun to grow, so the tap comes too early.
    TapPanel(p);
    EXPECT_FALSE(p->IsCollecting()) << "the buttons wait for the fourth item";
    // The fourth item starts at 0.37 s and grows for 0.3 s, so it lands at 0.67 s. The check waits
    // until 0.72 s, which is 0.31 s more than has run.
    Run(0.01 + 0.36 + 0.3 + 0.05 - now);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(row->GetChild(i)->localScale().x, 1.0f, 1e-3f) << i;
    TapPanel(p);
    EXPECT_TRUE(p->IsCollecting());
    Run(2);
    if (ActionsPanel* overlay = ActionsPanel::Instance()) overlay->OnClose2();
    Run(0.5);
}

// The shop's, the treasure map's and the level-pass chests are one skeleton chest: its lid
// throws open as the items come out, and the treasure map's wears the picture of its rolled chest
// (the one the map's chest view showed) while it hands its items out one by one.
TEST_F(ChestReveal, RewardChestsThrowTheirLidOpenInTheirLook) {
    struct Case {
        RewardBoxType kind;
        const char* source;
        const char* mode;
        const char* chest;  // under the box effects
        ChestPictureKind rolled;
        const char* skin;
        const char* lidPicture;
    };
    // The lid picture is compared as well as the skin because the skin alone does not tell the
    // chests apart: three of the four cases wear "a_1". The two treasure map cases use the same
    // chest object and differ in the rolled picture.
    for (const Case& c : {Case{RewardBoxType::box, "shop", "chest", "box/Chest/Box/Main", ChestPictureKind::Null, "a_1",
                               "Chests/sign_lid"},
                          Case{RewardBoxType::treasureMap, "treasureMap", "", "treasureMap/spine_box_map",
                               ChestPictureKind::TreasureMap0, "a_1", "Chests/treasure0_lid"},
                          Case{RewardBoxType::treasureMap, "treasureMap", "", "treasureMap/spine_box_map",
                               ChestPictureKind::TreasureMap2, "c_3", "Chests/treasure2_lid"},
                          Case{RewardBoxType::levelPassBox, "levelPassBox", "", "levelPassBox/Chest/Box/Main",
                               ChestPictureKind::LevelPass, "a_1", "Chests/levelpass_lid"}}) {
        SCOPED_TRACE(c.lidPicture);
        // The rolled picture is handed over through this shared value, so it has to be set before
        // the panel is opened and started.
        Common::PendingChestPicture = c.rolled;
        platform::GameObject* go = Open(PanelId::RewardPanel, false);
        auto* p = go->GetComponent<RewardPanel>();
        p->Actions(c.kind, c.source, std::nullopt, c.mode, {"0;50", "7;5"}, true, "Free", {});
        platform::Transform* main = go->transform()->Find(std::string("bg/effects/") + c.chest);
        ASSERT_NE(main, nullptr);
        auto* skeleton = main->gameObject()->GetComponent<BoxSkeleton>();
        ASSERT_NE(skeleton, nullptr);
        platform::Transform* lid = main->Find("lid");
        // The closed height is read before any time runs, while the lid has not moved yet.
        const float closed = lid->localPosition().y;
        Run(0.05);
        EXPECT_EQ(skeleton->CurrentClip(), "Open_2");
        EXPECT_EQ(skeleton->Skin(), c.skin);
        // This compares pointers, so it relies on Load giving the same sprite for the same path.
        EXPECT_EQ(lid->gameObject()->GetComponent<platform::Image>()->sprite(), platform::Sprite::Load(c.lidPicture));
        Run(0.5);
        EXPECT_GT(lid->localPosition().y, closed + 100) << "the lid stands open";
        EXPECT_GT(main->Find("shine")->localScale().x, 0.9f) << "and the chest shines";
        // The panel is destroyed without collecting, so the next case opens a new one whose chest
        // starts closed.
        platform::DestroyImmediate(go);
        Run(0.1);
    }
}

// The staged level box takes its look from the saved gift; the chest it opens into wears it.
TEST_F(ChestReveal, TheSavedGiftPicksTheChestSkin) {
    struct Case {
        const char* gift;
        const char* skin;
    };
    // The letter in the gift's name is not the letter of the skin: the gift ending in C opens as
    // "b_2" and the one ending in B as "a_1".
    for (const Case& c : {Case{"2;Gift_TreasureBoxC", "b_2"}, Case{"2;Gift_TreasureBoxB", "a_1"}}) {
        SCOPED_TRACE(c.gift);
        PlayerDataManager::Instance()->SetCurlevelGift(c.gift);
        auto* p = Open(PanelId::RewardPanel, false)->GetComponent<RewardPanel>();
        p->BoxOpenShow(2, "level_box", "");
        // BoxOpenShow uses the gift up: the stored value is reset at once, before the box is even
        // tapped, while the skin chosen from it still reaches the chest later.
        EXPECT_EQ(PlayerDataManager::Instance()->CurlevelGift(), "0;null");
        Run(0.5);
        auto* open = p->transform()->Find("show/boxOpen1/btn_open")->gameObject()->GetComponent<platform::Button>();
        open->Press();
        ASSERT_NE(Skeleton(p), nullptr);
        EXPECT_EQ(Skeleton(p)->Skin(), c.skin);
        // Eight seconds give the chest time to hand out its items untouched before the collect.
        Run(8);
        p->CollectRewards();
        Run(2);
        if (ActionsPanel* overlay = ActionsPanel::Instance()) overlay->OnClose2();
        Run(0.5);
    }
}

TEST_F(ChestReveal, TheHammerAndWheelLevelsHintWhenTheGuideIsOpen) {
    struct Case {
        int unlock;
        bool freeEdition;
        int hint;  // text id, 0: none
    };
    // Unlock level 7 shows that the hammer's hint belongs to level 6 alone, and the free edition
    // shows no wheel hint at level 21. The edition is set in every case because the setting would
    // otherwise carry over from the one before.
    for (const Case& c : {Case{6, false, 20121}, Case{21, false, 20122}, Case{21, true, 0}, Case{7, false, 0}}) {
        SCOPED_TRACE(testing::Message() << c.unlock << (c.freeEdition ? " free" : ""));
        Edition::SetFree(c.freeEdition);
        LevelAttempt::Current().Mode = GameMode::Normal;
        PlayerDataManager::Instance()->SetCurUnlockLevel(c.unlock);
        // The guide is opened before the chest starts, since the hint is shown in a guide that is
        // already open.
        Open(PanelId::GuidePanel, false);
        ASSERT_NE(GuidePanel::Instance(), nullptr);
        RewardPanel* p = Present({"0;50"});
        ASSERT_NE(p, nullptr);
        // The single item comes out at about 0.4 s, and the remaining 1.65 s carry the reveal just
        // past its end, but not yet to the hint.
        Run(0.4 + 1.65);
        ASSERT_FALSE(p->ChestAutoOpen());
        const std::string text = c.hint ? PreData::Instance()->GetText(c.hint) : "";
        auto shown = GuideTexts();
        if (c.hint) EXPECT_EQ(std::find(shown.begin(), shown.end(), text), shown.end()) << "0.2 s after the end";
        Run(0.25);
        shown = GuideTexts();
        // Both texts are looked for in each case, so a wrong hint fails as well as a missing one:
        // at level 6 the text 20121 must be there and 20122 must not.
        for (int id : {20121, 20122}) {
            const bool expected = id == c.hint;
            EXPECT_EQ(std::find(shown.begin(), shown.end(), PreData::Instance()->GetText(id)) != shown.end(), expected) << id;
        }
        p->CollectRewards();
        Run(2);
        if (ActionsPanel* overlay = ActionsPanel::Instance()) overlay->OnClose2();
        // A guide left open would keep its hint, and the next case would find that text among its
        // own.
        if (GuidePanel* guide = GuidePanel::Instance()) platform::DestroyImmediate(guide->gameObject());
        Run(0.5);
    }
}

}  // namespace
}  // namespace Pellora::test

namespace Pellora::test {
namespace {

// Just the size goes into the settings; the notch and the home bar are applied by the fixture's
// constructor.
platform::TestApp::Settings PhoneScreen(const Phone& p) {
    platform::TestApp::Settings s = ScreenOf(p.width, p.height);
    return s;
}

// The chest mid-reveal on a plain and a notched phone (in Russian): the flying item and its amount
// sit inside the panel box and above the chest, kept as a PNG to look at.
class ChestOnPhones : public PanelTest, public ::testing::WithParamInterface<Phone> {
protected:
    ChestOnPhones() : PanelTest(PhoneScreen(GetParam())) {
        const Phone& p = GetParam();
        // The area starts above the home bar and loses both bars in height. On a screen 2000 high
        // with a notch of 100 and a home bar of 60 it starts at 60 and is 1840 high.
        platform::Device::SetSafeArea({0, static_cast<float>(p.homeBar), static_cast<float>(p.width),
                                       static_cast<float>(p.height - p.notch - p.homeBar)});
    }
    // The safe area belongs to the device and not to the fixture, so without the reset it would
    // stay in force for later tests.
    ~ChestOnPhones() override { platform::Device::ResetForTests(); }
};

TEST_P(ChestOnPhones, MidRevealFitsItsBox) {
    PlayerDataManager::Instance()->SetSelectLanguage(GetParam().language);
    auto* p = Open(PanelId::RewardPanel, false)->GetComponent<RewardPanel>();
    p->Actions(RewardBoxType::treasureMap, "level_box", std::nullopt, "", {"0;150", "7;5", "12;3"}, true, "", {});
    // With the first item at about 0.4 s and the second a second later, 1.9 s falls midway between
    // the second and the third at about 2.4 s.
    Run(1.9);
    ASSERT_EQ(p->ChestItemIndex(), 2);
    // The flying item is a sibling of the chest; its picture is a child that is also named "icon",
    // next to the "Text" with the amount.
    platform::Transform* icon = p->ChestSpine()->parent()->Find("icon");
    ASSERT_TRUE(Visible(icon->Find("icon"))) << "the second item is on its way up";
    const Box panel = WorldBox(p->transform()->Find("bg/bgPng2"));
    EXPECT_TRUE(Inside(WorldBox(icon->Find("Text")), panel)) << "the amount stays on the box";
    EXPECT_GT(WorldBox(icon->Find("icon")).y0, WorldBox(p->ChestSpine()->Find("body")).y0) << "the item rises over the chest";
    // An unset or empty variable sends the picture to the test's temporary folder.
    const char* dir = std::getenv("PELLORA_SCREENSHOT_DIR");
    const std::filesystem::path out = dir && *dir ? dir : testing::TempDir();
    EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot(
        (out / ("chest_mid_reveal_" + std::string(GetParam().name) + ".png")).string()));
}

// The language serves as the test's name, and GoogleTest wants these names unique within a suite,
// so two phones here cannot share a language.
INSTANTIATE_TEST_SUITE_P(Phones, ChestOnPhones, ::testing::Values(kPlainPhone, kNotchedPhone, kTablet),
                         [](const auto& info) { return std::string(info.param.language); });

}  // namespace
}  // namespace Pellora::test
