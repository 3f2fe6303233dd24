/*
 * Keeps the caption in step with the chosen option and builds the option list anew each time it
 * opens. Show puts a clear full-screen button under the canvas and then the list, copied from the
 * template or built plain; an option's listener calls Hide and then SetValue, which refreshes the
 * caption and notifies. list_ doubles as the expanded flag, and Hide resets it. Deserialize only
 * stores paths and option texts; Awake resolves them, and Start draws the first caption.
 */
#include "platform/ui/Dropdown.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/resources/Properties.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiPaths.h"

namespace platform {

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& opts) {
    options.insert(options.end(), opts.begin(), opts.end());
    RefreshShownValue();
}

// Resets value_ directly rather than through Set, so onValueChanged does not fire.
void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
    // With 3 options, 7 becomes 2 and -1 becomes 0; with no options the value is 0.
    int clamped = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    if (clamped == value_) {
        // The same value raises no event, but the caption is redrawn because the option's text or
        // image may have changed.
        RefreshShownValue();
        return;
    }
    value_ = clamped;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    // The range is checked here because a loaded value_ is stored unclamped; out of range gives an
    // empty caption and no image.
    const OptionData* o = value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[value_] : nullptr;
    if (Text* t = captionText_.get()) t->SetText(o ? o->text : "");
    if (Image* i = captionImage_.get()) {
        i->SetSprite(o ? o->image : nullptr);
        i->SetEnabled(o && o->image);
    }
}

// Items whose object is gone are left out, so a position matches its option index only while all
// of them are alive.
std::vector<GameObject*> Dropdown::OptionObjects() const {
    std::vector<GameObject*> out;
    for (auto& r : items_)
        if (r) out.push_back(r.get());
    return out;
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    Show();
}

void Dropdown::Show() {
    if (IsExpanded() || !isActiveAndEnabled() || !IsInteractable()) return;
    Canvas* canvas = nullptr;
    // There is no break on a match, so the outermost enabled canvas wins and the list is not
    // confined to a nested one.
    for (GameObject* g = gameObject(); g; g = g->parentObject())
        if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) canvas = c->rootCanvas();
    if (!canvas) {
        Log::Warning("Dropdown '" + gameObject()->name + "' is not under a canvas");
        return;
    }
    // A full-screen catcher under the list: a tap outside closes it.
    GameObject* blocker = GameObject::Create("Blocker", canvas->transform());
    auto* brt = blocker->AddComponent<RectTransform>();
    // Corner anchors with a zero size delta cover the canvas whatever its size; the clear image
    // gives raycasts a graphic to hit.
    brt->SetAnchors({0, 0}, {1, 1});
    brt->SetSizeDelta({0, 0});
    brt->SetAnchoredPosition({0, 0});
    blocker->AddComponent<Image>()->SetColor(Color::clear());
    // Captured as a Ref, not as this, so a listener that outlives the drop-down does nothing.
    Ref<Dropdown> self(this);
    blocker->AddComponent<Button>()->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    blocker_ = Ref<GameObject>(blocker);
    GameObject* list = template_ ? BuildFromTemplate(canvas->transform()) : BuildDefaultList(canvas->transform());
    list_ = Ref<GameObject>(list);
}

