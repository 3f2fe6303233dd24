// One frame of a 10,000-row recycling list while it scrolls a row per frame: the list keeps the
// same few live items however long it is (reported as the "items" counter).
#include <benchmark/benchmark.h>

#include "game/map/ScrollList.h"
#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/resources/Properties.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

using namespace platform;

// Builds a camera, a canvas and a vertical scroll view by hand, attaches the list to it, and then
// moves the content one row before each timed step. The list calls the render callback to fill an
// item with its row's text, so a step covers that text change as well as the scrolling. The live
// item count is sampled after each step, and its highest value is reported.
static void BM_ScrollListFrameOfTenThousandRows(benchmark::State& state) {
    Log::SetPrintLevel(LogLevel::Error);
    TestApp app;
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    auto* canvas = GameObject::Create("UICanvas")->AddComponent<Canvas>();
    GameObject* listGo = GameObject::Create("List", canvas->transform());
    listGo->AddComponent<RectTransform>()->SetSizeDelta({1000, 1600});
    auto* content = GameObject::Create("Content", listGo->transform())->AddComponent<RectTransform>();
    auto* scroll = listGo->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->horizontal = false;
    GameObject* item = GameObject::Create("Item", listGo->transform());
    item->AddComponent<RectTransform>()->SetSizeDelta({1000, 120});
    item->AddComponent<Image>();
    GameObject* label = GameObject::Create("Text", item->transform());
    label->AddComponent<RectTransform>()->SetSizeDelta({900, 100});
    label->AddComponent<Text>();
    // The template is a child of the list object, not of the content, and is inactive so that it
    // does not show as a row itself.
    item->SetActive(false);

    auto* list = listGo->AddComponent<Pellora::ScrollList>();
    list->Deserialize(Properties::FromText(R"({"childCount": 10000})"));
    list->onItemRender = [](int index, GameObject* go) {
        // The label is looked up by name, so "Text" here must match the name given to the label
        // object above.
        go->transform()->Find("Text")->gameObject()->GetComponent<Text>()->SetText("Row " + std::to_string(index));
    };
    list->SetItem(item);
    app.Step(1.0 / 60);

    float y = 0;
    int maxLive = 0;
    for (auto _ : state) {
        y += 120;
        // The limit is the height of all rows less the view: 1,200,000 - 1600 = 1,198,400. The
        // last offset used is 9986 * 120 = 1,198,320; the next step goes back to the top.
        if (y > 10000 * 120 - 1600) y = 0;
        content->SetAnchoredPosition({0, y});
        app.Step(1.0 / 60);
        maxLive = std::max(maxLive, list->ItemCount());
    }
    state.counters["items"] = static_cast<double>(maxLive);
}
BENCHMARK(BM_ScrollListFrameOfTenThousandRows)->Unit(benchmark::kMicrosecond);
