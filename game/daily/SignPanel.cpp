/*
 * Runs the seven-day sign-in on three saved values: the number of signed days, the time of the
 * last sign ("-1" while a sign is open) and whether the ad double is taken. Start binds the nodes,
 * copies the reward table and has RefreshDays paint the cells. A tap or a finished ad goes through
 * BuildDayRewards, which lists the goods and credits the boosters, and then ShowRewards, which
 * hands the list to the reward panel. Saved values change before PopComplete animates the mark, so
 * its callback only unlocks the panel and closes or repaints it.
 */
#include "game/daily/SignPanel.h"

#include <algorithm>
#include <string_view>

#include "game/base/TextLists.h"
#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/data/GameplayEnums.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Wallet.h"
#include "game/data/PreData.h"
#include "game/data/RewardedAdPlace.h"
#include "game/data/LevelMapPort.h"
#include "game/data/LevelScreenPort.h"
#include "game/data/RewardKind.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/GuideOverlayPort.h"
#include "game/framework/PanelWidgets.h"
#include "game/framework/PanelNodes.h"
#include "game/rewards/RewardBoxType.h"
#include "game/rewards/RewardPanel.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Owned.h"
#include "platform/core/Saturating.h"
#include "platform/core/Transform.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

using namespace PanelNodes;
using platform::Transform;

PlayerDataManager* Data() { return PlayerDataManager::Instance(); }

// A missing column and a value that is no number both read as 0, which BuildDayRewards takes as
// "none of this good".
int Cell(const CsvRow& row, const char* column) {
    auto it = row.find(column);
    int n = 0;
    if (it == row.end() || !platform::TryParseInt(it->second, n)) return 0;
    return n;
}

// The booster names that a day's combined reward text spells out, by kind.
int BoosterText(int kind) {
    // An unknown code falls back to Star, which has no case here, so it ends in the default. A
    // result of 0 means the kind has no name for the combined line.
    switch (RewardKinds::FromCode(kind).value_or(RewardKind::Star)) {
        case RewardKind::Booster_Light: return 20202;
        case RewardKind::Booster_Thunder: return 20002;
        case RewardKind::Booster_Wind: return 20003;
        case RewardKind::Booster_Fire: return 20203;
        default: return 0;
    }
}

// Greys or restores the pictures; the texts keep their colours and fade with the cell instead.
void Tint(Transform* root, platform::Color c) {
    if (!root) return;
    if (auto* img = root->gameObject()->GetComponent<platform::Image>()) img->SetColor(c);
    for (int i = 0; i < root->childCount(); ++i) Tint(root->GetChild(i), c);
}

void Fade(Transform* t, bool on) {
    if (auto* g = t ? t->gameObject()->GetComponent<platform::CanvasGroup>() : nullptr) g->SetAlpha(on ? 1.0f : 0.7f);
}

constexpr platform::Color Grey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

const platform::FieldTable<SignPanel>& SignPanel::Fields() {
    static const platform::FieldTable<SignPanel> table{"SignPanel", {
        platform::Field<&SignPanel::DayBgPngs>("DayBgPngs"),
        platform::Field<&SignPanel::RewardIconPngs>("RewardIconPngs"),
    }};
    return table;
}

