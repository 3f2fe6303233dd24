/*
 * Shows a level's short banner and pays out the bonus shots tied to its start. ShowText picks a
 * layout, ShowStartBanner may add a video offer, and Hide ends the banner through a timer or a
 * tap. The bonus takes one of three routes: directly from Hide, later from OnAdFinished when a
 * video is still running, or through PendingGrant when a tutorial follows a short banner. AdState,
 * AdBonus and IsGranted decide between them and must be set before GrantStartBonus is called. All
 * routes meet in GrantShots, which works without the panel.
 */
#include "game/data/Edition.h"
#include "game/data/LevelAttempt.h"
#include "game/framework/PanelWidgets.h"
#include "game/ingame/StartEndTipPanel.h"

#include <array>

#include <nlohmann/json.hpp>

#include "game/base/EnumNames.h"
#include "game/base/KestUtils.h"
#include "game/base/SpriteList.h"
#include "game/data/Common.h"
#include "game/data/CsvTableReader.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/engine/PlayerBubbles.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/LevelGuideDriver.h"
#include "game/framework/PanelNodes.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/render/Sprite.h"
#include "platform/resources/Properties.h"
#include "platform/store/Json.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

using platform::Transform;
using namespace PanelNodes;


// The text of a level goal on the start banner.
int GoalTextId(GoalType goal) {
    // 0 means the goal has no text; ShowStartBanner then writes an empty string instead of looking
    // up an id.
    switch (goal) {
        case GoalType::Bubbles: return 20032;
        case GoalType::Crystals: return 20031;
        case GoalType::Gold: return 20291;
        default: return 0;
    }
}

// The rows {kind, amount, weight} the start dialog's video may win, for the player's segment;
// empty (with a warning) when the resource is missing or broken.
std::vector<std::vector<float>> PlayRewardRows() {
    std::vector<std::vector<float>> rows;
    std::string text = CsvTableReader::Instance().LoadTextAsset("Data/Play+");
    // The parse result may be discarded or of another shape, so each level is checked before it is
    // indexed. The order matters: the non-const operator[] of nlohmann::json would insert a null
    // for a missing key.
    auto doc = platform::ParseJsonValue(text);
    std::string segment(EnumName(Edition::Get().Segment));
    if (doc.is_discarded() || !doc.is_object() || !doc.contains(segment) || !doc[segment].is_object() ||
        !doc[segment].contains("reward") || !doc[segment]["reward"].is_array()) {
        platform::Log::Warning("StartEndTipPanel: \"Data/Play+\" has no reward rows for " + segment);
        return rows;
    }
    for (const auto& row : doc[segment]["reward"]) {
        // One malformed row rejects the whole table, so a draw never runs over a partial set of
        // weights. Values after the third are ignored.
        if (!row.is_array() || row.size() < 3 || !row[0].is_number() || !row[1].is_number() || !row[2].is_number()) {
            platform::Log::Warning("StartEndTipPanel: a \"Data/Play+\" row is not three numbers");
            return {};
        }
        rows.push_back({row[0].get<float>(), row[1].get<float>(), row[2].get<float>()});
    }
    return rows;
}

}  // namespace

const platform::FieldTable<StartEndTipPanel>& StartEndTipPanel::Fields() {
    static const platform::FieldTable<StartEndTipPanel> table{"StartEndTipPanel", {
        platform::Field<&StartEndTipPanel::Icons1>("Icons1"),
    }};
    return table;
}

void StartEndTipPanel::Awake() { BaseUI<StartEndTipPanel>::Awake(); }

Transform* StartEndTipPanel::Layout(int n) const { return transform()->Find("bg/t" + std::to_string(n)); }

void StartEndTipPanel::KillHideTimer() {
    // KestUtils may already be gone when this runs from OnDestroy. Clearing the tag afterwards
    // makes a repeated call harmless.
    if (KestUtils* timers = KestUtils::Instance(); timers && !hideTimer_.empty()) timers->KillDoBeforeTime(hideTimer_);
    hideTimer_.clear();
}

