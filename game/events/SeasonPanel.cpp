// The season pass: rows, claims, claim-all, the glow, the scroll to the claim row and the
// days left. The level-up and unlock presentations are in SeasonPanelAnimations.cpp.
#include "game/events/SeasonPanel.h"

#include <algorithm>
#include <array>

#include "game/base/EnumNames.h"
#include "game/base/TextLists.h"
#include "game/data/Common.h"
#include "game/data/CommonEnums.h"
#include "game/data/Edition.h"
#include "game/data/OnceGuideType.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/LevelMapPort.h"
#include "game/data/LevelScreenPort.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelWidgets.h"
#include "game/framework/PanelNodes.h"
#include "game/rewards/ActionsPanel.h"
#include "game/rewards/RewardPanel.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/MeshEffects.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Pellora {

using platform::Transform;
using namespace PanelNodes;

namespace {

// Height of one list row in content units. ScrollViewPos turns a row number into a distance with
// it, so it has to match the height the rows are laid out at.
constexpr float kRowHeight = 400;

// Accepts a null transform, so the result of a node lookup can be passed straight in. Callers
// still have to check for null, since the component itself may be absent.
template <class T>
T* Get(Transform* t) {
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}


void SetLabel(Transform* t, const std::string& value) {
    if (auto* text = Get<platform::Text>(t)) text->SetText(value);
}

bool Shown(Transform* t) { return t && t->gameObject()->activeSelf(); }

PlayerDataManager& Data() { return *PlayerDataManager::Instance(); }

// The text form shared by the reward lists: Reward(9, 101) gives "9;101". MergeRewards splits on
// the semicolon and BuildClaimList looks for the prefix "9;", so the three have to change
// together.
std::string Reward(int kind, int amount) { return platform::Format("{0};{1}", kind, amount); }

// The target is stored as a plain number. One outside the enum is reported under the Star name, so
// analytics gets a valid name either way.
std::string SeasonName() {
    int target = Data().SeasonCollectTarget();
    if (!IsMember<SeasonCollectTarget>(target)) return std::string(EnumName(SeasonCollectTarget::Star));
    return std::string(EnumName(static_cast<SeasonCollectTarget>(target)));
}

// The counts are one comma-separated text indexed by collect target: with "3,7,1" and target 1 the
// result is 7. A target past the end of the list, or an entry that is not a number, counts as 0.
int SeasonPlays() {
    const int target = Data().SeasonCollectTarget();
    const std::vector<std::string> counts = SplitText(Data().SeasonCountStrs(), ',');
    if (target < 0 || target >= static_cast<int>(counts.size())) return 0;
    return platform::ParseIntOr(counts[static_cast<size_t>(target)], 0);
}

// A null sprite leaves the picture already on the node, so a failed lookup through At() keeps the
// old image rather than blanking it.
void SetSprite(Transform* t, platform::Sprite* sprite, bool nativeSize) {
    auto* img = Get<platform::Image>(t);
    if (!img || !sprite) return;
    img->SetSprite(sprite);
    if (nativeSize) img->SetNativeSize();
}

platform::Sprite* At(const std::vector<platform::Sprite*>& list, size_t i) { return i < list.size() ? list[i] : nullptr; }

}  // namespace

const platform::FieldTable<SeasonPanel>& SeasonPanel::Fields() {
    static const platform::FieldTable<SeasonPanel> table{"SeasonPanel", {
        platform::Field<&SeasonPanel::Golds>("Golds"),
        platform::Field<&SeasonPanel::RewardPngs>("RewardPngs"),
        platform::Field<&SeasonPanel::RewardPngs2>("RewardPngs2"),
    }};
    return table;
}

SeasonPanel::SeasonPanel() = default;
SeasonPanel::~SeasonPanel() = default;

// Day 1 leaves 15 days, and day 16 or later leaves 0, never a negative number.
int SeasonPanel::DaysLeft(int day) { return std::max(0, 16 - day); }

// Adds up rewards of the same kind, keeping the order in which kinds first appear. Kind 9 is the
// exception: its number is an avatar id, not a quantity, so adding two would name a different
// avatar. For example "0;50", "9;101", "0;20", "9;102" becomes "0;70", "9;101", "9;102".
std::vector<std::string> SeasonPanel::MergeRewards(const std::vector<std::string>& rewards) {
    std::vector<std::string> merged;
    std::vector<std::array<int, 2>> parsed;
    for (const std::string& r : rewards) {
        const std::vector<std::string> parts = SplitText(r, ';');
        if (parts.size() != 2) {
            platform::Log::Warning("SeasonPanel: reward \"" + r + "\" is not kind;amount; left out");
            continue;
        }
        const int kind = platform::ParseIntOr(parts[0], -1), amount = platform::ParseIntOr(parts[1], 0);
        auto same = std::find_if(parsed.begin(), parsed.end(), [&](const auto& p) { return p[0] == kind; });
        if (kind != 9 && same != parsed.end()) (*same)[1] += amount;
        else parsed.push_back({kind, amount});
    }
    for (const auto& p : parsed) merged.push_back(Reward(p[0], p[1]));
    return merged;
}

// ---------------------------------------------------------------- state

int SeasonPanel::Level() const { return Data().CurUnlockLevel_Season(); }
int SeasonPanel::Stars() const { return Data().SeasonCurLevelGetStarNums(); }
// Stars needed to complete a level. A missing list or a level outside it gives 0, so a caller that
// divides by the result must check it first, as Start does for the slider.
int SeasonPanel::Need(int level) const {
    if (!needList || level < 0 || level >= static_cast<int>(needList->size())) return 0;
    return (*needList)[static_cast<size_t>(level)];
}
// The smallest of the row nodes, the free rows and the paid rows. Loops bounded by this count can
// index all three without further checks.
int SeasonPanel::RowCount() const {
    const int rows = levelRows ? levelRows->childCount() : 0;
    return std::min(rows, static_cast<int>(std::min(freeRows.size(), payRows.size())));
}
bool SeasonPanel::PassOwned() const { return Data().IsPaySeason(); }
bool SeasonPanel::MaskShown() const { return Shown(mask.get()); }

