#pragma once
// The level gift box tip (panel id 42, "bg/goodsTip"): a treasure box picked up from a gift bubble during a
// level slides in at the top, shows itself and slides away; the panel stays, hidden, for the rest
// of the level. It takes no touches and is no popup, so play goes on beneath it.
#include <functional>
#include <string>

#include "game/data/RewardEnums.h"
#include "game/framework/BaseUI.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class Transform;
}

namespace Pellora {

enum class GoodsTipAction : int { Get = 0, Down = 1, Up = 2, Open = 3 };
// The box's look: the treasure box skins, whose member name is the skin shown.
using RewardGrade = TreasureBoxSkin;

class GoodsTipsPanel : public BaseUI<GoodsTipsPanel> {
public:
    GoodsTipsPanel() = default;

    // Get: 0.3 s later the tip slides down, the box appears, then the tip slides back up.
    // Up: the tip slides up. Down: it slides down, then Open. Open: the box flies into a reward
    // panel's box stage, which stores its goods as it lands; a tap there opens it. False when
    // the template has no tip, or Open found no reward panel to fly into.
    bool ShowGoodsTip(GoodsTipAction action, RewardGrade grade);

    RewardGrade CurGrade = RewardGrade::Null;
    platform::Transform* GoodsTip() const { return goodsTip_.get(); }
    // Sprite of the box's body for a grade.
    static std::string BoxSprite(RewardGrade grade);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Slide(bool down, std::function<void()> then);
    bool FlyIntoRewardPanel(platform::Transform* box);
    void Fly(platform::Transform* box, platform::Vector3 to, float delay, std::function<void()> landed);
    // One unit of the game camera, in the panel's world units.
    float WorldUnit() const;
    platform::Ref<platform::Transform> goodsTip_;
    bool down_ = false;  // the tip is slid in
};

}  // namespace Pellora
