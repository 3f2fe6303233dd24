#pragma once
// A star of a score bar in a template: the earned or the not-earned picture. It starts off.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Image;
class Sprite;
}  // namespace platform

namespace Pellora {

class ScoreStarWidget : public platform::Component {
public:
    ScoreStarWidget() = default;
    ScoreStarWidget(const ScoreStarWidget& o) : platform::Component(o), OnSprite(o.OnSprite), OffSprite(o.OffSprite) {}

    void Activate();
    void Deactivate();

    platform::Ref<platform::Image> Image;  // the image on the same object
    platform::Sprite* OnSprite = nullptr;
    platform::Sprite* OffSprite = nullptr;

    void Deserialize(const platform::Properties& props) override;

protected:
    void Awake() override;
};

}  // namespace Pellora
