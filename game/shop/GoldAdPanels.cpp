/*
 * Runs two panels that pay a reward for a watched ad. Awake loads the reward rows of the player's
 * segment and looks up the nodes, and Start fills in the texts and binds the buttons. A tap on the
 * ad button passes the count and cooldown check, shows the ad and ends in OnAdReward, which stores
 * the new count, the cooldown start and the reward in one batch before the labels are redrawn. The
 * counts and cooldown starts live in PlayerDataManager, where a start of "-1" means that no
 * cooldown runs, and Update polls that start to end the cooldown. The free gold panel also pays a
 * bonus booster once the day's ads are used up.
 */
#include "game/data/Edition.h"
#include "game/data/Tuning.h"
#include "game/shop/GoldAdPanels.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/base/MetaRandom.h"
#include "game/data/Common.h"
#include "game/data/CsvTableReader.h"
#include "game/base/EnumNames.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/RewardedAdPlace.h"
#include "game/data/LevelMapPort.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelWidgets.h"
#include "game/framework/PanelNodes.h"
#include "game/rewards/ActionsPanel.h"
#include "game/rewards/RewardCredit.h"
#include "game/rewards/RewardPanel.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

using namespace PanelNodes;

PlayerDataManager* pd() { return PlayerDataManager::Instance(); }

// The branch of the player's segment in a tuning document, or null (logged).
nlohmann::json SegmentRewards(const char* path) {
    // With exceptions turned off, broken JSON comes back as a discarded value, so a bad file takes
    // the same warning path as a missing segment.
    nlohmann::json doc = nlohmann::json::parse(CsvTableReader().LoadTextAsset(path), nullptr, false);
    const std::string segment(EnumName(Edition::Get().Segment));
    if (doc.is_discarded() || !doc.is_object() || !doc.contains(segment) || !doc[segment].contains("reward") ||
        !doc[segment]["reward"].is_array()) {
        platform::Log::Warning(platform::Format("{0}: no reward rows for segment {1}", path, segment));
        // Callers loop over the result, so an empty array simply gives them no rows.
        return nlohmann::json::array();
    }
    return doc[segment]["reward"];
}

// Gives null when the prefab does not load or carries no RewardPanel; a caller that must pay
// regardless then credits the reward itself.
RewardPanel* OpenRewardPanel(bool popIn) {
    platform::Transform* root = BaseUIPanel::Instance()->LoadPref(PanelId::RewardPanel, popIn);
    return root ? root->gameObject()->GetComponent<RewardPanel>() : nullptr;
}

// Ready: the ad button; cooling: the countdown; the day's ads used up: neither.
void ShowAdState(platform::Transform* adButton, platform::Transform* cooldown, const std::string& start, bool usedUp) {
    // The start time is stored as text, and "-1" stands for no cooldown. With a time stored and
    // ads left, the countdown shows and the button hides; with the ads used up both hide, whatever
    // the start says.
    const bool cooling = start != "-1";
    PanelNodes::SetActive(adButton, !cooling && !usedUp);
    PanelNodes::SetActive(cooldown, cooling && !usedUp);
}

// Both panels' titles and buttons; only the line under the title (`bodyText`, which may say how
// many ads a day there are: `dailyAds`) tells them apart.
template <class Panel>
void StartAdPanel(Panel* panel, const GoldAdNodes& nodes, int bodyText, int dailyAds) {
    platform::Transform* bg = nodes.background.get();
    PanelNodes::SetText(bg, "Text", platform::Format(TextById(bodyText), dailyAds));
    PanelNodes::SetText(bg, "Text_title", TextById(20084));
    PanelNodes::SetText(nodes.adButton.get(), "Text_ad0", TextById(20086));
    // The panel type is a template parameter because the two panels share no base that declares
    // OnAdClick; any type used here needs OnAdClick and OnClose.
    if (auto* b = PanelNodes::ButtonOf(nodes.adButton.get())) b->onClick.Listen(panel, [panel] { panel->OnAdClick(); });
    if (auto* b = PanelNodes::ButtonOf(nodes.closeButton.get()))
        b->onClick.Listen(panel, [panel] {
            PanelWidgets::PlaySound("sound_levelclick");
            panel->OnClose();
        });
}

}  // namespace

void GoldAdNodes::LookUp(platform::Transform* root) {
    background = platform::Ref<platform::Transform>(root->Find("bg"));
    platform::Transform* bg = background.get();
    adButton = platform::Ref<platform::Transform>(PanelNodes::Child(bg, "btn_ad"));
    closeButton = platform::Ref<platform::Transform>(PanelNodes::Child(bg, "btn_close"));
    // The same node is kept twice: as a transform to show and hide it, and as a text to write the
    // remaining time into.
    cooldownObject = platform::Ref<platform::Transform>(PanelNodes::Child(bg, "Text_time"));
    cooldownText = platform::Ref<platform::Text>(PanelNodes::ComponentAt<platform::Text>(bg, "Text_time"));
}

