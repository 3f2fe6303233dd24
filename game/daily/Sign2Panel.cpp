/*
 * Runs a monthly sign-in calendar of three pages, where the highest page index is the current
 * month and lower ones go back in time. Start builds the pages, and a short timer then starts
 * paging; each page change arrives in ShowPage, which sets the current page and its day mask
 * before the progress bar and chests are worked out from them. Playing a day does not sign it
 * here: the date and a chosen level go into shared state and the game scene is loaded. Chests pay
 * from the saved mask and saved flags, so those two decide what is owed whenever a page is shown.
 */
#include "game/daily/Sign2Panel.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "game/base/EnumNames.h"
#include "game/base/MetaRandom.h"
#include "game/base/TextLists.h"
#include "game/base/KestUtils.h"
#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/data/GameplayEnums.h"
#include "game/data/LevelAttempt.h"
#include "game/data/LevelScreenPort.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/RewardedAdPlace.h"
#include "game/data/LevelMapPort.h"
#include "game/data/RewardKind.h"
#include "game/data/Tuning.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/Loading.h"
#include "game/framework/PanelWidgets.h"
#include "game/framework/PanelNodes.h"
#include "game/framework/ScrollPageTool.h"
#include "game/rewards/RewardBoxType.h"
#include "game/rewards/RewardCredit.h"
#include "game/rewards/RewardPanel.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/fx/FeedbackPlayer.h"
#include "platform/resources/Resources.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/MeshEffects.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

using namespace PanelNodes;
using platform::Transform;

PlayerDataManager* Data() { return PlayerDataManager::Instance(); }
SignDayData* DayOf(Transform* cell) { return cell ? cell->gameObject()->GetComponent<SignDayData>() : nullptr; }

// Any character except '0' counts as signed, so "0120" gives 2.
int SignedCount(const std::string& mask) {
    return static_cast<int>(std::count_if(mask.begin(), mask.end(), [](char c) { return c != '0'; }));
}

// Anything but an array gives an empty list, and items that are not strings are dropped, which
// moves later items down an index.
std::vector<std::string> Strings(const nlohmann::json& j) {
    std::vector<std::string> out;
    if (!j.is_array()) return out;
    for (const auto& item : j)
        if (item.is_string()) out.push_back(item.get<std::string>());
    return out;
}

// When the month is missing, the output lists are left as they were, so callers pass lists that
// are still empty.
void ReadMonth(const nlohmann::json& j, std::vector<std::string>& big, std::array<std::vector<std::string>, 3>& rewards,
               const std::string& key) {
    if (!j.is_object()) {
        platform::Log::Warning("Data/MonthSign: no month \"" + key + "\"; its chests are empty");
        return;
    }
    big = Strings(j.value("big", nlohmann::json::array()));
    const nlohmann::json r = j.value("reward", nlohmann::json::array());
    // All three lists are assigned even if the data has fewer: with two entries in "reward", the
    // third chest gets an empty list instead of a read past the end.
    for (size_t i = 0; i < 3; ++i) rewards[i] = r.is_array() && i < r.size() ? Strings(r[i]) : std::vector<std::string>{};
}

// Always lands on day 1, which exists in every month, so stepping back from the 31st cannot give
// an invalid date. 2024-01-15 becomes 2023-12-01.
platform::DateTime FirstOfPreviousMonth(const platform::DateTime& d) {
    return d.Month() == 1 ? platform::DateTime(d.Year() - 1, 12, 1) : platform::DateTime(d.Year(), d.Month() - 1, 1);
}

constexpr platform::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
constexpr platform::Color PastColour = Rgb(224, 110, 0);
constexpr platform::Color FutureColour = Rgb(226, 183, 128);

}  // namespace

const platform::FieldTable<SignDayData>& SignDayData::Fields() {
    static const platform::FieldTable<SignDayData> table{"SignDayData", {
        platform::Field<&SignDayData::year>("year"),
        platform::Field<&SignDayData::month>("month"),
        platform::Field<&SignDayData::day>("day"),
        platform::Field<&SignDayData::type>("type"),
    }};
    return table;
}

const platform::FieldTable<Sign2Panel>& Sign2Panel::Fields() {
    static const platform::FieldTable<Sign2Panel> table{"Sign2Panel", {
        platform::Field<&Sign2Panel::ChestNodePngs>("ChestNodePngs"),
        platform::Field<&Sign2Panel::ChestPngs>("ChestPngs"),
        platform::Field<&Sign2Panel::Golds>("Golds"),
        platform::Field<&Sign2Panel::RewadPngs>("RewadPngs"),
    }};
    return table;
}

// Places a cell by its centre in a grid of seven columns, with y going down from zero. The row
// comes from the day's index plus the weekday of the 1st. If the 1st has weekday 3, day 5 has
// index 4 and row floor(7 / 7) = 1; its own weekday is 0, so it sits at about (92.86, -175).
platform::Vector3 Sign2Panel::CellPosition(int year, int month, int day) {
    const int w1 = Common::GetDayOfWeek(year, month, 1);
    const int i = day - 1;
    return {static_cast<float>(Common::GetDayOfWeek(year, month, day)) * 185.71428f + 92.85714f,
            -std::floor(static_cast<float>(i + w1) / 7.0f) * 116.666664f - 58.333332f, 0};
}

