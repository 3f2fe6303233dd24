#pragma once
// The HUD manager. In a level it shows the score rolling up the star bar, the goal counter, the
// shots left and the settings button, plays the shakes and haptics the turn engine asks for and
// hands a finished level to the result or lose panels. The same component sits on the level
// map, where it only fits the top bar to the safe area, samples the frame rate and runs the
// interstitial cooldown; everything that touches a level runs only when isGameScene is set.
//
// The sources split by role: GameUIManager.cpp (set-up, frame work, reset), GameUIScore.cpp
// (score, stars, goal, shakes, haptics), GameUILevelData.cpp (level tables and task counts),
// GameUIFlow.cpp (start tip, interstitial, win and lose).
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/base/StaticInstance.h"
#include "game/board/LevelData.h"
#include "game/board/LevelItemData.h"
#include "game/data/GameplayEnums.h"
#include "game/data/LevelScreenPort.h"
#include "platform/core/Component.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/fx/FxFwd.h"
#include "platform/render/RenderFwd.h"
#include "platform/resources/Fields.h"
#include "platform/ui/UIFwd.h"

namespace platform {
class FeedbackPlayer;
}  // namespace platform

namespace Pellora {

class GameScreen;
class HudPort;
class InGameBoosterButton;

class GameUIManager : public platform::Component, public StaticInstance<GameUIManager> {
public:
    GameUIManager() = default;

    using LevelRows = std::vector<std::vector<std::string>>;

    // ---- set-up and frame work
    // Moves a top bar below the unsafe top area; in a level (isUI false) it is always TopBar.
    void UIFit(platform::RectTransform* target, bool isUI);
    // Target frame rate by the stored device tier: 0 -> 45, 1 -> 60, 2 -> 90, else 60.
    void ReSetCameraByDevicePerformanceLevel();
    // Starts one frame-rate sample unless a figure is stored for this kind of scene.
    void FpsAnalysis();

    // ---- the level
    void Initialize(const LevelData& lInfo);
    void ResetGameUIData();

    // ---- score, stars and goal (GameUIScore.cpp)
    void AddScore(int score);
    void UpdateScore(int score);
    void UpdateStar(int score);
    void StarCollect(int index, platform::Transform* target, std::function<void()> action);
    bool IsStarCollect() const;
    void SetTarget(int param, bool isForce);
    GoalType GetGameGoal() const { return levelInfo.Goals; }
    // The level goal as {total, done}: the items of a collect goal, the colour bubbles of a clearing one.
    std::array<int, 2> GetLevelGoal() const;
    void HideTop();
    void ShowTop(float duration, float delay);
    void HideBottom(float duration);
    // Slides both bottom bars in (and the booster buttons refresh once they arrive).
    void ShowBottom(float duration, float delay = 0);
    void TopShoottingMode(bool isShootting);
    void Shake(float duration, float strength, int times, float delay, ShakeType shakeType, platform::Vector3 Pos,
               platform::Vector3 Dir);
    void Hapic(HapticType hapicType, float Intensity, float duration = 0, float amplitude = 0, float frequency = 0);
    void Button_Setting();
    // Restart, leave or go on (GameUIHooks.cpp): each ends the running level first.
    void Button_RestartGame();
    void Button_ExitGame();
    void Button_Next();
    // The player rated before: the store page; otherwise the store's in-app review.
    static void Button_RateUs();

    // ---- level tables and task counts (GameUILevelData.cpp)
    const LevelRows& CurLevelsData(int levelIndex);
    int GetCurLevelBoss(int level);
    LevelItemData CurLevelItemData(const LevelData& levelInfo);
    void TaskNeed(const std::string& targetStrs, std::vector<TaskNeedItem>* TaskNeedArr);
    void TaskCollectDataClear();
    void GetLevelData(int level, float nums);

    // ---- hand-off (GameUIFlow.cpp)
    platform::Transform* LoadPref(const std::string& path, bool isAction, float ratio);
    void StartTargetPanelShow();
    void ReplayPropShow();
    void ReplayGetProp(std::function<void(bool)> isShowReplayGetProp);
    void ShowLastShootWarring();
    // The label over the shots counter: "+n" in green or "-n" in red rises and goes.
    void ShowAddOrSubShootBubbleText(int num);
    void ShowTextMove(platform::Transform* target, bool isAdd);
    bool IsCanShowAd() const;
    void Win();
    // The won sign-in challenge signs its calendar day: the day's mark, the signed count and
    // the level's place in the cycle of fifteen.
    static void MarkSignChallengeWon();
    void Lose();
    // The win once any interstitial before it is over: the result screen (the sign-in reward in a
    // challenge), a gift's text again, the level box stored.
    void WinResult();

