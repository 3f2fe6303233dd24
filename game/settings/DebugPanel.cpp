/*
 * Drives the debug panel: a debug page that edits the player's level, goods, edition, language and
 * zones, and a score page with a log and level totals. Awake finds the nodes, Start fills them and
 * then binds the handlers. Some choices act as soon as they are picked, while the level, boosters,
 * group, goods amounts and zone wait for ApplyDebugSettings, which writes them and reloads the
 * map. The log, the info line and the totals live in Common, so a panel opened later shows what an
 * earlier one left.
 */
#include "game/settings/DebugPanel.h"

#include <algorithm>

#include "game/base/EnumNames.h"
#include "game/base/TextLists.h"
#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/data/GameConfiguration.h"
#include "game/data/InstanceZoneReset.h"
#include "game/data/LevelScreenPort.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/TableColumns.h"
#include "game/data/ZoneRow.h"
#include "game/data/LevelMapPort.h"
#include "game/data/Wallet.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/InfoShowPanel.h"
#include "game/framework/PanelWidgets.h"
#include "game/framework/PanelNodes.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/services/IpResolutionServerManager.h"
#include "game/settings/SetPanel_level.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace Pellora {

using PanelNodes::Child;

namespace {

platform::Text* TextAt(platform::Transform* root, const std::string& path) {
    return PanelNodes::ComponentAt<platform::Text>(root, path);
}

std::string OnOff(bool on, bool upper) { return on ? (upper ? "ON" : "on") : (upper ? "OFF" : "off"); }

}  // namespace

// Looks the nodes up and turns admin mode on; texts and values wait for Start.
void DebugPanel::Awake() {
    BaseUI<DebugPanel>::Awake();
    Common::IsAdminMode = true;
    platform::Transform* b = Child(transform(), "bg");
    debugPage = platform::Ref<platform::Transform>(Child(b, "debug"));
    scorePage = platform::Ref<platform::Transform>(Child(b, "score"));
    platform::Transform* d = debugPage.get();
    auto at = [d](const char* path) { return platform::Ref<platform::Transform>(Child(d, path)); };
    btnOk = at("btn_ok");
    btnNo = at("btn_no");
    btnActivity = at("btn_activity");
    btnAd = at("btn_ad");
    btnCopyId = at("btn_copyId");
    levelInput = at("InputField");
    goodsInput = at("goods");
    groupInput = at("group");
    amountInput = at("suiPian1");
    seasonSelector = at("season");
    seasonLevelSelector = at("seasonLevel");
    modelSelector = at("select_model");
    languageSelector = at("select_language");
    goodsSelector = at("select_goods");
    zoneSelectorObject = at("select_instanceZones");
    // Needs zoneSelectorObject from the line above, so the two must stay in this order.
    zoneSelector = platform::Ref<platform::Dropdown>(Selector(zoneSelectorObject.get()));
    deviceText = platform::Ref<platform::Text>(TextAt(d, "DebugText"));
    adGroupText = platform::Ref<platform::Text>(TextAt(d, "adGroup"));
    infoLineText = platform::Ref<platform::Text>(TextAt(d, "ScrollView_Text/Viewport/Content/Text"));
    scoreLogText = platform::Ref<platform::Text>(TextAt(scorePage.get(), "ScrollView_Text/Viewport/Content/Text"));
}

