// Text typing: characters appear one by one; rich-text tags are never cut.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/TestApp.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {
// Types `end` over `start` in (visible length) seconds and records the text after each second.
std::vector<std::string> Type(std::string start, const std::string& end, float seconds, bool rich = true) {
    TestApp app;
    std::string text = std::move(start);
    Tweens::ToText([&] { return text; }, [&](std::string s) { text = std::move(s); }, end, seconds, rich)
        .SetEase(Ease::Linear);
    std::vector<std::string> seen;
    for (int i = 0; i < static_cast<int>(seconds); ++i) {
        app.Step(1.0);
        seen.push_back(text);
    }
    return seen;
}
}  // namespace

TEST(TweenText, TypesPlainTextAndUtf8ByCharacter) {
    EXPECT_EQ(Type("", "abc", 3), (std::vector<std::string>{"a", "ab", "abc"}));
    EXPECT_EQ(Type("", "日本語", 3), (std::vector<std::string>{"日", "日本", "日本語"}));
    // Over an existing text the new characters replace the old ones from the left; a longer
    // old text shrinks away so that the end is exactly the new text.
    EXPECT_EQ(Type("vwxyz", "abc", 3), (std::vector<std::string>{"awxy", "ab", "abc"}));
    EXPECT_EQ(Type("wx", "abc", 3), (std::vector<std::string>{"ax", "ab", "abc"}));
}

TEST(TweenText, RichTextTagsAreKeptWholeAndClosed) {
    EXPECT_EQ(Type("", "<color=#ff0000>ab</color>c", 3),
              (std::vector<std::string>{"<color=#ff0000>a</color>", "<color=#ff0000>ab</color>",
                                        "<color=#ff0000>ab</color>c"}));
    EXPECT_EQ(Type("", "x<b>y<i>z</i></b>", 3),
              (std::vector<std::string>{"x", "x<b>y</b>", "x<b>y<i>z</i></b>"}));
    EXPECT_EQ(Type("", "<size=40><color=red></color>ab</size>", 2),
              (std::vector<std::string>{"<size=40>a</size>", "<size=40>ab</size>"}));
    // With rich text off the markup is typed like any other characters.
    EXPECT_EQ(Type("", "<b>a</b>", 2, false), (std::vector<std::string>{"<b>a", "<b>a</b>"}));
    // A lone '<' is just a character.
    EXPECT_EQ(Type("", "a<b", 3), (std::vector<std::string>{"a", "a<", "a<b"}));
}

TEST(TweenText, GenericToOnStringsAndSpeedBased) {
    TestApp app;
    std::string text;
    Tween t = Tweens::To([&] { return text; }, [&](std::string s) { text = std::move(s); }, "<b>hello</b>", 10)
                  .SetSpeedBased()
                  .SetEase(Ease::Linear);  // 10 characters per second: 5 visible take half a second
    app.Step(0.3);
    EXPECT_EQ(text, "<b>hel</b>");
    EXPECT_FLOAT_EQ(t.Duration(), 0.5f);
    app.Step(0.2);
    EXPECT_EQ(text, "<b>hello</b>");
}
