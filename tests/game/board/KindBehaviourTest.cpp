// The blocker and cover kinds' own steps, on the board alone: what each answers and asks of the
// turn engine it is handed (here one that records).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/base/EnumNames.h"
#include "game/board/BlockerBehaviour.h"
#include "game/board/BoardScene.h"
#include "game/board/CoverBehaviour.h"
#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"

namespace Pellora {
namespace {
using Testing::BoardScene;
using Testing::MakeLevel;

class TurnLogic : public BoardLogic {
public:
    struct Pop {
        Bubble* bubble;
        bool fast;
        int score;
    };
    const BubbleGrid* grid = nullptr;
    Pellora::BubbleFactory* factory = nullptr;
    std::vector<Pop> pops;
    std::vector<std::shared_ptr<ChainLink>> links;
    int fallChecks = 0, scored = 0, sparks = 0, crystals = 0, reactiveHits = 0;
    std::vector<int> collected;

    void Clear() {
        pops.clear();
        links.clear();
        collected.clear();
        fallChecks = scored = sparks = crystals = reactiveHits = 0;
    }
    const BubbleGrid* LevelGrid() const override { return grid; }
    Pellora::BubbleFactory* BubbleFactory() const override { return factory; }
    float DestoryBubble(Bubble* b, int, int score, bool, bool fast, bool, bool, bool, ColorType, bool,
                        GamePlayVFXType) override {
        pops.push_back({b, fast, score});
        return 0.15f;
    }
    void StartChainLink(std::shared_ptr<ChainLink> link, float) override { links.push_back(std::move(link)); }
    float ScheduleFallCheck(float time) override {
        ++fallChecks;
        return time + 0.15f;
    }
    void UpdateScore(int points) override { scored += points; }
    void ReleaseSpark(int, platform::Vector3, float) override { ++sparks; }
    void ShowCrystalCollectAni(ColorType, platform::Vector3) override { ++crystals; }
    void ShowCollectAni(int pieceType, platform::Vector3) override { collected.push_back(pieceType); }
    float HitReactiveCovers(Bubble*, int, bool) override {
        ++reactiveHits;
        return 0;
    }
};

struct KindBehaviour : ::testing::Test {
    platform::TestApp app;
    BoardScene scene;
    TurnLogic* turn = platform::GameObject::Create("Turn")->AddComponent<TurnLogic>();

