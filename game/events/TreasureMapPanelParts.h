#pragma once
// Small node helpers the treasure map's two source files share.
#include <string>

#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/framework/PanelNodes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

namespace Pellora::treasure_map {

constexpr int kMap = 0;  // the panel works on the first map only

using PanelNodes::TextById;

template <class T>
T* Get(platform::Transform* t) {
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

inline bool Shown(platform::Transform* t) { return t && t->gameObject()->activeSelf(); }

inline void SetLabel(platform::Transform* t, const std::string& value) {
    if (auto* text = Get<platform::Text>(t)) text->SetText(value);
}

inline PlayerDataManager& Data() { return *PlayerDataManager::Instance(); }

}  // namespace Pellora::treasure_map