// ---- free gold

std::vector<std::vector<std::string>> FreeGoldPanel::LoadRewardLists() {
    std::vector<std::vector<std::string>> lists;
    for (const auto& row : SegmentRewards("Data/FreeGoldPanel")) {
        std::vector<std::string> list;
        if (row.is_array())
            for (const auto& item : row)
                if (item.is_string()) list.push_back(item.get<std::string>());
        // A row that is not an array, or holds no strings, is still added as an empty list, so
        // list positions keep matching the row positions in the file.
        lists.push_back(std::move(list));
    }
    return lists;
}

// Rolls 0 to 79 give kind 1 and 80 to 100 give kind 4, so with 101 possible rolls kind 1 comes up
// 80 times in 101.
int FreeGoldPanel::BoxRewardKind(int roll) { return roll < 80 ? 1 : 4; }

void FreeGoldPanel::Awake() {
    BaseUI<FreeGoldPanel>::Awake();
    // Loaded here so that the rows are ready before the first ad can be rewarded; OnAdReward reads
    // them from memory.
    rewardLists = LoadRewardLists();
    nodes_.LookUp(transform());
}

void FreeGoldPanel::Start() {
    ShowCounts();
    StartAdPanel(this, nodes_, 20085, Common::FreeGoldBoxTarget);
}

void FreeGoldPanel::ShowCounts() {
    // With a target of 5 and 2 ads watched, the bar stands at 0.4, the progress text reads 2/5 and
    // the button gets 3 left of 5. Both clamps keep a stored count above the target from
    // overfilling the bar or showing a negative rest.
    const int count = pd()->FreeGoldCount(), max = Common::FreeGoldBoxTarget;
    platform::Transform* bg = nodes_.background.get();
    if (auto* slider = PanelNodes::ComponentAt<platform::Slider>(bg, "progress"))
        slider->SetValue(max > 0 ? std::min(1.0f, static_cast<float>(count) / max) : 0);
    PanelNodes::SetText(bg, "Text_progress", platform::Format("{0}/{1}", std::min(count, max), max));
    // The bar counts the ads watched; the button says how many are left, in words, so the two
    // never read as two different counts.
    PanelNodes::SetText(nodes_.adButton.get(), "Text_ad", platform::Format(TextById(31604), std::max(0, max - count), max));
    UpdateBtnAd();
}

void FreeGoldPanel::UpdateBtnAd() {
    ShowAdState(nodes_.adButton.get(), nodes_.cooldownObject.get(), pd()->FreeGoldStartCountTime(),
                pd()->FreeGoldCount() >= Common::FreeGoldBoxTarget);
}

void FreeGoldPanel::Update() {
    // The start is read from the player data on each call instead of being cached, because code
    // outside this panel can clear it too.
    const std::string start = pd()->FreeGoldStartCountTime();
    if (start == "-1") {
        // Another countdown (the map's) may have ended it first: the panel leaves its cooldown look.
        if (nodes_.cooldownObject && nodes_.cooldownObject->gameObject()->activeSelf()) UpdateBtnAd();
        return;
    }
    if (Common::CheckCountdown(Tuning::Get().FreeGoldCooldownSeconds, start, nodes_.cooldownText.get(), 0)) {
        // Clearing the stored start is what ends the cooldown: OnAdClick accepts taps again, and
        // the next Update leaves by the early return.
        pd()->SetFreeGoldStartCountTime("-1");
        UpdateBtnAd();
    }
}

void FreeGoldPanel::OnClose() {
    // A second close while the panel is already leaving would report the closing to analytics
    // twice.
    if (IsLeaving()) return;
    if (AnalyticsServerManager* a = AnalyticsServerManager::Instance()) a->TrackPanelClose("FreeGold", gameObject()->name);
    BaseUI<FreeGoldPanel>::OnClose();
}

void FreeGoldPanel::OnAdClick() {
    PanelWidgets::PlaySound("sound_levelclick");
    // The button is hidden in both of these states, but the stored values decide, so a tap that
    // still gets through starts no ad.
    if (pd()->FreeGoldCount() >= Common::FreeGoldBoxTarget || pd()->FreeGoldStartCountTime() != "-1") return;
    if (AnalyticsServerManager* a = AnalyticsServerManager::Instance()) a->TrackAdClickButton(gameObject()->name, "reward");
    // The ad can outlast the panel. The callback holds a Ref and does nothing once the panel is
    // gone.
    platform::Ref<FreeGoldPanel> self(this);
    Common::ShowRewardedAdForButton(PanelNodes::ButtonOf(nodes_.adButton.get()), gameObject()->name,
                                    [self] { if (self) self->OnAdReward(); }, RewardedAdPlace::SelectLevel_FreeGold);
}

