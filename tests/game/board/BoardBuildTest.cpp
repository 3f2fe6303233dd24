// Board building: what a level file and its seed turn into.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "BoardScene.h"
#include "game/base/PooledObject.h"
#include "game/base/ObjectPool.h"
#include "game/board/BlockerBubble.h"
#include "game/board/LevelItemsPort.h"
#include "game/board/BubbleCover.h"
#include "platform/app/TestApp.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

using namespace Pellora;
using namespace Pellora::Testing;

namespace {
std::vector<std::string> ShotColours(BubbleFactory* f, int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i)
        out.emplace_back(EnumName(f->NextShootColor(false, false, false)));
    return out;
}
}  // namespace

// The same level and seed give the same board and the same launcher colours, built twice in a
// row in the same scene.
TEST(BoardBuild, SameSeedSameBoardAndQueue) {
    platform::TestApp app;
    BoardScene scene;
    ASSERT_NE(scene.factory, nullptr);
    for (const char* name : {"7", "21", "30"}) {
        SCOPED_TRACE(name);
        scene.Build(name, 54321);
        auto picture = scene.Picture();
        auto queue = ShotColours(scene.factory, 12);
        for (const auto& row : scene.grid->Rows)
            for (const auto& b : row)
                if (b) b->Pool()->ReturnObject(b->gameObject());
        scene.Build(name, 54321);
        EXPECT_EQ(scene.Picture(), picture);
        EXPECT_EQ(ShotColours(scene.factory, 12), queue);
    }
}

// Tiles of one RandomN member share a colour; the first mixed draw never repeats its colour.
TEST(BoardBuild, RandomTilesFollowTheShuffledOrder) {
    platform::TestApp app;
    BoardScene scene;
    auto level = MakeLevel({"?3 ?3 ?1 ?2 ?3 ?m ?m ?m ?m ?m ?3", "?3 . . . . . . . . . ?3"},
                           {ColorType::Red, ColorType::Blue, ColorType::Green, ColorType::Yellow});
    for (int seed : {10000, 20202, 99999}) {
        SCOPED_TRACE(seed);
        scene.Build(level, seed);
        std::set<ColorType> random3;
        for (auto [r, c] : {std::pair{0, 0}, {0, 1}, {0, 4}, {0, 10}, {1, 0}, {1, 10}})
            random3.insert(scene.grid->GetBubble(r, c, false)->colorBubble->FirstColor());
        EXPECT_EQ(random3.size(), 1u);
        EXPECT_EQ(*random3.begin(), scene.factory->shuffledColors[3 % 4]);
        EXPECT_NE(scene.grid->GetBubble(0, 2, false)->colorBubble->FirstColor(),
                  scene.grid->GetBubble(0, 3, false)->colorBubble->FirstColor());
        for (int c = 5; c <= 9; ++c) {
            const auto& colours = scene.grid->GetBubble(0, c, false)->colorBubble->ColorTypes;
            ASSERT_EQ(colours.size(), 2u);
            EXPECT_NE(colours[0], colours[1]);
            EXPECT_EQ(scene.grid->GetBubble(0, c, false)->Life, 2);
        }
        for (const auto& row : scene.grid->Rows)
            for (const auto& b : row)
                if (b) b->Pool()->ReturnObject(b->gameObject());
    }
}

// The ban strength from the level's probability, and where the banned colour goes.
TEST(BoardBuild, BanStrengthAndOrder) {
    platform::TestApp app;
    BoardScene scene;
    struct Case {
        int probability;
        int banChance;
    };
    for (auto c : {Case{-1, 0}, Case{10, 0}, Case{11, 45}, Case{119, 99}, Case{120, 100}, Case{200, 100}}) {
        SCOPED_TRACE(c.probability);
        auto level = MakeLevel({"r b g"}, {ColorType::Red, ColorType::Blue, ColorType::Green});
        level->BanColor = ColorType::Red;
        level->BanColorProbability = c.probability;
        scene.factory->PreLevelInitialize(level, 12345);
        EXPECT_EQ(scene.factory->banChance, c.banChance);
        EXPECT_EQ(scene.factory->banCount, 1);
        EXPECT_EQ(scene.factory->levelColors,
                  (std::vector<ColorType>{ColorType::Blue, ColorType::Green, ColorType::Red}));
    }
    // Forced bans: every listed colour goes last and random tiles never draw it; a colour
    // listed twice counts once.
    auto level = MakeLevel({}, {ColorType::Red, ColorType::Blue, ColorType::Green, ColorType::Yellow, ColorType::Pink});
    level->ForceBanColors = {ColorType::Red, ColorType::Blue, ColorType::Red};
    scene.factory->PreLevelInitialize(level, 777);
    EXPECT_EQ(scene.factory->banChance, 100);
    EXPECT_EQ(scene.factory->banCount, 2);
    EXPECT_EQ(scene.factory->levelColors, (std::vector<ColorType>{ColorType::Green, ColorType::Yellow, ColorType::Pink,
                                                                  ColorType::Blue, ColorType::Red}));
    std::set<ColorType> drawn;
    for (int i = 0; i < 300; ++i)
        drawn.insert(scene.factory->DrawRandomTileColors(RandomColorType::RandomSingle).at(0));
    EXPECT_EQ(drawn, (std::set<ColorType>{ColorType::Green, ColorType::Yellow, ColorType::Pink}));
}

