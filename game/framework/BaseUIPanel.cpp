#include "game/framework/BaseUIPanel.h"

#include <algorithm>
#include <map>

#include "game/base/SingletonLifetime.h"
#include "game/data/Common.h"
#include "game/data/PreData.h"
#include "game/framework/ArgumentPanel.h"
#include "game/framework/PlaceholderPanel.h"
#include "game/data/TableColumns.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/NodeLookup.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Pellora {
using platform::Format;
using platform::Log;

namespace {

constexpr float kPopInSeconds = 0.2f;
constexpr float kReferenceAspect = 0.5625f;  // 9:16, the aspect the panels are laid out for

// A handler that never takes its entry off would keep CloseAllPanel going; past this many
// rounds something keeps pushing new entries.
constexpr int kCloseAllRounds = 1000;

platform::Ref<BaseUIPanel>& AliveRef() {
    static platform::Ref<BaseUIPanel> ref;
    return ref;
}

struct ScreenEntry {
    std::shared_ptr<bool> ownerAlive;
    BaseUIPanel::ScreenBackKey keys;
    bool Live() const { return ownerAlive && *ownerAlive; }
};
// Newest last. The screens belong to one App: dropped when it ends.
std::vector<ScreenEntry>& Screens() {
    static std::vector<ScreenEntry> screens;
    SingletonLifetime::ResetAtAppEnd(&screens, [] { screens.clear(); });
    return screens;
}

// Panel inits are registered with the components, once per process.
// A full-screen page (a box with a picture stretched over the panel, on one axis or both)
// covers the screen's safe area on the axes it stretches, whatever its scale: scaled down on a
// narrow screen it would leave the screen around it, and under a notch or over a home bar its top
// and bottom would be out of reach. It is resized by the inverse of its scale, so its contents
// keep the scale of every other panel; the panel's own backdrop shows beyond the safe area.
void FillSafeAreaAtScale(platform::Transform* bg, platform::RectTransform* root, float scale) {
    auto* box = dynamic_cast<platform::RectTransform*>(bg);
    if (!box || !root || scale <= 0 || !bg->gameObject()->GetComponent<platform::Image>()) return;
    const bool across = box->anchorMin().x == 0 && box->anchorMax().x == 1;
    const bool along = box->anchorMin().y == 0 && box->anchorMax().y == 1;
    if (!across && !along) return;
    const platform::Vector2 parent = root->rect().size();
    const float w = static_cast<float>(platform::Device::screenWidth()), h = static_cast<float>(platform::Device::screenHeight());
    if (w <= 0 || h <= 0) return;
    const platform::Rect safe = platform::Device::safeArea();
    const float unitsX = parent.x / w, unitsY = parent.y / h;
    const float left = safe.x * unitsX, right = (w - safe.x - safe.width) * unitsX;
    const float bottom = safe.y * unitsY, top = (h - safe.y - safe.height) * unitsY;
    if (scale == 1 && left <= 0 && right <= 0 && bottom <= 0 && top <= 0) return;
    platform::Vector2 size = box->sizeDelta(), at = box->anchoredPosition();
    if (across) {
        size.x = (parent.x - left - right + size.x) / scale - parent.x;
        at.x = (left - right) / 2;
    }
    if (along) {
        size.y = (parent.y - top - bottom + size.y) / scale - parent.y;
        at.y = (bottom - top) / 2;
    }
    box->SetSizeDelta(size);
    box->SetAnchoredPosition(at);
}

}  // namespace

BaseUIPanel* BaseUIPanel::Alive() { return AliveRef().get(); }

platform::Event<BaseUIPanel*>& BaseUIPanel::Created() {
    static platform::Event<BaseUIPanel*> event;
    return event;
}
platform::Event<BaseUIPanel*>& BaseUIPanel::Destroying() {
    static platform::Event<BaseUIPanel*> event;
    return event;
}
platform::Event<BaseUIPanel*, bool>& BaseUIPanel::PauseChanged() {
    static platform::Event<BaseUIPanel*, bool> event;
    return event;
}