// Handlers are bound last, and the selectors are set without notifying, so showing the stored
// values does not write them back or reset the season's time through ValueChang.
void DebugPanel::Start() {
    ShowSkipLabel();
    if (platform::Text* tip = TextAt(debugPage.get(), "TipText"))
        tip->SetText(platform::Format("AdminMode:{0}", OnOff(Common::IsAdminMode, true)));
    if (deviceText)
        deviceText->SetText(IpResolutionServerManager::IsWorking()
                                ? platform::Format("IP:{0},ISO_3:{1},ISO_2:{2}", IpResolutionServerManager::GetIP(),
                                                   IpResolutionServerManager::GetCountry_ThreeLetter(),
                                                   IpResolutionServerManager::GetCountry_TwoLetter())
                                : std::string("IpResolutionServer init fail"));
    ShowPage();
    PlayerDataManager* pd = PlayerDataManager::Instance();
    // -1 means no season target is stored; both selectors then keep the template's choice.
    if (pd->SeasonCollectTarget() != -1) {
        if (platform::Dropdown* s = Selector(seasonSelector.get())) s->SetValueWithoutNotify(pd->SeasonCollectTarget());
        if (platform::Dropdown* s = Selector(seasonLevelSelector.get())) s->SetValueWithoutNotify(pd->CurUnlockLevel_Season());
    }
    // The reverse of ValueChang_model: 2 for the ad segment, 1 for free, 0 for the rest. Free is
    // decisive, so a free edition with the Ad segment still shows 1.
    if (platform::Dropdown* model = Selector(modelSelector.get()))
        model->SetValueWithoutNotify(!Edition::Get().IsFree && Edition::Get().Segment == PlayerSegment::Ad ? 2
                                                                                                       : Edition::Get().IsFree ? 1 : 0);
    // Matched by the option's text, because ValueChang_language stores that text; with no match
    // the selector stays as it is.
    if (platform::Dropdown* language = Selector(languageSelector.get()))
        for (size_t i = 0; i < language->options.size(); ++i)
            if (language->options[i].text == Common::Language) language->SetValueWithoutNotify(static_cast<int>(i));
    // The line is rebuilt only over the map; elsewhere the text last stored in Common is shown. It
    // must be filled before infoLineText takes it.
    if (LevelMapView().IsSelectLevelPanelOpen()) FillInfoLine();
    if (infoLineText) infoLineText->SetText(Common::DebugLines[1]);
    if (scoreLogText) scoreLogText->SetText(Common::DebugLines[0]);
    After(0.1f, [this] {
        if (auto* scroll = PanelNodes::ComponentAt<platform::ScrollRect>(scorePage.get(), "ScrollView_Text"))
            scroll->SetVerticalNormalizedPosition(0);
    });
    if (adGroupText)
        adGroupText->SetText(platform::Format("广告分组:{0}_{1}_{2}", pd->GameEdition(), pd->CurAdGroupIndex(), pd->CurAdVersion()));
    // Five zeros change no total; the call draws the totals already gathered, beside a current
    // level of zeros.
    SetScoreShowText(0, 0, 0, 0, 0);
    FillZoneSelector();
    BindControls();
}

void DebugPanel::ShowPage() {
    // Over a level the score page shows and the level stays playable around it; on the map the
    // debug page; anywhere else the template's choice stands.
    if (LevelScreenView().IsGameScreenOpen()) {
        PanelNodes::SetActive(debugPage.get(), false);
        PanelNodes::SetActive(scorePage.get(), true);
        if (auto* backdrop = gameObject()->GetComponent<platform::Image>()) backdrop->SetEnabled(false);
    } else if (LevelMapView().IsSelectLevelPanelOpen()) {
        PanelNodes::SetActive(debugPage.get(), true);
        PanelNodes::SetActive(scorePage.get(), false);
    }
}

void DebugPanel::FillInfoLine() {
    PlayerDataManager* pd = PlayerDataManager::Instance();
    Common::DebugLines[1] =
        platform::Format("DistinctId:{0}={1};", AnalyticsServerManager::Instance()->GetDistinctId(), Common::GetUserIdHash()) +
        platform::Format("配置页:{0};", pd->CurCloudConfigData()) +
        platform::Format("插页冷却:{0};", pd->IntervalSec_InterstitialAd()) +
        platform::Format("广告:{0};", pd->AdSDKNetwork()) +
        platform::Format("Abj_language_test:{0};", pd->Abj_language_test());
}

// Offers NoZone and then the enum names that contain TreasureMap, taken from the enum table so
// that a new zone of that kind appears by itself. The texts must stay the enum's own names, since
// ApplyZoneChoice parses the chosen one back into an InstanceZoneId.
void DebugPanel::FillZoneSelector() {
    treasureZoneNames.clear();
    for (const auto& member : EnumTable<InstanceZoneId>::members)
        if (std::string_view(member.name).find("TreasureMap") != std::string_view::npos)
            treasureZoneNames.emplace_back(member.name);
    platform::Dropdown* zones = zoneSelector.get();
    if (!zones) return;
    zones->ClearOptions();
    std::vector<std::string> options{NoZone};
    options.insert(options.end(), treasureZoneNames.begin(), treasureZoneNames.end());
    zones->AddOptions(options);
    // ApplyZoneChoice reads this caption, so it has to say NoZone until something is picked;
    // leftover template text would be parsed as a zone.
    if (zones->captionText()) zones->captionText()->SetText(NoZone);
}

