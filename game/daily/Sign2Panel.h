#pragma once
// The monthly sign-in calendar (panel ids 11 and 56): the current month and the two before it
// as pages of a paged scroll view, each a weekday grid of day cells. A day is signed by winning
// a short challenge level started from its page (today at once, a missed day after a rewarded
// ad); the win itself marks the day (the game screen does it). A bar counts the month's signed
// days and three chests pay at 7, 14 and all days: a chest pays once its count is reached and
// its flag is unpaid, the flag stored with the reward in one batch before anything animates.
#include <array>
#include <string>
#include <vector>

#include "game/framework/BaseUI.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/DateTime.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderFwd.h"
#include "platform/resources/Fields.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class ScrollPageTool;

// The date of one day cell and its character of the month status ("0" open, "2" signed).
class SignDayData : public platform::Component {
public:
    SignDayData() = default;
    int year = 0;
    int month = 0;
    int day = 0;
    std::string type = "0";
    PLATFORM_FIELDS(SignDayData, platform::Component)
};

class Sign2Panel : public BaseUI<Sign2Panel> {
public:
    static constexpr int PageCount = 3;

    Sign2Panel() = default;

    std::vector<platform::Sprite*> ChestNodePngs;  // "ChestNodePngs": a bar node ahead, met
    // "ChestPngs": each chest closed and opened (7 days, 14 days, the month), the same in every
    // scene (the level screen's chest pictures are the reward chests' bodies and lids).
    std::vector<platform::Sprite*> ChestPngs;
    std::vector<platform::Sprite*> Golds;          // "Golds"; element 3 is the gold icon
    std::vector<platform::Sprite*> RewadPngs;      // "RewadPngs"; element 0 is the first reward picture

    // Where day `day` (1-based) of a month sits in its page's grid: Sunday is column 0, the
    // first row holds the first week.
    static platform::Vector3 CellPosition(int year, int month, int day);
    // The bar's fill (0..1): 7 days fill the first fifth, 14 the third, all days the whole.
    static float BarValue(int signedCount, int monthDays);

    // The page tool's page: shows it, its play button and its progress.
    void ShowPage(int page);
    void PrevPage();
    void NextPage();
    void OnPlayDay(platform::Button* button, int p);
    void OnDayCellClick(platform::Transform* cell, int p);
    void CloseCalendar();
    // Closes only while the close button is live; the map then goes on with its greetings.
    void OnClose() override;
    using BaseUIBase::OnClose;

    int CurPage() const { return curPage_; }
    platform::DateTime PageDate(int p) const { return PageDates[static_cast<size_t>(p)]; }
    platform::Transform* PageNode(int p) const;
    platform::Transform* SelectedDay(int p) const;
    const std::string& CurMonthMask() const { return curMonthMask_; }

    PLATFORM_FIELDS(Sign2Panel, BaseUI<Sign2Panel>)

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void LoadMonthSignData();
    void BuildMonthPage(platform::Transform* content, const platform::DateTime& date, int p);
    void SetDayCellState(platform::Transform* cell, int state);
    int LastDayOfInterest(int p) const;
    bool HasOpenDay(int p);
    void SelectDefaultDay(int p);
    void FocusPageWithOpenDay();
    void InitPaging();
    void ShowPlayButton(int page);
    void StartSignChallenge(int p);
    int PickChallengeLevel();
    void UpdateSignProgress(int m, bool animate);
    void PayChests();
    void RefreshChests(bool animate);
    void OpenChestReward(const std::vector<std::string>& list);
    void BounceChest(int i);
    bool IsFirstSignMonth(const platform::DateTime& date) const;
    static void OnCalendarClosed(bool isEnd, bool jumpClose);
    bool IsToday(platform::Transform* cell) const;
    platform::Transform* PlayButton(int p) const;
    void SetPlayAd(int p, bool missedDay);

    platform::Ref<platform::Transform> Bg, ProgressRoot, ScrollViewNode, Btn_close, Title;
    platform::Ref<platform::Slider> ProgressSlider;
    platform::Ref<ScrollPageTool> pager_;
    std::array<platform::Ref<platform::Transform>, PageCount> pages_{};
    std::array<platform::Ref<platform::Transform>, PageCount> SelectedDays{};
    std::array<platform::DateTime, PageCount> PageDates{};
    std::array<std::vector<std::string>, 12> MonthBig{};
    std::array<std::array<std::vector<std::string>, 3>, 12> MonthRewards{};
    std::vector<std::string> FirstMonthBig;
    std::array<std::vector<std::string>, 3> FirstMonthRewards{};
    std::string curMonthMask_;
    int curPage_ = -1;
    int pageHandler_ = 0;
};

std::vector<std::string> FormatRewardsForAnalytics(const std::vector<std::string>& rewards);

}  // namespace Pellora
