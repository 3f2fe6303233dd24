// The text and layout components: Chinese font switch, font and spacing set-up, glyph spacing,
// the scale constraint, the canvas-size scale and the sprite swapper.
#include <gtest/gtest.h>

#include "game/data/LocalSettings.h"
#include "game/framework/CanvasSizeAdjust.h"
#include "game/framework/FrameworkPeripheryComponents.h"
#include "game/framework/SpriteSwapper.h"
#include "game/framework/TextMesthProSet.h"
#include "game/framework/TextSet.h"
#include "game/framework/TextSpacing.h"
#include "game/framework/UIScaleConstraint.h"
#include "PanelTestSupport.h"
#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"
#include "platform/resources/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

// Builds small objects from JSON templates and checks what their text and layout components did to
// them. Make instantiates a template under the canvas and runs one frame, so tests can read fonts,
// materials and scales straight away. MakeLabel does the same for a label in a given language. The
// mesh test hands vertices to the component directly, and the scale constraint test builds its
// objects by hand to see the state before the frame ends. The language lives in the shared local
// settings, so it has to be set before the object is made.
class TextLayout : public test::PanelTest {
protected:
    TextLayout() {
        // Templates name their components by type, so the types must be registered before the
        // first Make.
        RegisterFrameworkPeripheryComponents();
        LocalSettings::Instance().LoadLocalSettings();
    }
    // One object from a template node under the canvas, after its first frame.
    platform::GameObject* Make(const std::string& json) {
        auto tpl = platform::Template::Parse(json, "test");
        EXPECT_TRUE(tpl);
        platform::GameObject* go = tpl->Instantiate(canvas->transform());
        // The components do their set-up during this frame; without it the checks would read the
        // template's own values.
        app.Step(1.0 / 60);
        return go;
    }
    platform::GameObject* MakeLabel(const std::string& language) {
        LocalSettings::Data()->language = language;
        // The label starts with the second English material, so the swap must find its place in
        // one list and take the same place in the other: Outline_Blue becomes CN_Blue. Taking the
        // first entry would give CN_Red.
        return Make(R"json({"name": "label", "components": [{"type": "RectTransform"},
            {"type": "Text", "text": "x", "font": "DejaVuSans", "material": "Outline_Blue"},
            {"type": "TextSet", "fonts": ["DejaVuSans", "WenQuanYi"],
             "materials_EN": ["Outline_Red", "Outline_Blue"], "materials_CN": ["CN_Red", "CN_Blue"]}]})json");
    }
};

TEST_F(TextLayout, TextSetSwitchesFontAndMaterialOnlyForChinese) {
    struct Case {
        const char* language;
        const char* font;
        const char* material;
    };
    // HK counts as Chinese and gets the same font and material as CN. JP does not and keeps what
    // the template gave it.
    for (auto c : {Case{"CN", "WenQuanYi", "CN_Blue"}, Case{"HK", "WenQuanYi", "CN_Blue"},
                   Case{"EN", "DejaVuSans", "Outline_Blue"}, Case{"JP", "DejaVuSans", "Outline_Blue"}}) {
        SCOPED_TRACE(c.language);
        auto* text = MakeLabel(c.language)->GetComponent<platform::Text>();
        EXPECT_EQ(text->font(), c.font);
        EXPECT_EQ(text->material(), c.material);
    }
}

TEST_F(TextLayout, TextSetKeepsAMaterialItDoesNotKnow) {
    LocalSettings::Data()->language = "CN";
    // The material is not in the English list, so it has no counterpart to switch to. The font
    // does not depend on that and still changes.
    auto* text = Make(R"json({"name": "label", "components": [{"type": "RectTransform"},
        {"type": "Text", "text": "x", "material": "Other (Instance)"},
        {"type": "TextSet", "fonts": ["DejaVuSans", "WenQuanYi"], "materials_EN": ["Outline_Red"], "materials_CN": ["CN_Red"]}]})json")
                     ->GetComponent<platform::Text>();
    EXPECT_EQ(text->font(), "WenQuanYi");
    EXPECT_EQ(text->material(), "Other (Instance)");
}