// Maps a signed count to a slider value whose three chest marks sit at 0.2, 0.6 and 1.0, though
// their day counts are not evenly spaced. With m = 30, a count of 10 gives (1 + 6/7) / 5, about
// 0.37, and 22 gives (3 + 16/16) / 5 = 0.8. The m > 14 test keeps the last stretch from dividing
// by zero.
float Sign2Panel::BarValue(int c, int m) {
    float v;
    if (c <= 7) v = static_cast<float>(c) / 7;
    else if (c <= 14) v = 1 + static_cast<float>(c - 7) * 2 / 7;
    else v = m > 14 ? 3 + static_cast<float>(c - 14) * 2 / static_cast<float>(m - 14) : 5;
    return std::clamp(v / 5, 0.0f, 1.0f);
}

// ---------------------------------------------------------------- set-up

void Sign2Panel::Awake() {
    BaseUI<Sign2Panel>::Awake();
    LoadMonthSignData();
    PlayerDataManager* data = Data();
    // Written only while empty, so the first opening fixes the month that IsFirstSignMonth later
    // matches for the special rewards.
    if (data->MonthSignFirstTime().empty()) data->SetMonthSignFirstTime(Common::NowText());
    // Opened today: the map stops greeting with it until the daily reset clears the flag.
    if (!data->IsFirstOpenSign()) data->SetIsFirstOpenSign(true);
}

void Sign2Panel::LoadMonthSignData() {
    std::optional<std::string> text = platform::Resources::LoadText("Data/MonthSign");
    // With exceptions turned off, bad JSON yields a discarded value that is not an object, so a
    // broken file takes the same path as a missing one.
    nlohmann::json root = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!root.is_object()) {
        platform::Log::Warning("Data/MonthSign: missing or not an object; the chests pay nothing");
        root = nlohmann::json::object();
    }
    // Months are keyed "1" to "12" in the data but stored from index 0, so every lookup must use
    // Month() - 1.
    for (int m = 1; m <= 12; ++m) {
        const std::string key = std::to_string(m);
        ReadMonth(root.contains(key) ? root[key] : nlohmann::json(), MonthBig[static_cast<size_t>(m - 1)],
                  MonthRewards[static_cast<size_t>(m - 1)], key);
    }
    ReadMonth(root.contains("special1") ? root["special1"] : nlohmann::json(), FirstMonthBig, FirstMonthRewards, "special1");
}

void Sign2Panel::Start() {
    Transform* root = transform();
    Bg = Child(root, "bg");
    Transform* bg = Bg.get();
    ProgressRoot = Child(bg, "progress");
    ProgressSlider = platform::Ref<platform::Slider>(ComponentAt<platform::Slider>(ProgressRoot.get(), "progress"));
    ScrollViewNode = Child(bg, "Scroll View");
    Btn_close = Child(bg, "btn_close");
    Title = Child(bg, "title");
    SetText(Title.get(), "Text", TextById(21012));
    if (ScrollViewNode) pager_ = platform::Ref<ScrollPageTool>(ScrollViewNode->gameObject()->GetComponent<ScrollPageTool>());

    // Starts on the newest page, so InitPaging opens the current month unless that month has no
    // open day.
    curPage_ = PageCount - 1;
    Transform* content = Child(ScrollViewNode.get(), "Viewport/Content");
    const int count = content ? std::min(content->childCount(), PageCount) : 0;
    if (count < PageCount) platform::Log::Warning("Sign2Panel: the scroll content holds fewer than three pages");
    platform::DateTime d = platform::DateTime::Now();
    // The callbacks below may run after the panel is destroyed, so each holds a Ref and tests it
    // before use.
    platform::Ref<Sign2Panel> self(this);
    auto alive = AliveToken();
    for (int i = 0; i < count; ++i) {
        // Pages are matched from the end of the content: with three children, child 2 becomes page
        // 2 with today's month, child 1 the month before, and child 0 the oldest.
        const int p = count - 1 - i;
        Transform* page = Child(content->GetChild(content->childCount() - 1 - i), "page");
        pages_[static_cast<size_t>(p)] = platform::Ref<Transform>(page);
        SetText(page, "title/Text", platform::Format("{0}", platform::Format("{0:D4}-{1:D2}", d.Year(), d.Month())));
        // The newest entry keeps today's day while the others are the 1st; only the year and month
        // of these dates are used.
        PageDates[static_cast<size_t>(p)] = d;
        d = FirstOfPreviousMonth(d);
        Transform* play = Child(page, "btn_play");
        SetText(play, "Text", TextById(10008));
        if (platform::Ref<platform::Button> b(PanelNodes::ButtonOf(play)); b)
            b->onClick.AddListener([self, b, p] { if (self) self->OnPlayDay(b.get(), p); }, alive);
        PanelWidgets::OnTap(Child(page, "title/btn_prev"), this, [self] { if (self) self->PrevPage(); });
        PanelWidgets::OnTap(Child(page, "title/btn_next"), this, [self] { if (self) self->NextPage(); });
        // Play buttons start hidden; ShowPlayButton reveals the one on the current page once it
        // has an open day.
        SetActive(play, false);
    }
    curMonthMask_ = Data()->GetMonthSignDayMask(PageDates[PageCount - 1].Year(), PageDates[PageCount - 1].Month());
    for (int p = PageCount - 1; p >= PageCount - count; --p)
        BuildMonthPage(Child(pages_[static_cast<size_t>(p)].get(), "content"), PageDates[static_cast<size_t>(p)], p);
    // The handle is kept because OnDestroy needs it to remove this listener from the pager.
    if (pager_)
        pageHandler_ = pager_->PageChanged.Add([self](int page) { if (self) self->ShowPage(page); }, alive);
    // Paging goes through a timer so that it starts only after the pages and their default
    // selections have been built.
    KestUtils::Instance()->DoBeforeTime_Once(0.05f, [self] { if (self) self->InitPaging(); });
    PanelWidgets::OnTap(Btn_close.get(), this, [self] { if (self) self->CloseCalendar(); });
}

