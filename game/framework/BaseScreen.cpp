/*
 * Opens popups through a coroutine that loads a template, lays a backdrop over the canvas and then
 * instantiates the popup under the same parent, so the popup comes after its backdrop. Opening
 * pushes onto popupBackdrops and CurrentPopups, and ClosePopup pops the last entry of each, which
 * pairs them only while both keep the same order. CloseCurrentPopup pops nothing itself but asks
 * the top popup to close.
 */
#include "game/framework/BaseScreen.h"

#include "game/framework/Popup.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/resources/Properties.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPaths.h"

namespace Pellora {

const platform::FieldTable<BaseScreen>& BaseScreen::Fields() {
    static const platform::FieldTable<BaseScreen> table{"BaseScreen", {
        platform::Field<&BaseScreen::canvasPath_>("canvas"),
        platform::Copied<&BaseScreen::Canvas>(),
    }};
    return table;
}

void BaseScreen::Awake() {
    // A canvas that is already set wins over the path from the template.
    if (!Canvas && !canvasPath_.empty())
        if (platform::GameObject* go = platform::ResolveObjectPath(gameObject(), canvasPath_))
            Canvas = platform::Ref<platform::Canvas>(go->GetComponent<platform::Canvas>());
}

platform::Routine BaseScreen::OpenPopupRoutine(std::string popupName,
                                               std::function<void(platform::GameObject*)> onOpened) {
    auto tpl = platform::Resources::LoadTemplate(popupName);
    if (!tpl) {
        platform::Log::Warning("BaseScreen.OpenPopup: no template at '" + popupName + "'");
        co_return;
    }
    if (!Canvas) {
        platform::Log::Warning("BaseScreen.OpenPopup: the screen has no canvas");
        co_return;
    }
    platform::Transform* parent = Canvas->transform();

    platform::GameObject* backdrop = platform::GameObject::Create("Panel", parent);
    auto* rect = backdrop->AddComponent<platform::RectTransform>();
    auto* image = backdrop->AddComponent<platform::Image>();
    image->SetColor(platform::Color(0, 0, 0, 0));
    // Anchors at opposite corners with a zero size delta stretch the backdrop over its whole
    // parent, whatever the canvas size.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    popupBackdrops.emplace_back(backdrop);
    platform::DOFade(image, BackdropAlpha, BackdropFadeSeconds);

    platform::GameObject* popup = tpl->Instantiate(parent);
    if (!popup) co_return;
    // The link to this screen is set before onOpened runs, so the callback receives a popup that
    // already knows its parent.
    if (auto* p = popup->GetComponent<Popup>()) p->ParentScreen = platform::Ref<BaseScreen>(this);
    if (onOpened) onOpened(popup);
    CurrentPopups.emplace_back(popup);
}

void BaseScreen::ClosePopup() {
    if (CurrentPopups.empty()) return;
    platform::Ref<platform::GameObject> popup = CurrentPopups.back();
    // Only the entry is removed; the popup object itself is not destroyed here.
    CurrentPopups.pop_back();
    if (!popup) return;
    if (popupBackdrops.empty()) return;
    platform::Ref<platform::GameObject> backdrop = popupBackdrops.back();
    popupBackdrops.pop_back();
    if (!backdrop) return;
    auto* image = backdrop->GetComponent<platform::Image>();
    // Without an image there is nothing to fade, so the backdrop goes at once.
    if (!image) {
        platform::Destroy(backdrop.get());
        return;
    }
    // The lambda keeps its own copy of the handle, since the fade ends long after this call and
    // the backdrop may be gone by then.
    platform::DOFade(image, 0, BackdropFadeSeconds).OnComplete([backdrop] {
        if (backdrop) platform::Destroy(backdrop.get());
    });
}

void BaseScreen::CloseCurrentPopup() {
    if (CurrentPopups.empty()) return;
    platform::GameObject* top = CurrentPopups.back().get();
    if (!top) return;
    if (auto* popup = top->GetComponent<Popup>()) popup->Close();
}

}  // namespace Pellora
