// Buttons, toggles, sliders, text fields and drop-downs, driven by taps and keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

using namespace platform;
using uitest::MakeImage;
using uitest::MakeRect;

namespace {
class Controls : public uitest::UiTest {
protected:
    template <class T>
    T* Make(const char* name, Vector2 pos, Vector2 size = {300, 100}) {
        auto* img = MakeImage(name, root, pos, size);
        return img->gameObject()->AddComponent<T>();
    }
};
}  // namespace

// Listener ids: remove one, remove all; a listener may remove itself while the click fires.
TEST_F(Controls, ButtonListeners) {
    auto* b = Make<Button>("btn", {0, 0});
    std::vector<std::string> calls;
    int selfId = 0;
    int a = b->onClick.AddListener([&] { calls.push_back("a"); });
    selfId = b->onClick.AddListener([&] {
        calls.push_back("once");
        b->onClick.RemoveListener(selfId);
    });
    b->onClick.AddListener([&] { calls.push_back("c"); });
    app.Step(1.0 / 60);
    EXPECT_TRUE(driver.Click("UICanvas/btn"));
    EXPECT_TRUE(driver.Click("UICanvas/btn"));
    b->onClick.RemoveListener(a);
    driver.Click("UICanvas/btn");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "once", "c", "a", "c", "c"}));
    b->onClick.RemoveAllListeners();
    EXPECT_EQ(b->onClick.GetListenerCount(), 0);
    b->SetInteractable(false);
    int fired = 0;
    b->onClick.AddListener([&] { ++fired; });
    driver.Click("UICanvas/btn");
    EXPECT_EQ(fired, 0);
}

