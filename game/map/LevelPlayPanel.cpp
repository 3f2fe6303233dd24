/*
 * Sets up the dialog in one pass: Init resolves the nodes, turns the selected level into
 * LevelAttempt's RealLevel, loads that level for its goal and wires the buttons. The two play
 * buttons later meet in StartLevel, one after spending a selected rocket, the other after an
 * advertisement has added a bonus row to LevelItems; a super hard level may divert either of them
 * to a help panel first. What the player chose travels to the next scene in LevelAttempt, Common
 * and the player data, not in arguments. Nodes are kept as Refs and tested before use, so a layout
 * without one skips that piece.
 */
#include "game/data/Edition.h"
#include "game/data/LevelAttempt.h"
#include "game/data/Tuning.h"
#include "game/map/LevelPlayPanel.h"

#include <nlohmann/json.hpp>

#include "game/data/GameplayEnums.h"
#include "game/board/LevelData.h"
#include "game/board/LevelDataLoader.h"
#include "game/data/Common.h"
#include "game/data/CsvTableReader.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Wallet.h"
#include "game/data/PreData.h"
#include "game/framework/AudioController.h"
#include "game/framework/BaseUIPanel.h"
#include "game/base/EnumNames.h"
#include "game/base/KestUtils.h"
#include "game/framework/Loading.h"
#include "game/base/SpriteList.h"
#include "game/base/TextLists.h"
#include "game/ingame/RewardsPort.h"
#include "game/map/LevelBossData.h"
#include "game/map/SelectLevelPanel.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/NodeLookup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/fx/Animator.h"
#include "platform/fx/SkeletonAnimation.h"
#include "platform/resources/Properties.h"
#include "platform/store/Json.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Pellora {

using platform::Transform;