void BaseUIPanel::Awake() {
    SceneSingleton<BaseUIPanel>::Awake();
    // Instance() does not create here: the base step has either adopted this one or kept the
    // earlier manager.
    if (Instance() == this) AliveRef() = platform::Ref<BaseUIPanel>(this);
    pauseTime = platform::DateTime::Now();
    Created().Invoke(this);
}

void BaseUIPanel::OnDestroy() {
    Destroying().Invoke(this);
    SceneSingleton<BaseUIPanel>::OnDestroy();
    if (AliveRef().get() == this) AliveRef().Reset();
}

void BaseUIPanel::OnApplicationPause(bool paused) {
    isPaused = paused;
    if (paused) pauseTime = platform::DateTime::Now();
    PauseChanged().Invoke(this, paused);
}

// ---------------------------------------------------------------- opening panels

platform::Transform* BaseUIPanel::PanelParent() {
    if (platform::GameObject* canvas = platform::GameObject::Find("UICanvas")) return canvas->transform();
    // Every scene that opens panels has one; without it the panel would float unscaled in the
    // world, so one is made rather than losing the panel.
    Log::Warning("BaseUIPanel: the scene has no \"UICanvas\"; making one");
    platform::GameObject* go = platform::GameObject::Create("UICanvas");
    go->AddComponent<platform::Canvas>();
    go->layer = 5;
    return go->transform();
}

float BaseUIPanel::ContentScale(const platform::RectTransform* root) {
    const float aspect = static_cast<float>(platform::Device::screenWidth()) /
                         static_cast<float>(std::max(1, platform::Device::screenHeight()));
    return aspect < kReferenceAspect && root ? root->rect().width / Common::ReferenceUiWidth : 1;
}

platform::Transform* BaseUIPanel::LoadPref(PanelId id, bool popIn, bool noScale, float delay) {
    std::string path = GetPrefabPath(id);
    if (path.empty()) {
        Log::Warning(Format("BaseUIPanel.LoadPref: {0} is no panel id", static_cast<int>(id)));
        return nullptr;
    }
    auto tpl = platform::Resources::LoadTemplate(path);
    if (!tpl) {
        Log::Warning("BaseUIPanel.LoadPref: no template at " + path);
        return nullptr;
    }
    platform::Transform* parent = PanelParent();
    if (auto* canvas = parent->gameObject()->GetComponent<platform::Canvas>()) canvas->UpdatePlacement();
    platform::GameObject* go = tpl->Instantiate(parent);
    if (!go) return nullptr;
    platform::Transform* root = go->transform();
    root->SetLocalPosition({0, 0, 0});
    root->SetLocalRotation(0);
    auto* rect = dynamic_cast<platform::RectTransform*>(root);
    if (rect) rect->SetAnchoredPosition({0, 0});
    opened_.push_back({id, platform::Ref<platform::GameObject>(go)});

    platform::Transform* bg = nullptr;
    {
        platform::OptionalLookup optional;  // without a content box the whole panel scales
        bg = root->Find("bg");
    }
    float scale = id != PanelId::ShopPanel ? ContentScale(rect) : 1;
    if (noScale) scale = 1;
    if (bg) FillSafeAreaAtScale(bg, rect, scale);
    if (bg) {
        if (popIn) {
            bg->SetLocalScale({0, 0, 0});
            platform::DOScale(bg, scale, kPopInSeconds).SetDelay(delay).SetEase(platform::Ease::OutBack);
        } else {
            bg->SetLocalScale({scale, scale, scale});
        }
    }
    if (auto* backdrop = go->GetComponent<platform::Image>()) {
        float alpha = backdrop->alpha();
        backdrop->SetAlpha(0);
        platform::DOFade(backdrop, alpha, kPopInSeconds);
    }
    return root;
}