// A light blocker with parameter 1 becomes a lasting light, 2 always a blocker; blockers come
// from their own pools, every cover kind from its own pool; a kind without a pool is a plain
// object of its kind, reported once per kind.
TEST(BoardBuild, LightRuleAndPlaceholders) {
    platform::TestApp app;
    BoardScene scene;
    auto level = MakeLevel({"Blocker_Light#1 Blocker_Light#2 Blocker_Stone Blocker_Stone Booster_Fire r@Cover_Rope r@Cover_Invalid"},
                           {ColorType::Red});
    scene.Build(level, 4242);
    EXPECT_EQ(scene.grid->GetBubble(0, 0, false), nullptr);
    ASSERT_EQ(scene.logic->lights.size(), 1u);
    EXPECT_FLOAT_EQ(scene.logic->lights[0].x, scene.positions[0][0].x);
    Bubble* light = scene.grid->GetBubble(0, 1, false);
    ASSERT_TRUE(light && light->blockerBubble);
    EXPECT_EQ(light->blockerBubble->Type, BlockerType::Blocker_Light);
    EXPECT_EQ(scene.factory->LightBubbleList.size(), 1u);
    EXPECT_TRUE(scene.factory->BlockerTypeOpenParams[BlockerType::Blocker_Light]);
    Bubble* stone = scene.grid->GetBubble(0, 2, false);
    ASSERT_TRUE(stone && stone->blockerBubble);
    EXPECT_EQ(stone->blockerBubble->Type, BlockerType::Blocker_Stone);
    EXPECT_EQ(stone->bubbleType, BubbleType::BlockerBubble);
    Bubble* booster = scene.grid->GetBubble(0, 4, false);
    ASSERT_TRUE(booster && booster->boosterBubble);
    EXPECT_EQ(booster->bubbleType, BubbleType::BoosterBubble);
    Bubble* roped = scene.grid->GetBubble(0, 5, false);
    ASSERT_EQ(roped->cover->childCount(), 1);
    EXPECT_EQ(roped->cover->GetChild(0)->gameObject()->GetComponent<BubbleCover>()->Type, CoverType::Cover_Rope);
    EXPECT_EQ(roped->cover->GetChild(0)->gameObject()->GetComponent<PooledObject>()->Pool.get(),
              scene.factory->BubblePool->GetCoverPool(CoverType::Cover_Rope));
    Bubble* odd = scene.grid->GetBubble(0, 6, false);
    ASSERT_EQ(odd->cover->childCount(), 1);
    EXPECT_EQ(odd->cover->GetChild(0)->gameObject()->GetComponent<BubbleCover>()->Type, CoverType::Cover_Invalid);
    EXPECT_EQ(stone->Pool(), scene.factory->BubblePool->GetBlockerBubblePool(BlockerType::Blocker_Stone));
    EXPECT_EQ(scene.grid->GetBubble(0, 3, false)->Pool(), stone->Pool());
    EXPECT_FALSE(app.log().Contains("Blocker_Stone has no class"));
    EXPECT_FALSE(app.log().Contains("Cover_Rope has no class"));
    EXPECT_TRUE(app.log().Contains("Cover_Invalid has no class"));
}