bool StartEndTipPanel::ShotOfferDue() {
    // Level 14 is the first that qualifies, since the comparison is strict.
    return Edition::Get().Segment == PlayerSegment::Ad && !Edition::Get().IsFree &&
           PlayerDataManager::Instance()->CurSelectLevel() > 13 && Common::ResultMark == -1;
}

int StartEndTipPanel::OfferShots(int pick) {
    static constexpr std::array<int, 3> kShots{3, 4, 5};
    // Out-of-range picks are clamped rather than rejected: -1 gives 3 shots and 7 gives 5.
    return kShots[static_cast<size_t>(std::clamp(pick, 0, 2))];
}

// Resets the banner's state, shows the layout for the kind and then starts the hide timer. The
// timer comes last because ShowStartBanner may change display_, while Seconds keeps the requested
// time for the later "at least 1 s" tests. A start banner of 0.5 s with a video offer therefore
// runs for 2 s but still counts as short in Hide and OnDestroy.
void StartEndTipPanel::ShowText(const std::string& kind, bool autoHide, float seconds, bool showTip,
                                bool isShowGuide) {
    Seconds = seconds;
    display_ = seconds;
    kind_ = kind;
    IsShowGuide = isShowGuide;
    // A new level's start banner: an earlier level's unclaimed grant is void.
    if (kind == "start") PendingGrant().reset();
    for (int i = 1; i <= 6; ++i) SetActive(Layout(i), false);
    if (showTip) {
        // t1 is switched on first as the fallback: a kind without a branch below keeps it, and
        // only() swaps it for another layout. Passing text id 0 leaves that layout's text to the
        // caller.
        SetActive(Layout(1), true);
        Transform* shown = nullptr;
        auto only = [&](int n, int textId) {
            SetActive(Layout(1), false);
            shown = Layout(n);
            SetActive(shown, true);
            if (textId) SetText(shown, "Text", TextById(textId));
        };
        if (kind == "start") {
            only(6, 0);
            ShowStartBanner();
        } else if (kind == "end") {
            Transform* t1 = Layout(1);
            // Everything under t1 is hidden first, then only the win text and its effects are
            // switched back on.
            for (int i = 0; t1 && i < t1->childCount(); ++i) SetActive(t1->GetChild(i), false);
            SetText(t1, "Text", TextById(10035));
            if (t1) {
                SetText(t1, "winText", TextById(10035));
                SetActive(t1->Find("winText"), true);
                SetActive(t1->Find("vfxs"), true);
                SetActive(t1->Find("vfxs/1"), true);
            }
            PanelWidgets::PlaySound("sound_passFire");
        } else if (kind == "adFail") {
            only(2, 10054);
        } else if (kind == "only10") {
            only(3, 0);
            // The root image stops catching touches, so this warning does not block play beneath
            // it.
            if (auto* root = gameObject()->GetComponent<platform::Image>()) root->SetRaycastTarget(false);
            std::string warning = TextById(10103);
            int left = 0;
            if (PlayerBubbles* launcher = platform::FindObjectOfType<PlayerBubbles>()) left = launcher->NumBubblesLeft;
            // A translation without the placeholder is shown as it stands. Without a launcher in
            // the scene the count is 0.
            if (warning.find("{0}") != std::string::npos) warning = platform::Format(warning, left);
            SetText(shown, "Text", warning);
            if (Transform* text = PanelNodes::Child(shown, "Text")) {
                // The text starts at zero scale so that it pops up to 1.1 within 0.3 s.
                text->SetLocalScale({0, 0, 0});
                platform::DOScale(text, 1.1f, 0.3f);
            }
        } else if (kind == "buyLose") {
            only(4, 10105);
            if (auto* root = gameObject()->GetComponent<platform::Image>()) {
                platform::DOKill(root);  // the opening fade would undo the darker backdrop
                root->SetColor({0, 0, 0, 0.8627451f});
            }
            Transform* yes = shown ? shown->Find("btn_yes") : nullptr;
            SetText(yes, "Text", TextById(10088));
            if (auto* button = ButtonOf(yes))
                button->onClick.AddListener(
                    [self = platform::Ref<StartEndTipPanel>(this)] {
                        // Hide is shared by all kinds; GrantStartBonus returns at once for any
                        // kind but "start", so this button pays nothing.
                        if (self) self->Hide();
                    },
                    AliveToken());
        } else if (kind == "loginFail" || kind == "copy") {
            bool failed = kind == "loginFail";
            only(5, failed ? 10150 : 10151);
            if (auto* icon = ComponentAt<platform::Image>(shown, "icon"))
                if (platform::Sprite* s = SpriteAt(Icons1, failed ? 1 : 0)) icon->SetSprite(s);
        } else if (kind == "noLottery") {
            only(2, 20050);
        } else if (kind == "noHammer") {
            only(2, 10159);
        } else if (kind == "noGold" || kind == "InstanceZonesNoLife") {
            only(2, 20138);
        }
    } else {
        SetActive(Layout(1), false);
        SetActive(Layout(2), false);
    }
    if (!autoHide) return;
    // An earlier call's timer is stopped first, otherwise it would cut the new banner short.
    KillHideTimer();
    hideTimer_ = KestUtils::Instance()->DoBeforeTime(KestUtils::DefTag, display_,
                                                     [self = platform::Ref<StartEndTipPanel>(this)](int, int) {
                                                         if (self) self->Hide();
                                                     });
}