namespace {

// Takes a null node and then returns null, so a lookup and a component fetch can be chained with a
// single test at the end.
template <class T>
T* Get(Transform* t) {
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

void Show(Transform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}

void SetText(Transform* t, const std::string& text) {
    if (auto* label = Get<platform::Text>(t)) label->SetText(text);
}

// Prefers the configuration held by an open map screen and falls back to the shared one, so the
// dialog also works when it is opened without the map.
const GameConfiguration& Config() {
    SelectLevelPanel* map = SelectLevelPanel::Instance();
    return map ? map->gameConfiguration : Common::GameConfiguration();
}

// The third numbers are relative weights. These add up to 100, so the first and last rows each
// have 45 chances in 100 and the two 2.5 rows share 5.
std::vector<std::vector<float>> DefaultPlayRewards() {
    return {{1, 1, 45}, {2, 1, 2.5f}, {3, 1, 2.5f}, {4, 1, 5}, {10, 3, 45}};
}

}  // namespace

LevelPlayPanel::LevelPlayPanel() : PlayRewards(DefaultPlayRewards()) {}

const platform::FieldTable<LevelPlayPanel>& LevelPlayPanel::Fields() {
    static const platform::FieldTable<LevelPlayPanel> table{"LevelPlayPanel", {
        platform::Field<&LevelPlayPanel::BuyPngs>("BuyPngs"),
        platform::Field<&LevelPlayPanel::RocketPngs>("RocketPngs"),
        platform::Field<&LevelPlayPanel::GameGoalPng>("GameGoalPng"),
        platform::Field<&LevelPlayPanel::IconBossPngs>("IconBossPngs"),
        platform::Field<&LevelPlayPanel::TreasureMapBoxPngs>("TreasureMapBoxPngs"),
        platform::Copied<&LevelPlayPanel::PlayRewards>(),
    }};
    return table;
}

void LevelPlayPanel::Awake() {
    BaseUI<LevelPlayPanel>::Awake();
    LoadPlayRewards();
}

// Replaces the built-in rows with those of the player's segment, all or nothing: rows are gathered
// in a local list, and a single malformed one returns before PlayRewards is touched. An absent
// file or an empty list keeps the defaults too. Values after the third in a row are ignored.
void LevelPlayPanel::LoadPlayRewards() {
    std::string text = CsvTableReader::Instance().LoadTextAsset("Data/Play+");
    if (text.empty()) return;
    auto doc = platform::ParseJsonValue(text);
    std::string segment(EnumName(Edition::Get().Segment));
    if (doc.is_discarded() || !doc.is_object() || !doc.contains(segment) || !doc[segment].is_object() ||
        !doc[segment].contains("reward") || !doc[segment]["reward"].is_array()) {
        platform::Log::Warning("LevelPlayPanel: \"Data/Play+\" has no reward rows for " + segment);
        return;
    }
    std::vector<std::vector<float>> rows;
    for (const auto& row : doc[segment]["reward"]) {
        if (!row.is_array() || row.size() < 3 || !row[0].is_number() || !row[1].is_number() || !row[2].is_number()) {
            platform::Log::Warning("LevelPlayPanel: a \"Data/Play+\" row is not three numbers");
            return;
        }
        rows.push_back({row[0].get<float>(), row[1].get<float>(), row[2].get<float>()});
    }
    if (!rows.empty()) PlayRewards = std::move(rows);
}

// The slot needs both the configuration switch and the unlock level; with StartLevel 10 it opens
// at unlock level 10, not 11.
bool LevelPlayPanel::RocketOpen() const {
    return Config().IsOpen && PlayerDataManager::Instance()->CurUnlockLevel() >= Config().StartLevel;
}

void LevelPlayPanel::PlayClick(const char* clip) const {
    if (PlayerDataManager::Instance()->IsSound())
        if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(clip, 1, 1, 0, false);
}

// Registers the listener together with the panel's AliveToken; a node that is missing or has no
// Button is skipped.
void LevelPlayPanel::Bind(Transform* t, std::function<void()> fn) {
    if (auto* button = Get<platform::Button>(t)) button->onClick.AddListener(std::move(fn), AliveToken());
}

// Meant to run once per dialog: a second call would add every listener again and overwrite
// backEntry_, leaving the first back entry with nothing to remove it. Steps build on each other:
// the mode and selected level give RealLevel, RealLevel gives the level data, and that gives the
// goal shown in icon and text.
void LevelPlayPanel::Init() {
    auto* pd = PlayerDataManager::Instance();
    const GameConfiguration& config = Config();
    // The entry's id is kept so that OnDisable can take it off the back stack again.
    backEntry_ = BaseUIPanel::Instance()->PushOnBack(
        [self = platform::Ref<LevelPlayPanel>(this)] {
            if (self) self->CloseByBack();
        },
        this);
    Transform* root = transform();
    bg_ = platform::Ref<Transform>(root->Find("bg"));
    Transform* bg = bg_.get();
    // Yields an empty Ref when "bg" itself is missing, so the lookups below need no test of their
    // own.
    auto find = [bg](const char* path) { return platform::Ref<Transform>(bg ? bg->Find(path) : nullptr); };
    title_ = find("title");
    btnClose_ = find("btn_close");
    btnPlay_ = find("plays/btn_play");
    btnPlayAd_ = find("plays/btn_play2");
    boosterSlot1_ = find("shandian1");
    boosterSlot2_ = find("shandian2");
    boosterCountText1_ = platform::Ref<platform::Text>(Get<platform::Text>(find("shandian1/Button/Text").get()));
    boss_ = find("boss");
    bossIcon_ = find("boss/icon");
    treasureMap_ = find("treasureMap");
    treasureProgress_ = find("treasureMap/progress");
    treasurePet_ = find("treasureMap/progress/pet");
    treasureTipBtn_ = find("treasureMap/progress/btn_tip");
    treasureTip_ = find("treasureMap/tip");
    treasureTimeText_ = platform::Ref<platform::Text>(Get<platform::Text>(find("treasureMap/progress/Text_time").get()));

    // Enlarges the play button while the rocket is still locked by level. The next test overrides
    // this once the advertisement button shares the row: with StartLevel 30 and unlock level 28,
    // the scale goes to 1.3 and straight back to 1.
    if (btnPlay_ && pd->CurUnlockLevel() < config.StartLevel) btnPlay_->SetLocalScale({1.3f, 1.3f, 0});
    Show(btnPlayAd_.get(), false);
    if (pd->CurUnlockLevel() >= 26) {
        if (btnPlay_) btnPlay_->SetLocalScale({1, 1, 1});
        Show(btnPlayAd_.get(), true);
    }

    Show(boss_.get(), false);
    // RealLevel is the level-data index, which may differ from the number the player sees; the
    // boss mark and the level file are looked up by it, the title by the selected level. A mode
    // other than these two keeps the RealLevel it already has.
    if (LevelAttempt::Current().Mode == GameMode::Normal) {
        LevelAttempt::Current().RealLevel = Common::ResolveNextLevel(pd->CurSelectLevel(), config);
        int mark = LevelBossData::GetCurLevelBoss(LevelAttempt::Current().RealLevel);
        if (mark != -1 && boss_) {
            Show(boss_.get(), true);
            // The plain hard mark keeps just the first child of the boss node; the super hard one
            // leaves the children as the layout has them.
            if (mark == 0)
                for (int i = 1; i < boss_->childCount(); ++i) Show(boss_->GetChild(i), false);
            SelectLevelPanel* map = SelectLevelPanel::Instance();
            const auto& marks = map && !map->IconBossPngs.empty() ? map->IconBossPngs : IconBossPngs;
            if (auto* image = Get<platform::Image>(bossIcon_.get()))
                if (platform::Sprite* s = SpriteAt(marks, mark)) image->SetSprite(s);
        }
    } else if (LevelAttempt::Current().Mode == GameMode::InstanceZones) {
        // The zone screen hands over the map level of its zone level in SelectedLevel.
        LevelAttempt::Current().RealLevel = Common::ResolveNextLevel(Common::SelectedLevel, config);
    }

    // Loading may give null, in which case the dialog still opens and shows the bubbles goal.
    level_ = LevelDataLoader::LoadLevelData(std::to_string(LevelAttempt::Current().RealLevel));
    GoalType goal = level_ ? level_->Goals : GoalType::Bubbles;
    if (Transform* goalRoot = bg ? bg->Find("gameGoal") : nullptr) {
        if (auto* image = Get<platform::Image>(goalRoot->Find("icon")))
            if (platform::Sprite* s = SpriteAt(GameGoalPng, static_cast<int>(goal))) image->SetSprite(s);
        if (auto* animator = Get<platform::Animator>(goalRoot)) animator->speed = 0.6f;
    }

    int rockets = pd->GetBoosterCount(PropType::Booster_Rocket);
    // Clears a leftover selection before it is read below; otherwise an empty slot would be drawn
    // as selected and Play would try to spend a rocket that is not there.
    if (rockets == 0) pd->SetIsSelect_Rocket(false);
    bool selected = pd->IsSelect_Rocket();
    // A single entry, for slot index 0. ShanDianBuy uses the size of this list to turn away the
    // second slot, and it works from this count rather than asking the player data again.
    BoosterNums = {rockets};
    if (auto* image = Get<platform::Image>(boosterSlot1_.get()))
        if (platform::Sprite* s = SpriteAt(RocketPngs, RocketOpen() ? 0 : 1)) image->SetSprite(s);
    if (boosterCountText1_) boosterCountText1_->SetText(rockets == 0 ? "+" : std::to_string(rockets));
    ShowRocketSelection(selected);

    if (Common::CanShowRegressionReward()) {
        for (Transform* button : {btnPlay_.get(), btnPlayAd_.get()}) {
            Transform* bubble = button ? button->Find("bubble") : nullptr;
            Show(bubble, true);
            SetText(bubble ? bubble->Find("Text") : nullptr, platform::Format("+{0}", pd->RegressionReward()));
        }
    }

    // The listeners hold a Ref and test it, so a click that arrives after the dialog is gone does
    // nothing.
    platform::Ref<LevelPlayPanel> self(this);
    Bind(btnClose_.get(), [self] {
        if (self) self->Close();
    });
    Bind(btnPlay_.get(), [self] {
        if (self) self->Play();
    });
    Bind(btnPlayAd_.get(), [self, button = platform::Ref<platform::Button>(Get<platform::Button>(btnPlayAd_.get()))] {
        if (self) self->PlayWithAd(button.get());
    });
    Bind(boosterSlot1_.get(), [self] {
        if (self) self->ShanDianBuy(0);
    });
    Bind(boosterSlot2_.get(), [self] {
        if (self) self->ShanDianBuy(1);
    });
    Bind(treasureTipBtn_.get(), [self] {
        if (self) self->ShowTreasureTip();
    });

    auto* texts = PreData::Instance();
    SetText(boosterSlot1_ ? boosterSlot1_->Find("tip/Text") : nullptr,
            platform::Format(texts->GetText(10025), config.StartLevel));
    if (LevelAttempt::Current().Mode == GameMode::Normal)
        SetText(title_ ? title_->Find("Text") : nullptr, platform::Format(texts->GetText(10001), pd->CurSelectLevel()));
    else if (LevelAttempt::Current().Mode == GameMode::InstanceZones)
        SetText(title_ ? title_->Find("Text") : nullptr,
                platform::Format(texts->GetText(20198), pd->GetInstanceZoneSelectedLevel(LevelAttempt::Current().Zone)));
    SetText(btnPlay_ ? btnPlay_->Find("Text") : nullptr, texts->GetText(10008));
    SetText(btnPlayAd_ ? btnPlayAd_->Find("Text") : nullptr, texts->GetText(10009));
    SetText(bg ? bg->Find("Text_g1") : nullptr, texts->GetText(20030));
    SetText(bg ? bg->Find("Text_g2") : nullptr, texts->GetText(goal == GoalType::Crystals ? 20031 : 20032));

    SetUpTreasureMap();
}

// The count and the selected look exclude each other: a selected slot swaps its button sprite and
// hides the number or plus sign.
void LevelPlayPanel::ShowRocketSelection(bool selected) {
    if (auto* image = Get<platform::Image>(boosterSlot1_ ? boosterSlot1_->Find("Button") : nullptr))
        if (platform::Sprite* s = SpriteAt(BuyPngs, selected ? 1 : 0)) image->SetSprite(s);
    if (boosterCountText1_) boosterCountText1_->gameObject()->SetActive(!selected);
}

// Shows the bar for a normal level with the network on and at least one running phase, where "-1"
// stands for a phase that has no start time. Digging lasts CurDigSeconds and excavating 5 seconds
// more, and one slider covers both.
void LevelPlayPanel::SetUpTreasureMap() {
    auto* pd = PlayerDataManager::Instance();
    std::string explore = pd->GetTreasureMapExploreTime(Common::CurLevelMap);
    std::string excavate = pd->GetTreasureMapExcavateTime(Common::CurLevelMap);
    if (LevelAttempt::Current().Mode != GameMode::Normal || (explore == "-1" && excavate == "-1") || !Common::IsNetworkOn ||
        !treasureMap_)
        return;
    Show(treasureMap_.get(), true);
    petAnim_ = platform::Ref<platform::SkeletonAnimation>(Get<platform::SkeletonAnimation>(treasurePet_.get()));
    SetText(treasureTip_ ? treasureTip_->Find("Text") : nullptr, PreData::Instance()->GetText(20207));
    // Finds the place on the joint timeline. With CurDigSeconds at 60, a dig begun 20 seconds ago
    // gives 20, and an excavation begun 2 seconds ago gives 62 of 65.
    float t = 0;
    if (explore != "-1") t = Common::GetElapsedSecondsCapped(explore, Common::CurDigSeconds);
    else if (excavate != "-1") t = Common::GetElapsedSecondsCapped(excavate, 5) + Common::CurDigSeconds;
    treasureSlider_ = platform::Ref<platform::Slider>(
        Get<platform::Slider>(treasureProgress_ ? treasureProgress_->Find("progress") : nullptr));
    if (!treasureSlider_) return;
    treasureSlider_->SetValue(0);
    auto* bar = dynamic_cast<platform::RectTransform*>(treasureSlider_->transform());
    platform::Rect rect = bar ? bar->rect() : platform::Rect{};
    float barX = bar ? bar->localPosition().x : 0;
    platform::Tween tween = platform::Tweens::Float(
        0, 1, static_cast<float>(Common::CurDigSeconds + 5),
        [slider = treasureSlider_, pet = treasurePet_, rect, barX](float v) {
            if (slider) slider->SetValue(v);
            if (pet) {
                platform::Vector3 p = pet->localPosition();
                // Moves the pet with the fill, from the bar's left edge to its right, which
                // assumes a centred pivot. For a bar at x 0 and 400 wide, v = 0.25 gives 0 - 200 +
                // 100 = -100.
                pet->SetLocalPosition({barX - rect.width / 2 + rect.width * v, p.y, 0});
            }
        });
    // Easing must stay linear so that the fill matches elapsed time. The slider is the tween's
    // target because OnDestroy kills it by that target.
    tween.SetEase(platform::Ease::Linear).SetTarget(treasureSlider_.get());
    // Starts the tween at the elapsed time, so reopening the dialog resumes the bar where it would
    // have been.
    tween.Goto(t, true);
}

// Runs the countdown text while the bar is visible. The times are read anew each frame, so a
// change of phase shows without reopening the dialog: the dig counts against the joint length, the
// excavation against its own 5 seconds.
void LevelPlayPanel::Update() {
    if (!treasureMap_ || !treasureMap_->gameObject()->activeInHierarchy()) return;
    auto* pd = PlayerDataManager::Instance();
    std::string explore = pd->GetTreasureMapExploreTime(Common::CurLevelMap);
    std::string excavate = pd->GetTreasureMapExcavateTime(Common::CurLevelMap);
    if (explore != "-1") Common::CheckCountdown(Common::CurDigSeconds + 5, explore, treasureTimeText_.get(), 0);
    if (excavate != "-1") {
        // Set just once per change; setting it each frame could keep the animation from advancing.
        if (petAnim_ && petAnim_->AnimationName() != "Excavate") petAnim_->SetAnimationName("Excavate");
        Common::CheckCountdown(5, excavate, treasureTimeText_.get(), 0);
    }
}

void LevelPlayPanel::UpdateTreasureMapTime() {
    if (treasureTimeText_) treasureTimeText_->SetText("00:05");
}

// Takes the phase that has ended. After "Explore" the label is set to the 5 seconds of the
// excavation; after "Excavate" the treasure panel opens and the bar is hidden if the map still
// lacks pieces. Other kinds are ignored.
void LevelPlayPanel::TreasureMapTimeEnd(const std::string& kind) {
    if (!treasureMap_ || !treasureMap_->gameObject()->activeSelf()) return;
    if (kind == "Explore") {
        UpdateTreasureMapTime();
    } else if (kind == "Excavate") {
        if (auto* image = Get<platform::Image>(treasureTip_.get()))
            if (platform::Sprite* s = SpriteAt(TreasureMapBoxPngs, 0)) image->SetSprite(s);
        BaseUIPanel::Instance()->LoadPref(PanelId::TreasureMapPanel, false, false, 0);
        AnalyticsServerManager::Instance()->TrackTapActivity("TreasureMap", gameObject()->name);
        auto* pd = PlayerDataManager::Instance();
        size_t map = static_cast<size_t>(std::max(0, Common::CurLevelMap));
        // The size test keeps a map without a configured piece count from reading past the list.
        // With 8 pieces set, 7 fragments hide the bar and 8 leave it on screen.
        if (map < Tuning::Get().TreasureMapPieces.size() &&
            pd->GetTreasureMapFragmentCount(Common::CurLevelMap) < Tuning::Get().TreasureMapPieces[map])
            Show(treasureMap_.get(), false);
    }
}

// The tip grows for 0.2 seconds, stays, and shrinks from 1.4 to 1.6 seconds before it is switched
// off. Taps in between are ignored, since a second pair of scale tweens on the same node would
// fight the first.
void LevelPlayPanel::ShowTreasureTip() {
    PlayClick("sound_click");
    Transform* tip = treasureTip_.get();
    if (!tip || tip->gameObject()->activeSelf()) return;
    Show(tip, true);
    tip->SetLocalScale({0, 0, 0});
    platform::DOScale(tip, 1, 0.2f).SetEase(platform::Ease::OutBack);
    platform::DOScale(tip, 0, 0.2f).SetEase(platform::Ease::InBack).SetDelay(1.4f).OnComplete(
        [ref = treasureTip_] {
            if (ref) ref->gameObject()->SetActive(false);
        });
}

// A tap has three outcomes: a locked slot shows its unlock tip, an empty one leads to the purchase
// panel, and a stocked one toggles the rocket. Toggling spends nothing; the rocket is paid for in
// Play.
void LevelPlayPanel::ShanDianBuy(int index) {
    PlayClick("sound_levelclick");
    auto* timers = KestUtils::Instance();
    if (!RocketOpen()) {
        // Drops the timer of an earlier tap, which would otherwise hide the tip before this tap's
        // 1.5 seconds are over.
        timers->KillDoBeforeTime("rocketTip");
        Transform* tip = boosterSlot1_ ? boosterSlot1_->Find("tip") : nullptr;
        Show(tip, true);
        timers->DoBeforeTime("rocketTip", 1.5f, [ref = platform::Ref<Transform>(tip)](int, int) {
            if (ref) ref->gameObject()->SetActive(false);
        });
        return;
    }
    // Only the rocket has a count here; the second slot has nothing to toggle or buy.
    if (index < 0 || index >= static_cast<int>(BoosterNums.size())) return;
    int count = BoosterNums[static_cast<size_t>(index)];
    if (count == 0) {
        if (!bg_) return;
        // The purchase panel opens when the shrink ends, because OpenBuyLightning destroys this
        // dialog.
        platform::DOScale(bg_.get(), 0.3f, 0.1f)
            .SetEase(platform::Ease::InBack)
            .OnComplete([self = platform::Ref<LevelPlayPanel>(this)] {
                if (self) self->OpenBuyLightning();
            });
        return;
    }
    if (index != 0) return;
    auto* pd = PlayerDataManager::Instance();
    bool nowSelected = !pd->IsSelect_Rocket();
    pd->SetIsSelect_Rocket(nowSelected);
    ShowRocketSelection(nowSelected);
    // Comes after the flag has been stored, as the override in LevelPlayPanel2 reads the new
    // selection to step its total up or down.
    if (LevelPlayPanel* open = Instance()) open->ShowRocketNums();
}

void LevelPlayPanel::OpenBuyLightning() {
    // The offer brings back the dialog of this layout: the streak one has no stars.
    bool streakLayout = false;
    {
        // The stars may rightly be absent, so the lookup is marked optional, and the block ends
        // that marking before the panel calls below.
        platform::OptionalLookup quiet;
        streakLayout = !(transform()->Find("stars") || (bg_ && bg_->Find("stars")));
    }
    platform::Destroy(gameObject());
    BaseUIPanel::Instance()->OpenPanel(PanelId::BuyLightningPanel, {"0", streakLayout ? "1" : "0"}, true);
}

// Opens the help panel at most once per level, for a super hard one in normal mode, and returns
// true when it did; the caller must then stop, not start the level. For a level that already has a
// score, Play (true) goes straight on, while PlayWithAd (false) can still make the offer.
bool LevelPlayPanel::OffersHardLevelHelp(bool needsNoScore) {
    auto* pd = PlayerDataManager::Instance();
    int level = pd->CurSelectLevel();
    if (LevelBossData::GetCurLevelBoss(LevelAttempt::Current().RealLevel) != 1 || Edition::Get().IsFree ||
        pd->GetHard2LevelHelpShown(level) != 0 || LevelAttempt::Current().Mode != GameMode::Normal)
        return false;
    if (needsNoScore && pd->GetLevelScore(level) != 0) return false;
    pd->SetHard2LevelHelpShown(level, 1);
    BaseUIPanel::Instance()->LoadPref(PanelId::SpecialHelpPanel, true, false, 0);
    return true;
}

// The rocket is spent before the help offer, so RocketItemCount already includes it when the help
// panel opens. If the spend fails, the level starts without the rocket.
void LevelPlayPanel::Play() {
    PlayClick("sound_levelclick");
    Rewards().CloseFlyIn();
    Common::LevelStarGain = 0;
    platform::Tweens::KillAll(false);
    auto* pd = PlayerDataManager::Instance();
    if (pd->IsSelect_Rocket()) {
        // A rocket picked with none left would be stored as a debt: it is not carried in.
        if (Wallet::Spend(PropType::Booster_Rocket, 1, {.reason = "select_start_use", .source = gameObject()->name}))
            LevelAttempt::Current().RocketItemCount += 1;
    }
    ClearFragmentLevel();
    if (OffersHardLevelHelp(true)) return;
    StartLevel();
}

void LevelPlayPanel::PlayWithAd(platform::Button* button) {
    PlayClick("sound_levelclick");
    Common::LevelStarGain = 0;
    // Kept in a field because the help offer may return first, and PlayAd takes no argument when
    // it is called later.
    adButton_ = platform::Ref<platform::Button>(button);
    IsPlayAd = true;
    if (OffersHardLevelHelp(false)) return;
    PlayAd();
}

// Waits for two events: the reward callback, then the closing of the advertisement, so that the
// scene change does not begin underneath it.
void LevelPlayPanel::PlayAd() {
    AnalyticsServerManager::Instance()->TrackAdClickButton("LevelPlayPanel", "reward");
    Common::ShowRewardedAdForButton(
        adButton_.get(), "LevelPlayPanel",
        [self = platform::Ref<LevelPlayPanel>(this)] {
            // The level starts with its extra once the ad has closed.
            Common::AfterRewardedAdClosed([self] {
                if (self) self->GrantPlayAdReward();
            });
        },
        RewardedAdPlace::StartPanel_extra);
}

// Draws one row by weight and hands the entire row, weight included, to LevelItems. The total must
// be summed by the same rule the draw uses; a row shorter than three numbers adds 0. The index
// test covers a draw that finds no row, and the level then starts without a bonus.
void LevelPlayPanel::GrantPlayAdReward() {
    platform::Tweens::KillAll(false);
    float total = 0;
    for (const auto& row : PlayRewards) total += row.size() > 2 ? row[2] : 0;
    int i = Common::PickWeightedRowIndex(PlayRewards, total);
    if (i >= 0 && i < static_cast<int>(PlayRewards.size())) LevelAttempt::Current().LevelItems.push_back(PlayRewards[static_cast<size_t>(i)]);
    ClearFragmentLevel();
    StartLevel();
}

void LevelPlayPanel::StartLevel() {
    Loading* fader = Loading::Instance();
    // Created under the dialog's parent rather than the dialog, so it does not depend on this
    // panel's own node.
    if (!fader) fader = Loading::Create(transform()->parent());
    if (fader) fader->ChangScene("out", "GameScreen");
}

// Takes the selected level out of a comma-separated list: "12,15,18" with level 15 becomes
// "12,18". Whole entries are compared, so level 1 does not match "12". The list is written back
// just when something was removed.
void LevelPlayPanel::ClearFragmentLevel() {
    if (LevelAttempt::Current().Mode != GameMode::Normal) return;
    auto* pd = PlayerDataManager::Instance();
    if (pd->ShowFragmentLevels().empty()) return;
    auto levels = SplitText(pd->ShowFragmentLevels(), ',');
    auto it = std::find(levels.begin(), levels.end(), std::to_string(pd->CurSelectLevel()));
    if (it == levels.end()) return;
    levels.erase(it);
    pd->SetShowFragmentLevels(JoinText(levels, ','));
}

void LevelPlayPanel::Close() {
    PlayClick("sound_click");
    platform::Destroy(gameObject());
}

void LevelPlayPanel::CloseByBack() { platform::Destroy(gameObject()); }

// An id of 0 means nothing is registered, and resetting it makes a repeated call harmless. Alive()
// is tested because the panel manager may already be gone at shutdown.
void LevelPlayPanel::OnDisable() {
    if (BaseUIPanel* panels = BaseUIPanel::Alive())
        if (backEntry_ != 0) panels->RemoveOnBack(backEntry_);
    backEntry_ = 0;
}

// Stops the tweens that still target this dialog's nodes, among them the shrink whose completion
// would open the purchase panel.
void LevelPlayPanel::OnDestroy() {
    if (treasureTip_) platform::Tweens::Kill(treasureTip_.get());
    if (treasureSlider_) platform::Tweens::Kill(treasureSlider_.get());
    if (bg_) platform::Tweens::Kill(bg_.get());
    BaseUI<LevelPlayPanel>::OnDestroy();
}

// Has to run before Init, which reads the mode and the selected level. Text such as "abc" or "0"
// is logged and changes nothing, so the earlier selection stands.
void LevelPlayPanel::TakeArguments(const std::vector<std::string>& args) {
    int level = 0;
    if (args.empty()) return;
    if (!platform::TryParseInt(args[0], level) || level < 1) {
        platform::Log::Warning("LevelPlayPanel: \"" + args[0] + "\" is no level");
        return;
    }
    LevelAttempt::Current().Mode = GameMode::Normal;
    Common::SelectedLevel = level;
    PlayerDataManager::Instance()->SetCurSelectLevel(level);
}

}  // namespace Pellora