// Covers: kept in CoverSortOrder, a crystal hides the body and shows the crystal of its colour,
// other layers add life; all of it goes back with the bubble.
TEST(BoardBuild, CoversAndTheirReturn) {
    platform::TestApp app;
    BoardScene scene;
    scene.Build(MakeLevel({"g@Cover_Rope@Cover_Crystal b@Cover_BigSnow"}, {ColorType::Green, ColorType::Blue}), 1);
    Bubble* crystal = scene.grid->GetBubble(0, 0, false);
    EXPECT_EQ(crystal->CoverTypes, (std::vector<CoverType>{CoverType::Cover_Crystal, CoverType::Cover_Rope}));
    EXPECT_FALSE(crystal->mainRenderer->enabled());
    auto* gem = crystal->cover->GetChild(0)->gameObject()->GetComponent<BubbleCover>();
    EXPECT_EQ(gem->coverRenderer->sprite()->name(), "Cover_Crystal_Green");
    Bubble* snow = scene.grid->GetBubble(0, 1, false);
    EXPECT_EQ(snow->Life, 2);

    ObjectPool* gemPool = scene.factory->BubblePool->GetCoverPool(CoverType::Cover_Crystal);
    ObjectPool* ropePool = scene.factory->BubblePool->GetCoverPool(CoverType::Cover_Rope);
    int gems = gemPool->AvailableCount(), ropes = ropePool->AvailableCount();
    crystal->Pool()->ReturnObject(crystal->gameObject());
    EXPECT_EQ(crystal->cover->childCount(), 0);
    EXPECT_EQ(gemPool->AvailableCount(), gems + 1);
    EXPECT_EQ(ropePool->AvailableCount(), ropes + 1);
    EXPECT_TRUE(crystal->CoverTypes.empty());
    EXPECT_EQ(crystal->Row(), -1);
    EXPECT_EQ(crystal->OrgRow(), 0);
}

// Every cover kind a level can name is built from its own template and pool: none of them
// falls back to the placeholder.
TEST(BoardBuild, EveryCoverKindHasItsOwnTemplate) {
    platform::TestApp app;
    BoardScene scene;
    std::vector<std::string> rows;
    std::vector<CoverType> kinds;
    for (const auto& m : Members<CoverType>()) {
        if (m.value == CoverType::None || m.value == CoverType::Cover_Invalid) continue;
        if (kinds.size() % 6 == 0) rows.emplace_back();
        kinds.push_back(m.value);
        rows.back() += (rows.back().empty() ? "" : " ") + std::string("r@") + std::string(m.name);
    }
    scene.Build(MakeLevel(rows, {ColorType::Red}), 3);
    for (size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(EnumName(kinds[i]));
        ObjectPool* own = scene.factory->BubblePool->GetCoverPool(kinds[i]);
        ASSERT_NE(own, nullptr);
        Bubble* b = scene.grid->GetBubble(static_cast<int>(i / 6), static_cast<int>(i % 6), false);
        ASSERT_TRUE(b && b->cover);
        bool found = false;
        for (int c = 0; c < b->cover->childCount(); ++c) {
            platform::GameObject* go = b->cover->GetChild(c)->gameObject();
            auto* cover = go->GetComponent<BubbleCover>();
            if (!cover || cover->Type != kinds[i]) continue;
            found = true;
            EXPECT_EQ(go->GetComponent<PooledObject>()->Pool.get(), own);
        }
        EXPECT_TRUE(found);
    }
    EXPECT_FALSE(app.log().Contains("placeholder stands in"));
}

// Fences link the cells their orientation names; one at the edge gets only the inner cell.
// Discs take their neighbours and fill every free cell around them with an air placeholder.
TEST(BoardBuild, FenceAndDiscLinks) {
    platform::TestApp app;
    BoardScene scene;
    scene.Build(MakeLevel({"Blocker_Fence r . . Blocker_Disc b", ". . . . . g"},
                          {ColorType::Red, ColorType::Blue, ColorType::Green}),
                5);
    Bubble* fence = scene.grid->GetBubble(0, 0, false);
    ASSERT_EQ(fence->ChildrenBubbles.size(), 1u);
    EXPECT_EQ(fence->ChildrenBubbles[0].get(), scene.grid->GetBubble(0, 1, false));
    EXPECT_EQ(scene.grid->GetBubble(0, 1, false)->ParentBubble.get(), fence);

    Bubble* disc = scene.grid->GetBubble(0, 4, false);
    std::set<std::pair<int, int>> kids;
    for (const auto& k : disc->ChildrenBubbles)
        kids.insert({k->Row(), k->Column()});
    // the bubble at (0,5); air in the free cells (0,3), (1,3) and (1,4)
    EXPECT_EQ(kids, (std::set<std::pair<int, int>>{{0, 3}, {0, 5}, {1, 3}, {1, 4}}));
    Bubble* air = scene.grid->GetBubble(0, 3, false);
    ASSERT_NE(air, nullptr);
    EXPECT_TRUE(air->IsAir && air->IsNull);
    EXPECT_FALSE(air->canBeSelected);
    EXPECT_FLOAT_EQ(air->transform()->position().x, scene.positions[0][3].x);
}

