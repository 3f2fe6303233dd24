#pragma once
// Goal records of the level format. The turn engine judges a level by LevelData::Goals and
// GoalParam; these stay for authored data and the goal texts.
#include <string>

#include "game/data/GameplayEnums.h"

namespace Pellora {

class GameState;

class LevelGoal {
public:
    virtual ~LevelGoal() = default;
    virtual bool IsComplete(const GameState& state) const = 0;
    virtual std::string GetDescription() const { return {}; }
};

// Has no completion rule of its own.
class CollectBubblesGoal : public LevelGoal {
public:
    ColorType Type = ColorType::Red;
    int Amount = 0;
    bool IsComplete(const GameState&) const override { return false; }
};

class CollectCollectablesGoal : public LevelGoal {
public:
    CollectableType Type = CollectableType::Crystal;
    int Amount = 0;
    bool IsComplete(const GameState& state) const override;
    std::string GetDescription() const override;  // "Collect {0} collectables"
};

// Has no completion rule of its own.
class CollectRandomBubblesGoal : public LevelGoal {
public:
    RandomColorType Type = RandomColorType::RandomSingle;
    ColorType ConcreteType = ColorType::Red;
    int Amount = 0;
    bool IsComplete(const GameState&) const override { return false; }
};

}  // namespace Pellora