void FreeGoldPanel::OnAdReward() {
    PlayerDataManager* data = pd();
    const int max = Common::FreeGoldBoxTarget;
    // An ad that ends after the day's last one was paid pays nothing.
    if (data->FreeGoldCount() >= max) return;
    // Only the first row is paid from. Without rows the list is empty, yet the ad still counts and
    // starts the cooldown.
    const std::vector<std::string> reward = rewardLists.empty() ? std::vector<std::string>{} : rewardLists.front();
    {
        // Count, cooldown start and reward are written in one batch, so the ad is not stored as
        // used without its reward or the other way round. The batch ends with this block, before
        // the labels are refreshed.
        platform::Prefs::Batch batch;
        data->SetAdGetGoldCount_Click_Ad(data->AdGetGoldCount_Click_Ad() + 1);
        const int count = data->FreeGoldCount() + 1;
        data->SetFreeGoldCount(count);
        // The day's last ad starts no cooldown, since no further ad waits behind it. With a target
        // of 5, the fourth ad stores the current time and the fifth stores "-1".
        data->SetFreeGoldStartCountTime(count < max ? Common::NowText() : "-1");
        // If the reward panel does not open, the same list is credited directly, so a missing
        // prefab costs the player the display but not the gold.
        if (RewardPanel* panel = OpenRewardPanel(true))
            panel->Actions(RewardBoxType::box, "freeGlod", std::nullopt, "noBox", reward, false, "Ad", platform::Vector3::zero());
        else
            RewardCredit::CreditRewardItems("freeGlod", "Ad", reward, false);
    }
    if (AnalyticsServerManager* a = AnalyticsServerManager::Instance()) a->TrackAdCoinsGet(data->AdGetGoldCount_Click_Ad());
    ShowCounts();
    LevelMapView().RefreshFreeGold();
    // The flag lets the panel register for the bonus just once, however often a reward arrives at
    // the limit.
    if (data->FreeGoldCount() >= max && !boxWaiting_) {
        boxWaiting_ = true;
        platform::Ref<FreeGoldPanel> self(this);
        auto id = std::make_shared<int>(0);
        *id = ActionsPanel::MyCallDelegate().Add([self, id](bool value) {
            // Removes itself on the first call, so a later fly-in cannot open the box again. The
            // id sits in a shared pointer because it is known only after Add has returned, when
            // the lambda already exists.
            ActionsPanel::MyCallDelegate().Remove(*id);
            if (self && value) self->BoxOpen();
        }, AliveToken());
    }
}

void FreeGoldPanel::BoxOpen() {
    // Checked again because the method is public and the count may have changed while the coins
    // were flying.
    if (pd()->FreeGoldCount() < Common::FreeGoldBoxTarget) return;
    // This panel starts closing before the reward panel opens.
    OnClose();
    const int kind = BoxRewardKind(MetaRandom::Range(0, 101));
    const std::vector<std::string> list{platform::Format("{0};1", kind)};
    platform::Prefs::Batch batch;
    // The booster is credited before the reward panel is asked for, so the gift does not depend on
    // that panel loading.
    RewardCredit::CreditRewardItem(gameObject()->name, "Ad", kind, 1, true);
    if (RewardPanel* panel = OpenRewardPanel(false))
        panel->Actions(RewardBoxType::freeGoldBox, "freeGoldBox", std::nullopt, "", list, false, "Free", platform::Vector3::zero());
}

// ---- gift gold

std::vector<std::vector<int>> GiveGoldPanel::LoadRewardRows() {
    std::vector<std::vector<int>> rows;
    for (const auto& row : SegmentRewards("Data/GiveGoldPanel")) {
        std::vector<int> r;
        // A cell that is not a number becomes 0 instead of being dropped, so the amount stays at
        // index 1 and the weight at index 2.
        if (row.is_array())
            for (const auto& v : row) r.push_back(v.is_number() ? v.get<int>() : 0);
        // GiftAmountOfDraw and OnAdReward read index 2 without checking the size, so shorter rows
        // must not get past this point.
        if (r.size() < 3) {
            platform::Log::Warning("Data/GiveGoldPanel: a row without amount and weight is skipped");
            continue;
        }
        rows.push_back(std::move(r));
    }
    return rows;
}

// With weights 50, 30 and 20, draws 1 to 49 take the first row, 50 to 79 the second and 80 to 99
// the third. Draw 100 exceeds no running sum and falls back to the first row, which brings it to
// its 50 draws.
int GiveGoldPanel::GiftAmountOfDraw(const std::vector<std::vector<int>>& rows, int draw) {
    if (rows.empty()) return 0;
    int sum = 0;
    for (const auto& row : rows) {
        // A negative weight counts as 0, just as in the total that OnAdReward draws from; the two
        // sums must be built alike.
        sum += std::max(0, row[2]);
        if (sum > draw) return row[1];
    }
    return rows.front()[1];
}