void Sign2Panel::OnDestroy() {
    // Removed before the base clean-up, so the pager does not go on holding a callback for a panel
    // that is going away.
    if (pager_ && pageHandler_) pager_->PageChanged.Remove(pageHandler_);
    BaseUI<Sign2Panel>::OnDestroy();
}

// Out-of-range pages give null instead of reading past the array; SelectedDay does the same.
Transform* Sign2Panel::PageNode(int p) const {
    return p >= 0 && p < PageCount ? pages_[static_cast<size_t>(p)].get() : nullptr;
}
Transform* Sign2Panel::SelectedDay(int p) const {
    return p >= 0 && p < PageCount ? SelectedDays[static_cast<size_t>(p)].get() : nullptr;
}
Transform* Sign2Panel::PlayButton(int p) const { return Child(PageNode(p), "btn_play"); }

// Fills one page, using its first child as the template and cloning it until there is a cell for
// each day. Cell order matters: a cell's sibling index is its day minus one, and both
// SelectDefaultDay and StartSignChallenge rely on that.
void Sign2Panel::BuildMonthPage(Transform* content, const platform::DateTime& date, int p) {
    if (!content || content->childCount() == 0) {
        platform::Log::Warning("Sign2Panel: a page without its day-cell template");
        return;
    }
    const int Y = date.Year(), M = date.Month();
    const int n = Common::GetDaysInMonth(Y, M);
    const std::string S = Data()->GetMonthSignDayMask(Y, M);
    const platform::DateTime now = platform::DateTime::Now();
    const bool currentMonth = Y == now.Year() && M == now.Month();
    Transform* templ = content->GetChild(0);
    while (content->childCount() < n) platform::Instantiate(templ->gameObject(), content);
    platform::Ref<Sign2Panel> self(this);
    for (int i = 0; i < n; ++i) {
        Transform* cell = content->GetChild(i);
        SignDayData* data = DayOf(cell);
        if (!data) data = cell->gameObject()->AddComponent<SignDayData>();
        data->year = Y;
        data->month = M;
        data->day = i + 1;
        // A mask shorter than the month reads as "0" for the remaining days. "0" leaves a day open
        // to play and "2" shows the finish mark.
        data->type = i < static_cast<int>(S.size()) ? std::string(1, S[static_cast<size_t>(i)]) : "0";
        cell->SetLocalPosition(CellPosition(Y, M, i + 1));
        SetText(cell, "Text", std::to_string(i + 1));
        SetActive(Child(cell, "select"), false);
        SetActive(Child(cell, "cur"), false);
        SetActive(Child(cell, "finish"), data->type == "2");
        bool tappable = true;
        // Only the current month has future days. On the 10th, cells 1 to 10 can be tapped and
        // cells from 11 on are greyed and have their buttons disabled; in earlier months each day
        // keeps its tap handler.
        if (currentMonth) {
            if (i + 1 < now.Day()) {
                SetDayCellState(cell, 0);
            } else if (i + 1 == now.Day()) {
                SetActive(Child(cell, "cur"), true);
                SetDayCellState(cell, 0);
            } else {
                SetDayCellState(cell, 1);
                tappable = false;
            }
        }
        if (tappable) {
            platform::Ref<Transform> c(cell);
            PanelWidgets::OnTap(cell, this, [self, c, p] { if (self && c) self->OnDayCellClick(c.get(), p); });
        } else if (auto* b = PanelNodes::ButtonOf(cell)) {
            b->SetInteractable(false);
        }
    }
    // HasOpenDay comes first because it also clears the selection and hides the play button when
    // nothing is left to sign.
    if (HasOpenDay(p)) SelectDefaultDay(p);
}

