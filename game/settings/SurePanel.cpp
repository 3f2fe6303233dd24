#include "game/settings/SurePanel.h"

#include "game/data/PreData.h"
#include "game/framework/PlaceholderPanel.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {
void SetTextAt(platform::Transform* root, const char* path, int textId) {
    platform::Transform* t = root->Find(path);
    auto* text = t ? t->gameObject()->GetComponent<platform::Text>() : nullptr;
    if (text) text->SetText(platform::Format(PreData::Instance()->GetText(textId)));
}
}  // namespace

void SurePanel::Awake() {
    BaseUI<SurePanel>::Awake();
    WireCloseButton(this);
    platform::Transform* yes = transform()->Find("bg/btn_yes");
    if (auto* button = yes ? yes->gameObject()->GetComponent<platform::Button>() : nullptr)
        button->onClick.AddListener(
            [self = platform::Ref<SurePanel>(this)] {
                if (self) self->OnYes();
            },
            AliveToken());
}

void SurePanel::Init(const std::string& mode) {
    mode_ = mode;
    if (mode == "quit game") {
        SetTextAt(transform(), "bg/title", 10019);
        SetTextAt(transform(), "bg/Text", 10053);
        SetTextAt(transform(), "bg/btn_yes/Text", 10113);
    }
}

void SurePanel::OnYes() {
    if (mode_ == "quit game") {
        platform::Tweens::KillAll(false);
        platform::Application::Quit();
    }
}

}  // namespace Pellora