// The season is finished when the player stands on the last entry of the need list and has its
// stars too. With an empty or missing list, last is -1 and the answer is false.
bool SeasonPanel::LastLevelComplete() const {
    const int last = needList ? static_cast<int>(needList->size()) - 1 : -1;
    return last >= 0 && Level() == last && Stars() >= Need(Level());
}

// How many rows can be claimed, counted from row 0. At level 3 the rows 0, 1 and 2 are open, so
// the count is 3. The last level has no level after it to open its row, so completing its stars
// adds one. The clamp keeps the result within the rows that exist.
int SeasonPanel::ReachCount() const {
    const int c = LastLevelComplete() ? Level() + 1 : Level();
    return std::clamp(c, 0, RowCount());
}

// Works from shownLevel, not Level(), because during a level-up the list first shows the previous
// level. The row at shownLevel itself is still in progress and counts as reached only if it is the
// last row and its stars are complete, the same exception ReachCount makes.
bool SeasonPanel::Reached(int i) const {
    if (i < shownLevel) return true;
    return i == shownLevel && i == RowCount() - 1 && Stars() >= Need(shownLevel);
}

Transform* SeasonPanel::Row(int i) const {
    return levelRows && i >= 0 && i < levelRows->childCount() ? levelRows->GetChild(i) : nullptr;
}

// ---------------------------------------------------------------- creation

void SeasonPanel::Awake() {
    // The steps below depend on their order. Rows are padded to eight columns before anything
    // reads column 7, the starter avatar is settled before the reward lists are built from the
    // rows, and levelRows is found before RowCount is used, since without it the count is 0 and
    // the lists come out empty.
    BaseUI<SeasonPanel>::Awake();
    PreData* pre = PreData::Instance();
    needList = pre->SeasonArrNeed2();
    if (auto f = pre->SeasonArrFree()) freeRows = *f;
    if (auto p = pre->SeasonArrPay()) payRows = *p;
    for (auto* rows : {&freeRows, &payRows})
        for (auto& row : *rows) row.resize(8, 0);
    AdjustStarterAvatarReward();

    const std::vector<std::string> state = SplitText(Data().SeasonCurGetLevel(), ';');
    // The saved text is "free;pay", each half the number of rows already claimed on that track and
    // so also the index of the next row to claim. "3;1" means free rows 0 to 2 and paid row 0 are
    // taken, and free row 3 and paid row 1 come next.
    freeGetLevel = state.size() == 2 ? platform::ParseIntOr(state[0], -1) : -1;
    payGetLevel = state.size() == 2 ? platform::ParseIntOr(state[1], -1) : -1;
    if (freeGetLevel < 0 || payGetLevel < 0) {
        // Never written so by the game: nothing is taken as claimed rather than the pass stuck.
        platform::Log::Warning("SeasonPanel: claim state \"" + platform::Log::Cut(Data().SeasonCurGetLevel()) + "\" is unreadable; read as 0;0");
        freeGetLevel = std::max(freeGetLevel, 0);
        payGetLevel = std::max(payGetLevel, 0);
    }
    seasonDay = Common::GetSeasonDay();

    auto ref = [](Transform* t) { return platform::Ref<Transform>(t); };
    panelBg = ref(transform()->Find("bg"));
    Transform* bgT = panelBg.get();
    scrollView = ref(Child(bgT, "Scroll View"));
    listContent = ref(Child(scrollView.get(), "Viewport/Content"));
    levelRows = ref(Child(listContent.get(), "items"));
    progressBox = ref(Child(bgT, "progress"));
    bottomShow = ref(Child(bgT, "bottom/show"));
    buyButton = ref(Child(bgT, "btn_buy"));
    closeButton = ref(Child(bgT, "btn_close"));
    getAllButton = ref(Child(bgT, "btn_GetAll"));
    mask = ref(transform()->Find("mask"));
    if (RowCount() != static_cast<int>(freeRows.size()))
        platform::Log::Warning(platform::Format("SeasonPanel: {0} season levels for {1} rows; the rows shown are the fewer",
                                                freeRows.size(), levelRows ? levelRows->childCount() : 0));
    BuildSeasonRewardLists();
}

// The first row can carry both an avatar in column 7 and goods in columns 0 to 6, and this leaves
// one of them. The avatar id splits into a group and an index, the group selects a status text,
// and the character at that index decides: '1' keeps the avatar and clears the goods, '0' or '2'
// drops the avatar and keeps the goods. Any other character, or an index outside the text, leaves
// the row as it is.
void SeasonPanel::AdjustStarterAvatarReward() {
    auto* pd = PlayerDataManager::Instance();
    for (bool paid : {false, true}) {
        auto& rows = paid ? payRows : freeRows;
        if (rows.empty() || rows[0][7] == 0) continue;
        const std::array<int, 2> head = Common::SplitHeadId(rows[0][7]);
        std::string mask;
        if (head[0] == 2) mask = pd->Head_limit_show();
        else if (head[0] == 1) mask = pd->Head_rare_show();
        else if (!paid) mask = pd->Head_common_show();
        else continue;
        if (head[1] < 0 || head[1] >= static_cast<int>(mask.size())) continue;
        const char c = mask[static_cast<size_t>(head[1])];
        if (c == '1') {
            for (int k = 0; k < 7; ++k) rows[0][static_cast<size_t>(k)] = 0;
        } else if (c == '0' || c == '2') {
            rows[0][7] = 0;
        }
    }
}

