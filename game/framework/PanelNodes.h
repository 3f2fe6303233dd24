#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

// Null-tolerant lookups the panels use on their templates: a node missing from a template leaves
// the panel working without it.
namespace Pellora::PanelNodes {

inline platform::Transform* Child(platform::Transform* root, const std::string& path) {
    return root ? root->Find(path) : nullptr;
}

// The component T of the node at `path` under `root`, or null.
template <class T>
T* ComponentAt(platform::Transform* root, const std::string& path) {
    platform::Transform* t = Child(root, path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

inline void SetText(platform::Transform* root, const std::string& path, const std::string& value) {
    platform::Transform* t = Child(root, path);
    if (auto* text = t ? t->gameObject()->GetComponent<platform::Text>() : nullptr) text->SetText(value);
}

inline platform::Button* ButtonOf(platform::Transform* t) {
    return t ? t->gameObject()->GetComponent<platform::Button>() : nullptr;
}

inline void SetActive(platform::Transform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}

inline platform::CanvasGroup* GroupOf(platform::Transform* t) {
    return t ? t->gameObject()->GetComponent<platform::CanvasGroup>() : nullptr;
}

// The text of `id` in the player's language.
std::string TextById(int id);

}  // namespace Pellora::PanelNodes
