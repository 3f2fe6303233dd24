// The bubble kinds' template fields: enumerations read by name or number (a value that is no
// member keeps the default, with a diagnostic), and a clone keeps the kind's settings but none
// of the copied object's place on the board.
#include <gtest/gtest.h>

#include "game/board/BlockerBubble.h"
#include "game/board/BubbleCover.h"
#include "game/board/ColorBubble.h"
#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/resources/Properties.h"

using namespace Pellora;

TEST(BubbleFields, EnumerationsReadByNameOrNumber) {
    platform::TestApp app;
    struct Case {
        const char* json;
        CoverType type;
        const char* report;  // null: nothing reported
    };
    const Case cases[] = {
        {R"({"coverType": "Cover_Crystal"})", CoverType::Cover_Crystal, nullptr},
        {R"({"coverType": 201})", CoverType::Cover_Crystal, nullptr},
        {R"({"coverType": "201"})", CoverType::Cover_Crystal, nullptr},
        {R"({})", CoverType::None, nullptr},
        {R"({"coverType": "cover_crystal"})", CoverType::None, "BubbleCover: 'cover_crystal' is no member for coverType"},
        {R"({"coverType": 7777})", CoverType::None, "BubbleCover: '7777' is no member for coverType"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        app.log().Clear();
        BubbleCover cover;
        cover.Deserialize(platform::Properties::FromText(c.json));
        EXPECT_EQ(cover.Type, c.type);
        if (c.report)
            EXPECT_TRUE(app.log().Contains(c.report));
        else
            EXPECT_EQ(app.log().Count(platform::LogLevel::Warning), 0);
    }
}

TEST(BubbleFields, ColourKeyGivesTheOneColour) {
    platform::TestApp app;
    ColorBubble b;
    b.Deserialize(platform::Properties::FromText(R"({"colorType": "Blue"})"));
    EXPECT_EQ(b.ColorTypes, std::vector<ColorType>{ColorType::Blue});
}

TEST(BubbleFields, CloneKeepsTheKindButNotThePlace) {
    platform::TestApp app;
    platform::GameObject* go = platform::GameObject::Create("stone");
    auto* b = go->AddComponent<BlockerBubble>();
    go->SetActive(false);  // as a pool keeps it: the copy is not enabled (and reset) yet
    b->Deserialize(platform::Properties::FromText(R"({"blockerType": "Blocker_Stone"})"));
    b->ParamA = 3;
    b->Life = 2;
    b->CoverTypes = {CoverType::Cover_Crystal};
    b->SetRow(4);
    b->SetColumn(5);
    b->IsBeingDestroyed = true;

    auto* c = platform::Instantiate(go)->GetComponent<BlockerBubble>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Type, BlockerType::Blocker_Stone);
    EXPECT_EQ(c->ParamA, 3);
    EXPECT_EQ(c->Life, 2);
    EXPECT_EQ(c->CoverTypes, std::vector<CoverType>{CoverType::Cover_Crystal});
    EXPECT_EQ(c->bubbleType, BubbleType::BlockerBubble);
    EXPECT_EQ(c->blockerBubble, c);
    EXPECT_EQ(c->Row(), -1);
    EXPECT_EQ(c->Column(), -1);
    EXPECT_FALSE(c->IsBeingDestroyed);
    EXPECT_FALSE(c->gameObject()->activeSelf());
}
