#include "game/framework/PlaceholderPanel.h"

#include "game/data/PreData.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Properties.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Pellora {

void WireCloseButton(BaseUIBase* panel) {
    for (const char* path : {"bg/btn_close", "bg/btn_ok"}) {
        platform::Transform* close = panel->transform()->Find(path);
        auto* button = close ? close->gameObject()->GetComponent<platform::Button>() : nullptr;
        if (!button) continue;
        button->onClick.AddListener(
            [self = platform::Ref<BaseUIBase>(panel)] {
                if (self) self->OnClose();
            },
            panel->AliveToken());
    }
}

void PlaceholderPanel::Deserialize(const platform::Properties& props) {
    BaseUI<PlaceholderPanel>::Deserialize(props);
    if (props.Has("titleText")) titleTexts[""] = props.GetInt("titleText");
    platform::Properties byKey = props.Child("titleTexts");
    if (byKey.Valid())
        for (const std::string& key : byKey.Keys()) titleTexts[key] = byKey.GetInt(key);
}

void PlaceholderPanel::Awake() {
    BaseUI<PlaceholderPanel>::Awake();
    WireCloseButton(this);
    Show({});
}

void PlaceholderPanel::Show(const std::vector<std::string>& args) {
    std::string key = args.empty() ? "" : args[0];
    auto title = titleTexts.find(key);
    if (title == titleTexts.end()) {
        key.clear();
        title = titleTexts.find(key);
    }
    if (title != titleTexts.end())
        if (platform::Transform* t = transform()->Find("bg/title"))
            if (auto* text = t->gameObject()->GetComponent<platform::Text>())
                text->SetText(PreData::Instance()->GetText(title->second));
    platform::Transform* icons = transform()->Find("bg/icon");
    if (!icons) return;
    platform::Transform* pick = icons->Find(key.empty() ? "default" : key);
    if (!pick) pick = icons->Find("default");
    for (int i = 0; i < icons->childCount(); ++i)
        icons->GetChild(i)->gameObject()->SetActive(icons->GetChild(i) == pick);
}

}  // namespace Pellora