    // The shop or the free shop is open.
    bool IsShopPanelShow() const;
    // After every completed rewarded advertisement: counts it toward the free shop's track in
    // the free edition; nothing otherwise.
    static void ShopFree_adRewardCount();  // counts wherever the ad was watched
    // Hides the collection bag when it is shown in a level.
    void Check();

    // ---- pickups in the collection bag (GameUIPickups.cpp)
    // A map piece reached the bag: counted for the level (the first one a player finds is
    // explained at the level end), and the bag bumps.
    void GetGameMapPiece(int num, int type);
    // A coin reached the bag: counted for the level (a sign-in challenge fills its bar).
    void GetGameCoin(int num);
    // Slides the bag in (after `delay`) unless it is shown; either way it stays `AutoHideDur` s.
    void ShowBagInGame(float dur, float delay, float AutoHideDur);
    // Slides the bag out (at once, with fresh flat materials, for dur <= 0).
    void HideBagInGame(float dur);

    // ---- boosters, props and extra shots (GameUIBoosters.cpp)
    // The charge on a booster button (0..1); the laser's rising charge counts the combo badge.
    void SetBoosterButtonFill(PropType type, float fill, float dur, bool isFlash);
    // A full charge: its label shows at the middle of the screen for 1.3 s and flies into its
    // button, which takes no press meanwhile; on the booster's tutorial level its use is shown.
    void EnergyFull(PropType type, platform::Transform* target);
    // Stored boosters gained (and, bought in the level, counted as such); nothing for num <= 0.
    void AddBoosterNum(int num, PropType type, const std::string& buy_source, const std::string& buyType);
    // A booster bought in the level: the launcher counts it as bought.
    void CountBoughtBooster(PropType type, int num);
    // A booster button shows `count` (the stored count has just changed).
    void ShowBoosterCount(PropType type, int count);
    // Shots gained through the level scene; nothing for num <= 0.
    void AddShootBubbleNum(int num, const std::string& reason, int level_count);
    // Extra shots flown to the shot counter one by one; the shots count when the last arrives.
    void AddBubbles(int bubbleNums, const std::string& reason, std::function<void()> action, bool isPlayAdBox);
    // Plays the first pending level-start bonus (a booster flies to its button) and clears the list.
    void AddProps_play2();
    // A booster granted for free: its button full, the launcher's free flag on.
    void PropFreeShow(int propIndex, bool isShowText);
    // Where booster button `type` stands in the world (zero for no such button).
    platform::Vector3 GetBoosterBasePos(int type) const;
    // Every booster button reads its stored amount again (when the bottom bars are in).
    void CheckBoosterAmounts();
    // The launcher's aim dots on or off.
    void SetShooterShowDots(bool isShow);
    // The level takes the stored colour-blind setting (the argument is not read).
    void ColorBlindMode(bool);
    // The swap button's light and glows take a colour (green and blue lifted a little); the
    // button's animator then plays mode 4, or 5 for a booster.
    void SwapBubbleColorChange(float r, float g, float b, float a, float duration, bool isSp);
    void SwapBubbleModeChange(int mode);
    // The ad button of the bottom bar: the bonus wheel opens.
    void BtnAdBuy();
    // Where the field's free props sit, and the marker of one of them.
    std::vector<platform::Vector3> GetFreePropsPos() const;
    void ShowPropsMark(int index);
    // The ad chest pops up with its gift; `start` is where gifts leave it. False without a chest.
    bool PlayAdChestGift(platform::Vector3& start);
    // Free props fly from `start` to their places on the field, each marked as it lands.
    void FlyFreeProps(int amount, platform::Vector3 start);
    // A booster slot's lock cover: open shows the button again when the level allows that
    // booster, close hides it (the secondary bubble's slot is the launcher's own).
    void LockCover_Open(InGameButtonSlot slot, float speed);
    void LockCover_Close(InGameButtonSlot slot, float speed);
    // The gain animation of one button; hiding covers all four.
    void ShowBoosterBottomUpAnim(int type);
    // A gift bubble's gift (a GiftType) is applied (GameUIGifts.cpp).
    void GetGift(int giftType);
    // The level-box state a treasure-box gift leaves: "count;kind" from the stored one and the
    // highest unlocked level.
    static std::string NextLevelBox(const std::string& curlevelGift, GiftType box, int highestLevel);
    // A booster gift's text on the tutorial overlay's bottom strip for GiftGuideSeconds.
    void ShowGiftGuide(const std::string& text);
    // Closes an open tutorial overlay and ends its guide (the win and lose hand-offs).
    void CloseGuidePanel();
    static constexpr float GiftGuideSeconds = 3;
    void HideBoosterBottomUpAnim(int type);
    // The column of the ad-count reward table for `count` rewarded ads: the first threshold at or
    // above it; past every threshold the last column (the table's last tier). 0 for an empty table.
    static int AdCountRewardColumn(const std::vector<std::vector<std::string>>& table, int count);