void StartEndTipPanel::ShowStartBanner() {
    Transform* t6 = Layout(6);
    if (!t6) return;
    GameUIManager* ui = GameUIManager::Instance();
    // Without a HUD the goal falls back to Bubbles for the text, and the goal icon and boss mark
    // stay as the layout has them.
    GoalType goal = ui ? ui->GetGameGoal() : GoalType::Bubbles;
    if (auto* text = ComponentAt<platform::Text>(t6, "Text")) {
        text->SetResizeTextMaxSize(120);
        int id = GoalTextId(goal);
        text->SetText(id ? TextById(id) : "");
    }
    if (ui)
        if (auto* icon = ComponentAt<platform::Image>(t6, "gameGoal/icon"))
            if (platform::Sprite* s = SpriteAt(ui->GameGoalPng, static_cast<int>(goal))) icon->SetSprite(s);
    Transform* boss = t6->Find("boss");
    if (ui && boss && boss->childCount() > 0 && LevelAttempt::Current().Mode == GameMode::Normal &&
        ui->GetCurLevelBoss(LevelAttempt::Current().RealLevel) == 1)
        SetActive(boss->GetChild(0), true);

    Transform* ad = t6->Find("btn_ad");
    // The button is hidden first so that it appears only when the offer is due.
    SetActive(ad, false);
    if (ad && ShotOfferDue()) {
        // The weights add up to the total of 100, so index 0 (3 shots) comes up half the time. The
        // amount is kept in OfferBonus because the label, the video's answer and the grant must
        // agree on it.
        OfferBonus = OfferShots(Common::PickWeightedIndex({50, 35, 15}, 100));
        SetActive(ad, true);
        SetText(ad, "Text", TextById(20233));
        SetText(ad, "bubble/Text", "+" + std::to_string(OfferBonus));
        if (auto* button = ButtonOf(ad))
            button->onClick.AddListener(
                [self = platform::Ref<StartEndTipPanel>(this)] {
                    if (self) self->OnAdButton();
                },
                AliveToken());
        // Gives the player time to tap the offer. ShowText reads display_ only after this method
        // returns.
        display_ = 2;
    }
    // A tap anywhere ends the start banner early.
    if (auto* root = gameObject()->GetComponent<platform::Button>())
        root->onClick.AddListener(
            [self = platform::Ref<StartEndTipPanel>(this)] {
                if (self) self->Hide();
            },
            AliveToken());
}

StartEndTipPanel::BonusLinks& StartEndTipPanel::Bonus() {
    static BonusLinks links;
    return links;
}

void StartEndTipPanel::OnDestroy() {
    BaseUI<StartEndTipPanel>::OnDestroy();
    KillHideTimer();
    if (Seconds >= 1 && panelEnd_) {
        // The handler is moved out before the call, so it runs once even if it leads back here or
        // sets another one.
        PanelEndHandler handler = std::move(panelEnd_);
        handler(true);
    }
}