void SignPanel::Start() {
    Transform* root = transform();
    Bg = Child(root, "bg");
    Title = Child(Bg.get(), "title");
    DayCells = Child(Bg.get(), "sign");
    Btn_close = Child(Bg.get(), "btn_close");
    Btn_sign = Child(Bg.get(), "btns/btn_sign");
    Btn_ad = Child(Bg.get(), "btns/btn_ad");
    Effects = Child(Bg.get(), "effects");
    SignTimeText = Data()->SignTime();
    SetText(Title.get(), "Text", TextById(10046));
    SetText(Bg.get(), "countDownTime/Text2", TextById(10050));
    SetText(Btn_sign.get(), "Text", TextById(10195));
    SetText(Btn_ad.get(), "Text", TextById(10195));
    PreData* pre = PreData::Instance();
    std::shared_ptr<const CsvRows> rows = Edition::Get().IsFree ? pre->Sign_Free() : pre->Sign();
    // The rows are copied into the panel and must be in place before RefreshDays, which reads them
    // through BuildDayRewards. A short table only warns: the days past its end are drawn without
    // goods.
    if (rows) SignRows = *rows;
    if (static_cast<int>(SignRows.size()) < Days)
        platform::Log::Warning(platform::Format("SignPanel: the sign-in table has {0} rows of {1}", SignRows.size(), Days));
    SetActive(Btn_ad.get(), true);
    RefreshDays();

    // Each tap passes its own cell, and BtnSign decides whether that cell is the open day.
    // RefreshDays also stops taps on later days.
    for (int i = 0; DayCells && i < DayCells->childCount(); ++i) {
        platform::Ref<Transform> cell(DayCells->GetChild(i));
        PanelWidgets::OnTap(cell.get(), this, [this, cell] { if (cell) BtnSign(cell.get()); });
    }
    PanelWidgets::OnTap(Btn_sign.get(), this, [this] { BtnSign(nullptr); });
    // Wired on the button itself because BtnSignDouble hands the platform button on to the ad
    // call.
    if (platform::Ref<platform::Button> ad(PanelNodes::ButtonOf(Btn_ad.get())); ad)
        ad->onClick.AddListener([this, ad] { BtnSignDouble(ad.get()); }, AliveToken());
    PanelWidgets::OnTap(Btn_close.get(), this, [this] {
        PanelWidgets::PlaySound("sound_click");
        OnClose();
    });
    if (!Data()->IsFirstOpenSign()) Data()->SetIsFirstOpenSign(true);
}

void SignPanel::OnDestroy() {
    // The mark may still be scaling from PopComplete, so its tween is stopped before the base
    // class tears down.
    for (int i = 0; DayCells && i < DayCells->childCount(); ++i)
        if (Transform* done = Child(DayCells->GetChild(i), "show2/complete")) platform::Tweens::Kill(done);
    BaseUI<SignPanel>::OnDestroy();
}

Transform* SignPanel::DayCell(int i) const {
    // An index outside the scene's cells gives null, which RefreshDays takes as the end of the
    // row.
    return DayCells && i >= 0 && i < DayCells->childCount() ? DayCells->GetChild(i) : nullptr;
}

bool SignPanel::RunComplete() const { return Data()->SignDays() >= Days; }

// Three things change together: whether the button takes taps, its picture colour and its alpha.
// RefreshDays works the state out again from the saved values, so a button switched off by a sign
// comes back once a sign is open.
void SignPanel::SetClickable(Transform* button, bool on) {
    if (platform::CanvasGroup* g = GroupOf(button)) g->SetBlocksRaycasts(on);
    Tint(button, on ? platform::Color::white() : Grey);
    Fade(button, on);
}

// OnClose reads this same interactable flag, so the lock holds back calls from code as well as
// taps. Whoever locks must unlock before calling OnClose.
void SignPanel::LockClose(bool locked) {
    if (platform::CanvasGroup* g = GroupOf(Btn_close.get())) g->SetInteractable(!locked);
}

// Entries are "kind;count": gold is kind 0, Prop1 to Prop5 are kinds 1 to 5 and Lottery is kind 7.
// With Gold 100 and Prop2 3, a free sign lists "0;100" and "2;3". An ad on an unsigned day lists
// "0;200" and "2;3", and an ad after the sign lists "0;100" alone, as the rest was already given.
std::vector<std::string> SignPanel::BuildDayRewards(int dayIndex, bool grant, bool preview, const std::string& buyType) {
    std::vector<std::string> list;
    if (dayIndex < 0 || dayIndex >= static_cast<int>(SignRows.size())) {
        platform::Log::Warning(platform::Format("SignPanel: no sign-in row for day {0}; it gives nothing", dayIndex + 1));
        return list;
    }
    const CsvRow& row = SignRows[static_cast<size_t>(dayIndex)];
    PlayerDataManager* data = Data();
    const int gold = Cell(row, "Gold");
    // Read from the saved data at call time, so an ad that also signs the day must build its list
    // before it stores the sign time.
    const bool signedNow = data->SignTime() != "-1";
    // Only a watched ad doubles the gold: a sign after the extras' countdown reopened the period
    // is a plain sign even though the day's double was taken.
    const bool adDouble = buyType == "Ad" && !preview;
    if (adDouble && signedNow) {
        if (gold != 0) list.push_back(platform::Format("{0};{1}", 0, gold));
        return list;
    }
    // The saturating add keeps a very large gold value from overflowing when doubled.
    if (gold != 0) list.push_back(platform::Format("{0};{1}", 0, adDouble ? platform::AddSaturating(gold, gold) : gold));
    static constexpr const char* kProps[] = {"Prop1", "Prop2", "Prop3", "Prop4", "Prop5"};
    for (int k = 1; k <= 5; ++k) {
        const int count = Cell(row, kProps[k - 1]);
        if (count <= 0) continue;
        // Booster kinds run one ahead of PropType: kind 1 is PropType 0. Only boosters are
        // credited here; gold and lottery are merely listed, even when grant is set.
        if (grant) Wallet::Grant(static_cast<PropType>(k - 1), count, {.reason = buyType, .source = "sign"});
        list.push_back(platform::Format("{0};{1}", k, count));
    }
    const int lottery = Cell(row, "Lottery");
    if (lottery > 0) list.push_back(platform::Format("{0};{1}", 7, lottery));
    return list;
}