// State 0 is a day that has been reached, 1 a day still to come, and any other value the selected
// day. The finish mark is set again from the cell's type in each case.
void Sign2Panel::SetDayCellState(Transform* cell, int state) {
    SignDayData* data = DayOf(cell);
    SetActive(Child(cell, "finish"), data && data->type == "2");
    auto* label = ComponentAt<platform::Text>(cell, "Text");
    Transform* select = Child(cell, "select");
    if (state == 0 || state == 1) {
        if (label) label->SetColor(state == 0 ? PastColour : FutureColour);
        if (select) {
            // Stops a running pulse before hiding the marker, so no tween keeps scaling it while
            // it is out of sight.
            platform::Tweens::Kill(select);
            SetActive(select, false);
        }
        return;
    }
    if (label) label->SetColor(platform::Color::white());
    if (select) {
        SetActive(select, true);
        platform::Tweens::Kill(select);
        // The scale is reset because the killed pulse may have stopped partway. The new one goes
        // from 1 to 1.05 and back, 0.2 seconds each way.
        select->SetLocalScale(platform::Vector3::one());
        platform::DOScale(select, 1.05f, 0.2f).SetEase(platform::Ease::InOutBack).SetLoops(2, platform::LoopType::Yoyo);
    }
}

// Gives today for the current month and the month's length for an earlier one, so future days are
// never offered. The page index is not checked here; callers must do that first.
int Sign2Panel::LastDayOfInterest(int p) const {
    const platform::DateTime now = platform::DateTime::Now();
    const platform::DateTime& d = PageDates[static_cast<size_t>(p)];
    if (d.Year() == now.Year() && d.Month() == now.Month()) return now.Day();
    return Common::GetDaysInMonth(d.Year(), d.Month());
}

// Reports whether the page has an unsigned day up to its last day of interest; -1 stands for the
// current page. It is more than a query: when there is none, it drops the page's selection and
// hides its play button. An empty mask also counts as having no open day.
bool Sign2Panel::HasOpenDay(int p) {
    if (p == -1) p = curPage_;
    if (p < 0 || p >= PageCount) return false;
    const platform::DateTime& d = PageDates[static_cast<size_t>(p)];
    const std::string mask = Data()->GetMonthSignDayMask(d.Year(), d.Month());
    for (int i = std::min(LastDayOfInterest(p), static_cast<int>(mask.size())) - 1; i >= 0; --i)
        if (mask[static_cast<size_t>(i)] == '0') return true;
    SelectedDays[static_cast<size_t>(p)].Reset();
    SetActive(PlayButton(p), false);
    return false;
}

// Selects the latest open day by scanning the mask backwards. On the 6th with a mask starting
// "110101", index 5 is signed and index 4 is '0', so day 5 is chosen and needs an ad because it is
// not today.
void Sign2Panel::SelectDefaultDay(int p) {
    if (p == -1) p = curPage_;
    if (p < 0 || p >= PageCount) return;
    // The old cell is reset before the new one is marked; if both are the same cell, it still ends
    // up selected.
    if (Transform* old = SelectedDay(p)) SetDayCellState(old, 0);
    const platform::DateTime& d = PageDates[static_cast<size_t>(p)];
    const std::string mask = Data()->GetMonthSignDayMask(d.Year(), d.Month());
    Transform* content = Child(PageNode(p), "content");
    for (int i = std::min(LastDayOfInterest(p), static_cast<int>(mask.size())) - 1; i >= 0; --i) {
        if (mask[static_cast<size_t>(i)] != '0') continue;
        if (!content || i >= content->childCount()) return;
        Transform* cell = content->GetChild(i);
        SelectedDays[static_cast<size_t>(p)] = platform::Ref<Transform>(cell);
        SetDayCellState(cell, 2);
        SetPlayAd(p, !IsToday(cell));
        return;
    }
}

// Year and month are compared too, since cells on the other pages carry the same day numbers.
bool Sign2Panel::IsToday(Transform* cell) const {
    SignDayData* d = DayOf(cell);
    const platform::DateTime now = platform::DateTime::Now();
    return d && d->year == now.Year() && d->month == now.Month() && d->day == now.Day();
}

void Sign2Panel::SetPlayAd(int p, bool missedDay) {
    Transform* play = PlayButton(p);
    // This mark also steers the flow: OnPlayDay reads whether it is active to decide if an ad must
    // come first.
    SetActive(Child(play, "ad"), missedDay);
    SetText(play, "Text", TextById(10008));
}

void Sign2Panel::OnDayCellClick(Transform* cell, int p) {
    PanelWidgets::PlaySound("sound_levelclick");
    SignDayData* data = DayOf(cell);
    // Days already signed are ignored after the click sound, leaving the earlier selection in
    // place. The test uses the type stored when the page was built.
    if (!data || data->type != "0" || p < 0 || p >= PageCount) return;
    if (Transform* old = SelectedDay(p)) SetDayCellState(old, 0);
    SelectedDays[static_cast<size_t>(p)] = platform::Ref<Transform>(cell);
    SetDayCellState(cell, 2);
    SetPlayAd(p, !IsToday(cell));
}