void GiveGoldPanel::Awake() {
    BaseUI<GiveGoldPanel>::Awake();
    rewardLists = LoadRewardRows();
    nodes_.LookUp(transform());
}

void GiveGoldPanel::Start() {
    ShowCounts();
    StartAdPanel(this, nodes_, 20135, Common::GiveGoldMax);
}

void GiveGoldPanel::ShowCounts() {
    const int max = Common::GiveGoldMax;
    // The number left is clamped at 0, so a stored count above the limit does not show as a
    // negative number.
    PanelNodes::SetText(nodes_.adButton.get(), "Text_ad", platform::Format(TextById(31604), std::max(0, max - pd()->GiveGoldCount()), max));
    UpdateBtnAd();
}

void GiveGoldPanel::UpdateBtnAd() {
    ShowAdState(nodes_.adButton.get(), nodes_.cooldownObject.get(), pd()->GiveGoldStartCountTime(), pd()->GiveGoldCount() >= Common::GiveGoldMax);
}

void GiveGoldPanel::Update() {
    const std::string start = pd()->GiveGoldStartCountTime();
    if (start == "-1") return;
    // The countdown is checked against the stored start, so it also counts the time during which
    // this panel was not open.
    if (Common::CheckCountdown(Tuning::Get().GiveGoldCooldownSeconds, start, nodes_.cooldownText.get(), 0)) {
        pd()->SetGiveGoldStartCountTime("-1");
        UpdateBtnAd();
    }
}

void GiveGoldPanel::OnAdClick() {
    PanelWidgets::PlaySound("sound_levelclick");
    // Reads the stored values, not the button's look, so the limit and the cooldown hold even if
    // the display lags behind.
    if (pd()->GiveGoldCount() >= Common::GiveGoldMax || pd()->GiveGoldStartCountTime() != "-1") return;
    if (AnalyticsServerManager* a = AnalyticsServerManager::Instance()) a->TrackAdClickButton(gameObject()->name, "reward");
    platform::Ref<GiveGoldPanel> self(this);
    Common::ShowRewardedAdForButton(PanelNodes::ButtonOf(nodes_.adButton.get()), gameObject()->name,
                                    [self] { if (self) self->OnAdReward(); }, RewardedAdPlace::GiveGold);
}

void GiveGoldPanel::OnAdReward() {
    PlayerDataManager* data = pd();
    const int max = Common::GiveGoldMax;
    // An ad that ends after the limit was reached pays nothing and leaves the count alone.
    if (data->GiveGoldCount() >= max) return;
    int total = 0;
    // The total is summed from the loaded rows, so weights in the table need not add up to 100.
    for (const auto& row : rewardLists) total += std::max(0, row[2]);
    const int amount = GiftAmountOfDraw(rewardLists, MetaRandom::Range(1, total + 1));
    // Kind 0 is gold, so a drawn amount of 200 becomes the item "0;200".
    const std::vector<std::string> list{platform::Format("0;{0}", amount)};
    {
        // One batch again holds the count, the cooldown start and the gift; opening the reward
        // panel happens inside it because its Actions call belongs to the same write.
        platform::Prefs::Batch batch;
        const int count = data->GiveGoldCount() + 1;
        data->SetGiveGoldCount(count);
        data->SetGiveGoldStartCountTime(count < max ? Common::NowText() : "-1");
        if (RewardPanel* panel = OpenRewardPanel(true))
            panel->Actions(RewardBoxType::box, "giveGlod", std::nullopt, "noBox", list, false, "Ad", platform::Vector3::zero());
        else
            RewardCredit::CreditRewardItems("giveGlod", "Ad", list, false);
    }
    ShowCounts();
}

void GiveGoldPanel::BoxOpen() {
    // Uses the same odds as the free gold panel's bonus, so a change to BoxRewardKind affects both
    // panels.
    const int kind = FreeGoldPanel::BoxRewardKind(MetaRandom::Range(0, 101));
    platform::Prefs::Batch batch;
    RewardCredit::CreditRewardItem(gameObject()->name, "Ad", kind, 1, true);
    if (RewardPanel* panel = OpenRewardPanel(false))
        panel->Actions(RewardBoxType::freeGoldBox, "freeGoldBox", std::nullopt, "", {platform::Format("{0};1", kind)}, false, "",
                       platform::Vector3::zero());
    // Here the panel closes last, after the booster is credited and the reward panel has been
    // asked for.
    OnClose();
}

}  // namespace Pellora