// Carried-in rockets become hidden spark covers on plain bubbles near the bottom.
TEST(BoardBuild, CarriedInSparks) {
    platform::TestApp app;
    BoardScene scene;
    scene.maxVisibleRows = 2;  // only the bottom row counts as visible
    struct TwoRockets : NullLevelItems {
        LevelItemData CurLevelItemData(const LevelData&) override {
            LevelItemData d;
            d.Rocket_Free = 2;
            return d;
        }
    } items;
    std::optional<PortOverride<LevelItemsPort>> over(std::in_place, LevelItemsPortSlot(), items);
    scene.Build(MakeLevel({"r r r r r r r r r r r", "b b b b b b b b b b b", "r r r r r r r r r r r"},
                          {ColorType::Red, ColorType::Blue}),
                31337);
    over.reset();
    ASSERT_EQ(scene.factory->freePropObjects.size(), 2u);
    int sparks = 0;
    for (const auto& row : scene.grid->Rows)
        for (const auto& b : row)
            if (b && b->HasCover(CoverType::Cover_Spark)) {
                ++sparks;
                EXPECT_EQ(b->Row(), 2);  // the bottom rows are offered first
            }
    EXPECT_EQ(sparks, 2);
    EXPECT_FALSE(scene.factory->freePropObjects[0]->activeSelf());
    scene.factory->ShowFreeProps(0);
    EXPECT_TRUE(scene.factory->freePropObjects[0]->activeSelf());
    EXPECT_TRUE(scene.factory->CoverTypeOpenParams[CoverType::Cover_Spark]);
}

// Every authored level builds without a single empty cell where its file has a bubble.
TEST(BoardBuild, EveryAuthoredLevelBuilds) {
    platform::TestApp app;
    BoardScene scene;
    NullLevelItems nothingCarriedIn;  // no level screen, and none missed
    PortOverride<LevelItemsPort> over(LevelItemsPortSlot(), nothingCarriedIn);
    auto files = platform::Resources::List("Data/Levels", ".json");
    ASSERT_GE(files.size(), 30u);
    int seed = 10000;
    for (const std::string& path : files) {
        SCOPED_TRACE(path);
        auto level = LevelDataLoader::LoadLevelDataAt(path);
        ASSERT_NE(level, nullptr);
        scene.Build(level, seed++);
        for (int r = 0; r < level->Rows; ++r)
            for (int c = 0; c < level->Columns; ++c) {
                const TileInfo* tile = level->GetTile(r, c);
                if (tile && typeid(*tile) != typeid(TileInfo)) {
                    EXPECT_NE(scene.grid->GetBubble(r, c, false), nullptr) << r << "," << c;
                }
            }
        for (const auto& row : scene.grid->Rows)
            for (const auto& b : row)
                if (b) b->Pool()->ReturnObject(b->gameObject());
    }
    // The only diagnostics are the kinds still built as placeholders (coins, crystal covers).
    for (const auto& e : app.log().Entries()) {
        if (e.level >= platform::LogLevel::Warning) {
            EXPECT_NE(e.message.find("has no class of its own yet"), std::string::npos) << e.message;
        }
    }
}

// A bubble given a new colour during play: a fresh bubble in the same cell, one life less for
// a mixed bubble made single, the covers handed over, the old one back in its pool.
TEST(BoardBuild, NewColourDuringPlay) {
    platform::TestApp app;
    BoardScene scene;
    scene.Build(MakeLevel({"r+b@Cover_BigSnow g"}, {ColorType::Red, ColorType::Blue, ColorType::Green}), 8);
    Bubble* old = scene.grid->GetBubble(0, 0, false);
    ASSERT_EQ(old->Life, 3);
    Bubble* fresh =
        scene.factory->TryResetBubbleColor(old, ColorType::Green, old->transform()->position(), 0, false, false);
    ASSERT_NE(fresh, old);
    EXPECT_EQ(fresh->colorBubble->ColorTypes, std::vector<ColorType>{ColorType::Green});
    EXPECT_EQ(fresh->Life, 2);
    EXPECT_EQ(fresh->Row(), 0);
    EXPECT_EQ(fresh->Column(), 0);
    EXPECT_EQ(fresh->CoverTypes, std::vector<CoverType>{CoverType::Cover_BigSnow});
    EXPECT_EQ(fresh->cover->childCount(), 1);
    EXPECT_FALSE(old->gameObject()->activeSelf());
    EXPECT_EQ(old->main->childCount(), 0);
}