platform::Transform* BaseUIPanel::OpenPanel(PanelId id, const std::vector<std::string>& args, bool popIn) {
    platform::Transform* root = LoadPref(id, popIn);
    if (!root) return nullptr;
    if (auto* panel = root->gameObject()->GetComponent<ArgumentPanel>()) {
        panel->TakeArguments(args);
        return root;
    }
    // The stand-in of a panel not built yet takes its arguments itself (title and picture).
    if (auto* stand = root->gameObject()->GetComponent<PlaceholderPanel>()) {
        stand->Show(args);
        return root;
    }
    if (!args.empty())
        Log::Warning(Format("BaseUIPanel.OpenPanel: panel {0} takes no arguments; {1} ignored", static_cast<int>(id),
                            args.size()));
    return root;
}

bool BaseUIPanel::IsPanelOpen(PanelId id) const {
    return std::any_of(opened_.begin(), opened_.end(),
                       [id](const OpenedPanel& p) { return p.id == id && p.root; });
}

std::vector<std::pair<PanelId, platform::GameObject*>> BaseUIPanel::OpenPanels() const {
    std::vector<std::pair<PanelId, platform::GameObject*>> open;
    for (const OpenedPanel& p : opened_)
        if (p.root) open.emplace_back(p.id, p.root.get());
    return open;
}

// ---------------------------------------------------------------- back-key stack

int BaseUIPanel::PushOnBack(BackKeyHandler handler, const platform::Object* owner) {
    BackEntry entry;
    entry.id = ++nextEntryId_;
    entry.handler = std::move(handler);
    if (owner) {
        entry.owned = true;
        entry.ownerAlive = owner->AliveToken();
    }
    backStack.push_back(std::move(entry));
    // The opened-panel list is pruned here, where panels come and go anyway.
    std::erase_if(opened_, [](const OpenedPanel& p) { return !p.root; });
    return backStack.back().id;
}

void BaseUIPanel::DropDeadTop() {
    while (!backStack.empty() && backStack.back().Dead()) backStack.pop_back();
}

BackKeyHandler BaseUIPanel::PopOnBack() {
    DropDeadTop();
    if (backStack.empty()) return {};
    BackKeyHandler handler = std::move(backStack.back().handler);
    backStack.pop_back();
    return handler;
}

bool BaseUIPanel::RemoveOnBack(int entryId) {
    auto it = std::find_if(backStack.begin(), backStack.end(), [entryId](const BackEntry& e) { return e.id == entryId; });
    if (it == backStack.end()) return false;
    backStack.erase(it);
    return true;
}

bool BaseUIPanel::HasOnBack(int entryId) const {
    return std::any_of(backStack.begin(), backStack.end(), [entryId](const BackEntry& e) { return e.id == entryId; });
}

void BaseUIPanel::ClearOnBackStack() { backStack.clear(); }

int BaseUIPanel::BackStackCount() const {
    return static_cast<int>(std::count_if(backStack.begin(), backStack.end(), [](const BackEntry& e) { return !e.Dead(); }));
}

void BaseUIPanel::CloseAllPanel() {
    auto self = platform::Ref<BaseUIPanel>(this);
    for (int round = 0; round < kCloseAllRounds; ++round) {
        DropDeadTop();
        if (backStack.empty()) return;
        int id = backStack.back().id;
        BackKeyHandler handler = backStack.back().handler;  // a copy: the handler may erase its entry
        if (handler) handler();
        if (!self) return;
        if (RemoveOnBack(id)) Log::Warning("BaseUIPanel.CloseAllPanel: a back-key handler left its entry; removed it");
    }
    Log::Error("BaseUIPanel.CloseAllPanel: back-key handlers keep adding entries; clearing the stack");
    backStack.clear();
}

void BaseUIPanel::SetScreenBackKey(const platform::Object* owner, ScreenBackKey keys) {
    if (!owner) return;
    std::vector<ScreenEntry>& screens = Screens();
    std::erase_if(screens, [](const ScreenEntry& e) { return !e.Live(); });
    screens.push_back({owner->AliveToken(), std::move(keys)});
}