// Turns each row's columns into "kind;amount" texts. A list is added even for a row with no
// rewards, because the claim code uses the row number as the index into these lists.
void SeasonPanel::BuildSeasonRewardLists() {
    freeRewardLists.clear();
    payRewardLists.clear();
    for (int i = 0; i < RowCount(); ++i) {
        for (bool paid : {false, true}) {
            const std::vector<int>& amounts = (paid ? payRows : freeRows)[static_cast<size_t>(i)];
            std::vector<std::string> list;
            for (int c = 0; c < 8; ++c) {
                if (amounts[static_cast<size_t>(c)] <= 0) continue;
                list.push_back(Reward(ColumnKinds[c], amounts[static_cast<size_t>(c)]));
                if (c == 7) hasAvatarReward = true;
            }
            (paid ? payRewardLists : freeRewardLists).push_back(std::move(list));
        }
    }
}

// ---------------------------------------------------------------- first frame

void SeasonPanel::Start() {
    // The inner call runs first and returns the scale the card will end at. It has to be passed
    // on, as a card that is still popping in does not yet have that scale to read.
    KeepUnderHomeTopBar(FitCardToWidth());
    // A claim's goods landed: the list scrolls to the row that can be claimed next.
    ActionsPanel::FlightLanded().Listen(this, [this](const std::string& source) {
        // Matches the sources of both the free and the paid claims, as each name contains
        // "season". Row -1 lets ScrollViewPos pick the next claim row from the counters, which
        // have moved on by then.
        if (source.find("season") != std::string::npos) ScrollViewPos(false, -1);
    });
    Transform* bgT = panelBg.get();
    SetLabel(Child(bgT, "time/Text"), platform::Format(TextById(20069), DaysLeft(seasonDay)));
    SetLabel(Child(bgT, "titleRight/title_free/Text"), TextById(20071));
    SetLabel(Child(bgT, "titleLeft/title_pay/Text"), TextById(20070));
    SetLabel(Child(bgT, "title/Text"), TextById(20070));
    SetLabel(Child(getAllButton.get(), "Text"), TextById(20275));
    SetLabel(Child(buyButton.get(), "Text"), TextById(PassOwned() ? 20142 : 20070));
    SetLabel(Child(buyButton.get(), "btn_Get/Text"), TextById(20143));

    const int level = Level(), need = Need(level), stars = Stars();
    auto* slider = Get<platform::Slider>(Child(progressBox.get(), "progress"));
    if (LastLevelComplete()) {
        if (slider) slider->SetValue(1);
        SetLabel(Child(progressBox.get(), "Text"), TextById(20151));
    } else {
        // A level without a need would divide by zero, so it shows an empty bar.
        if (slider) slider->SetValue(need > 0 ? static_cast<float>(stars) / static_cast<float>(need) : 0.0f);
        SetLabel(Child(progressBox.get(), "Text"), platform::Format("{0}/{1}", stars, need));
    }
    SetLabel(Child(progressBox.get(), "level/Text"), platform::Format("{0}", level));
    ShowCollectTarget();
    SetActive(bottomShow.get(), false);

    Wire(buyButton.get(), &SeasonPanel::BuySeasonPass);
    Wire(closeButton.get(), &SeasonPanel::CloseSeasonPanel);
    Wire(getAllButton.get(), &SeasonPanel::ClaimAllSeasonRewards);
    // Without the pass, a tap on a paid cell leads to the lock's shake. RefreshRow strips the paid
    // cells' listeners only once the pass is owned, so these survive every refresh until then.
    if (!PassOwned()) {
        for (int i = 0; i < RowCount(); ++i)
            if (auto* b = PanelNodes::ButtonOf(Child(Row(i), "pay")))
                b->onClick.AddListener(
                    [self = platform::Ref<SeasonPanel>(this), i] {
                        if (self) self->TapPaidCell(i);
                    },
                    AliveToken());
    }
    // For a pass already owned this sets ownedShown_ without the animation; otherwise the first
    // Update would take it for a new purchase and play the unlock.
    PayUpdateShow(false);
    ShowSeasonRows();
}

// Shrinks the card when it and its overhanging close button are wider than the panel less its
// margins, and returns the scale the card ends at. With a panel 1000 wide the room is 960. A card
// 1000 wide with no overhang at scale 1 is fitted to 0.96, and a height of 2000 becomes about
// 2083, which at 0.96 is still 2000 on screen.
float SeasonPanel::FitCardToWidth() {
    auto* root = Get<platform::RectTransform>(transform());
    auto* card = Get<platform::RectTransform>(panelBg.get());
    if (!root || !card || card->parent() != root) return 1;
    // Popping in, the card grows to the panel manager's scale; opened as the map opens it, it
    // stands at its own.
    const bool popping = card->localScale().x <= 0;
    const float s = popping ? BaseUIPanel::ContentScale(root) : card->localScale().x;
    // The close button stands over the card's right edge.
    float over = 0;
    // How far the button reaches past the card's right edge, which holds only when it is anchored
    // to that edge. At x 10, width 80, pivot 0.5 and scale 1 the overhang is 10 + 40 = 50. It is
    // counted on both sides below, so the width stays symmetrical.
    if (auto* r = Get<platform::RectTransform>(Child(panelBg.get(), "btn_close")); r && r->anchorMin().x == 1)
        over = std::max(0.0f, r->anchoredPosition().x + r->sizeDelta().x * (1 - r->pivot().x) * r->localScale().x);
    constexpr float kMargin = 20;
    const float width = card->rect().width + 2 * over, room = root->rect().width - 2 * kMargin;
    if (width <= 0 || s * width <= room) return s;
    // On a screen narrower than the card it shrinks to the width and grows in height by as much,
    // so it still fills the safe area from top to bottom.
    const float fitted = room / width, height = card->rect().height;
    // Only the difference in height is added to the size delta, because with stretched anchors the
    // delta is not the height itself.
    card->SetSizeDelta({card->sizeDelta().x, card->sizeDelta().y + height * s / fitted - height});
    if (popping) {
        // Any tween already running on the card is dropped first, as it would go on driving the
        // scale to a different end value.
        platform::DOKill(card);
        platform::DOScale(card, fitted, 0.2f).SetEase(platform::Ease::OutBack);
    } else {
        card->SetLocalScale({fitted, fitted, 1});
    }
    return fitted;
}

