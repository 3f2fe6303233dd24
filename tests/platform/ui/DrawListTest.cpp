// What a frame puts in the draw list, read with the null renderer: sprites through the camera,
// then the UI's graphics, nothing for what is hidden or too faint to see; and the layout phase
// before LateUpdate.
#include <gtest/gtest.h>

#include <utility>

#include "UiFixture.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"

using namespace platform;
using uitest::MakeImage;
using uitest::MakeRect;

namespace {
class FrameDrawList : public uitest::UiTest {
protected:
    DrawList Build() {
        DrawList list;
        app.System<RenderSystem>().BuildDrawList(list);
        return list;
    }
};
}  // namespace

TEST_F(FrameDrawList, SpritesThenVisibleGraphics) {
    ASSERT_EQ(app.System<RenderSystem>().mode(), RenderSystem::Mode::Null);
    EXPECT_TRUE(Build().vertices.empty());

    auto* sprite = GameObject::Create("bubble")->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite::Load("Bubbles/bubble_red"));
    size_t spriteVertices = Build().vertices.size();
    EXPECT_GT(spriteVertices, 0u);

    Image* shown = MakeImage("shown", root, {0, 0}, {200, 200});
    DrawList withImage = Build();
    EXPECT_EQ(withImage.vertices.size(), spriteVertices + 4);
    // The overlay canvas comes after the world: its quad is the last one.
    EXPECT_NEAR(withImage.vertices.back().x, 540 - 200 * 1920 / 2732.0f / 2, 1.0f);

    // An alpha of one step or none shows nothing (templates keep such images as tap areas);
    // two steps show.
    for (auto [alpha, drawn] : {std::pair{0.0f, false}, {1 / 255.0f, false}, {1.4f / 255, false}, {2 / 255.0f, true}, {0.5f, true}}) {
        shown->SetColor(Color(1, 1, 1, alpha));
        EXPECT_EQ(Build().vertices.size(), spriteVertices + (drawn ? 4 : 0)) << "alpha " << alpha * 255 << "/255";
    }
    shown->SetColor(Color::white());
    shown->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0);
    EXPECT_EQ(Build().vertices.size(), spriteVertices);
}

namespace {
struct ReadsInLateUpdate : Component {
    RectTransform* watched = nullptr;
    float seen = -1;
    void LateUpdate() override { seen = watched->rect().height; }
};
}  // namespace

// A fitter has resized its content by the time LateUpdate runs in the same frame.
TEST_F(FrameDrawList, LayoutRunsBeforeLateUpdate) {
    auto* content = MakeRect("content", root, {0, 0}, {400, 0});
    content->gameObject()->AddComponent<VerticalLayoutGroup>();
    content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (const char* n : {"a", "b", "c"}) MakeRect(n, content, {}, {100, 50})->gameObject()->AddComponent<LayoutElement>()->preferredHeightValue = 50;
    auto* reader = GameObject::Create("reader")->AddComponent<ReadsInLateUpdate>();
    reader->watched = content;
    app.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(reader->seen, 150);
}