// ---------------------------------------------------------------- paging

void Sign2Panel::InitPaging() {
    if (pager_) pager_->InitManager(PageCount, curPage_, false);
    else ShowPage(curPage_);
    FocusPageWithOpenDay();
}

// Stays on the current page if it has an open day, otherwise goes to the newest page that does.
// Pages are collected in rising order, so with open pages 0 and 1 and page 2 showing, back() picks
// page 1.
void Sign2Panel::FocusPageWithOpenDay() {
    std::vector<int> open;
    for (int p = 0; p < PageCount; ++p)
        if (HasOpenDay(p)) open.push_back(p);
    if (open.empty()) {
        curPage_ = PageCount - 1;
        return;
    }
    if (std::find(open.begin(), open.end(), curPage_) == open.end()) {
        const int target = open.back();
        if (pager_) pager_->ChangePage(target, false);
        else ShowPage(target);
    }
}

void Sign2Panel::PrevPage() {
    PanelWidgets::PlaySound("sound_levelclick");
    // On the oldest page the tap only plays its sound. The page index is not changed here;
    // ShowPage does that when the change arrives.
    if (curPage_ <= 0) return;
    if (pager_) pager_->ChangePage(curPage_ - 1, true);
    else ShowPage(curPage_ - 1);
}

void Sign2Panel::NextPage() {
    PanelWidgets::PlaySound("sound_levelclick");
    if (curPage_ >= PageCount - 1) return;
    if (pager_) pager_->ChangePage(curPage_ + 1, true);
    else ShowPage(curPage_ + 1);
}

void Sign2Panel::ShowPage(int page) {
    if (page < 0 || page >= PageCount) return;
    if (curPage_ == -1) curPage_ = page;
    // Must run before curPage_ is overwritten, since it hides the button on the page being left.
    if (curPage_ != page) SetActive(PlayButton(curPage_), false);
    Transform* node = PageNode(page);
    SetActive(Child(node, "title/btn_prev"), page > 0);
    SetActive(Child(node, "title/btn_next"), page < PageCount - 1);
    if (Transform* sel = SelectedDay(page)) SetActive(Child(PlayButton(page), "ad"), !IsToday(sel));
    platform::Ref<Sign2Panel> self(this);
    // The page number is captured, so ShowPlayButton can tell whether the player has moved on
    // before the timer fires.
    KestUtils::Instance()->DoBeforeTime_Once(0.1f, [self, page] { if (self) self->ShowPlayButton(page); });
    curPage_ = page;
    const platform::DateTime& d = PageDates[static_cast<size_t>(page)];
    // The page and mask are both set before UpdateSignProgress, because the chest code it calls
    // reads them from the members. The mask's length then serves as the month's day count.
    curMonthMask_ = Data()->GetMonthSignDayMask(d.Year(), d.Month());
    UpdateSignProgress(static_cast<int>(curMonthMask_.size()), true);
}

void Sign2Panel::ShowPlayButton(int page) {
    // Flipping from page 2 to page 1 within the delay leaves a timer for page 2; it finds curPage_
    // is 1 and does nothing.
    if (page != curPage_ || !HasOpenDay(page)) return;
    // Goes back to the latest open day, replacing a day picked on an earlier visit to this page.
    SelectDefaultDay(page);
    Transform* play = PlayButton(page);
    if (!play) return;
    SetActive(play, true);
    // Scale and alpha are set to zero first so that the tweens grow and fade the button in from
    // nothing.
    play->SetLocalScale(platform::Vector3::zero());
    platform::DOScale(play, 1.0f, 0.3f).SetEase(platform::Ease::OutBack);
    if (platform::CanvasGroup* g = GroupOf(play)) {
        g->SetAlpha(0);
        platform::DOFade(g, 1.0f, 0.3f);
    }
}

// ---------------------------------------------------------------- playing a day

void Sign2Panel::OnPlayDay(platform::Button* button, int p) {
    PanelWidgets::PlaySound("sound_levelclick");
    Transform* play = PlayButton(p);
    Transform* ad = Child(play, "ad");
    // Without an active ad mark, which is the case for today, the challenge starts at once. A
    // missed day goes through the rewarded ad below.
    if (!ad || !ad->gameObject()->activeSelf()) {
        StartSignChallenge(p);
        return;
    }
    AnalyticsServerManager::Instance()->TrackAdClickButton("Sign2Panel_Ad", "reward");
    platform::Ref<Sign2Panel> self(this);
    Common::ShowRewardedAdForButton(button, "Sign2Panel_Ad", [self, p] {
        // The challenge level opens once the ad has closed.
        Common::AfterRewardedAdClosed([self, p] { if (self) self->StartSignChallenge(p); });
    }, RewardedAdPlace::Sign_double);
}

