// A bubble's own state across its pool cycles: step ids, cells, reset on reuse, lights.
#include <gtest/gtest.h>

#include "BoardScene.h"
#include "game/base/ObjectPool.h"
#include "game/board/CoverCloud.h"
#include "game/board/FxPool.h"
#include "game/board/GamePlayVFX_2DLight.h"
#include "platform/app/TestApp.h"
#include "platform/core/Layers.h"
#include "platform/core/Transform.h"
#include "platform/fx/Light2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

using namespace Pellora;
using namespace Pellora::Testing;

// A step id is taken once; negative ids are never refused.
TEST(BubbleState, StepIdsAndCells) {
    Bubble b;
    EXPECT_TRUE(b.CheckHashAbleAdd(5));
    EXPECT_FALSE(b.CheckHashAbleAdd(5));
    EXPECT_FALSE(b.CheckHashAble(5));
    EXPECT_TRUE(b.CheckHashAbleAdd(-1));
    EXPECT_TRUE(b.CheckHashAbleAdd(-1));
    EXPECT_TRUE(b.ExcludeHashs == std::vector<int>{5});
    b.SetRow(3);
    b.SetColumn(4);
    b.SetRow(-1);
    EXPECT_EQ(b.OrgRow(), 3);
    EXPECT_EQ(b.Index, (CellIndex{-1, 4}));
    EXPECT_FALSE(b.IsRowAndColAvailable());
}

// A pool hands the same object out again after it came back, reset: one life, no cell, no
// covers or extra colours, collider and body on, body at its template scale.
TEST(BubbleState, PooledBubbleComesBackReset) {
    platform::TestApp app;
    BoardScene scene;
    auto* poolGo = platform::GameObject::Create("GreenOnly", scene.board->transform());
    auto* pool = poolGo->AddComponent<ObjectPool>();
    pool->Template = platform::Resources::LoadTemplate("Prefabs/Board/Bubbles/Color_Green");

    auto* first = pool->GetObject(1)->GetComponent<Bubble>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->colorBubble, nullptr);
    EXPECT_EQ(first->colorBubble->ColorTypes, std::vector<ColorType>{ColorType::Green});
    EXPECT_FLOAT_EQ(first->baseScale.x, 0.37f);
    EXPECT_EQ(first->gameObject()->layer, platform::Layers::NameToLayer("Bubble"));
    first->colorBubble->ColorTypes.push_back(ColorType::Red);
    scene.factory->PreLevelInitialize(MakeLevel({}, {ColorType::Green, ColorType::Red}), 1);
    scene.factory->AddCovers(first, {CoverType::Cover_BigSnow}, 0, false, false);
    auto* overlay = scene.factory->BubblePool->GetMixColorBubblePool(ColorType::Red)->GetObject(1);
    overlay->transform()->SetParent(first->main, false);
    first->Life = 3;
    first->SetRow(2);
    first->IsBeingDestroyed = true;
    first->CloseCollider();
    first->Hide();
    first->main->SetLocalScale({0.1f, 0.1f, 0.1f});
    first->CheckHashAbleAdd(9);

    pool->ReturnObject(first->gameObject());
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->main->childCount(), 0);  // the overlay went back to its own pool
    EXPECT_EQ(first->colorBubble->ColorTypes, std::vector<ColorType>{ColorType::Green});
    EXPECT_EQ(first->cover->childCount(), 0);

    auto* again = pool->GetObject(1)->GetComponent<Bubble>();
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->Life, 1);
    EXPECT_EQ(again->Row(), -1);
    EXPECT_TRUE(again->CoverTypes.empty());
    EXPECT_TRUE(again->ExcludeHashs.empty());
    EXPECT_FALSE(again->IsBeingDestroyed);
    EXPECT_TRUE(again->circleCollider->enabled());
    EXPECT_TRUE(again->mainRenderer->enabled());
    EXPECT_FLOAT_EQ(again->main->localScale().x, 0.37f);
}