TEST_F(TextLayout, TextMesthProSetGivesEveryLabelTheFirstFontAndNarrowSpacing) {
    auto* go = Make(R"json({"name": "label", "components": [{"type": "RectTransform"},
        {"type": "Text", "text": "123", "fontSize": 50},
        {"type": "TextMesthProSet", "fontAssets": ["DejaVuSans-Bold"], "characterSpacing_Wide": 20, "characterSpacing_Narrow": -4}]})json");
    EXPECT_EQ(go->GetComponent<platform::Text>()->font(), "DejaVuSans-Bold");
    EXPECT_EQ(go->GetComponent<TextMesthProSet>()->languageCode, LanguageCode::EN);
    // The template has no TextSpacing, so TextMesthProSet must have added it. The wide setting
    // would give 20 / 100 x 50 = 10 instead of -2.
    auto* spacing = go->GetComponent<TextSpacing>();
    ASSERT_NE(spacing, nullptr);
    EXPECT_FLOAT_EQ(spacing->_textSpacing, -2.0f) << "-4 hundredths of a 50-unit font";
}

// Glyph n moves right by (n - 1) x spacing, in pixels through the label's transform.
TEST_F(TextLayout, TextSpacingMovesEachGlyphByItsIndex) {
    auto* spacing = Make(R"json({"name": "s", "components": [{"type": "RectTransform"}, {"type": "TextSpacing", "_textSpacing": 2}]})json")
                        ->GetComponent<TextSpacing>();
    // A spacing of 2 units becomes 1 pixel. Only the scale may act on the shift: the offset of 100
    // places the label and must not be added to each glyph again.
    platform::Affine2D toPixels{0.5f, 0, 0, -0.5f, 100, 100};  // half a pixel per unit
    struct Case {
        int glyphs;
        std::vector<float> shifts;  // pixels, per glyph
    };
    for (const Case& c : {Case{1, {0}}, Case{3, {0, 1, 2}}}) {
        SCOPED_TRACE(c.glyphs);
        platform::DrawList list;
        list.AddVertex({-5, -5}, {}, {});  // drawn before the label: untouched
        // Marks where the label's own vertices begin. The list is shared with what was drawn
        // earlier, so ModifyMesh may change nothing before this index.
        size_t first = list.vertices.size();
        for (int g = 0; g < c.glyphs; ++g) {
            platform::Vector2 p[4] = {{10.0f * g, 0}, {10.0f * g + 8, 0}, {10.0f * g + 8, 8}, {10.0f * g, 8}};
            platform::Vector2 uv[4];
            list.AddQuad(1, p, uv, platform::Color32{});
        }
        spacing->ModifyMesh(list, first, toPixels);
        EXPECT_FLOAT_EQ(list.vertices[0].x, -5);
        for (int g = 0; g < c.glyphs; ++g)
            for (int v = 0; v < 4; ++v) {
                // Each quad has four vertices, so glyph 2, vertex 1 is at first + 9.
                const platform::DrawVertex& dv = list.vertices[first + 4 * g + v];
                // Vertices 1 and 2 are the right edge, 8 further on. For glyph 2, vertex 1 the
                // base is 20 + 8 = 28, and its shift of 2 brings it to 30.
                float base = 10.0f * g + (v == 1 || v == 2 ? 8 : 0);
                EXPECT_FLOAT_EQ(dv.x, base + c.shifts[g]) << "glyph " << g << " vertex " << v;
                EXPECT_FLOAT_EQ(dv.y, v >= 2 ? 8 : 0);
            }
    }
}

