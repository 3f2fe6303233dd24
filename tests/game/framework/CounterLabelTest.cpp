// A counter counts from what its label shows, whoever wrote it, to the value it is given; a new
// value while it counts goes on from where it stands.
#include <gtest/gtest.h>

#include "game/framework/CounterLabel.h"
#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

constexpr double kFrame = 1.0 / 60;

TEST(CounterLabel, CountsFromWhatTheLabelShowsToTheStoredValue) {
    platform::TestApp app;
    auto* text = platform::GameObject::Create("Text")->AddComponent<platform::Text>();
    text->SetText("1,200");  // written by a refresh, not by the counter
    CounterLabel* counter = CounterLabel::On(text);
    ASSERT_EQ(CounterLabel::On(text), counter) << "one counter per label";
    EXPECT_EQ(counter->Shown(), 1200);

    counter->CountTo(1000, 0.5f);
    app.RunFor(0.25, kFrame);
    EXPECT_EQ(text->text(), "1100");
    EXPECT_TRUE(counter->Counting());
    // The store changed again mid-count: on from 1100 to 1300 in a fresh half second.
    counter->CountTo(1300, 0.5f);
    app.RunFor(0.25, kFrame);
    EXPECT_EQ(text->text(), "1200");
    app.RunFor(0.3, kFrame);
    EXPECT_EQ(text->text(), "1300");
    EXPECT_FALSE(counter->Counting());

    // A fragment label counts its first number.
    counter->format = "{0}/{1}";
    counter->total = 12;
    counter->Show(13);
    EXPECT_EQ(text->text(), "13/12");
    counter->CountTo(1, 0.5f);
    app.RunFor(0.25, kFrame);
    EXPECT_EQ(text->text(), "7/12");
    counter->CountTo(4, 0);
    EXPECT_EQ(text->text(), "4/12") << "no time: at once";
    app.RunFor(0.5, kFrame);
    EXPECT_EQ(text->text(), "4/12") << "the stopped count writes no more";
}

}  // namespace
}  // namespace Pellora