// Hands the selected day over to the game scene through shared state. All of it must be written
// before the scene change at the end, and nothing is marked as signed here.
void Sign2Panel::StartSignChallenge(int p) {
    Transform* cell = SelectedDay(p);
    SignDayData* day = DayOf(cell);
    if (!day) {
        platform::Log::Warning("Sign2Panel: play pressed with no day selected");
        return;
    }
    const platform::DateTime& date = PageDates[static_cast<size_t>(p)];
    Common::SignChallengeData.clear();
    // Stored as year, month, day in that order. std::any gives a value back only as the exact type
    // stored, so readers must match both order and type. The day comes from the cell's position,
    // so index 4 is day 5.
    Common::SignChallengeData = {std::any(date.Year()), std::any(date.Month()), std::any(cell->GetSiblingIndex() + 1)};
    // Call this once per start: it may set the first-level flag or reset the saved cycle.
    Common::SignChallengeDay = PickChallengeLevel();
    LevelAttempt::Current().Mode = GameMode::SignChallenge;
    Common::LastStartedMode = GameMode::SignChallenge;  // the map skips its greetings while it is left for this
    const std::string mask = Data()->GetMonthSignDayMask(date.Year(), date.Month());
    const int c = SignedCount(mask);
    // The count is taken before this day is won. At 7, 14 or a full month no plain event is sent
    // here, as PayChests reports those counts together with the chest's rewards.
    if (c != 7 && c != 14 && c != static_cast<int>(mask.size()))
        AnalyticsServerManager::Instance()->TrackDailyBonus(Data()->MonthSignDays(), "");
    // Marks the close as a jump to another scene, which keeps OnCalendarClosed from resuming the
    // map's popups.
    IsJumpClose = true;
    platform::Tweens::KillAll();
    if (Loading* loading = Loading::Instance()) loading->ChangScene("out", "GameScreen");
    else platform::Log::Warning("Sign2Panel: no loading screen to start the challenge");
}

// The first challenge is always level 9; later ones are drawn at random from levels 1 to 15 that
// are not yet won. With a saved string of "11" followed by thirteen zeros, the open indexes are 2
// to 14, and drawing the first of them gives level 3.
int Sign2Panel::PickChallengeLevel() {
    PlayerDataManager* data = Data();
    int level = 9;
    if (data->MonthSignFirstLevel() == 0) {
        data->SetMonthSignFirstLevel(1);
    } else {
        std::string won = data->MonthSignLevel();
        std::vector<int> open;
        for (size_t i = 0; i < won.size() && i < 15; ++i)
            if (won[i] == '0') open.push_back(static_cast<int>(i));
        // An empty saved string ends up here as well as a fully won one; both are replaced by
        // fifteen zeros and all levels are open again.
        if (open.empty()) {
            platform::Log::Warning("monthSignLevel: no level left open; the cycle starts over");
            data->SetMonthSignLevel(std::string(15, '0'));
            for (int i = 0; i < 15; ++i) open.push_back(i);
        }
        // The draw indexes the list of open levels, not the levels themselves; the added 1 turns a
        // stored index into a level number.
        level = open[static_cast<size_t>(MetaRandom::Range(0, static_cast<int>(open.size())))] + 1;
    }
    return level;
}

// ---------------------------------------------------------------- progress and chests

void Sign2Panel::UpdateSignProgress(int m, bool animate) {
    const std::array<int, 3> T{7, 14, m};
    const int c = SignedCount(curMonthMask_);
    if (ProgressSlider) {
        platform::Ref<platform::Slider> s = ProgressSlider;
        const float v = BarValue(c, m);
        // The slider is tested inside the callbacks because the tween can outlast it.
        platform::Tweens::To([s] { return s ? s->value() : 0.0f; }, [s](float x) { if (s) s->SetValue(x); }, v, 0.3f)
            .SetTarget(s.get());
    }
    Transform* show = Child(ProgressRoot.get(), "show1");
    Transform* chests = Child(Bg.get(), "Chests");
    for (int i = 0; i < 3; ++i) {
        Transform* n = show && i < show->childCount() ? show->GetChild(i) : nullptr;
        if (!n) continue;
        if (chests && i < chests->childCount()) {
            // Takes only x from the matching chest, so each mark lines up with its chest and keeps
            // its own height.
            platform::Vector3 at = n->position();
            at.x = chests->GetChild(i)->position().x;
            n->SetPosition(at);
        }
        SetText(n, "Text", std::to_string(T[static_cast<size_t>(i)]));
        const bool met = c >= T[static_cast<size_t>(i)];
        if (auto* img = n->gameObject()->GetComponent<platform::Image>())
            if (ChestNodePngs.size() > 1) img->SetSprite(ChestNodePngs[met ? 1 : 0]);
        if (auto* o = ComponentAt<platform::Outline>(n, "Text"))
            o->SetEffectColor(met ? Rgb(0, 108, 190) : Rgb(0, 68, 107));
    }
    // Paying comes before the refresh, so the chests are drawn with their new flags.
    PayChests();
    if (animate) RefreshChests(true);
}