TEST_F(TextLayout, ScaleConstraintAppliesTheClampedRatioAtTheEndOfTheFrame) {
    struct Case {
        float width;
        float factor;
    };
    // The factor is the width over 400, held between 0.5 and 1: 800 gives 2 and is cut to 1, 100
    // gives 0.25 and is raised to 0.5, 300 stays at 0.75.
    for (auto c : {Case{800, 1}, Case{400, 1}, Case{200, 0.5f}, Case{100, 0.5f}, Case{300, 0.75f}}) {
        SCOPED_TRACE(c.width);
        auto* target = platform::GameObject::Create("target", canvas->transform());
        target->AddComponent<platform::RectTransform>()->SetSizeDelta({c.width, 50});
        auto* box = platform::GameObject::Create("box", canvas->transform());
        // Kept inactive until its fields are set, so the constraint wakes with its target and
        // sizes in place.
        box->SetActive(false);
        auto* constraint = box->AddComponent<UIScaleConstraint>();
        constraint->target = platform::Ref<platform::RectTransform>(target->GetComponent<platform::RectTransform>());
        constraint->targetSize = {400, 10};
        // Picks the width. The height ratio, 50 / 10 = 5, would be cut to 1 in each case, so
        // measuring the wrong side would show.
        constraint->IsConstraintW = true;
        constraint->baseScale = {2, 2, 1};
        box->SetActive(true);
        EXPECT_EQ(box->transform()->localScale(), platform::Vector3(1, 1, 1)) << "not before the frame ends";
        app.Step(1.0 / 60);
        platform::Vector3 s = box->transform()->localScale();
        // The factor multiplies the base scale on all three axes: a width of 300 gives (1.5, 1.5,
        // 0.75).
        EXPECT_FLOAT_EQ(s.x, 2 * c.factor);
        EXPECT_FLOAT_EQ(s.y, 2 * c.factor);
        EXPECT_FLOAT_EQ(s.z, c.factor);
        // Removed at once, so that the next case does not run beside these objects.
        platform::DestroyImmediate(target);
        platform::DestroyImmediate(box);
    }
}

TEST_F(TextLayout, ScaleConstraintMeasuresTheHeightByDefaultAndRefusesAZeroReference) {
    auto* go = Make(R"json({"name": "c", "children": [{"name": "t", "components": [{"type": "RectTransform", "sizeDelta": [10, 30]}]}],
        "components": [{"type": "RectTransform"}, {"type": "UIScaleConstraint", "target": "t", "targetSize": [1, 40], "ScaleClamp": [0.1, 2]}]})json");
    // Height 30 over 40 is 0.75, inside the clamp. The width ratio would be 10 / 1, cut to 2.
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.75f);
    auto* constraint = go->GetComponent<UIScaleConstraint>();
    // A zero reference would mean dividing by zero, so Apply logs it and leaves the last good
    // scale.
    constraint->targetSize = {1, 0};
    constraint->Apply();
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.75f) << "kept";
    EXPECT_TRUE(app.log().Contains("reference size must be positive"));
}

TEST_F(TextLayout, CanvasSizeAdjustScalesByTheCanvasFactor) {
    auto* go = Make(R"json({"name": "art", "components": [{"type": "CanvasSizeAdjust", "baseScale": 2, "UICanvas": "/UICanvas"}]})json");
    // Read from the live canvas, so the check does not depend on the size of the test screen.
    float want = 2 * canvas->scaleFactor();
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, want);
    EXPECT_FLOAT_EQ(go->transform()->localScale().z, want);
}

TEST_F(TextLayout, SpriteSwapperShowsOnOffAndSwaps) {
    auto* go = Make(R"json({"name": "sw", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "Icons/star"},
        {"type": "SpriteSwapper", "enabledSprite": "Icons/check", "disabledSprite": "Icons/lock"}]})json");
    auto* image = go->GetComponent<platform::Image>();
    auto* swapper = go->GetComponent<SpriteSwapper>();
    // Sprites are compared by pointer, which works because loading the same name again gives the
    // same object.
    platform::Sprite* on = platform::Sprite::Load("Icons/check");
    platform::Sprite* off = platform::Sprite::Load("Icons/lock");
    swapper->SwapSprite();
    EXPECT_EQ(image->sprite(), on) << "from a third sprite";
    swapper->SwapSprite();
    EXPECT_EQ(image->sprite(), off);
    swapper->SwapSprite();
    EXPECT_EQ(image->sprite(), on);
    // Unlike SwapSprite, SetEnabled goes to the state it is given, whatever is shown now.
    swapper->SetEnabled(false);
    EXPECT_EQ(image->sprite(), off);
    swapper->SetEnabled(true);
    EXPECT_EQ(image->sprite(), on);
}

}  // namespace
}  // namespace Pellora
