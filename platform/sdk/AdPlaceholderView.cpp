/*
 * Draws the showing ad placeholder as an overlay with a title, an info text, a countdown and a
 * close button. Open builds the objects once; after that, each Update reads the placeholder's
 * state again through Refresh. Control goes the other way only through the button, which closes
 * the placeholder, and the view removes itself when it next finds none showing.
 */
#include "platform/sdk/AdPlaceholderView.h"

#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/sdk/AdPlaceholder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {
// Above every panel of the game.
constexpr int kSortingOrder = 32000;

RectTransform* Place(Component* c, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size) {
    RectTransform* rt = EnsureRectTransform(c);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

Text* AddText(Transform* parent, const char* name, const std::string& text, int fontSize, Vector2 anchor, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    Text* t = go->AddComponent<Text>();
    Place(t, anchor, anchor, {0.5f, 0.5f}, {0, 0}, size);
    t->SetText(text);
    t->SetFontSize(fontSize);
    t->SetAlignment(TextAnchor::MiddleCenter);
    t->SetColor(Color::white());
    // Text takes no pointer hits, so a press on the button's label reaches the button image behind
    // it.
    t->SetRaycastTarget(false);
    return t;
}

// Spans the screen's width less a margin and shrinks to fit it, whatever the screen's shape.
void FitWidth(Text* t, float anchorY, float height) {
    // The anchors span the parent's full width, so the size of -80 is relative to it: a parent
    // 1080 wide gives a text 1000 wide, 40 free on each side.
    Place(t, {0, anchorY}, {1, anchorY}, {0.5f, 0.5f}, {0, 0}, {-80, height});
    t->SetResizeTextMaxSize(t->fontSize());
    // The size set earlier becomes the upper limit and a third of it the lower, so 60 may shrink
    // to 20. The font size must therefore be set before this call.
    t->SetResizeTextMinSize(t->fontSize() / 3);
    t->SetResizeTextForBestFit(true);
}

std::string KindName(const AdPlaceholder& p) {
    switch (p.info().format) {
        case AdFormat::AppOpen: return "App-open advertisement";
        case AdFormat::Interstitial: return "Interstitial advertisement";
        case AdFormat::Rewarded: return "Rewarded advertisement";
    }
    return "Advertisement";
}
}  // namespace

// Gives null when no ad is showing. Otherwise an older view is removed at once, so that two
// overlays do not overlap for the rest of the frame.
AdPlaceholderView* AdPlaceholderView::Open() {
    AdPlaceholder* p = AdPlaceholder::Showing();
    if (!p) return nullptr;
    // A view still on screen belongs to an ad that just closed (it goes at the end of the frame).
    if (auto* old = FindObjectOfType<AdPlaceholderView>()) DestroyImmediate(old->gameObject());

    GameObject* root = GameObject::Create("SdkAdOverlay");
    // The overlay must outlast a scene change made while the ad is up.
    DontDestroyOnLoad(root);
    Canvas* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    root->AddComponent<GraphicRaycaster>();

    GameObject* bg = GameObject::Create("bg", root->transform());
    Image* backdrop = bg->AddComponent<Image>();
    Place(backdrop, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    backdrop->SetColor(Color(0.07f, 0.09f, 0.16f, 0.97f));

    // FitWidth replaces the anchors and the size given to AddText; the text and the font size are
    // what remain of that call.
    FitWidth(AddText(bg->transform(), "title", KindName(*p), 110, {0.5f, 0.75f}, {1400, 220}), 0.75f, 220);
    std::string info = Format("A placeholder from {0}\nplacement \"{1}\"", p->info().networkName,
                              p->info().placement.empty() ? std::string("default") : p->info().placement);
    FitWidth(AddText(bg->transform(), "info", info, 60, {0.5f, 0.65f}, {1400, 260}), 0.65f, 260);
    Text* countdown = AddText(bg->transform(), "countdown", "", 200, {0.5f, 0.45f}, {1400, 400});
    FitWidth(countdown, 0.45f, 400);

    GameObject* close = GameObject::Create("btn_close", bg->transform());
    Image* closeImage = close->AddComponent<Image>();
    // Anchor and pivot are both the top right corner, so the button's own corner sits 60 in from
    // the right edge and 80 below the top.
    Place(closeImage, {1, 1}, {1, 1}, {1, 1}, {-60, -80}, {360, 150});
    closeImage->SetColor(Color(0.85f, 0.3f, 0.3f, 1));
    Button* button = close->AddComponent<Button>();
    Text* label = AddText(close->transform(), "Text", "Close", 70, {0.5f, 0.5f}, {360, 150});
    label->SetRaycastTarget(false);
    // The placeholder, not this view, owns the ad's state; the button only asks it to close.
    button->onClick.AddListener([] {
        // Looked up at the click rather than captured, because the placeholder may be closed or
        // destroyed by then.
        if (AdPlaceholder* showing = AdPlaceholder::Showing()) showing->Close();
    });

    AdPlaceholderView* view = root->AddComponent<AdPlaceholderView>();
    view->countdown_ = Ref<Text>(countdown);
    // Fills in the countdown now, so it is not blank until the first Update.
    view->Refresh();
    return view;
}

void AdPlaceholderView::Update() { Refresh(); }

void AdPlaceholderView::Refresh() {
    AdPlaceholder* p = AdPlaceholder::Showing();
    if (!p) {
        Destroy(gameObject());
        return;
    }
    // The countdown is held through a Ref and tested before use, as the text object can go before
    // the view does.
    if (!countdown_) return;
    // A rewarded ad says what the wait is for and then confirms the reward; other formats show the
    // bare number, and nothing once it has run out.
    if (p->rewarded())
        countdown_->SetText(p->countdownDone() ? std::string("Reward earned") : Format("Reward in {0}", p->CountdownLabel()));
    else
        countdown_->SetText(p->countdownDone() ? std::string() : Format("{0}", p->CountdownLabel()));
}

}  // namespace platform