// Copies the template beside the original, measures it against the drop-down's rect, and only then
// moves it under the canvas. One row per option is cloned from the first Toggle found, inactive
// ones included.
GameObject* Dropdown::BuildFromTemplate(Transform* parent) {
    GameObject* tplGo = template_->gameObject();
    GameObject* list = Instantiate(tplGo, tplGo->transform()->parent());
    list->name = "Dropdown List";
    list->SetActive(true);
    // The template is laid out against the drop-down (stretched along it, say); over the canvas
    // the list keeps that size and place rather than stretching along the canvas.
    auto* own = dynamic_cast<RectTransform*>(transform());
    auto* lrt = dynamic_cast<RectTransform*>(list->transform());
    if (own && lrt) {
        const Rect r = own->rect();
        const Vector2 aMin = lrt->anchorMin(), aMax = lrt->anchorMax(), sd = lrt->sizeDelta(), pv = lrt->pivot();
        const Vector2 ap = lrt->anchoredPosition();
        // Anchor span times the drop-down's size, plus the size delta: 200 wide with anchors 0 to
        // 1 and a delta of -10 gives 190.
        const Vector2 size{r.width * (aMax.x - aMin.x) + sd.x, r.height * (aMax.y - aMin.y) + sd.y};
        // The pivot's place between the anchors plus the anchored offset, taken to world space now
        // because the parent is about to change.
        const Vector3 at = own->TransformPoint({r.xMin() + r.width * (aMin.x + (aMax.x - aMin.x) * pv.x) + ap.x,
                                                r.yMin() + r.height * (aMin.y + (aMax.y - aMin.y) * pv.y) + ap.y, 0});
        list->transform()->SetParent(parent, true);
        // Anchors meeting in one point make the size delta the full size, independent of the
        // canvas. The position comes last, once anchors and size are settled.
        lrt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        lrt->SetSizeDelta(size);
        lrt->SetPosition(at);
    } else {
        list->transform()->SetParent(parent, true);
    }
    Toggle* itemToggle = list->GetComponentInChildren<Toggle>(true);
    if (!itemToggle) {
        Log::Warning("Dropdown '" + gameObject()->name + "': the template has no Toggle item");
        // The list opens without rows; the blocker is already there to close it.
        return list;
    }
    GameObject* item = itemToggle->gameObject();
    Transform* itemParent = item->transform()->parent();
    items_.clear();
    Ref<Dropdown> self(this);
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* copy = Instantiate(item, itemParent);
        copy->name = "Item " + std::to_string(i) + ": " + options[i].text;
        copy->SetActive(true);
        if (auto* label = copy->GetComponentInChildren<Text>(true)) label->SetText(options[i].text);
        auto* rt = dynamic_cast<RectTransform*>(copy->transform());
        auto* irt = dynamic_cast<RectTransform*>(item->transform());
        // Rows stack downwards from the model row: at a height of 40, row 2 sits 80 lower.
        if (rt && irt) rt->SetAnchoredPosition(irt->anchoredPosition() - Vector2(0, irt->rect().height * static_cast<float>(i)));
        auto* t = copy->GetComponent<Toggle>();
        // Set silently and before the listener is added, so marking the current row does not
        // choose it.
        t->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
        int index = static_cast<int>(i);
        // The toggle's new state is ignored: switching a row on or off chooses it, so a tap on the
        // current row closes the list too.
        t->onValueChanged.AddListener([self, index](bool) {
            if (!self) return;
            self->Hide();
            self->SetValue(index);
        });
        items_.emplace_back(copy);
    }
    // Switched off only after the copies are made; its rect still supplies the row height below.
    item->SetActive(false);
    // The items' parent holds them all, so a list longer than its template scrolls to its end.
    auto* content = dynamic_cast<RectTransform*>(itemParent);
    auto* irt = dynamic_cast<RectTransform*>(item->transform());
    // Five rows of 40 give a content height of 200. When the rows sit directly in the list, its
    // size from the template is kept.
    if (content && irt && content != list->transform())
        content->SetSizeDelta({content->sizeDelta().x, irt->rect().height * static_cast<float>(options.size())});
    return list;
}