// Lowers the card's top so that it and the parts above it stay 20 units below the home screen's
// top bar. Without a bar, or with the card not directly under the panel, nothing changes.
void SeasonPanel::KeepUnderHomeTopBar(float s) {
    Transform* bar = LevelMapView().HomeTopBar();
    auto* root = Get<platform::RectTransform>(transform());
    auto* card = Get<platform::RectTransform>(panelBg.get());
    auto* barRect = Get<platform::RectTransform>(bar);
    if (!barRect || !root || !card || card->parent() != root) return;
    // FitCardToWidth may just have changed the card's size, so the layout is brought up to date
    // before corners and heights are read.
    platform::Canvas::ForceUpdateCanvases();
    // In the panel's own units; the card pops in to `s` about its pivot, so its extent is worked
    // out from its layout rather than read off its (still growing) scale.
    platform::Vector3 corners[4];
    barRect->GetWorldCorners(corners);
    float barBottom = root->InverseTransformPoint(corners[0]).y;
    for (const platform::Vector3& c : corners) barBottom = std::min(barBottom, root->InverseTransformPoint(c).y);
    // The parts standing above the card's top edge: the title ribbon and the close button.
    float over = 0;
    for (Transform* part : {Child(panelBg.get(), "title"), Child(panelBg.get(), "btn_close")})
        if (auto* r = Get<platform::RectTransform>(part); r && r->anchorMin().y == 1 && r->anchorMax().y == 1)
            over = std::max(over, r->anchoredPosition().y + r->sizeDelta().y * (1 - r->pivot().y) * r->localScale().y);
    const float height = card->rect().height, above = 1 - card->pivot().y;
    const float pivotY = card->localPosition().y;
    constexpr float kGap = 20;
    const float newTop = barBottom - kGap;
    // Compares the top of the card, with its overhang, to the limit. Take scale 1, height 2000,
    // pivot 0.5 at y 0 and an overhang of 50: the top is at 1050. A bar bottom at 900 sets the
    // limit at 880, so the card has to give way.
    if (pivotY + s * (height * above + over) <= newTop) return;
    // The card keeps its bottom (laid out inside the safe area) and lowers its top; the list
    // gives up the height.
    const float bottom = pivotY - s * height * (1 - above);
    // Continuing those numbers, the bottom is at -1000, so the height becomes 880 + 1000 - 50 =
    // 1830.
    const float fitted = std::clamp((newTop - bottom) / s - over, 0.0f, height);
    card->SetSizeDelta({card->sizeDelta().x, card->sizeDelta().y - (height - fitted)});
    // Changing the height moves both edges about the pivot, so the card is shifted to put the
    // bottom back. Here the shift is 880 - (915 + 50) = -85, which puts the top at 880 and the
    // bottom at -1000 again.
    const float shift = newTop - s * (fitted * above + over) - pivotY;
    card->SetAnchoredPosition({card->anchoredPosition().x, card->anchoredPosition().y + shift});
}

void SeasonPanel::ShowCollectTarget() {
    Transform* bgT = panelBg.get();
    Transform* icon = Child(progressBox.get(), "icon");
    Transform* top = Child(bgT, "topIcon");
    const std::vector<platform::Sprite*>* seasonIcons = LevelMapView().LevelMapSprites("SeasonPngs_season");
    // This text, along with the icons already on the nodes, stands for any target without a case
    // below.
    int textId = 20230;
    switch (static_cast<SeasonCollectTarget>(Data().SeasonCollectTarget())) {
        case SeasonCollectTarget::Bubble_Blue:
            textId = 20152;
            if (icon && icon->childCount() > 0) SetActive(icon->GetChild(0), false);
            // The coloured bubble pictures belong to the game screen and are asked for only while
            // it is up. Otherwise the icon keeps its picture.
            if (LevelScreenView().IsGameUIUp()) {
                const std::vector<platform::Sprite*>* bubbles = LevelScreenView().GameUISprites("ColorBubblePngs");
                SetSprite(icon, bubbles ? At(*bubbles, 2) : nullptr, false);
            }
            if (top) top->SetLocalScale({1, 1, 1});
            if (seasonIcons) SetSprite(top, At(*seasonIcons, 1), false);
            break;
        case SeasonCollectTarget::Football:
            textId = 20258;
            if (icon && icon->childCount() > 0) SetActive(icon->GetChild(0), false);
            if (top) top->SetLocalScale({1, 1, 1});
            if (seasonIcons) SetSprite(top, At(*seasonIcons, 2), false);
            break;
        default: break;
    }
    SetLabel(Child(bgT, "Text"), TextById(textId));
}