// One toggle of a group stays on: tapping another moves it, tapping the one that is on does
// nothing unless the group allows switching off.
TEST_F(Controls, ToggleGroupKeepsOneOn) {
    auto* group = MakeRect("group", root)->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        auto* t = Make<Toggle>(("t" + std::to_string(i)).c_str(), {0, 200.0f * i});
        t->SetGroup(group);
        t->onValueChanged.AddListener([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    app.Step(1.0 / 60);
    auto on = [&] {
        std::string s;
        for (auto* t : toggles) s += t->isOn() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(on(), "100");
    changes.clear();
    driver.Click("UICanvas/t2");
    EXPECT_EQ(on(), "001");
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
    driver.Click("UICanvas/t2");
    EXPECT_EQ(on(), "001");
    group->allowSwitchOff = true;
    driver.Click("UICanvas/t2");
    EXPECT_EQ(on(), "000");
}

// The limit counts characters (not bytes); the hook refuses characters by returning 0; Enter
// submits and ends the edit.
TEST_F(Controls, InputFieldLimitValidationAndSubmit) {
    auto* field = Make<InputField>("field", {0, 0}, {600, 100});
    auto* label = MakeRect("Text", field->transform(), {}, {}, {0, 0}, {1, 1})->gameObject()->AddComponent<Text>();
    field->SetTextComponent(label);
    field->SetCharacterLimit(5);
    field->onValidateInput = [](const std::string&, int, char32_t c) -> char32_t { return c >= '0' && c <= '9' ? 0 : c; };
    std::vector<std::string> submitted, ended;
    field->onSubmit.AddListener([&](std::string s) { submitted.push_back(s); });
    field->onEndEdit.AddListener([&](std::string s) { ended.push_back(s); });
    app.Step(1.0 / 60);

    driver.Type("ignored while unfocused");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(driver.Click("UICanvas/field"));
    EXPECT_TRUE(field->isFocused());
    driver.Type("a1b2cпривет");
    EXPECT_EQ(field->text(), "abcпр");
    driver.PressKey(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "abcп");
    driver.PressKey(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(submitted, std::vector<std::string>{"abcп"});
    EXPECT_EQ(ended, std::vector<std::string>{"abcп"});
    EXPECT_EQ(label->text(), "abcп");

    // Without a hook the content type decides; a tap elsewhere ends the edit.
    field->onValidateInput = nullptr;
    field->SetContentType(InputField::ContentType::IntegerNumber);
    field->SetText("");
    driver.Click("UICanvas/field");
    driver.Type("-12a-3");
    EXPECT_EQ(field->text(), "-123");
    driver.Click(Screen({0, 1000}));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.back(), "-123");
}

// A tap on the track sets the value from the pointer and moves the fill.
TEST_F(Controls, SliderFollowsPointer) {
    auto* slider = Make<Slider>("slider", {0, 0}, {1000, 60});
    auto* fill = MakeRect("fill", slider->transform(), {}, {}, {0, 0}, {1, 1});
    slider->SetFillRect(fill);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    float last = -1;
    slider->onValueChanged.AddListener([&](float v) { last = v; });
    app.Step(1.0 / 60);
    driver.Click(Screen({300, 0}));
    EXPECT_FLOAT_EQ(slider->value(), 8);
    EXPECT_FLOAT_EQ(last, 8);
    EXPECT_NEAR(fill->rect().width, 800, 1e-3f);
    slider->SetValueWithoutNotify(3);
    EXPECT_FLOAT_EQ(last, 8);
    EXPECT_NEAR(fill->anchorMax().x, 0.3f, 1e-6f);
}

// A list built from the template has a copy of its item per option, one under the other, and
// the items' parent grows to hold them all, so a long list scrolls to its last option. A template
// stretched along the drop-down keeps its width and place over the canvas.
TEST_F(Controls, ADropdownsTemplateListHoldsEveryOption) {
    auto* dd = Make<Dropdown>("dd", {100, 200}, {400, 100});
    RectTransform* tpl = MakeRect("Template", dd->transform(), {0, 0}, {0, 300}, {0, 0}, {1, 0});
    tpl->SetPivot({0.5f, 1});
    RectTransform* content = MakeRect("Content", tpl, {0, 0}, {0, 80}, {0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    RectTransform* item = MakeRect("Item", content, {0, 0}, {0, 80}, {0, 1}, {1, 1});
    item->SetPivot({0.5f, 1});
    item->gameObject()->AddComponent<Image>();
    item->gameObject()->AddComponent<Toggle>();
    MakeRect("Item Label", item)->gameObject()->AddComponent<Text>();
    dd->SetTemplate(tpl);
    tpl->gameObject()->SetActive(false);
    std::vector<std::string> options;
    for (int i = 0; i < 12; ++i) options.push_back("level " + std::to_string(i));
    dd->AddOptions(options);
    app.Step(1.0 / 60);
    dd->Show();
    app.Step(1.0 / 60);
    auto items = dd->OptionObjects();
    ASSERT_EQ(items.size(), 12u);
    auto* list = dynamic_cast<RectTransform*>(items[0]->transform()->parent()->parent());
    ASSERT_NE(list, nullptr);
    EXPECT_FLOAT_EQ(list->rect().width, 400) << "the drop-down's width, not the canvas's";
    const Vector3 listTop = list->TransformPoint({0, list->rect().yMax(), 0});
    const Vector3 ddBottom = dd->transform()->TransformPoint({0, -50, 0});
    EXPECT_NEAR(listTop.x, ddBottom.x, 0.01f);
    EXPECT_NEAR(listTop.y, ddBottom.y, 0.01f) << "just under it";
    auto* listContent = dynamic_cast<RectTransform*>(items[0]->transform()->parent());
    ASSERT_NE(listContent, nullptr);
    EXPECT_FLOAT_EQ(listContent->rect().height, 12 * 80.0f) << "room for every option";
    auto* last = dynamic_cast<RectTransform*>(items[11]->transform());
    EXPECT_FLOAT_EQ(last->anchoredPosition().y, -11 * 80.0f);
    EXPECT_EQ(items[11]->GetComponentInChildren<Text>()->text(), "level 11");
}

// The list opens over everything; a tap on an option picks it; a tap outside closes it.
TEST_F(Controls, DropdownPicksAnOption) {
    auto* dd = Make<Dropdown>("dd", {0, 0}, {400, 100});
    auto* caption = MakeRect("Label", dd->transform(), {}, {}, {0, 0}, {1, 1})->gameObject()->AddComponent<Text>();
    dd->SetCaptionText(caption);
    dd->AddOptions({"English", "中文", "Русский"});
    int picked = -1;
    dd->onValueChanged.AddListener([&](int v) { picked = v; });
    app.Step(1.0 / 60);
    EXPECT_EQ(caption->text(), "English");

    driver.Click("UICanvas/dd");
    ASSERT_TRUE(dd->IsExpanded());
    auto items = dd->OptionObjects();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(driver.Click(items[2]));
    app.Step(1.0 / 60);
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(dd->value(), 2);
    EXPECT_EQ(picked, 2);
    EXPECT_EQ(caption->text(), "Русский");

    driver.Click("UICanvas/dd");
    driver.Click(Screen({0, 1200}));
    app.Step(1.0 / 60);
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(dd->value(), 2);
}