// Makes one row per option, each as tall as the drop-down: three options on a 160 x 30 drop-down
// give a 160 x 90 list.
GameObject* Dropdown::BuildDefaultList(Transform* parent) {
    auto* own = dynamic_cast<RectTransform*>(transform());
    Rect r = own->rect();
    float itemH = r.height;
    GameObject* list = GameObject::Create("Dropdown List", parent);
    auto* lrt = list->AddComponent<RectTransform>();
    lrt->SetSizeDelta({r.width, itemH * static_cast<float>(options.size())});
    // A pivot at the top middle makes the list hang down from the point set next.
    lrt->SetPivot({0.5f, 1});
    // Just under the caption, in world space so any nesting works.
    lrt->SetPosition(own->TransformPoint({r.center().x, r.yMin(), 0}));
    list->AddComponent<Image>()->SetColor(Color(0.95f, 0.95f, 0.95f, 1));
    items_.clear();
    Ref<Dropdown> self(this);
    // Without a caption the font is half the row height, so a row of 30 gets size 15.
    int fontSize = captionText_ ? captionText_->fontSize() : static_cast<int>(itemH * 0.5f);
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* item = GameObject::Create("Item " + std::to_string(i) + ": " + options[i].text, list->transform());
        auto* irt = item->AddComponent<RectTransform>();
        // Anchored along the list's top edge: the row takes the list's width and is moved down by
        // its index times itemH.
        irt->SetAnchors({0, 1}, {1, 1});
        irt->SetPivot({0.5f, 1});
        irt->SetSizeDelta({0, itemH});
        irt->SetAnchoredPosition({0, -itemH * static_cast<float>(i)});
        auto* bg = item->AddComponent<Image>();
        bg->SetColor(static_cast<int>(i) == value_ ? Color(0.8f, 0.88f, 1, 1) : Color(1, 1, 1, 1));
        int index = static_cast<int>(i);
        item->AddComponent<Button>()->onClick.AddListener([self, index] {
            if (!self) return;
            self->Hide();
            self->SetValue(index);
        });
        GameObject* label = GameObject::Create("Item Label", item->transform());
        auto* trt = label->AddComponent<RectTransform>();
        trt->SetAnchors({0, 0}, {1, 1});
        trt->SetSizeDelta({-20, 0});
        trt->SetAnchoredPosition({0, 0});
        auto* text = label->AddComponent<Text>();
        text->SetText(options[i].text);
        text->SetFontSize(fontSize);
        text->SetColor(Color(0.1f, 0.1f, 0.1f, 1));
        text->SetAlignment(TextAnchor::MiddleLeft);
        // Keeps the label out of raycasts, so a tap hits the row's image.
        text->SetRaycastTarget(false);
        items_.emplace_back(item);
    }
    return list;
}

// May be called with no list open, as OnDisable does: empty refs are skipped and resetting them
// changes nothing.
void Dropdown::Hide() {
    if (GameObject* l = list_.get()) Destroy(l);
    if (GameObject* b = blocker_.get()) Destroy(b);
    list_.Reset();
    blocker_.Reset();
    items_.clear();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Awake() {
    Selectable::Awake();
    // An empty path leaves a reference set from code as it is.
    if (!captionPath_.empty()) {
        GameObject* go = ResolveObjectPath(gameObject(), captionPath_);
        captionText_ = Ref<Text>(go ? go->GetComponent<Text>() : nullptr);
        if (!captionText_) Log::Warning("Dropdown '" + gameObject()->name + "': caption '" + captionPath_ + "' not found");
    }
    if (!captionImagePath_.empty()) {
        GameObject* go = ResolveObjectPath(gameObject(), captionImagePath_);
        captionImage_ = Ref<Image>(go ? go->GetComponent<Image>() : nullptr);
    }
    if (!templatePath_.empty()) {
        GameObject* go = ResolveObjectPath(gameObject(), templatePath_);
        template_ = Ref<RectTransform>(go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr);
        if (!template_) Log::Warning("Dropdown '" + gameObject()->name + "': template '" + templatePath_ + "' not found");
        else go->SetActive(false);
    }
    // Loaded options go after those already added from code; clearing the source keeps them from
    // being added twice.
    for (auto& o : initialOptions_) options.push_back({o, nullptr});
    initialOptions_.clear();
}

void Dropdown::Start() {
    Selectable::Start();
    // Awake fills the options without touching the caption, so it gets its first text here.
    RefreshShownValue();
}

void Dropdown::Deserialize(const Properties& p) {
    Selectable::Deserialize(p);
    // Stored as it comes, without clamping or an event, since the options are not filled in until
    // Awake.
    value_ = p.GetInt("value", value_);
    captionPath_ = p.GetString("captionText", captionPath_);
    captionImagePath_ = p.GetString("captionImage", captionImagePath_);
    templatePath_ = p.GetString("template", templatePath_);
    auto opts = p.GetStringList("options");
    // A missing or empty list keeps the texts already held.
    if (!opts.empty()) initialOptions_ = opts;
}

}  // namespace platform