// Replaces the button's listeners instead of adding one. RefreshRow wires the claim cell again on
// every refresh, and piled-up listeners would run several claims on a single tap.
void SeasonPanel::Wire(Transform* button, void (SeasonPanel::*handler)()) {
    platform::Button* b = PanelNodes::ButtonOf(button);
    if (!b) return;
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(
        [self = platform::Ref<SeasonPanel>(this), handler] {
            if (self) (self.get()->*handler)();
        },
        AliveToken());
}

void SeasonPanel::ShowSeasonRows() {
    const int prev = Data().SeasonPrevLevel();
    // A stored previous level that differs from the current one means a level-up has not been
    // presented yet; -1 means there is none. The mask goes up first, which makes claims and
    // closing do nothing, and the rows are drawn at the old level for the presentation to start
    // from.
    if (prev != Level() && prev != -1) {
        SetActive(mask.get(), true);
        shownLevel = std::clamp(prev, 0, std::max(0, RowCount() - 1));
        After("season1", 0.3f, 0);
        RefreshSeasonRows();
        ScrollViewPos(true, static_cast<float>(prev));
        return;
    }
    shownLevel = Level();
    RefreshSeasonRows();
    ScrollViewPos(true, -1);
}

// ---------------------------------------------------------------- rows

void SeasonPanel::RefreshSeasonRows() {
    if (Transform* header = listContent && listContent->childCount() > 0 ? listContent->GetChild(0) : nullptr) {
        SetLabel(Child(header, "free/show1/Image/Text"), TextById(20071));
        SetLabel(Child(header, "pay/show1/Image/Text"), TextById(20070));
    }
    for (int i = 0; i < RowCount(); ++i) RefreshRow(i);
    UpdateGetAllButton();
}

void SeasonPanel::RefreshRow(int i) {
    Transform* row = Row(i);
    Transform* freeCell = Child(row, "free");
    Transform* payCell = Child(row, "pay");
    const bool owned = PassOwned();
    for (bool paid : {false, true}) {
        Transform* cell = paid ? payCell : freeCell;
        SetActive(Child(cell, "show1"), true);
        Transform* show2 = Child(cell, "show2");
        SetActive(show2, true);
        const std::vector<int>& amounts = (paid ? payRows : freeRows)[static_cast<size_t>(i)];
        // The number of filled columns selects the cell's layout: three rewards use the third
        // child of show2. Counts with no matching layout leave the cell empty.
        const int n = static_cast<int>(std::count_if(amounts.begin(), amounts.end(), [](int a) { return a != 0; }));
        if (!show2) continue;
        for (int k = 0; k < show2->childCount(); ++k) SetActive(show2->GetChild(k), false);
        Transform* layout = n >= 1 && n <= show2->childCount() ? show2->GetChild(n - 1) : nullptr;
        SetActive(layout, true);
        // Child 0 of a layout is not a reward slot, so filling starts at child 1. Empty columns
        // are skipped without using up a slot.
        int next = 1;
        for (int c = 0; c < 8 && layout; ++c) {
            const int amount = amounts[static_cast<size_t>(c)];
            if (amount == 0) continue;
            Transform* slot = next < layout->childCount() ? layout->GetChild(next) : nullptr;
            const bool first = next == 1;
            ++next;
            Transform* icon = Child(slot, "icon");
            Transform* text = Child(slot, "Text");
            const std::string value = platform::Format("{0}", amount);
            switch (c) {
                case 0:
                    // Up to 99 gold uses one picture enlarged by half, and 100 or more uses the
                    // next picture at its own size.
                    SetSprite(icon, At(Golds, amount <= 99 ? 1 : 2), true);
                    if (icon) icon->SetLocalScale(amount <= 99 ? platform::Vector3{1.5f, 1.5f, 1} : platform::Vector3{1, 1, 1});
                    SetLabel(text, value);
                    break;
                case 1:
                    SetSprite(icon, At(RewardPngs2, 0), true);
                    if (icon) icon->SetLocalScale({1.2f, 1.2f, 1});
                    SetActive(text, true);
                    SetLabel(text, value);
                    break;
                case 2: case 3: case 4: case 5:
                    SetSprite(icon, At(RewardPngs, static_cast<size_t>(ColumnKinds[c])), true);
                    if (auto* shadow = Get<platform::Shadow>(icon)) shadow->SetEnabled(true);
                    if (icon) icon->SetLocalScale({0.8f, 0.8f, 1});
                    // a booster's count is its amount text, shown where the cell has room
                    SetLabel(text, platform::Format("x{0}", amount));
                    if (first && n > 1) SetActive(text, false);
                    break;
                case 6:
                    SetSprite(icon, At(RewardPngs, 6), paid);
                    if (paid && icon) {
                        icon->SetLocalScale({0.4f, 0.4f, 1});
                        icon->SetLocalRotation(15);
                    }
                    SetLabel(text, platform::Format("x{0}", amount));
                    break;
                case 7:
                    // The number in this column is an avatar id, so it selects the picture and its
                    // text is hidden instead of being shown as an amount.
                    SetSprite(icon, Common::GetHeadSprite(amount), false);
                    if (auto* outline = Get<platform::Outline>(icon)) outline->SetEnabled(true);
                    SetActive(text, false);
                    break;
            }
        }
    }

    Transform* level = Child(row, "level");
    // The first row is always drawn as unlocked and with an icon in place of a number, even at
    // level 0, when Reached(0) is still false.
    if (i == 0) {
        SetActive(Child(level, "unLock/Text"), false);
        SetActive(Child(level, "lock"), false);
        SetActive(Child(level, "unLock"), true);
        SetActive(Child(level, "icon"), true);
    } else if (Reached(i)) {
        SetActive(Child(level, "lock"), false);
        SetActive(Child(level, "unLock"), true);
        SetLabel(Child(level, "unLock/Text"), platform::Format("{0}", i));
    } else {
        SetActive(Child(level, "lock"), true);
        SetLabel(Child(level, "lock/Text"), platform::Format("{0}", i));
        SetActive(Child(level, "unLock"), false);
    }

    Transform* glow = Child(row, "guang");
    SetActive(glow, false);
    SetActive(Child(row, "lock"), false);
    // This lock marks the row in progress, the first one not reached yet. It is left off the last
    // row once that row's stars are complete, as nothing remains to unlock.
    if (i == shownLevel && !(i == RowCount() - 1 && Stars() >= Need(shownLevel))) SetActive(Child(row, "lock"), true);
    if (owned) SetActive(Child(payCell, "lock"), false);

    SetActive(Child(freeCell, "btn_Get"), false);
    SetActive(Child(payCell, "btn_Get"), false);
    if (owned)
        if (auto* b = PanelNodes::ButtonOf(payCell)) b->onClick.RemoveAllListeners();
    // Claim handlers from an earlier refresh are taken off before the one current claim cell is
    // wired below, so a row that has been claimed stops reacting.
    if (auto* b = PanelNodes::ButtonOf(freeCell)) b->onClick.RemoveAllListeners();

    const bool reached = Reached(i);
    if (reached) {
        bool paidClaim = false;
        int claimRow = -1;
        // One claim button is offered at a time. With the pass, the paid reward of a row comes
        // before the free one: from free 2 and paid 2 the paid row 2 is offered, the counters
        // become 2 and 3, and then free row 2 is offered. A pass bought late, at free 5 and paid
        // 0, offers paid rows 0 to 5 before free row 5.
        if (payGetLevel > freeGetLevel) claimRow = freeGetLevel;
        else if (owned) paidClaim = true, claimRow = payGetLevel;
        else claimRow = freeGetLevel;
        if (claimRow == i) {
            Transform* cell = paidClaim ? payCell : freeCell;
            Transform* get = Child(cell, "btn_Get");
            SetActive(get, true);
            SetLabel(Child(get, "Text"), TextById(31200));
            // The whole cell takes the tap, so the small button inside it keeps no listeners of
            // its own.
            if (auto* b = PanelNodes::ButtonOf(get)) b->onClick.RemoveAllListeners();
            Wire(cell, paidClaim ? &SeasonPanel::ClaimPayReward : &SeasonPanel::ClaimFreeReward);
        }
        // The glow follows the lowest row with something left to claim, which for an owner is the
        // track that lags behind.
        const int glowRow = owned ? std::min(freeGetLevel, payGetLevel) : freeGetLevel;
        if (i == glowRow && glow) {
            SetActive(glow, true);
            // Refreshes are frequent, so a sweep already running on this row is left alone instead
            // of jumping back to its start. For a new row the old sweep is stopped first.
            if (glowTarget.get() != glow) {
                if (glowTarget) platform::Tweens::Kill(glowTarget.get());
                platform::Vector3 p = glow->localPosition();
                // The sweep starts at x -1850 and moves 3900 to the right in one second, ending at
                // 2050, then waits a second before repeating without end.
                glow->SetLocalPosition({-1850, p.y, 0});
                platform::Tweens::Sequence()
                    .Append(platform::DOLocalMoveX(glow, 3900, 1).SetRelative())
                    .AppendInterval(1)
                    .SetLoops(-1)
                    .SetTarget(glow);
                glowTarget = platform::Ref<Transform>(glow);
            }
        }
    }
    // The sweep loops forever, so it is killed when its row no longer glows. Clearing glowTarget
    // lets the same row start again later.
    if (glowTarget.get() == glow && !Shown(glow)) {
        platform::Tweens::Kill(glow);
        glowTarget.Reset();
    }

    SetActive(Child(freeCell, "complete"), reached && i < freeGetLevel);
    SetActive(Child(payCell, "complete"), reached && owned && i < payGetLevel);
}