void StartEndTipPanel::Hide() {
    // closed_ also covers a banner ended directly by OnClose, which grants nothing; a late timer
    // or tap must not grant afterwards.
    if (IsClosing || closed_) return;
    KillHideTimer();
    if (auto* root = gameObject()->GetComponent<platform::Button>()) root->onClick.RemoveAllListeners();
    // Set before any grant: from here on OnAdFinished knows that Hide has already passed and that
    // it must grant by itself.
    IsClosing = true;
    // Three outcomes follow. A banner of 1 s or more grants here, even before a tutorial. A
    // shorter one without a tutorial grants on the next check. A shorter one with a tutorial
    // stores its state in PendingGrant. When the first check has granted, IsGranted turns the
    // second into a no-op.
    if (Seconds >= 1 && !IsGranted) GrantStartBonus();
    bool startGuide = IsShowGuide && kind_ == "start";
    if (!startGuide) GrantStartBonus();
    // A short banner of a tutorial level leaves its grant to the tutorial driver, which runs
    // after the banner is gone: the grant outlives the panel.
    if (startGuide && !IsGranted) {
        // If a video is still running, this stores state 1 with bonus 0, which GrantShots refuses;
        // the video's answer then pays instead.
        PendingGrant() = PendingShots{AdBonus, AdState};
    }
    OnClose();
    // The tutorial starts after OnClose, so closeCallback has already run and the pending grant is
    // in place.
    if (startGuide) LevelGuideDriver::Start();
}

std::optional<StartEndTipPanel::PendingShots>& StartEndTipPanel::PendingGrant() {
    static std::optional<PendingShots> pending;
    return pending;
}

void StartEndTipPanel::GrantPending() {
    // The grant is copied and the slot emptied before paying, so a nested call finds nothing and
    // cannot pay twice.
    std::optional<PendingShots> grant = PendingGrant();
    PendingGrant().reset();
    if (grant) GrantShots(grant->adBonus, grant->adState);
}

void StartEndTipPanel::StartAdOffer() { AdState = 1; }

void StartEndTipPanel::OnAdButton() {
    PanelWidgets::PlaySound("sound_levelclick");
    // The request is marked before the video is asked for. If the timer hides the banner
    // meanwhile, GrantStartBonus sees state 1 with no bonus and holds back.
    StartAdOffer();
    platform::Ref<StartEndTipPanel> self(this);
    // Copied by value, because the panel's own field cannot be read once the panel is gone.
    int offer = OfferBonus;
    // The answer may come after the banner is gone; its grant then runs without the panel, so
    // neither the watched shots nor the rest of the bonus are lost.
    auto answer = [self, offer](bool watched) {
        if (self) {
            self->OnAdFinished(watched);
            return;
        }
        // GrantShots takes the state by reference, so it needs a local here. A watched video gives
        // state 1 with the offer, which passes its guard; an unwatched one gives 0 and 0, which
        // still pays the rest of the bonus.
        int state = watched ? 1 : 0;
        GrantShots(watched ? offer : 0, state);
    };
    Common::ShowRewardedAdForButton(
        ComponentAt<platform::Button>(Layout(6), "btn_ad"), "TargetShowBtnAd", [answer] { answer(true); },
        RewardedAdPlace::Game_Goal, [answer] { answer(false); });
}

void StartEndTipPanel::OnAdFinished(bool success) {
    if (!success) {
        // Nothing was watched: forget the request so the bonus is not held back for good.
        AdState = 0;
        AdBonus = 0;
        if (IsClosing) GrantStartBonus();
        return;
    }
    Transform* t6 = Layout(6);
    // The offer is used up, so the button takes no second tap while the banner stays open.
    if (auto* image = ComponentAt<platform::Image>(t6, "btn_ad")) image->SetRaycastTarget(false);
    if (auto* button = ComponentAt<platform::Button>(t6, "btn_ad")) button->SetInteractable(false);
    AdBonus = OfferBonus;
    // While the banner is still open nothing is paid here: AdBonus waits for Hide. Once Hide has
    // run, this is the grant it held back.
    if (IsClosing && AdState != 2) GrantStartBonus();
}

