#pragma once
// What the level screen's panels ask of the reward panels (which sit above them): the level
// box handed over, a treasure-box tip, the prize wheel's fly-in. The rewards folder installs it
// at start-up; without it the reward panel opens empty, no tip shows, and the wheel pays by
// itself.
#include <functional>
#include <string>
#include <vector>

#include "game/base/Port.h"

namespace platform {
class Transform;
}

namespace Pellora {

struct PrizeEntry;

class RewardsPort {
public:
    virtual ~RewardsPort() = default;
    // A full level box on the result screen: presented and granted.
    virtual void OpenLevelBoxReward(const std::string& source, const std::vector<std::string>& rewards) = 0;
    // The result screen's treasure chest: rolled and stored now, opened by the player's tap.
    virtual void OpenTreasureChest() = 0;
    // The level map's popups: the level box saved from a gift (stored now, opened by a tap) and
    // the level gift. The reward panel's root, for the map to watch; null when it did not open.
    virtual platform::Transform* OpenLevelBox(int boxLevel) = 0;
    virtual platform::Transform* OpenLevelGift() = 0;
    // The tip of a treasure box picked up from a gift, of grade 1 (box B) or 2 (box C).
    virtual void ShowGoodsTip(int grade) = 0;
    // At the level's end the tip's box flies into a reward panel, which stores it as it lands.
    // False when no tip is up or no reward panel opened: the box then waits on the map.
    virtual bool OpenGoodsTip() = 0;
    // Credits and shows the wheel's prize on the fly-in overlay and calls `flownIn` once it has
    // closed; false when the overlay did not open (the wheel then pays by itself). `wheel` is
    // the wheel panel's root.
    virtual bool FlyPrize(platform::Transform& wheel, const PrizeEntry& prize, std::function<void(bool)> flownIn) = 0;
    // Closes the buy-booster panel under the wheel.
    virtual void CloseBuyPanel() = 0;
    // Closes an open item tip (a new level starts).
    virtual void CloseGoodsTip() = 0;
    // Closes the fly-in overlay when it is up (the start dialog's play button).
    virtual void CloseFlyIn() = 0;
    // Counts the zone's stored lives on a currency bar from (stored - delta) to stored.
    virtual void CountLives(platform::Transform* bar, int delta) = 0;
};

class NullRewards : public RewardsPort {
public:
    void OpenLevelBoxReward(const std::string& source, const std::vector<std::string>& rewards) override;  // opens it by id
    void OpenTreasureChest() override;                                                                     // opens it by id
    platform::Transform* OpenLevelBox(int boxLevel) override;                                              // opens it by id
    platform::Transform* OpenLevelGift() override;                                                         // opens it by id
    void ShowGoodsTip(int) override {}
    bool OpenGoodsTip() override { return false; }
    bool FlyPrize(platform::Transform&, const PrizeEntry&, std::function<void(bool)>) override { return false; }
    void CloseBuyPanel() override {}
    void CloseGoodsTip() override {}
    void CloseFlyIn() override {}
    void CountLives(platform::Transform* bar, int delta) override;  // writes the stored lives
};

RewardsPort& Rewards();
Port<RewardsPort>& RewardsPortSlot();

}  // namespace Pellora