// Counts the unclaimed cells among the open rows and shows the button from one upwards. With four
// rows open, free 2 and paid 1, an owner has 2 + 3 = 5 cells waiting, while a player without the
// pass has only the 2 free ones.
void SeasonPanel::UpdateGetAllButton() {
    if (LastLevelComplete()) lastLevelComplete = true;
    const int c = ReachCount();
    int count = 0;
    for (int i = 0; i < RowCount(); ++i) {
        if (freeGetLevel <= i && i < c) ++count;
        if (PassOwned() && payGetLevel <= i && i < c) ++count;
    }
    SetActive(getAllButton.get(), count >= 1);
}

// ---------------------------------------------------------------- claims

void SeasonPanel::ClaimFreeReward() { ClaimSeasonReward(false, freeGetLevel); }
// Both claim handlers pass their track's current counter as the row, so in ClaimSeasonReward only
// the reach limit can still turn them down.
void SeasonPanel::ClaimPayReward() { ClaimSeasonReward(true, payGetLevel); }

// The listener was added while the pass was not owned and may outlive that, so ownership is
// checked again. Without the pass the call ends in the lock's shake and claims nothing.
void SeasonPanel::TapPaidCell(int row) {
    if (PassOwned()) return;
    ClaimSeasonReward(true, row);
}