// A chest pays once its count is reached and its flag is unpaid: a month whose count went
// past a threshold while the calendar was closed still pays it on the next showing.
void Sign2Panel::PayChests() {
    if (curPage_ < 0) return;
    const platform::DateTime& d = PageDates[static_cast<size_t>(curPage_)];
    const int m = static_cast<int>(curMonthMask_.size());
    const std::array<int, 3> T{7, 14, m};
    const int c = SignedCount(curMonthMask_);
    PlayerDataManager* data = Data();
    std::vector<std::string> list;
    std::vector<int> paid;
    const bool first = IsFirstSignMonth(d);
    for (int i = 0; i < 3; ++i) {
        const int t = T[static_cast<size_t>(i)];
        // An empty mask makes the last threshold 0, and the t < 1 test keeps that chest from
        // paying for no days at all.
        if (t < 1 || c < t || data->GetMonthChestRewardFlag(d.Year(), d.Month(), t) != "0") continue;
        // Flags are written only after this loop. If the mask had 14 days, the second and third
        // chests would share one flag and both would still read "0", so the third is skipped when
        // the second has just been paid.
        if (i == 2 && t <= 14 && std::find(paid.begin(), paid.end(), i - 1) != paid.end()) continue;
        // A copy, because the loop below rewrites entries; the loaded tables must keep their
        // original text for later months and years.
        std::vector<std::string> rewards = first ? FirstMonthRewards[static_cast<size_t>(i)]
                                                 : MonthRewards[static_cast<size_t>(d.Month() - 1)][static_cast<size_t>(i)];
        for (std::string& r : rewards) {
            // Entries have the form kind;count. Kind 9 is settled here, before the panel sees it:
            // "9;2" asks for an unowned head with argument 2 and becomes 9 with the head returned,
            // or kind 16 with the second price if the answer is -1. A count outside the price list
            // falls back to the first price.
            std::vector<std::string> parts = SplitText(r, ';');
            int kind = 0, count = 0;
            if (parts.size() != 2 || !platform::TryParseInt(parts[0], kind) || !platform::TryParseInt(parts[1], count) ||
                kind != 9)
                continue;
            const int head = Common::PickRandomUnownedHead(count);
            if (head != -1) {
                r = platform::Format("{0};{1}", 9, head);
            } else {
                const int price = count >= 1 && count <= static_cast<int>(Tuning::Get().HeadFragmentPrices.size())
                                      ? Tuning::Get().HeadFragmentPrices[static_cast<size_t>(count - 1)]
                                      : Tuning::Get().HeadFragmentPrices[0];
                r = platform::Format("{0};{1}", 16, price);
            }
            // Only the first kind 9 entry of a chest is replaced; any later ones stay as they are.
            break;
        }
        list.insert(list.end(), rewards.begin(), rewards.end());
        paid.push_back(i);
    }
    if (paid.empty()) return;
    {
        // The batch lasts until the end of this block, so it spans both the flag writes and the
        // opening of the reward panel. The flags come first because OpenChestReward redraws the
        // chests from them, and a repeated call then finds nothing left to pay.
        platform::Prefs::Batch batch;
        for (int i : paid) data->SetMonthChestRewardFlag(d.Year(), d.Month(), T[static_cast<size_t>(i)], "1");
        OpenChestReward(list);
    }
    for (int i : paid) BounceChest(i);
    std::string names;
    for (const std::string& s : FormatRewardsForAnalytics(list)) names += (names.empty() ? "" : ";") + s;
    AnalyticsServerManager::Instance()->TrackDailyBonus(data->MonthSignDays(), names);
}

void Sign2Panel::OpenChestReward(const std::vector<std::string>& list) {
    // Redraws without animation, so the paid chests already look opened behind the reward panel.
    RefreshChests(false);
    platform::Transform* root = BaseUIPanel::Instance()->LoadPref(PanelId::RewardPanel, true, false, 0);
    auto* panel = root ? root->gameObject()->GetComponent<RewardPanel>() : nullptr;
    if (!panel) {
        platform::Log::Warning("Sign2Panel: no reward panel to pay the chest in");
        return;
    }
    // Set before Actions, which starts the panel, so that it is in place when the rewards are
    // handled.
    if (Edition::Get().IsFree) panel->isFreeEdition = true;
    panel->Actions(RewardBoxType::box, "Sign2Panel", std::nullopt, "chest", list, true, "Free", platform::Vector3::zero());
}

void Sign2Panel::BounceChest(int i) {
    Transform* chests = Child(Bg.get(), "Chests");
    Transform* box = chests && i < chests->childCount() ? Child(chests->GetChild(i), "boxs") : nullptr;
    if (!box) return;
    // Effects set up on the box take precedence; the punch tween below is used only when there are
    // none.
    if (auto* fb = box->gameObject()->GetComponent<platform::FeedbackPlayer>(); fb && !fb->feedbacks.empty()) {
        fb->PlayFeedbacks();
        return;
    }
    // Bounces can overlap when a chest is paid and the page refresh follows. Killing the old tween
    // and resetting the scale keeps the box from settling at a size caught in mid-punch.
    platform::Tweens::Kill(box);
    box->SetLocalScale(platform::Vector3::one());
    platform::DOPunchScale(box, {0.15f, 0.15f, 0}, 0.3f, 6);
}