// The day's goods side by side across its cell (one good centred), shrunk together when the row
// would be wider than the cell, so every good of the day shows.
void SignPanel::SpreadSlots(platform::Transform* icons, int used) {
    auto* area = icons ? icons->gameObject()->GetComponent<platform::RectTransform>() : nullptr;
    if (!area || used <= 0) return;
    constexpr float kPitch = 140;  // a slot, its icon nearly touching the next
    // Positions are centred on the middle of the row. In a cell 210 wide, three goods need 420, so
    // the scale is 0.5 and they sit at -70, 0 and 70; a single good sits at 0. The height set in
    // the scene is kept.
    const float scale = std::min(1.0f, area->rect().width / (kPitch * static_cast<float>(used)));
    for (int s = 0; s < used; ++s) {
        auto* slot = icons->GetChild(s)->gameObject()->GetComponent<platform::RectTransform>();
        if (!slot) continue;
        slot->SetAnchoredPosition({(static_cast<float>(s) - (used - 1) / 2.0f) * kPitch * scale, slot->anchoredPosition().y});
        slot->SetLocalScale({scale, scale, 1});
    }
}

// Repaints everything from the saved values and can run again at any time, so each cell is first
// reset to white, full alpha and no mark before its own state is applied.
void SignPanel::RefreshDays() {
    PlayerDataManager* data = Data();
    const bool signedNow = data->SignTime() != "-1";
    SetClickable(Btn_sign.get(), !signedNow && !RunComplete());
    SetClickable(Btn_ad.get(), data->SignDouble() == 0 && !RunComplete());
    const int days = std::min(data->SignDays(), Days);
    // Index of the cell shown as today. With three days signed it is 2 while that sign still
    // counts (day 3) and 3 once a new sign is open (day 4). A finished run stays on the last cell,
    // 6.
    const int t = RunComplete() ? Days - 1 : days - (signedNow ? 1 : 0);
    const std::vector<platform::Sprite*>* uiIcons = LevelScreenView().GameUISprites("rewardIconPngs");
    for (int i = 0; i < Days; ++i) {
        Transform* cell = DayCell(i);
        if (!cell) break;
        Tint(cell, platform::Color::white());
        Fade(cell, true);
        SetActive(Child(cell, "show1"), false);
        SetActive(Child(cell, "show2"), true);
        SetActive(Child(cell, "show2/complete"), false);
        // A preview without a grant: this only lists the goods and never touches the wallet.
        const std::vector<std::string> list = BuildDayRewards(i, false, true, "");
        Transform* icons = Child(cell, "show2/icons");
        const bool several = list.size() > 1;
        std::string combined;
        // Every item of the day has a slot, day 7's too (its template holds one per good rather
        // than a picture of its own). The combined line names the gold and the four boosters; the
        // diamonds (and more than one rocket) keep their own count under their picture.
        for (int s = 0; icons && s < icons->childCount(); ++s) {
            Transform* slot = icons->GetChild(s);
            const bool used = s < static_cast<int>(list.size());
            SetActive(slot, used);
            if (!used) continue;
            std::vector<std::string> parts = SplitText(list[static_cast<size_t>(s)], ';');
            int kind = 0, count = 0;
            if (parts.size() == 2) {
                platform::TryParseInt(parts[0], kind);
                platform::TryParseInt(parts[1], count);
            }
            if (auto* img = ComponentAt<platform::Image>(slot, "icon")) {
                // The panel's own picture comes first, then the level screen's icon for the same
                // kind. If neither exists, the slot keeps the picture it has.
                platform::Sprite* s2 = kind < static_cast<int>(RewardIconPngs.size()) ? RewardIconPngs[static_cast<size_t>(kind)] : nullptr;
                if (!s2 && uiIcons && kind >= 0 && kind < static_cast<int>(uiIcons->size()))
                    s2 = (*uiIcons)[static_cast<size_t>(kind)];
                if (s2) img->SetSprite(s2);
            }
            SetText(slot, "Text", platform::Format("x{0}", count));
            const bool gold = kind == RewardKinds::Code(RewardKind::Gold);
            const bool named = gold || BoosterText(kind);
            // Gold adds its amount and a named booster adds "+" and its name, so 100 gold with two
            // named boosters reads as 100+name+name.
            if (gold) combined += std::to_string(count);
            else if (BoosterText(kind)) combined += "+" + TextById(BoosterText(kind));
            // A lone good always shows its count, because the combined line is hidden for it.
            SetActive(Child(slot, "Text"), !several || (!named && count > 1));
        }
        // Capped at the number of slots in the scene, since SpreadSlots fetches a child for every
        // good it is told of.
        SpreadSlots(icons, static_cast<int>(std::min<size_t>(list.size(), icons ? icons->childCount() : 0)));
        SetActive(Child(cell, "show2/Text"), several);
        SetText(cell, "show2/Text", combined);
        const bool today = i == t;
        SetText(cell, "top/Text", today && !RunComplete() ? TextById(20204) : platform::Format(TextById(10048), i + 1));
        if (auto* head = ComponentAt<platform::Image>(cell, "top/icon"))
            if (DayBgPngs.size() > 1) head->SetSprite(DayBgPngs[today ? 1 : 0]);
        // Days up to today take taps, the signed ones included; BtnSign turns those away by
        // comparing the index.
        if (platform::CanvasGroup* g = GroupOf(cell)) g->SetBlocksRaycasts(i <= t);
        if (i > t) {
            Tint(cell, Grey);
            Fade(cell, false);
            continue;
        }
        const bool done = i < days;
        SetActive(Child(cell, "show2/complete"), done);
        // The glow nodes are moved into the open day's cell, not copied, which is why BtnSign
        // looks for them under that cell when it hides them.
        if (today && !signedNow && !RunComplete() && Effects) {
            for (const char* fx : {"Light", "gold star"})
                if (Transform* e = Child(Effects.get(), fx)) {
                    e->SetParent(cell, false);
                    // the glow goes behind the day's rewards
                    if (std::string_view(fx) == "Light") e->SetSiblingIndex(0);
                    SetActive(e, true);
                }
        }
    }
}