// The handlers share the IsLeaving() guard, which ignores input while the panel is on its way out.
// The dropdown and input listeners also pass AliveToken(), as their lambdas hold a bare this.
void DebugPanel::BindControls() {
    auto tap = [this](platform::Transform* button, void (DebugPanel::*handler)()) {
        PanelWidgets::OnTap(button, this, [this, handler] {
            if (!IsLeaving()) (this->*handler)();
        });
    };
    auto pick = [this](platform::Transform* at, void (DebugPanel::*handler)(int)) {
        if (platform::Dropdown* d = Selector(at))
            d->onValueChanged.AddListener([this, handler](int index) {
                if (!IsLeaving()) (this->*handler)(index);
            }, AliveToken());
    };
    pick(seasonSelector.get(), &DebugPanel::ValueChang);
    pick(seasonLevelSelector.get(), &DebugPanel::SetSeasonLevel);
    tap(btnNo.get(), &DebugPanel::CloseDebugPanel);
    tap(btnOk.get(), &DebugPanel::ApplyDebugSettings);
    tap(btnActivity.get(), &DebugPanel::StartBeeZoneNow);
    tap(btnAd.get(), &DebugPanel::ToggleRewardedSkip);
    pick(modelSelector.get(), &DebugPanel::ValueChang_model);
    pick(goodsSelector.get(), &DebugPanel::ValueChang_goods);
    if (platform::InputField* amount = Field(amountInput.get()))
        amount->onValueChanged.AddListener([this](const std::string& text) {
            SetPendingGoodsAmount(text);
        }, AliveToken());
    pick(zoneSelectorObject.get(), &DebugPanel::ValueChang_instanceZones);
    tap(btnCopyId.get(), &DebugPanel::CopyDistinctId);
    // Bound here rather than in the template, with the two close buttons of the pages.
    pick(languageSelector.get(), &DebugPanel::ValueChang_language);
    for (platform::Transform* page : {debugPage.get(), scorePage.get()})
        PanelWidgets::OnTap(Child(page, "btn_close"), this, [this] {
            if (!IsLeaving()) OnClose();
        });
}

platform::InputField* DebugPanel::Field(platform::Transform* at) const {
    return at ? at->gameObject()->GetComponent<platform::InputField>() : nullptr;
}

platform::Dropdown* DebugPanel::Selector(platform::Transform* at) const {
    return at ? at->gameObject()->GetComponent<platform::Dropdown>() : nullptr;
}

// ---------------------------------------------------------------- the log and the totals

void DebugPanel::DebugTextShow(const std::string& line) {
    const bool empty = !scoreLogText || scoreLogText->text().empty();
    std::string text = Common::DebugLines[0] + (empty ? line : "\n" + line);
    std::vector<std::string> lines = SplitText(text, '\n');
    // Trimming waits for LogTrimAt lines and then keeps the newest LogKeep. LogKeep must not
    // exceed LogTrimAt, or the iterator would fall before begin(). A text with line breaks in it
    // counts as several lines.
    if (lines.size() >= LogTrimAt) {
        lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(LogKeep));
        text = JoinText(lines, '\n');
    }
    if (scoreLogText) scoreLogText->SetText(text);
    Common::DebugLines[0] = text;
}

// Adds one level's values to the running totals and draws both, as t1 to t5 under total and cur.
// With 12 shots gathered so far and 8 now, total's t1 shows 20 and cur's t1 shows 8. The combo is
// summed like the others, so 5 and then 7 give 12.
void DebugPanel::SetScoreShowText(int shots, float seconds, int maxCombo, int misses, int falls) {
    std::vector<float>& totals = Common::DebugScoreTotals;
    totals.resize(5, 0.0f);
    const float values[5] = {static_cast<float>(shots), seconds, static_cast<float>(maxCombo), static_cast<float>(misses),
                             static_cast<float>(falls)};
    for (int k = 0; k < 5; ++k) {
        totals[static_cast<size_t>(k)] += values[k];
        const std::string label = platform::Format("t{0}", k + 1);
        PanelNodes::SetText(Child(scorePage.get(), "total"), label, platform::Format("{0}", totals[static_cast<size_t>(k)]));
        PanelNodes::SetText(Child(scorePage.get(), "cur"), label, platform::Format("{0}", values[k]));
    }
}

// ---------------------------------------------------------------- the debug page's controls

