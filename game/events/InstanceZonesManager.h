#pragma once
// The map of one event zone: its level path, lives, countdown, play and close buttons. Starts
// the zone's levels, runs the countdown (its end resets the run and leaves) and opens the
// life offer or the reward box of the zone.
#include <string>
#include <vector>

#include "game/base/StaticInstance.h"
#include "platform/core/Component.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/resources/Fields.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class InstanceZonesManager : public platform::Component, public StaticInstance<InstanceZonesManager> {
public:
    // Starts zone level `level` (from 1): the life offer instead when no life is left.
    void StartGame(int level);
    // Leaves the event-zone map for the level map.
    virtual void BtnClose();
    // The counters; `livesGained` lives counted up on the bar; the reward box of a passed zone.
    void UpdateUI(int livesGained);
    // Shown while the network is up, the zone's second level is open and this kind of zone has
    // no feedback yet.
    void RefreshVoteButton();

    platform::Event<> Closing;  // raised by BtnClose before it leaves

    int frontierLevel = 1;
    float refreshTimer = 0;
    // The background effects some zones put in place of the scene's own ("bg2"'s first child),
    // chosen by the second number of the zone's Bg cell.
    std::vector<std::string> bgPrefab2;

    // The effect drawn behind the zone's path, as the zone chose it (null: none).
    platform::Transform* BackgroundEffect() const { return effect_.get(); }

    PLATFORM_FIELDS(InstanceZonesManager, platform::Component)

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FitSafeArea();
    // The zone's background effect, advanced a second so it starts in its steady look.
    void PutUpBackgroundEffect();
    // The first visit points at the lives once.
    void ShowFirstVisitGuide();
    platform::Ref<platform::Transform> topUi, playButton, closeButton, voteButton, Gold, Lottery;
    platform::Ref<platform::Text> timeText;
    platform::Ref<platform::Transform> timeBox;  // "btn_play/time"
    // The countdown's label from the stored start; true once it has run out.
    bool ShowTimeLeft();
    platform::Ref<platform::Transform> effect_;
    bool leaving_ = false;
};

}  // namespace Pellora