    platform::Transform* TargetTransform() const;
    platform::Transform* BagTargetTransform() const;
    platform::Transform* FallCollectTargetTransform() const;

    // The colour bubbles the turn engine has destroyed this level, per ColorType (none without
    // a level being played).
    static std::array<int, 8> DestroyedColourCounts();
    // What the turn engine and the level screen ask of the HUD: the level scene's HUD while one
    // is up, the null answers otherwise. Installed once at start-up.
    static HudPort& LevelHudPort();

    // ---- UI references (paths under the HUD root)
    platform::Ref<GameScreen> gameScreen;
    std::vector<platform::Ref<platform::FeedbackPlayer>> HapicFeedbacks;  // "Feedbacks/Haptic/<HapticType>"
    std::vector<platform::Ref<platform::FeedbackPlayer>> ShakeFeedbacks;  // "Feedbacks/Shake/0..3"
    platform::Ref<platform::RectTransform> TopBar;        // "TopBar"
    platform::Ref<platform::CanvasGroup> TopBarCG;        // "TopBar"
    platform::Ref<platform::RectTransform> BottomBarA;    // "BottomBarA"
    platform::Ref<platform::RectTransform> BottomBarB;    // "BottomBarB"
    platform::Ref<platform::Text> targetText;             // "TopBar/Normal/Goal/Text"
    platform::Ref<platform::Text> scoreText;              // "TopBar/Normal/Score/Text"
    platform::Ref<platform::Image> scoreBar;              // "TopBar/Normal/Bar_Score/Bar"
    std::vector<platform::Ref<platform::RectTransform>> scoreStars;  // "TopBar/Normal/Bar_Score/Stars/Star0..2"
    std::vector<platform::Ref<platform::Image>> scoreStarImages;     // ".../Star<i>/star"
    std::vector<platform::Ref<platform::GameObject>> HardMarks;      // "TopBar/Normal/HardMarks/Mark0..1"
    platform::Ref<platform::Text> numBubblesText;         // "BottomBarA/Shots/Text"
    platform::Ref<platform::Text> numBubblesAddText;      // "BottomBarA/Shots/Add"
    platform::Ref<platform::GameObject> Icon_A;           // "TopBar/Normal/Goal/Icon_A"
    platform::Ref<platform::GameObject> Icon_B;           // "TopBar/Normal/Goal/Icon_B"
    platform::Ref<platform::RectTransform> bagTarget;     // "bagTarget"
    platform::Ref<platform::RectTransform> fallCollectTarget;  // "fallCollectTarget"
    platform::Ref<platform::RectTransform> BG;            // "BG"
    std::vector<platform::Ref<platform::Transform>> PropFullText;  // "PropFullText/Light", ".../Fire"
    platform::Ref<platform::Transform> Btn_ad;            // "BottomBarA/Btn_ad"
    platform::Ref<platform::Transform> StarCollectVfx;    // "StarCollectVfx"
    // The four booster buttons A..D ("BottomBarB/Content/PropA".."PropD"), their charge rings
    // (".../BG/Bar"), the laser's combo badge ("BottomBarB/Content/combo") and the extra-shot
    // flight ("addBubbles": "icon" with "Text", "vfxs" one child per shot).
    std::vector<platform::Ref<platform::RectTransform>> buttons;
    std::vector<platform::Ref<platform::Image>> buttonBars;
    platform::Ref<platform::RectTransform> comboBadge;
    platform::Ref<platform::Text> comboText;
    platform::Ref<platform::Transform> addBubbles;
    platform::Ref<platform::Transform> PlayAdChest;
    platform::Ref<platform::CanvasGroup> CG_Bag;        // "Bag/CG_Bag", the bag's upper layer
    platform::Ref<platform::CanvasGroup> CG_BagBottom;  // "Bag/CG_BagBottom", its main layer
    platform::Ref<platform::Image> BagImg_Up, BagImg_Main;  // the first image under each layer, which swells
    // The layers' materials: "_FishEyeUvAmount" (the bump's swell), "_CenterX", "_CenterY".
    std::shared_ptr<platform::Material> BagMat_Up, BagMat_Main;
    platform::Ref<platform::Image> SwapBubblesLight, SwapBubblesLightGlow_A, SwapBubblesLightGlow_B;  // on the swap button  // "PlayAdChest" with the chest "Box"