void Sign2Panel::RefreshChests(bool animate) {
    if (curPage_ < 0) return;
    const platform::DateTime& d = PageDates[static_cast<size_t>(curPage_)];
    // The third chest's flag is looked up by calendar length here but written by mask length in
    // PayChests, so a mask must hold one character per day for the two to match.
    const int m = Common::GetDaysInMonth(d.Year(), d.Month());
    const std::array<int, 3> T{7, 14, m};
    Transform* chests = Child(Bg.get(), "Chests");
    for (int i = 0; i < 3 && chests && i < chests->childCount(); ++i) {
        Transform* c = chests->GetChild(i);
        if (animate) {
            platform::Ref<Sign2Panel> self(this);
            // Starts the bounces one after another, at 0, 0.1 and 0.2 seconds.
            KestUtils::Instance()->DoBeforeTime_Once(static_cast<float>(i) * 0.1f, [self, i] { if (self) self->BounceChest(i); });
        }
        const bool paid = Data()->GetMonthChestRewardFlag(d.Year(), d.Month(), T[static_cast<size_t>(i)]) == "1";
        if (auto* img = ComponentAt<platform::Image>(c, "boxs/chest")) {
            // Sprites are stored in pairs, unpaid then paid, for each chest: the third chest once
            // paid uses index 2 * 2 + 1 = 5. A missing sprite leaves the current picture.
            const size_t k = static_cast<size_t>(2 * i + (paid ? 1 : 0));
            if (k < ChestPngs.size() && ChestPngs[k]) img->SetSprite(ChestPngs[k]);
            // an opened chest fades back so the ones still to win stand out
            img->SetColor(paid ? platform::Color(1, 1, 1, 0.55f) : platform::Color::white());
        }
        // Only the last chest has a tip. It previews the first "big" entry and disappears once the
        // chest is paid.
        if (i == 2) {
            SetActive(Child(c, "tip"), !paid);
            const std::vector<std::string>& big = IsFirstSignMonth(d) ? FirstMonthBig : MonthBig[static_cast<size_t>(d.Month() - 1)];
            int code = 0;
            if (!big.empty() && platform::TryParseInt(big[0], code))
                if (auto* icon = ComponentAt<platform::Image>(c, "tip/icon"))
                    if (platform::Sprite* s = Common::GetSignRewardIcon(code)) icon->SetSprite(s);
        }
    }
}

bool Sign2Panel::IsFirstSignMonth(const platform::DateTime& date) const {
    platform::DateTime first;
    // An unreadable first date means no month counts as the first, so the ordinary monthly rewards
    // apply.
    if (!Common::TryParseDateText(Data()->MonthSignFirstTime(), first)) return false;
    return first.Year() == date.Year() && first.Month() == date.Month();
}

// Turns "kind;count" into "name:count" for reporting. Malformed entries are logged and dropped, so
// the result can be shorter than the input.
std::vector<std::string> FormatRewardsForAnalytics(const std::vector<std::string>& rewards) {
    std::vector<std::string> out;
    for (const std::string& r : rewards) {
        std::vector<std::string> parts = SplitText(r, ';');
        int kind = 0, count = 0;
        if (parts.size() != 2 || !platform::TryParseInt(parts[0], kind) || !platform::TryParseInt(parts[1], count)) {
            platform::Log::Warning("Sign2Panel: a chest reward \"" + r + "\" is not kind;count");
            continue;
        }
        if (kind == RewardKinds::Code(RewardKind::ZoneMap)) continue;  // the zone's map pieces are not reported here
        out.push_back(platform::Format("{0}:{1}", RewardCredit::ItemName(kind), count));
    }
    return out;
}

// ---------------------------------------------------------------- closing

void Sign2Panel::CloseCalendar() {
    PanelWidgets::PlaySound("sound_click");
    if (LevelScreenView().IsGameScreenOpen()) {
        platform::Tweens::KillAll();
        // Set for the same reason as when a challenge starts: the panel goes away through a scene
        // change, not an ordinary close.
        IsJumpClose = true;
        if (Loading* loading = Loading::Instance()) loading->ChangScene("out", "LevelScreen");
    } else {
        OnClose();
    }
    LevelMapView().RefreshMap();
}

void Sign2Panel::OnClose() {
    platform::CanvasGroup* g = GroupOf(Btn_close.get());
    // Ignores the request while the close button is not interactable, which keeps a repeated tap
    // from starting a second close.
    if (g && !g->interactable()) return;
    const bool jump = IsJumpClose;
    BaseUIBase::OnClose([jump](bool isEnd) { OnCalendarClosed(isEnd, jump); });
}

// The panel may be gone when its close ends, so what it decided travels with the callback.
void Sign2Panel::OnCalendarClosed(bool isEnd, bool jumpClose) {
    // Popups continue only once the close has really ended, and not when another scene is taking
    // over.
    if (isEnd && !jumpClose)
        LevelMapView().ContinuePopups();
}

}  // namespace Pellora