bool DebugPanel::SetDebugLevel(int level) {
    // -1 is the input that closes the panel, so it is turned away here without a warning.
    if (level == -1) return false;
    const int last = Common::GameConfiguration().MaxLevel;
    if (level < 1 || level > last) {
        platform::Log::Warning(platform::Format("DebugPanel: level {0} is outside 1..{1}; ignored", level, last));
        return false;
    }
    PlayerDataManager* pd = PlayerDataManager::Instance();
    // Counts the leading OpenLevel rows whose first cell is at most the level, relying on rows in
    // ascending order. Rows 5, 12 and 20 with level 15 give 2. A cell that is no number reads as
    // level + 1 and so ends the count.
    int opened = 0;
    if (std::shared_ptr<const CsvGrid> rows = PreData::Instance()->OpenLevel())
        for (const auto& row : *rows) {
            if (row.empty() || platform::ParseIntOr(row[0], level + 1) > level) break;
            ++opened;
        }
    // Declared ahead of the setters so that its scope covers all three; the level, the opened
    // count and the star count belong together.
    platform::Prefs::Batch batch;
    pd->SetCurUnlockLevel(level);
    pd->SetOpenLevelCount(opened);
    pd->SetOpenLevelStarCount(0);
    return true;
}

// Applies what the inputs hold and skips those that are empty or do not parse. A refused level
// does not stop the rest.
void DebugPanel::ApplyDebugSettings() {
    PlayerDataManager* pd = PlayerDataManager::Instance();
    int number = 0;
    // -1 closes the panel; the other inputs still apply and the map still reloads.
    if (platform::InputField* level = Field(levelInput.get()); level && platform::TryParseInt(level->text(), number)) {
        if (number == -1) CloseDebugPanel();
        else SetDebugLevel(number);
    }
    {
        // The inner block ends this batch before ReloadMap starts the scene load.
        platform::Prefs::Batch batch;
        // One number sets all four boosters, and here 0 counts, unlike in the pending goods below.
        if (platform::InputField* goods = Field(goodsInput.get()); goods && platform::TryParseInt(goods->text(), number))
            for (PropType booster : {PropType::Booster_Light, PropType::Booster_Thunder, PropType::Booster_Wind, PropType::Booster_Fire})
                Wallet::Reset(booster, number);
        if (platform::InputField* group = Field(groupInput.get()); group && !group->text().empty())
            Common::UserGroup = group->text();
        // pendingGoods runs parallel to GoodsKinds, and amounts of 0 or less are passed over.
        // Place 0 is the treasure fragment, which is reset for the current level map; the others
        // are identified by their kind alone.
        for (size_t i = 0; i < pendingGoods.size(); ++i) {
            if (pendingGoods[i] <= 0) continue;
            if (i == 0) Wallet::Reset(Goods(PropType::TreasureFragmentNums, Common::CurLevelMap), pendingGoods[i]);
            else Wallet::Reset(GoodsKinds[i], pendingGoods[i]);
        }
        ApplyZoneChoice();
    }
    ReloadMap();
}

void DebugPanel::ApplyZoneChoice() {
    platform::Dropdown* zones = zoneSelector.get();
    const std::string chosen = zones && zones->captionText() ? zones->captionText()->text() : NoZone;
    if (chosen == NoZone) return;
    InstanceZoneId zone = InstanceZoneId::Null;
    if (!TryParseEnum(chosen, zone)) {
        platform::Log::Warning("DebugPanel: no zone named " + chosen);
        return;
    }
    PlayerDataManager* pd = PlayerDataManager::Instance();
    // A running treasure zone is reset and cleared before the new one is set, also when both are
    // the same zone. A stored name that does not parse cannot be reset and is simply replaced
    // below.
    InstanceZoneId running = InstanceZoneId::Null;
    if (!pd->InstanceZones_treasureMap().empty() && TryParseEnum(pd->InstanceZones_treasureMap(), running)) {
        ResetInstanceZone(running, false);
        pd->SetInstanceZones_treasureMap("");
    }
    pd->SetInstanceZoneTimeLimit(zone, Common::NowText());
    pd->SetInstanceZones_treasureMap(chosen);
}

void DebugPanel::ReloadMap() {
    // Tweens go first, since the scene load takes away the objects they move.
    platform::Tweens::KillAll(false);
    platform::SceneManager::LoadScene("LevelScreen");
}

void DebugPanel::CloseDebugPanel() {
    OnClose2();
    if (SetPanel_level* settings = SetPanel_level::Instance()) settings->InitDebugClickCount();
}