// Extra colours without overlay objects stay on a returned bubble.
TEST(BubbleState, ExtraColoursWithoutOverlaysStay) {
    platform::TestApp app;
    BoardScene scene;
    scene.factory->PreLevelInitialize(MakeLevel({}, {ColorType::Blue}), 1);
    ColorBubble* b = scene.factory->CreateColorBubble(ColorType::Blue);
    b->ColorTypes.push_back(ColorType::Pink);
    b->Pool()->ReturnObject(b->gameObject());
    EXPECT_EQ(b->ColorTypes, (std::vector<ColorType>{ColorType::Blue, ColorType::Pink}));
}

// Lights only in dark levels, and one at a time.
TEST(BubbleState, LightsInDarkLevelsOnly) {
    platform::TestApp app;
    BoardScene scene;
    scene.factory->PreLevelInitialize(MakeLevel({}, {ColorType::Red}), 1);
    ColorBubble* b = scene.factory->CreateColorBubble(ColorType::Red);
    FxPool* fx = scene.factory->FxPool.get();
    b->ShowLight(fx);
    EXPECT_FALSE(b->lightObject);
    scene.logic->IsDark = true;
    b->ShowLight(fx);
    ASSERT_TRUE(b->lightObject);
    platform::GameObject* light = b->lightObject.get();
    EXPECT_EQ(b->lightEffect->light->lightOrder, 1);
    b->ShowLight(fx);
    EXPECT_EQ(b->lightObject.get(), light);
    EXPECT_EQ(scene.logic->LightCount(), 2);  // the second call took no light
    app.RunFor(1.2);
    EXPECT_FALSE(b->lightObject);
    EXPECT_FALSE(light->activeSelf());
}

// Every board template builds without a diagnostic; bubbles have their three nodes in order.
TEST(BoardTemplates, AllBuildCleanly) {
    platform::TestApp app;
    RegisterBoardComponents();
    auto paths = platform::Resources::List("Prefabs/Board", ".json");
    ASSERT_GE(paths.size(), 40u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        auto tpl = platform::Resources::LoadTemplate(path);
        ASSERT_TRUE(tpl);
        platform::GameObject* go = tpl->Instantiate(nullptr);
        ASSERT_NE(go, nullptr);
        if (auto* b = go->GetComponent<Bubble>()) {
            ASSERT_GE(go->transform()->childCount(), 3);
            EXPECT_EQ(b->main->gameObject()->name, "main");
            EXPECT_EQ(b->cover->gameObject()->name, "cover");
            EXPECT_EQ(b->destory->gameObject()->name, "destory");
            EXPECT_NE(b->circleCollider, nullptr);
            EXPECT_FALSE(b->defaultSprite->missing());
        }
    }
    EXPECT_EQ(app.log().Count(platform::LogLevel::Warning), 0);
    for (const auto& e : app.log().Entries()) ADD_FAILURE() << e.message;
}

// A snow cover goes back to its pool showing the snow it was made with, at its own order,
// whatever play did to its picture.
TEST(BoardTemplates, SnowCoversComeBackFromTheirPoolAsMade) {
    platform::TestApp app;
    BoardScene scene;
    for (const char* kind : {"Cover_BigSnow", "Cover_LitSnow"}) {
        SCOPED_TRACE(kind);
        auto* poolGo = platform::GameObject::Create(kind, scene.board->transform());
        auto* pool = poolGo->AddComponent<ObjectPool>();
        pool->Template = platform::Resources::LoadTemplate(std::string("Prefabs/Board/Bubbles/") + kind);
        platform::GameObject* snow = pool->GetObject(1);
        ASSERT_NE(snow, nullptr);
        auto* cloud = snow->GetComponent<CoverCloud>();
        ASSERT_NE(cloud, nullptr);
        platform::SpriteRenderer* sr = cloud->coverRenderer;
        ASSERT_NE(sr, nullptr);
        platform::Sprite* made = sr->sprite();
        const int order = sr->sortingOrder();
        sr->SetSprite(platform::Sprite::Load("Bubbles/Snowflake"));
        sr->SetSortingOrder(order + 7);
        pool->ReturnObject(snow);
        EXPECT_EQ(sr->sprite(), made);
        EXPECT_EQ(sr->sortingOrder(), order);
        EXPECT_EQ(pool->GetObject(1), snow);
        EXPECT_EQ(sr->sprite(), made);
    }
}
