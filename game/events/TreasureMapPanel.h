#pragma once
// The treasure map (panel 38): the pieces collected in levels are laid onto a 6 x 6 jigsaw; a
// full jigsaw starts an exploration along one of two paths, then a short dig, then a chest.
// Every step and time is stored before anything moves, so the view is rebuilt from the stored
// values on each opening and a kill at any moment loses nothing. Works on map 0 alone.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/OnceGuideType.h"
#include "game/events/TreasureMapStep.h"
#include "game/framework/BaseUI.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/fx/FxFwd.h"
#include "platform/render/RenderFwd.h"
#include "platform/resources/Fields.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class TreasureMapPanel : public BaseUI<TreasureMapPanel> {
public:
    TreasureMapPanel();
    ~TreasureMapPanel() override;

    static constexpr int ExcavateSeconds = 5;
    static constexpr int Columns = 6;

    std::vector<platform::Sprite*> FragmentPngs;  // "FragmentPngs": 0 an empty slot, 1 a laid piece

    void ShowStep(TreasureMapStep step, bool save);
    void InitMapState();
    void StartExplore();
    // The tutorial overlay's skip: starts the exploration of a map still at Null.
    void TreasureMapGuide2();
    // Seconds from `startText` to now, at most `limit`; "-1" (or no date) counts as none.
    static float GetElapsedSeconds(const std::string& startText, int limit);
    int GetSpeedUpDiamonds() const;
    void OpenSpeedUpSelect();
    void CloseSpeedUpSelect();
    void SpeedUpByDiamonds();
    void SpeedUpByAd(platform::Button* button);
    void OnSpeedUpAdDone();
    void PlayPetAnimation(TreasureMapAnim anim, bool loop);
    void ShowTip();
    using BaseUI<TreasureMapPanel>::OnClose;
    void OnClose() override;

    // The jigsaw: fill from the stored pieces, lay, dissolve, return to the bag.
    void UpdateFragments();
    void MapCompleteWave(int startSlot);
    void ReturnFragmentsToBag(std::function<void(bool)> callback);
    // The slots a dissolve from `startSlot` takes, ring by ring (ring 0 is the start alone).
    static std::vector<std::vector<int>> DissolveRings(int startSlot, int slotCount);
    void TreasureMapGuide();
    void ShowGuideStep();
    void ReceiveReward();
    void OpenTreasureReward(platform::Transform* from);
    void OnRewardFlyInEnd(bool flag);
    void MapBurnFade(float seconds);
    void OnMapBurnEnd();

    int slotCount = 36;
    int placedCount = 0;
    int speedUpPrice = 0;
    int pathIndex = 0;
    int lastWaypoint = -1;
    float idleTime = 0;
    bool isReceiving = false;
    OnceGuideType guideType = OnceGuideType::TreasureMap1;
    std::vector<std::string> rewardList;
    std::shared_ptr<platform::Material> mapMaterial;  // "_Fade": 1 the whole map, 0 burnt away

    // The step stored for the map (Null for nothing stored or a name that is no step).
    TreasureMapStep StoredStep() const;
    platform::Transform* Root() const { return root.get(); }

    PLATFORM_FIELDS(TreasureMapPanel, BaseUI<TreasureMapPanel>)

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    struct FillRecord {
        std::vector<int> tempNewAddArr;
        bool isFull = false;
        int tempCurCount = 0;
    };

    platform::Transform* Under(platform::Transform* parent, const char* path) const;
    void Wire(platform::Transform* button, void (TreasureMapPanel::*handler)());
    void SetTouchable(platform::Transform* t, bool on) const;
    bool Touchable(platform::Transform* t) const;
    void SetAlpha(platform::Transform* t, float alpha) const;
    void FadeInText(platform::Transform* t, int textId);
    void SetExploreText(int textId, bool fade);
    void RefreshMapButton() const;
    void Sound(const char* clip) const;
    void ShowHint(platform::Transform* target, int textId);
    void CloseGuideIfMine();
    void SettlePath();
    void ShowNullStep();
    void ShowExploring();
    void ShowSpeedUping();
    void ShowExcavate();
    void ShowReceive();
    void PlacePet(float value);
    void PlayWalkerBob(bool on);
    void EndSpeedUp();
    void EndExcavate();
    void TickTimers();
    void KillTimer(const char* tag);
    void After(const char* tag, float seconds, void (TreasureMapPanel::*action)());
    void LayFragments(std::shared_ptr<FillRecord> fill);
    void LandPiece(const std::shared_ptr<FillRecord>& fill, int p, int slotIndex);
    void MapComplete();
    void DissolveSlot(platform::Transform* slot);
    void DissolveRing(std::shared_ptr<std::vector<std::vector<int>>> rings, size_t next);
    void StartLight();
    void CloseNow();
    platform::Transform* Slot(int index) const;
    platform::Transform* PopPiece();
    void PushPiece(platform::Transform* piece);
    void KillAll();
    int Need() const;
    int ExploreSeconds() const;
    std::string TimerTag(const char* tag) const;
    void SetNeedLabel(const std::string& text);

    std::vector<platform::Vector3> waypoints_;
    std::vector<platform::Ref<platform::Transform>> fragmentPool;
    bool flyInSubscribed_ = false;
    bool burning_ = false;
    float walkerIconY_ = 0;

    platform::Ref<platform::Transform> root;            // "bg/s2"
    platform::Ref<platform::Transform> titleLabel;      // "title"
    platform::Ref<platform::Transform> btnClose;        // "btn_close"
    platform::Ref<platform::Transform> mapPicture;      // "map"
    platform::Ref<platform::Transform> statusTip;       // "tip"
    platform::Ref<platform::Transform> showGroup;       // "show"
    platform::Ref<platform::Transform> exploreGroup;    // "show/explore"
    platform::Ref<platform::Transform> speedUpGroup;    // "show/speedUp"
    platform::Ref<platform::Transform> receiveGroup;    // "show/receive"
    platform::Ref<platform::Transform> excavateGroup;   // "show/excavate"
    platform::Ref<platform::Transform> btnExplore;      // "show/explore/btn_explore"
    platform::Ref<platform::Transform> btnSpeedUp;      // "show/speedUp/btn_speedUp"
    platform::Ref<platform::Transform> btnReceive;      // "show/receive/btn_receive"
    platform::Ref<platform::Transform> progressBar;     // "show/speedUp/progress"
    platform::Ref<platform::Transform> pet;             // "show/speedUp/progress/pet"
    platform::Ref<platform::Transform> btnTip;          // "show/speedUp/progress/btn_tip"
    platform::Ref<platform::Transform> helpTip;         // "show/speedUp/tip"
    platform::Ref<platform::Transform> curNums;         // "curNums" of the shown group
    platform::Ref<platform::Transform> needNums;        // "needNums"
    platform::Ref<platform::Transform> mask1;           // "mask1"
    platform::Ref<platform::Transform> goPath;          // "GoPath"
    platform::Ref<platform::Transform> speedUpSelect;   // "speedUpSelect"
    platform::Ref<platform::Transform> btnAd;           // "speedUpSelect/btns/btn_ad"
    platform::Ref<platform::Transform> btnDiamonds;     // "speedUpSelect/btns/btn_diamonds"
    platform::Ref<platform::Transform> btnSelectClose;  // "speedUpSelect/btn_close"
    platform::Ref<platform::Transform> fragmentItems;   // "items/36"
    platform::Ref<platform::Transform> fragments;       // "fragments"
    platform::Ref<platform::Transform> bag;             // "show/explore/bag"
    platform::Ref<platform::Text> exploreTimeText;      // "show/speedUp/progress/Text_time"
    platform::Ref<platform::Text> excavateTimeText;     // "show/excavate/Text_time"
    platform::Ref<platform::Slider> slider;             // "show/speedUp/progress/progress"
};

}  // namespace Pellora
