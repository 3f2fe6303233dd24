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

void Graphic::Deserialize(const Properties& p) {
    Component::Deserialize(p);
    color_ = p.GetColor("color", color_);
    if (p.Has("alpha")) color_.a = p.GetFloat("alpha", color_.a);
    raycastTarget_ = p.GetBool("raycastTarget", raycastTarget_);
    if (p.Has("material")) SetMaterial(p.GetString("material"));
    grey_ = p.GetBool("grey", grey_);
}

}  // namespace platform
