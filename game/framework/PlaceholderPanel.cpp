/*
 * Shows a title and an icon chosen by key and closes on its buttons. The field table reads title
 * ids into one map, where the empty key holds the default; Awake wires the buttons and shows that
 * default, and Show looks up the key given as first argument.
 */
#include "game/framework/PlaceholderPanel.h"

#include "game/data/PreData.h"
#include "platform/core/GameObject.h"
#include "platform/core/NodeLookup.h"
#include "platform/resources/Properties.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Pellora {

void WireCloseButton(BaseUIBase* panel) {
    for (const char* path : {"bg/btn_close", "bg/btn_ok"}) {
        platform::OptionalLookup either;  // a stand-in has one or both
        platform::Transform* close = panel->transform()->Find(path);
        auto* button = close ? close->gameObject()->GetComponent<platform::Button>() : nullptr;
        if (!button) continue;
        // The listener captures a Ref instead of the bare pointer and tests it at click time, so
        // OnClose is not called through an empty reference.
        button->onClick.AddListener(
            [self = platform::Ref<BaseUIBase>(panel)] {
                if (self) self->OnClose();
            },
            panel->AliveToken());
    }
}

const platform::FieldTable<PlaceholderPanel>& PlaceholderPanel::Fields() {
    static const platform::FieldTable<PlaceholderPanel> table{"PlaceholderPanel", {
        platform::Field<&PlaceholderPanel::titleTexts>(
            "titleText",
            [](PlaceholderPanel& c, const platform::Properties& p, std::string_view key, std::string_view owner) {
                // A single "titleText" is stored under the empty key, the entry Show falls back
                // to.
                platform::ReadField(p, key, c.titleTexts[""], owner);
            }),
        platform::Reader<PlaceholderPanel>(
            "titleTexts",
            [](PlaceholderPanel& c, const platform::Properties& p, std::string_view key, std::string_view owner) {
                platform::Properties byKey = p.Child(key);
                if (!byKey.Valid()) return platform::ReportBadField(p, key, owner);
                for (const std::string& k : byKey.Keys()) platform::ReadField(byKey, k, c.titleTexts[k], owner);
            }),
    }};
    return table;
}

void PlaceholderPanel::Awake() {
    BaseUI<PlaceholderPanel>::Awake();
    WireCloseButton(this);
    Show({});
}

void PlaceholderPanel::Show(const std::vector<std::string>& args) {
    std::string key = args.empty() ? "" : args[0];
    auto title = titleTexts.find(key);
    // An argument without a title clears the key as well, so the icon falls back together with the
    // title. With ids 10 for "" and 20 for "shop", "shop" shows 20, while "other" shows 10 and the
    // default icon. If there is no default title either, the template's own text stays.
    if (title == titleTexts.end()) {
        key.clear();
        title = titleTexts.find(key);
    }
    if (title != titleTexts.end())
        if (platform::Transform* t = transform()->Find("bg/title"))
            if (auto* text = t->gameObject()->GetComponent<platform::Text>())
                text->SetText(PreData::Instance()->GetText(title->second));
    // Icons are a stand-in's option, and a key without an icon of its own shows the default one.
    platform::OptionalLookup optional;
    platform::Transform* icons = transform()->Find("bg/icon");
    if (!icons) return;
    platform::Transform* pick = icons->Find(key.empty() ? "default" : key);
    if (!pick) pick = icons->Find("default");
    // Exactly the picked child is left active. When neither the key nor "default" is found, pick
    // is null and every icon is switched off.
    for (int i = 0; i < icons->childCount(); ++i)
        icons->GetChild(i)->gameObject()->SetActive(icons->GetChild(i) == pick);
}

}  // namespace Pellora