void SeasonPanel::ClaimSeasonReward(bool paid, int row) {
    if (MaskShown()) return;
    if (paid && !PassOwned()) {
        PanelWidgets::PlaySound("sound_season_payLockClick");
        Transform* lock = Child(Row(row), "pay/lock");
        if (!lock) return;
        // Quick taps would stack their swings, so the old ones are stopped and the lock is
        // straightened. The three turns are chained by delays: to 15 degrees until 0.1 s, to -15
        // until 0.3 s and back to 0 at 0.4 s.
        platform::Tweens::Kill(lock);
        lock->SetLocalRotation(0);
        platform::DOLocalRotate(lock, 15, 0.1f);
        platform::DOLocalRotate(lock, -15, 0.2f).SetDelay(0.1f);
        platform::DOLocalRotate(lock, 0, 0.1f).SetDelay(0.3f);
        return;
    }
    // A claim handler only sits on the next claim's row; anything else is a stale tap.
    if (row != (paid ? payGetLevel : freeGetLevel) || row >= ReachCount()) return;
    const int c = ReachCount();
    {
        // The reward and the claim that pays it are one write: closing or a kill at any moment
        // after the tap neither loses the reward nor pays it twice.
        platform::Prefs::Batch batch;
        if (paid) ++payGetLevel;
        else ++freeGetLevel;
        // Uses the row passed in, because the counter already points at the next one.
        BuildClaimList(paid, row);
        // Clears the badge flag once nothing is left to claim. For a free claim the free counter
        // is enough: an owner is offered a free row only when the paid track is ahead, so with
        // four rows open, free going from 3 to 4 means paid is already at 4. A paid claim has to
        // check both tracks.
        if ((!paid && freeGetLevel == c) || (paid && freeGetLevel == c && payGetLevel >= c)) Data().SetIsCanGet_season(false);
        StoreClaimState();
        OpenRewards(paid ? "season_pay" : "season_free", paid ? "Money" : "Free");
    }
    AvatarGuideHook();
    LevelMapView().RefreshSeasonBadge();
    RefreshSeasonRows();
    AnalyticsServerManager::Instance()->TrackSeasonGetReward(SeasonName(), SeasonPlays(), freeGetLevel, payGetLevel);
}

// Fills claimList with one row's rewards for OpenRewards to hand on. A row outside the lists
// leaves it empty, not holding the previous claim.
void SeasonPanel::BuildClaimList(bool paid, int row) {
    claimList.clear();
    const auto& lists = paid ? payRewardLists : freeRewardLists;
    if (row < 0 || row >= static_cast<int>(lists.size())) return;
    claimList = lists[static_cast<size_t>(row)];
    for (const std::string& r : claimList)
        if (r.rfind("9;", 0) == 0) hasAvatarReward = true;
}

// Collects every unclaimed reward of the open rows, using the same ranges as UpdateGetAllButton,
// and merges equal kinds into one entry. It reads the claim counters, so it has to run before they
// are advanced.
void SeasonPanel::BuildClaimAllList() {
    const int c = ReachCount();
    std::vector<std::string> all;
    for (int i = 0; i < RowCount(); ++i) {
        if (freeGetLevel <= i && i < c)
            all.insert(all.end(), freeRewardLists[static_cast<size_t>(i)].begin(), freeRewardLists[static_cast<size_t>(i)].end());
        if (PassOwned() && payGetLevel <= i && i < c)
            all.insert(all.end(), payRewardLists[static_cast<size_t>(i)].begin(), payRewardLists[static_cast<size_t>(i)].end());
    }
    claimList = MergeRewards(all);
}

void SeasonPanel::ClaimAllSeasonRewards() {
    if (MaskShown()) return;
    PanelWidgets::PlaySound("sound_levelclick");
    BuildClaimAllList();
    // The button can be up with only empty rows behind it. It is then hidden, and the counters
    // stay where they are.
    if (claimList.empty()) {
        SetActive(getAllButton.get(), false);
        return;
    }
    const int c = ReachCount();
    {
        platform::Prefs::Batch batch;
        // Taking the larger value means a stored counter already beyond the open rows is never
        // moved back, which would offer claimed rows again.
        freeGetLevel = std::max(freeGetLevel, c);
        if (PassOwned()) payGetLevel = std::max(payGetLevel, c);
        Data().SetIsCanGet_season(false);
        StoreClaimState();
        OpenRewards("season_free", "Free");
    }
    AvatarGuideHook();
    LevelMapView().RefreshSeasonBadge();
    RefreshSeasonRows();
    SetActive(getAllButton.get(), false);
}

// Writes the same "free;pay" text that Awake reads. Both claim paths call it inside their batch,
// after the counters have moved.
void SeasonPanel::StoreClaimState() {
    Data().SetSeasonCurGetLevel(platform::Format("{0};{1}", freeGetLevel, payGetLevel));
}

// Shows claimList in the reward panel, so the list has to be built before this is called. Keep
// "season" in the source name, since Start's listener looks for that word before it scrolls the
// list.
void SeasonPanel::OpenRewards(const std::string& source, const std::string& tag) {
    Transform* panel = BaseUIPanel::Instance()->LoadPref(PanelId::RewardPanel, true, false, 0);
    auto* reward = panel ? panel->gameObject()->GetComponent<RewardPanel>() : nullptr;
    if (!reward) {
        platform::Log::Warning("SeasonPanel: the reward panel did not open; the season rewards wait unshown");
        return;
    }
    reward->Actions(RewardBoxType::box, source, std::nullopt, "noBox", claimList, true, tag, platform::Vector3::zero());
}

// Marks the first-avatar guide as finished and arranges for it to play once the reward panel
// closes. A guide already in the finished text is not started again, and the flag keeps a second
// claim from adding a second listener.
void SeasonPanel::AvatarGuideHook() {
    if (!hasAvatarReward) return;
    if (Data().GuideOnceStrs_finish().find(EnumName(OnceGuideType::Head_First)) != std::string::npos) return;
    Common::FinishOnceGuide(OnceGuideType::Head_First);
    if (avatarCallbackSet_) return;
    avatarCallbackSet_ = true;
    RewardPanel::IsClosePanelEnd2().Add(
        [self = platform::Ref<SeasonPanel>(this)](bool) {
            if (self) self->OnAvatarRewardClosed(ActionsPanel::Instance() != nullptr);
        },
        AliveToken());
}

