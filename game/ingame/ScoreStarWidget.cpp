#include "game/ingame/ScoreStarWidget.h"

#include "game/base/SpriteList.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Properties.h"
#include "platform/ui/Image.h"

namespace Pellora {

void ScoreStarWidget::Deserialize(const platform::Properties& props) {
    platform::Component::Deserialize(props);
    OnSprite = SpriteAt(ReadSpriteList(props, "OnSprite", {OnSprite}), 0);
    OffSprite = SpriteAt(ReadSpriteList(props, "OffSprite", {OffSprite}), 0);
}

void ScoreStarWidget::Awake() {
    Image = platform::Ref<platform::Image>(GetComponent<platform::Image>());
    Deactivate();
}

void ScoreStarWidget::Activate() {
    if (Image) Image->SetSprite(OnSprite);
}

void ScoreStarWidget::Deactivate() {
    if (Image) Image->SetSprite(OffSprite);
}

}  // namespace Pellora