int BaseUIPanel::ScreenBackKeyCount() {
    const std::vector<ScreenEntry>& screens = Screens();
    return static_cast<int>(std::count_if(screens.begin(), screens.end(), [](const ScreenEntry& e) { return e.Live(); }));
}

bool BaseUIPanel::BackKeyAllowed() const {
    // A copy: a gate may wake or destroy a screen.
    std::vector<ScreenEntry> screens = Screens();
    for (const ScreenEntry& e : screens)
        if (e.Live() && e.keys.allowsKey && !e.keys.allowsKey()) return false;
    return true;
}

void BaseUIPanel::Update() {
    if (Alive() != this) return;  // a second manager component is not the service
    if (platform::Input::backKeyUp() && BackKeyAllowed()) OnBackKey();
}

void BaseUIPanel::OnBackKey() {
    if (isPaused) return;
    DropDeadTop();
    if (!backStack.empty()) {
        // The handler takes its own entry off as it closes.
        BackKeyHandler handler = backStack.back().handler;
        if (handler) handler();
        return;
    }
    auto self = platform::Ref<BaseUIPanel>(this);
    std::vector<ScreenEntry> screens = Screens();  // a fallback may change scenes
    for (auto it = screens.rbegin(); it != screens.rend() && self; ++it)
        if (it->Live() && it->keys.fallback && it->keys.fallback(*this)) return;
}

// ---------------------------------------------------------------- grant display

void BaseUIPanel::GoodsRewardShow(const std::string& productName) {
    struct Product {
        bool shop;
        int row;
    };
    static const std::map<std::string, Product> kProducts{
        {"Golden Pass", {true, 0}},       {"Starter Bundle", {true, 1}},     {"Normal Bundle", {true, 2}},
        {"Lucky Bundle", {true, 3}},      {"Rare Bundle", {true, 4}},        {"Epic Bundle", {true, 5}},
        {"Miraculous Bundle", {true, 6}}, {"Legendary Bundle", {true, 7}},   {"Remove Ads", {true, 8}},
        {"Gold coins 75", {true, 9}},     {"Gold coins 250", {true, 10}},    {"Gold coins 500", {true, 11}},
        {"Gold coins 1000", {true, 12}},  {"Gold coins 2000", {true, 13}},   {"Gold coins 4000", {true, 14}},
        {"Piggy Bank", {false, 0}},       {"Addictive Value", {false, 1}},   {"Special Help", {false, 3}},
        {"Stage Reward", {false, 4}},
    };
    auto found = kProducts.find(productName);
    if (found == kProducts.end()) {
        Log::Warning("GoodsRewardShow: no product named '" + productName + "'");
        return;
    }
    auto table = found->second.shop ? PreData::Instance()->Shop() : PreData::Instance()->Activity();
    int rowIndex = found->second.row;
    if (!table || rowIndex >= static_cast<int>(table->size())) {
        Log::Warning(Format("GoodsRewardShow: {0} has no row {1} in its table", productName, rowIndex));
        return;
    }
    const CsvRow& row = (*table)[static_cast<size_t>(rowIndex)];
    auto amount = [&](const char* column) {
        auto it = row.find(column);
        if (it == row.end() || it->second.empty()) return 0;
        int v = 0;
        if (platform::TryParseInt(it->second, v)) return v;
        Log::Warning(Format("GoodsRewardShow: {0} column {1} '{2}' is no number", productName, column, it->second));
        return 0;
    };
    std::vector<std::string> rewards;
    const std::pair<const char*, int> columns[] = {{"Gold", 0},  {"Gems", 7},  {"Prop1", 1},
                                                   {"Prop2", 2}, {"Prop3", 3}, {"Prop4", 4}};
    for (auto [column, kind] : columns)
        if (int n = amount(column); n != 0) rewards.push_back(Format("{0};{1}", kind, n));

    // The reward panel's folder shows the goods (see RegisterRewardsComponents).
    if (!OpenPanel(PanelId::RewardPanel, rewards, true)) Log::Warning("GoodsRewardShow: the reward panel did not open");
}

}  // namespace Pellora