// The reward panel can close while the goods are still flying in; that call is ignored and a later
// close is awaited. Clearing the flag makes this run once. IsJumpClose is set before OnClose so
// that the map does not continue its other popups on top of the avatar guide.
void SeasonPanel::OnAvatarRewardClosed(bool flyInOpen) {
    if (flyInOpen || !avatarCallbackSet_) return;
    avatarCallbackSet_ = false;
    IsJumpClose = true;
    OnClose();
    LevelMapView().AvatarGuide();
}

// ---------------------------------------------------------------- scrolling, buying, closing

void SeasonPanel::ScrollViewPos(bool immediate, float row) {
    auto* scroll = Get<platform::ScrollRect>(scrollView.get());
    if (!scroll) return;
    // An explicit row is scrolled to with the row before it as the anchor, so row 4 gives 3. With
    // -1 the target is the next row to claim, on the lagging track if the pass is owned.
    float t = row > -1 ? row - 1
                       : static_cast<float>(PassOwned() ? std::min(freeGetLevel, payGetLevel) : freeGetLevel);
    const float h = Get<platform::RectTransform>(scrollView.get())->rect().height;
    auto* content = Get<platform::RectTransform>(listContent.get());
    const float total = content ? content->rect().height : 10400;
    // A list that fits the view has nothing to scroll, and the formula below would divide by zero
    // or a negative number.
    if (total <= h) return;
    // Position 1 is the top of the list and 0 the bottom. The target is placed a fifth of the view
    // below the top edge. With a view of 2000, content of 10400 and t = 5, the sum is 0.048 -
    // 0.238 + 1 = 0.81, or 1600 units down, which is 5 rows of 400 less 400. Row 0 gives more than
    // 1 and is clamped to the top.
    const float p = std::clamp((0.2f * h) / (total - h) + (-kRowHeight * t) / (total - h) + 1, 0.0f, 1.0f);
    // An earlier glide still running would overwrite the new position on its next step.
    platform::Tweens::Kill(scroll);
    if (immediate) {
        scroll->SetVerticalNormalizedPosition(p);
        return;
    }
    const float from = scroll->verticalNormalizedPosition();
    // The glide takes longer the further down the target lies: 0.5 s at the top, about 0.69 s at
    // position 0.81 and 1.5 s at the bottom.
    platform::Tweens::Float(from, p, (1 - p) + 0.5f, [s = platform::Ref<platform::ScrollRect>(scroll)](float v) {
        if (s) s->SetVerticalNormalizedPosition(v);
    }).SetTarget(scroll);
}

// Puts the buy button into its owned state. With animate set, the pass has just been bought: paid
// rows may now be waiting, so the claim flag and the map's badge are raised before the unlock
// plays.
void SeasonPanel::PayUpdateShow(bool animate) {
    if (animate) {
        Data().SetIsCanGet_season(true);
        LevelMapView().RefreshSeasonBadge();
        PlayUnlockAnimation();
    }
    if (!PassOwned()) return;
    ownedShown_ = true;
    if (auto* group = Get<platform::CanvasGroup>(buyButton.get())) group->SetBlocksRaycasts(false);
    SetActive(Child(buyButton.get(), "btn_Get"), false);
    SetLabel(Child(buyButton.get(), "Text"), TextById(20142));
}

// A pass bought in the shop while the window is open: the store's confirmation only sets the
// flag, so the window notices it here and plays the unlock as the diamond unlock does.
void SeasonPanel::Update() {
    // Runs once per purchase, because PayUpdateShow sets ownedShown_ as soon as the pass is owned.
    if (!ownedShown_ && PassOwned()) PayUpdateShow(true);
}

void SeasonPanel::BuySeasonPass() {
    if (PassOwned()) return;
    PanelWidgets::PlaySound("sound_levelclick");
    if (Edition::Get().Segment == PlayerSegment::Free) {
        BaseUIPanel::Instance()->LoadPref(PanelId::SeasonPayUnlockPanel, true, false, 0);
    } else {
        // Paying players buy the pass for money in the shop, whose first row is the season pass.
        BaseUIPanel::Instance()->LoadPref(PanelId::ShopPanel, true, false, 0);
    }
    AnalyticsServerManager::Instance()->TrackSeasonClickPurchase(SeasonName(), SeasonPlays(), Level());
}

void SeasonPanel::CloseSeasonPanel() {
    PanelWidgets::PlaySound("sound_levelclick");
    OnClose();
}

void SeasonPanel::OnClose() {
    // While the mask is up a presentation is running, so closing is ignored, whether it comes from
    // the button or from another caller.
    if (MaskShown()) return;
    RemoveBack();
    OnClose2();
    if (!IsJumpClose)
        LevelMapView().ContinuePopups();
}

void SeasonPanel::OnDisable() {
    // The glow loops without end and the glide is targeted at the scroll rect, so each needs its
    // own kill. The delayed presentation steps are stopped by name, and a step added under a new
    // tag has to be listed here as well.
    if (glowTarget) platform::Tweens::Kill(glowTarget.get());
    if (auto* scroll = Get<platform::ScrollRect>(scrollView.get())) platform::Tweens::Kill(scroll);
    for (const char* tag : {"season1", "unLockAction", "unLockAction2", "unLockAction3"})
        platform::Tweens::Kill(std::string("SeasonPanel.") + tag);
}

}  // namespace Pellora