void StartEndTipPanel::GrantStartBonus() {
    if (kind_ != "start") return;
    if (AdState == 2 || (AdState == 1 && AdBonus == 0) || IsGranted) return;
    // Set before the payout, so a call arriving during GrantShots cannot pay again. AdState goes
    // in by reference and becomes 2 if the watched offer is paid.
    IsGranted = true;
    GrantShots(AdBonus, AdState);
}

// Adds up the shots from each source, joins their names with "-" as the reason, then hands out
// shots and boosters. With a regression reward of 3 and a watched offer of 4, the total is 7 and
// the reason "RegressionReward-TargetShowBtnAd".
void StartEndTipPanel::GrantShots(int adBonus, int& adState) {
    if (adState == 2 || (adState == 1 && adBonus == 0)) return;
    int total = 0;
    std::string reason;
    auto addReason = [&reason](const std::string& r) { reason += (reason.empty() ? "" : "-") + r; };
    PlayerDataManager* data = PlayerDataManager::Instance();
    if (Common::CanShowRegressionReward()) {
        addReason("RegressionReward");
        total += data->RegressionReward();
        // Each payout lowers the stored reward by one, after its current value has been added.
        data->SetRegressionReward(data->RegressionReward() - 1);
    }
    if (adBonus > 0) {
        adState = 2;
        addReason("TargetShowBtnAd");
        total += adBonus;
    }
    // The row the start dialog's video won: its shots join the others only when nothing else
    // brings shots; otherwise a random booster row takes its place.
    auto& rows = LevelAttempt::Current().LevelItems;
    bool fromAdBox = false, props = false;
    if (!rows.empty() && !rows.front().empty()) {
        int kind = static_cast<int>(rows.front()[0]);
        // A front row of kind 10 carries shots; any other kind goes to the boosters. With nothing
        // else to pay, a row {10, 3, ...} gives 3 shots. With a total of 7 it is replaced by a
        // weighted draw from the rows whose kind is neither 10 nor 5.
        if (kind != 10) {
            props = true;
        } else if (total < 1) {
            addReason("Play+_ad");
            total += rows.front().size() > 1 ? static_cast<int>(rows.front()[1]) : 0;
            fromAdBox = true;
        } else {
            std::vector<std::vector<float>> other;
            for (const auto& row : PlayRewardRows()) {
                int k = static_cast<int>(row[0]);
                if (k != 10 && k != 5) other.push_back(row);
            }
            if (!other.empty()) {
                float sum = 0;
                for (const auto& row : other) sum += row[2];
                rows.front() = other[static_cast<size_t>(Common::PickWeightedRowIndex(other, sum))];
                props = true;
            } else {
                platform::Log::Warning("StartEndTipPanel: no booster row to replace the won shots");
                rows.clear();
            }
        }
    }
    GameUIManager* ui = GameUIManager::Instance();
    auto addShots = [&](std::function<void()> done) {
        if (Bonus().AddShots) {
            Bonus().AddShots(total, reason);
            // The replacement link has no completion signal, so the follow-up runs at once; the
            // HUD gets it as a callback instead.
            if (done) done();
        } else if (ui) {
            ui->AddBubbles(total, reason, std::move(done), fromAdBox);
        }
    };
    auto boosters = [] {
        // The HUD is looked up again because this may run later, as the callback of the shots,
        // when the earlier pointer could be stale.
        if (GameUIManager* hud = GameUIManager::Instance()) hud->AddProps_play2();
        else LevelAttempt::Current().LevelItems.clear();
    };
    // Boosters follow the shots, so the row stays in LevelItems until their callback runs. The
    // other two branches have nothing to wait for and clear it immediately.
    if (props && total > 0) {
        addShots(boosters);
    } else if (props) {
        boosters();
        rows.clear();
    } else {
        if (total > 0) addShots(nullptr);
        rows.clear();
    }
}

void StartEndTipPanel::OnClose() {
    if (closed_) return;
    closed_ = true;
    // A moved-from std::function has an unspecified state, hence the explicit null. The callback
    // runs last, from a local, so it may set a new closeCallback without losing it.
    auto callback = std::move(closeCallback);
    closeCallback = nullptr;
    OnClose2();
    if (callback) callback();
}

}  // namespace Pellora