    // Sprite tables from the template, shared with other screens.
    std::vector<platform::Sprite*> rewardIconPngs, rewardIconPngs2, IconPropPngs, TaskOtherPngs, ColorBubblePngs,
        TaskPropPngs, GameGoalPng, TreasureMapBoxPngs, FragmentPngs, LifePngs, BoxPngs;

    // ---- run-time state
    int ComboCount = 0;
    float LazerFillNums = 0;
    platform::Vector3 ComboPos{};
    LevelData levelInfo;
    std::array<int, 4> starParams_Score{};
    std::array<float, 4> starParams_Progress{};
    std::array<bool, 3> starParams_Boolen{};
    std::array<bool, 5> BootsOpenParams{true, true, true, true, true};
    std::array<bool, 5> BootsOpenAnimParams{};
    int curScore = 0;
    int curCrystalCount = 0;
    int targetScore = 0;
    int curStarCount = 0;
    int curNum = 0;
    int targetNum = 0;
    float ratioX = 1;
    float safeTop = 0;
    float safeBottom = 0;
    float safeTop_world = 0;
    std::map<int, LevelRows> levelPartArrs;
    int levelPartIndex = -1;
    std::string ResultStr;
    int CollectFreeBombNums = 0, CollectFreeLazerNums = 0;
    std::vector<int> AdBuyProbabilityArr{60, 70, 80, 90};
    bool Able_LevelGift = false;
    std::string CurLevelGuideStr;
    std::string CurLevelBox;
    bool IsStartShowPanel = false;
    float NetworkCount = 0;
    bool IsFps = false;
    bool isGameScene = false;
    float startTime = 0;
    int frameCount = 0;
    float fpsTime = 0;
    bool isGameBagShowed = false;
    bool isFirstPiece = false;
    float waitCheckTime = 0;
    float hapicCD_Light = 0;
    float hapicCD_Heavy = 0;
    int CurLevelGold = 0;

    PLATFORM_FIELDS(GameUIManager, platform::Component)

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void FindReferences();
    void FindBoosterReferences();
    void FindBagReferences();
    std::vector<platform::CanvasGroup*> BagLayers() const;
    void BumpBag();
    void ApplyBagBulge();
    // Each booster button set up for the level: offered or not, introduced with its slide.
    void InitializeBoosterButtons();
    InGameBoosterButton* BoosterButton(int index) const;
    void PlayComboBadge();
    void SwitchTemporaryBooster(int index);
    void OpenBoosterUseGuide(bool light, platform::Transform* button);
    void UpdateNetwork(float dt);
    void UpdateFpsSample(float dt);
    void UpdateInterstitialCooldown(float dt);
    void RollScore();
    void RollTarget();
    void LandStar(int index);
    void RestoreTemporaryBoosters();
    void PlayLevelMusic();
    void ShowBossMarks();
    void OpenStartOffer();
    void ShowChallengeTopBar();
    GoalType CurGoalType() const;
    int GoalParam() const;
    void SoundPlay(const std::string& name, float volume = 1, float pitch = 1) const;

    bool bagSwollen_ = false;  // a bag image was last scaled off 1 by the swell
};

}  // namespace Pellora
