#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/resources/Properties.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const {
    for (const GameObject* g = gameObject(); g; g = g->parentObject())
        if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

void Graphic::SetMaterial(const std::string& name) {
    material_ = name;
    grey_ = name == "Grey" || name == "UIGrey" || name == "Gray" || name == "UIGray";
}

void Graphic::Awake() { EnsureRectTransform(this); }

const FieldTable<Graphic>& Graphic::Fields() {
    using P = const Properties&;
    using K = std::string_view;
    static const FieldTable<Graphic> table{"Graphic", {
        Field<&Graphic::color_>("color"),
        Reader<Graphic>("alpha", [](Graphic& c, P p, K k, K) { c.color_.a = p.GetFloat(k, c.color_.a); }),
        Field<&Graphic::raycastTarget_>("raycastTarget"),
        // the material sets the grey look; "grey" after it wins
        Field<&Graphic::material_>("material", [](Graphic& c, P p, K k, K) { c.SetMaterial(p.GetString(k)); }),
        Field<&Graphic::grey_>("grey"),
        Copied<&Graphic::tint_>(),
    }};
    return table;
}

}  // namespace platform