    void Build(const std::vector<std::string>& rows) {
        scene.Build(MakeLevel(rows, {ColorType::Red, ColorType::Blue}), 3);
        turn->grid = scene.grid.get();
        turn->factory = scene.factory;
        turn->fxPool = scene.factory->FxPool;
    }
    // A chain reaching the bubble on the board, scoring 30 a bubble.
    void Chain(Bubble* b) {
        auto link = std::make_shared<ChainLink>();
        BlockerBehaviour::Of(b->blockerBubble->Type)
            .Chain({*turn, b, 7, 0.02f, ColorType::Null, GamePlayVFXType::GamePlayVFX_Remove_Null, false, b->Row(),
                    b->transform()->position(), 30, link});
    }
};

// Each kind in the middle of a field of colour bubbles: whether a landing next to it or a special
// explosion sets it off and a link it is in sets it off on its own, and what its going asks: its
// pop (fast or not) and its points, a fall check, and the next link with what it takes.
TEST_F(KindBehaviour, BlockersGoOffAndTakeWhatTheirKindTakes) {
    enum Pop { None, Normal, Fast };
    enum Link { NoLink, Empty, Ring, Row };
    struct Case {
        BlockerType kind;
        bool byLanding, bySpecialExplosion, chainsOn;
        Pop pop;
        int points;
        bool fallCheck;
        Link link;
        GamePlayVFXType linkRemoval;
    };
    using B = BlockerType;
    using V = GamePlayVFXType;
    const Case cases[] = {
        {B::Blocker_FireBomb, true, true, true, Fast, 30, false, Ring, V::GamePlayVFX_Remove_Fire},
        {B::Blocker_HorizontalBomb, true, true, true, Normal, 30, true, Row, V::GamePlayVFX_Remove_Thunder},
        {B::Blocker_Air, false, false, false, Normal, 0, false, Empty, V::GamePlayVFX_Remove_Null},
        {B::Blocker_Pot, true, true, false, Fast, 30, true, NoLink, V::GamePlayVFX_Remove_Null},
        {B::Blocker_MaskHalf, true, true, false, Fast, 30, true, NoLink, V::GamePlayVFX_Remove_Null},
        {B::Blocker_LuckyUnlucky, true, true, false, Fast, 30, true, Empty, V::GamePlayVFX_Remove_Null},
        {B::Blocker_Censer, true, true, false, Normal, 30, true, Empty, V::GamePlayVFX_Remove_Null},
        {B::Blocker_Cannon, true, true, false, Normal, 30, true, Empty, V::GamePlayVFX_Remove_Null},
        {B::Blocker_Coin, true, true, false, Normal, 30, true, NoLink, V::GamePlayVFX_Remove_Null},
        {B::Blocker_Stone, false, false, false, None, 0, false, NoLink, V::GamePlayVFX_Remove_Null},
        {B::Blocker_Cloud, false, true, false, None, 0, false, NoLink, V::GamePlayVFX_Remove_Null},
        {B::Blocker_Fragile, false, true, false, None, 0, false, NoLink, V::GamePlayVFX_Remove_Null},
    };
    for (const Case& c : cases) {
        const std::string name(EnumName(c.kind));
        SCOPED_TRACE(name);
        const std::string full = "r r r r r r r r r r r";
        Build({full, full, "r r r r r " + name + " r r r r r", full});
        Bubble* b = scene.grid->GetBubble(2, 5, false);
        ASSERT_NE(b, nullptr);
        const BlockerBehaviour& kind = BlockerBehaviour::Of(c.kind);
        EXPECT_EQ(kind.NextToLanding(*b, false) == b, c.byLanding);
        EXPECT_EQ(kind.InSpecialExplosion(*b) == b, c.bySpecialExplosion);
        EXPECT_EQ(kind.ChainsOn(), c.chainsOn);

        turn->Clear();
        Chain(b);
        ASSERT_EQ(turn->pops.size(), c.pop == None ? 0u : 1u);
        if (c.pop != None) {
            EXPECT_EQ(turn->pops[0].bubble, b);
            EXPECT_EQ(turn->pops[0].fast, c.pop == Fast);
            EXPECT_EQ(turn->pops[0].score, c.points);
            EXPECT_EQ(turn->scored, c.points);
        }
        EXPECT_EQ(turn->fallChecks, c.fallCheck ? 1 : 0);
        ASSERT_EQ(turn->links.size(), c.link == NoLink ? 0u : 1u);
        if (c.link == NoLink) continue;
        const ChainLink& link = *turn->links[0];
        EXPECT_EQ(link.removeType, c.linkRemoval);
        EXPECT_EQ(link.targets.size(), c.link == Ring ? 6u : c.link == Row ? 10u : 0u);
        for (const auto& t : link.targets) EXPECT_NE(t.get(), b);
    }
}

// A coin is spent once: a second chain reaching it does nothing, and it is not listed again.
TEST_F(KindBehaviour, ACoinGoesOnce) {
    Build({"r Blocker_Coin r"});
    Bubble* coin = scene.grid->GetBubble(0, 1, false);
    ASSERT_NE(coin, nullptr);
    ASSERT_EQ(scene.factory->CoinList.size(), 1u);
    Chain(coin);
    Chain(coin);
    EXPECT_EQ(turn->pops.size(), 1u);
    EXPECT_EQ(turn->destroyedCoinIndexes, std::vector<int>{0});
}

// Covers laid at building and hit: a layer is a life more and breaks one per hit the bubble
// survives; crystals, map pieces and sparks answer only the hit that takes their bubble; animals
// and silk hand the hit to the reactive covers; a dragonfly lets it pass.
TEST_F(KindBehaviour, CoversAnswerTheHitOnTheirBubble) {
    struct Case {
        CoverType cover;
        int lifeAtBuild;  // on a bubble of one life
        int hitLife;
        std::optional<float> time;
        bool coverStays;
        int crystals, sparks, reactive;
        std::vector<int> collected;
    };
    using C = CoverType;
    const Case cases[] = {
        {C::Cover_Invalid, 2, 1, 0.22f, false, 0, 0, 0, {}},
        {C::Cover_Honey, 2, 1, 0.22f, false, 0, 0, 0, {}},
        {C::Cover_Honey, 2, 0, std::nullopt, true, 0, 0, 0, {}},
        {C::Cover_BigSnow, 2, 1, std::nullopt, true, 0, 0, 1, {}},
        {C::Cover_Bee, 1, 0, std::nullopt, true, 0, 0, 1, {}},
        {C::Cover_Dragonfly, 1, 0, std::nullopt, true, 0, 0, 0, {}},
        {C::Cover_Crystal, 1, 0, 0.2f, true, 1, 0, 0, {}},
        {C::Cover_Crystal, 1, 1, std::nullopt, true, 0, 0, 0, {}},
        {C::Cover_Spark, 1, 0, 1.0f, true, 0, 1, 0, {}},
        {C::Cover_Rope, 1, 0, std::nullopt, false, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        const std::string name(EnumName(c.cover));
        SCOPED_TRACE(name + " hit at life " + std::to_string(c.hitLife));
        Build({"r@" + name + " b b"});
        Bubble* b = scene.grid->GetBubble(0, 0, false);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Life, c.lifeAtBuild);
        ASSERT_EQ(b->CoverTypes, std::vector<CoverType>{c.cover});
        turn->Clear();
        std::optional<float> time = CoverBehaviour::Of(c.cover).Hit({*turn, *b, 0, c.hitLife, 0, 4});
        ASSERT_EQ(time.has_value(), c.time.has_value());
        if (time) {
            EXPECT_FLOAT_EQ(*time, *c.time);
        }
        EXPECT_EQ(b->HasCover(c.cover), c.coverStays);
        EXPECT_EQ(turn->crystals, c.crystals);
        EXPECT_EQ(turn->sparks, c.sparks);
        EXPECT_EQ(turn->reactiveHits, c.reactive);
        EXPECT_EQ(turn->collected, c.collected);
    }
    // A map piece laid on in play is collected (piece 1) with its bubble.
    Build({"r b b"});
    Bubble* b = scene.grid->GetBubble(0, 0, false);
    scene.factory->AddCover(b, CoverType::Cover_MapPiece, 0);
    turn->Clear();
    EXPECT_EQ(CoverBehaviour::Of(CoverType::Cover_MapPiece).Hit({*turn, *b, 0, 0, 0, 4}), 0.2f);
    EXPECT_EQ(turn->collected, std::vector<int>{1});
}

}  // namespace
}  // namespace Pellora