// A null cell comes from the sign button and means the open day, whichever it is.
void SignPanel::BtnSign(Transform* cell, bool) {
    PanelWidgets::PlaySound("sound_levelclick");
    PlayerDataManager* data = Data();
    const int index = data->SignDays();
    if (RunComplete() || data->SignTime() != "-1") return;
    // The count of signed days is also the index of the next one: with three signed, only the
    // fourth cell (index 3) passes.
    if (cell && cell->GetSiblingIndex() != index) return;
    Transform* day = DayCell(index);
    SetClickable(Btn_sign.get(), false);
    std::vector<std::string> list;
    {
        // The day, its boosters and the reward panel's credit go in together.
        platform::Prefs::Batch batch;
        list = BuildDayRewards(index, true, false, "Free");
        // Any text other than "-1" marks the period as signed, so a second tap stops at the check
        // above.
        data->SetSignTime(Common::NowText());
        data->SetSignDays(index + 1);
        ShowRewards(list, "Free");
    }
    LockClose(true);
    for (const char* fx : {"Light", "gold star"}) SetActive(Child(day, fx), false);
    // Outside the free edition the panel closes after the pop, and IsJumpClose keeps OnClose from
    // continuing the map's popups. The free edition stays open and repaints, which moves the marks
    // and button states on.
    PopComplete(day, [this] {
        LockClose(false);
        if (!Edition::Get().IsFree) {
            IsJumpClose = true;
            OnClose();
        } else {
            RefreshDays();
        }
    });
    // Does not wait for the pop, because the new day is already stored.
    LevelMapView().RefreshMap();
    LevelMapView().RefreshHomeShow();
}

