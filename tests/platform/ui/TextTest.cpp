// Text layout: wrapping, alignment, best fit, rich text, links and the CJK fallback.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/render/Font.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Text.h"

using namespace platform;
using uitest::MakeRect;

namespace {
TextStyle Box(float w, float h, int px = 40) {
    TextStyle s;
    s.px = px;
    s.width = w;
    s.height = h;
    return s;
}
float Advance(const char* word, int px) {
    float w = 0;
    for (char32_t c : DecodeUtf8(word)) w += static_cast<float>(Fonts::Metrics(FontFace::Regular, px, c).advance);
    return w;
}
}  // namespace

// Fonts must be there for any of this to mean something.
TEST(TextFonts, DejaVuAndWenQuanYiAreFound) {
    EXPECT_TRUE(Fonts::Available(FontFace::Regular)) << "install fonts-dejavu-core or set PELLORA_FONT_DIR";
    EXPECT_TRUE(Fonts::Available(FontFace::Cjk)) << "install fonts-wqy-microhei or set PELLORA_FONT_DIR";
}

// Latin, Cyrillic and Greek stay in DejaVu; Chinese, Japanese and Korean fall back per glyph.
TEST(TextFonts, GlyphFallback) {
    struct Case { const char* text; FontFace face; };
    for (auto c : {Case{"A", FontFace::Regular}, Case{"Ж", FontFace::Regular}, Case{"Ω", FontFace::Regular},
                   Case{"中", FontFace::Cjk}, Case{"あ", FontFace::Cjk}, Case{"한", FontFace::Cjk}}) {
        SCOPED_TRACE(c.text);
        char32_t cp = DecodeUtf8(c.text)[0];
        EXPECT_EQ(Fonts::FaceFor(cp, FontFace::Regular), c.face);
        EXPECT_GT(Fonts::Metrics(c.face, 32, cp).advance, 0);
    }
    EXPECT_EQ(Fonts::FaceFor(DecodeUtf8("中")[0], FontFace::Bold), FontFace::CjkBold);
}

// Words wrap at spaces inside the width; each line is aligned on its own; CJK wraps anywhere.
TEST(TextLayoutRules, WrapsAndAligns) {
    float one = Advance("one", 40), space = Advance(" ", 40);
    TextStyle s = Box(one + space + Advance("two", 40) + 1, 1000);
    s.alignment = TextAnchor::UpperRight;
    auto r = LayoutText("one two three", s);
    EXPECT_EQ(r.lineCount, 2);
    ASSERT_EQ(r.glyphs.size(), 12u);  // the space at the wrap is dropped
    EXPECT_EQ(r.glyphs[7].cp, U't');
    EXPECT_NEAR(r.glyphs[7].x, s.width - Advance("three", 40), 1.0f);
    EXPECT_GT(r.glyphs[7].baseline, r.glyphs[0].baseline);
    EXPECT_NEAR(r.glyphs[0].x, s.width - Advance("one two", 40), 1.5f);

    auto cjk = LayoutText("泡泡射手泡泡射手", Box(Fonts::Metrics(FontFace::Cjk, 40, U'泡').advance * 3.5f, 1000));
    EXPECT_EQ(cjk.lineCount, 3);

    // Overflow keeps one line and reports that it spills.
    s.wrap = false;
    auto wide = LayoutText("one two three", s);
    EXPECT_EQ(wide.lineCount, 1);
    EXPECT_FALSE(wide.fits);
}

// Best fit: the largest size at which everything fits the box.
TEST(TextLayoutRules, BestFitPicksLargestFittingSize) {
    TextStyle s = Box(300, 120);
    int px = BestFitPx("A long title that must shrink", s, 10, 80);
    s.px = px;
    EXPECT_TRUE(LayoutText("A long title that must shrink", s).fits);
    s.px = px + 1;
    EXPECT_FALSE(LayoutText("A long title that must shrink", s).fits);
    EXPECT_EQ(BestFitPx("Hi", Box(300, 120), 10, 40), 40);

    // Two lines of a tall box would take a long word broken in two: best fit keeps it whole on
    // one line at a smaller size instead; a word too long even at the smallest size still breaks.
    TextStyle narrow = Box(Advance("Бесплатно", 30) + 2, 130);
    narrow.px = BestFitPx("Бесплатно (5/5)", narrow, 16, 60);
    const TextLayoutResult r = LayoutText("Бесплатно (5/5)", narrow);
    EXPECT_TRUE(r.fits);
    EXPECT_FALSE(r.brokeWord);
    EXPECT_TRUE(LayoutText("Бесплатно", Box(Advance("Бес", 16), 400)).brokeWord);
}

// Colour tags colour their run; unknown or broken tags stay visible as text.
TEST(TextLayoutRules, RichTextColours) {
    TextStyle s = Box(2000, 200);
    s.color = Color::white();
    auto chars = ParseRichText("a<color=#ff0000>b<color=#00ff00>c</color>d</color>e<x>f<color=bad>g", s, nullptr);
    std::string plain;
    for (auto& c : chars) plain += static_cast<char>(c.cp);
    EXPECT_EQ(plain, "abcde<x>f<color=bad>g");
    EXPECT_FALSE(chars[0].colored);
    EXPECT_EQ(chars[1].color, Color(1, 0, 0, 1));
    EXPECT_EQ(chars[2].color, Color(0, 1, 0, 1));
    EXPECT_EQ(chars[3].color, Color(1, 0, 0, 1));
    EXPECT_FALSE(chars[4].colored);
    s.richText = false;
    EXPECT_EQ(ParseRichText("<b>x</b>", s, nullptr).size(), 8u);
}

class TextComponent : public uitest::UiTest {};

// The component measures in canvas units whatever the screen's pixel size, and finds links.
TEST_F(TextComponent, UnitsAndLinks) {
    auto* rt = MakeRect("label", root, {}, {1200, 200});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(60);
    text->SetText("Read the <link=privacy>privacy policy</link> now");
    text->SetAlignment(TextAnchor::MiddleLeft);
    float px = static_cast<float>(std::lround(60 * canvas->scaleFactor()));
    EXPECT_NEAR(text->preferredHeight(), Fonts::LineSkip(FontFace::Regular, static_cast<int>(px)) / canvas->scaleFactor(), 0.01f);
    EXPECT_GT(text->preferredWidth(), 600);
    std::string hit;
    text->onLinkClicked.AddListener([&](std::string id) { hit = id; });
    float linkX = -600 + (Advance("Read the ", static_cast<int>(px)) + 20) / canvas->scaleFactor();
    EXPECT_EQ(text->LinkAt({linkX, 0}), "privacy");
    EXPECT_EQ(text->LinkAt({-590, 0}), "");
    app.Step(1.0 / 60);
    driver.Click(Screen({linkX, 0}));
    EXPECT_EQ(hit, "privacy");

    // Best fit reports the size it chose.
    text->SetText("A very long line of text that cannot possibly fit at the largest size");
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(10);
    text->SetResizeTextMaxSize(90);
    EXPECT_LT(text->cachedFontSize(), 90);
    EXPECT_GE(text->cachedFontSize(), 10);
}