// Sets the Bee zone's stored time to now, but only when its table row gives a usable time and the
// stored value is "0"; any other value is kept. The map reloads in either case.
void DebugPanel::StartBeeZoneNow() {
    const CsvRow* row = ZoneRow(InstanceZoneId::Bee);
    // The iterator is meaningful only with a row, which is why row is tested before the comparison
    // with end(). No row, no column and no number all come out as -1.
    const auto time = row ? row->find(std::string(EnumName(InstanceZoneColumn::Time))) : CsvRow::const_iterator{};
    const int seconds = row && time != row->end() ? platform::ParseIntOr(time->second, -1) : -1;
    PlayerDataManager* pd = PlayerDataManager::Instance();
    if (seconds != -1 && pd->GetInstanceZoneTimeLimit(InstanceZoneId::Bee) == "0")
        pd->SetInstanceZoneTimeLimit(InstanceZoneId::Bee, Common::NowText());
    ReloadMap();
}

void DebugPanel::ToggleRewardedSkip() {
    Common::SkipRewardedAds = !Common::SkipRewardedAds;
    ShowSkipLabel();
}

void DebugPanel::ShowSkipLabel() {
    platform::Transform* button = btnAd.get();
    auto* label = button && button->childCount() > 0 ? button->GetChild(0)->gameObject()->GetComponent<platform::Text>() : nullptr;
    if (label) label->SetText(platform::Format("激励跳过{0}", OnOff(Common::SkipRewardedAds, false)));
}

void DebugPanel::CopyDistinctId() {
    const std::string id = AnalyticsServerManager::Instance()->GetDistinctId();
    if (id.empty()) return;
    platform::Device::SetClipboard(id);
    // The panel is loaded first because InfoShowPanel::Instance() is asked for right after; if it
    // is still absent, the copy stands without a message.
    if (BaseUIPanel* panels = BaseUIPanel::Instance()) panels->LoadPref(PanelId::InfoShowPanel, true);
    if (InfoShowPanel* info = InfoShowPanel::Instance()) info->ShowText(InfoKind::Copy, true, 2.3f);
}

// Records the amount for the kind picked last. If that kind is third in GoodsKinds and 15 is
// typed, pendingGoods[2] becomes 15. Text that does not parse leaves the earlier amount, and
// nothing reaches the wallet until ApplyDebugSettings.
void DebugPanel::SetPendingGoodsAmount(const std::string& text) {
    int amount = 0;
    if (!platform::TryParseInt(text, amount)) return;
    const auto at = std::find(GoodsKinds.begin(), GoodsKinds.end(), goodsKind);
    if (at != GoodsKinds.end()) pendingGoods[static_cast<size_t>(at - GoodsKinds.begin())] = amount;
}

void DebugPanel::SetSeasonLevel(int index) { PlayerDataManager::Instance()->SetCurUnlockLevel_Season(index); }

// The season's time and add-new text are overwritten along with the target, so the old season's
// values do not stay behind.
void DebugPanel::ValueChang(int index) {
    PlayerDataManager* pd = PlayerDataManager::Instance();
    platform::Prefs::Batch batch;
    pd->SetSeasonCollectTarget(index);
    pd->SetSeasonTime("-1");
    pd->SetSeasonAddNew("");
}

// Free is cleared first, so 0 and 2 end up not free and 1 sets it again. An index outside 0 to 2
// clears the flag and leaves the segment.
void DebugPanel::ValueChang_model(int index) {
    Edition::SetFree(false);
    if (index == 2) {
        Edition::SetSegment(PlayerSegment::Ad);
    } else if (index == 1) {
        Edition::SetFree(true);
        Edition::SetSegment(PlayerSegment::Free);
    } else if (index == 0) {
        Edition::SetSegment(PlayerSegment::Pay);
    }
}

void DebugPanel::ValueChang_goods(int index) {
    // The field empties without touching the amounts already typed for other kinds.
    if (platform::InputField* amount = Field(amountInput.get())) amount->SetTextWithoutNotify("");
    // An option beyond the table keeps the previous kind, and the check also keeps the index
    // inside GoodsKinds.
    if (index >= 0 && index < static_cast<int>(GoodsKinds.size())) goodsKind = GoodsKinds[static_cast<size_t>(index)];
}

// Takes the shown caption instead of the index, so Common::Language holds the same text that Start
// looks for among the options.
void DebugPanel::ValueChang_language(int) {
    platform::Dropdown* language = Selector(languageSelector.get());
    if (language && language->captionText()) Common::Language = language->captionText()->text();
}

// Picking a zone has no effect of its own; ApplyZoneChoice reads the caption when OK is tapped.
void DebugPanel::ValueChang_instanceZones(int) {}

}  // namespace Pellora