// The mark shrinks from 1.5 to 0.8 in half a second, dipping a little below 0.8 before it settles.
// If the cell has no mark, done runs at once; without that call the close button would stay
// locked.
void SignPanel::PopComplete(Transform* cell, std::function<void()> done) {
    SetActive(Child(cell, "show1"), false);
    SetActive(Child(cell, "show2"), true);
    Transform* mark = Child(cell, "show2/complete");
    if (!mark) {
        if (done) done();
        return;
    }
    SetActive(mark, true);
    mark->SetLocalScale({1.5f, 1.5f, 1});
    platform::DOScale(mark, 0.8f, 0.5f).SetEase(platform::Ease::OutBack).SetOwner(this).OnComplete([done] { if (done) done(); });
}

void SignPanel::ShowRewards(const std::vector<std::string>& list, const std::string& text) {
    // A day that lists nothing opens no panel, yet the caller still records the day as signed.
    if (list.empty()) return;
    Transform* root = BaseUIPanel::Instance()->LoadPref(PanelId::RewardPanel, true);
    auto* panel = root ? root->gameObject()->GetComponent<RewardPanel>() : nullptr;
    if (!panel) {
        platform::Log::Warning("SignPanel: no reward panel for the day's rewards");
        return;
    }
    panel->Actions(RewardBoxType::box, "sign", std::nullopt, "noBox", list, false, text, platform::Vector3::zero());
}

void SignPanel::BtnSignDouble(platform::Button* button) {
    PanelWidgets::PlaySound("sound_levelclick");
    // Checked here before the ad and again in GrantDoubleReward, because the saved values can
    // change while the ad plays.
    if (RunComplete() || Data()->SignDouble() != 0) return;
    AnalyticsServerManager::Instance()->TrackAdClickButton("SignPanel_double", "reward");
    Common::ShowRewardedAdForButton(button, "SignPanel", platform::Owned(this, [this] { GrantDoubleReward(); }),
                                    RewardedAdPlace::Sign_double);
}

void SignPanel::GrantDoubleReward() {
    PlayerDataManager* data = Data();
    // A finished run is refused only when no sign counts any more. If day 7 was signed in this
    // period, its gold can still be doubled.
    if (RunComplete() && data->SignTime() == "-1") return;
    if (data->SignDouble() != 0) return;
    SetClickable(Btn_sign.get(), false);
    const bool signedNow = data->SignTime() != "-1";
    // The day being paid: with three days signed, index 2 if today is among them, otherwise index
    // 3, which this ad also signs.
    const int index = data->SignDays() - (signedNow ? 1 : 0);
    SetClickable(Btn_ad.get(), false);
    {
        platform::Prefs::Batch batch;
        data->SetSignDouble(1);
        // Must come before SetSignTime. With the time stored first, the day would look signed
        // already and the list would shrink to one share of gold, without its boosters.
        std::vector<std::string> list = BuildDayRewards(index, true, false, "Ad");
        if (!signedNow) {
            data->SetSignTime(Common::NowText());
            data->SetSignDays(index + 1);
        }
        ShowRewards(list, "Ad");
    }
    // Unlocking comes first, since OnClose returns early while the close button is locked.
    auto finish = [this] {
        LockClose(false);
        IsJumpClose = true;
        OnClose();
    };
    // Only a day signed by this ad needs its mark popped; an earlier sign already shows it, so the
    // panel closes straight away.
    if (!signedNow) {
        LockClose(true);
        PopComplete(DayCell(index), finish);
    } else {
        finish();
    }
    LevelMapView().RefreshMap();
    LevelMapView().RefreshHomeShow();
}

void SignPanel::OnClose() {
    platform::CanvasGroup* g = GroupOf(Btn_close.get());
    if (g && !g->interactable()) return;
    // Copied by value so the close callback needs nothing from the panel when it runs.
    const bool jump = IsJumpClose;
    BaseUIBase::OnClose([jump](bool isEnd) {
        if (isEnd && !jump)
            LevelMapView().ContinuePopups();
    });
    // A guide still open over the panel ends with it, and the current guide is cleared before the
    // overlay closes.
    if (GuideOverlay().IsOpen()) {
        Common::CurGuide = GuideType::Null;
        GuideOverlay().Close(true);
    }
}

}  // namespace Pellora
