#pragma once
// The camera over the field: the opening scroll from the top of the field down to the lowest
// row, and after every turn the follow scroll to the lowest row, never above the start.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class Camera;
}

namespace Pellora {

class BubbleGrid;
class GameScreenSeam;

class GameScroll : public platform::Component {
public:
    bool IsScrollOnTop = false;
    platform::Ref<GameScreenSeam> gameScreen;

    void SetGameInfo(std::shared_ptr<BubbleGrid> grid, float tileHeight,
                     const std::vector<std::vector<platform::Vector2>>& tilePositions,
                     platform::Ref<platform::GameObject> topLine);
    // The opening scroll; its end hands out the first bubbles and unlocks input.
    void ShowScroll(float delay);
    // Follows the lowest row; answers the scroll time + `time`.
    float CheckScrollAndGameGoOn(float time, bool isUnlocked);
    void Reset();

    float StartHeight() const { return startHeight_; }

protected:
    void Awake() override;

private:
    platform::Camera* MainCamera() const;

    float startHeight_ = 0;
    std::shared_ptr<BubbleGrid> grid_;
    float tileHeight_ = 0;
    std::vector<std::vector<platform::Vector2>> tilePositions_;
    platform::Ref<platform::GameObject> topLine_;
};

}  // namespace Pellora
