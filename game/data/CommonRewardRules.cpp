// The reward rules: the weighted picks, the reward roll of every reward source, the value-budget
// roll over the box table, and the avatar helpers.
#include <algorithm>
#include <cstdint>

#include "game/base/MetaRandom.h"
#include "game/base/SpriteList.h"
#include "game/base/TextLists.h"
#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/data/GameplayEnums.h"
#include "game/data/LevelAttempt.h"
#include "game/data/LevelMapPort.h"
#include "game/data/LevelScreenPort.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/SignInPort.h"
#include "game/data/TableColumns.h"
#include "game/data/CommonEnums.h"
#include "game/data/RewardKind.h"
#include "game/data/Tuning.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/resources/Resources.h"
#include "platform/store/Json.h"

namespace Pellora {
using platform::Format;
using platform::Log;

namespace {

// Element `index` of a screen's sprite list; null when the screen is not open.
platform::Sprite* SpriteIn(const std::vector<platform::Sprite*>* list, int index) {
    return list ? SpriteAt(*list, index) : nullptr;
}

// "kind;count" is the form of a reward entry throughout these rolls, and SortRewardsForDisplay
// splits it at the ';' again. For an avatar the second number is the head's id, not an amount.
std::string Entry(int kind, int count) { return Format("{0};{1}", kind, count); }

constexpr int kAvatar = RewardKinds::Code(RewardKind::Avatar);

int UnitValue(int kind) {
    // A kind without a table entry is worth 0, so it uses up none of a box's budget.
    auto it = Tuning::Get().RewardUnitValues.find(kind);
    return it == Tuning::Get().RewardUnitValues.end() ? 0 : it->second[0];
}

// What one unit of a reward is worth against a box's budget; an avatar counts by its group.
int ValueOf(int kind, int count) {
    // For an avatar item `count` is the group to draw from: group 1 is worth one unit, group 2
    // two, any other nothing.
    if (kind == kAvatar) return count == 1 ? UnitValue(kAvatar) : count == 2 ? 2 * UnitValue(kAvatar) : 0;
    return count * UnitValue(kind);
}

// The kinds and counts a roll has gathered, in the order they first came.
class RewardTally {
public:
    // A kind already present has its count raised: 10 and later 5 of kind 0 end as the single
    // entry "0;15".
    void Add(int kind, int count) {
        for (auto& e : entries_)
            if (e.first == kind) {
                e.second += count;
                return;
            }
        entries_.emplace_back(kind, count);
    }
    std::vector<std::string> ToList() const {
        std::vector<std::string> list;
        for (auto [kind, count] : entries_) list.push_back(Entry(kind, count));
        return list;
    }

private:
    std::vector<std::pair<int, int>> entries_;
};

// One item of a box table row; the part after '|' is what replaces it when it cannot be given.
struct BoxItem {
    int kind = 0, count = 0, weight = 0;
    std::vector<std::pair<int, int>> alternative;
};

int ParseCell(const std::string& text, const char* what, int row) {
    int v = 0;
    // A weight that reads as 0 is never drawn while another item of the row has a positive one, so
    // a bad cell takes its item out of the draw.
    if (platform::TryParseInt(text, v)) return v;
    Log::Warning(Format("Data/Reward_box row {0}: {1} '{2}' is no number; reading 0", row, what, text));
    return 0;
}

std::vector<BoxItem> ReadItems(const CsvRow& row, int rowIndex) {
    // The three columns run in parallel, separated by ';': the i-th kind belongs to the i-th count
    // and weight.
    auto kinds = SplitText(Cell(row, RewardBoxColumn::Reward_index), ';');
    auto counts = SplitText(Cell(row, RewardBoxColumn::Reward_num), ';');
    auto weights = SplitText(Cell(row, RewardBoxColumn::Reward_pro), ';');
    if (kinds.size() != counts.size() || kinds.size() != weights.size())
        Log::Warning(Format("Data/Reward_box row {0}: kinds, counts and weights differ in length", rowIndex));
    // With columns of unequal length only the positions present in all three are read, so no index
    // runs past the shortest.
    size_t n = std::min({kinds.size(), counts.size(), weights.size()});
    std::vector<BoxItem> items;
    for (size_t i = 0; i < n; ++i) {
        auto kindParts = SplitText(kinds[i], '|');
        auto countParts = SplitText(counts[i], '|');
        BoxItem item;
        item.kind = ParseCell(kindParts[0], "kind", rowIndex);
        item.count = ParseCell(countParts[0], "count", rowIndex);
        item.weight = ParseCell(weights[i], "weight", rowIndex);
        // The replacement needs its part in both columns. Kind "9|0:1" with count "1|10:2" is an
        // item of kind 9 whose replacements are ten of kind 0 and two of kind 1.
        if (kindParts.size() > 1 && countParts.size() > 1) {
            auto altKinds = SplitText(kindParts[1], ':');
            auto altCounts = SplitText(countParts[1], ':');
            for (size_t a = 0; a < std::min(altKinds.size(), altCounts.size()); ++a)
                item.alternative.emplace_back(ParseCell(altKinds[a], "kind", rowIndex),
                                              ParseCell(altCounts[a], "count", rowIndex));
        }
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<std::vector<std::string>> LoadSegmentRewards(const char* path) {
    std::vector<std::vector<std::string>> lists;
    auto text = platform::Resources::LoadText(path);
    // A file that cannot be loaded gives no lists and no log here, whereas a file without lists
    // for the current segment is logged below.
    if (!text) return lists;
    auto doc = platform::ParseJson(*text);
    std::string segment(EnumName(Edition::Get().Segment));
    const platform::Json* part = doc ? platform::JChild(*doc, segment.c_str()) : nullptr;
    const platform::Json* rewards = part ? platform::JChild(*part, "reward") : nullptr;
    if (!rewards || !rewards->is_array()) {
        Log::Warning(Format("{0} has no reward lists for the segment {1}", path, segment));
        return lists;
    }
    for (const auto& list : *rewards) {
        std::vector<std::string> entries;
        if (list.is_array())
            for (const auto& e : list)
                if (e.is_string()) entries.push_back(e.get<std::string>());
        // An element that is no array still adds an empty list, so later lists keep their index;
        // callers pick by tier or by a drawn index.
        lists.push_back(std::move(entries));
    }
    return lists;
}

char MaskAt(const std::string& mask, int index) {
    // A mask shorter than the index reads as '0', which the callers take as not owned.
    return index >= 0 && index < static_cast<int>(mask.size()) ? mask[static_cast<size_t>(index)] : '0';
}

}  // namespace

// ---------------------------------------------------------------- weighted picks

// A draw from 1 to the sum goes to the first index whose running sum reaches it (<=), so each
// index takes exactly its weight of draws; "first sum above the draw, else index 0" would hand
// the draw equal to the total to index 0 even when its weight is 0.
int Common::WeightedIndexOfDraw(const std::vector<int>& weights, int draw) {
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        // A negative weight counts as 0. Weights {20, 60, 20} send draws 1 to 20 to index 0, 21 to
        // 80 to index 1 and 81 to 100 to index 2; a draw above the sum falls through to 0.
        sum += std::max(0, weights[i]);
        if (draw <= sum) return static_cast<int>(i);
    }
    return 0;
}

int Common::PickWeightedIndex(const std::vector<int>& weights, int total) {
    int sum = 0;
    for (int w : weights) sum += std::max(0, w);
    // With no positive weight there is nothing to draw over, and index 0 is the answer.
    if (sum <= 0) return 0;
    // Drawn over the weights' own sum, not `total`: a table whose weights miss their total would
    // otherwise send the surplus draws to index 0 or never reach its last entries.
    if (sum != total)
        Log::Warning(Format("PickWeightedIndex: the weights add up to {0}, not {1}; drawing over {0}", sum, total));
    // The upper bound of an integer Range is exclusive, hence the + 1 that lets the draw reach the
    // sum.
    int draw = MetaRandom::Range(1, sum + 1);
    int index = WeightedIndexOfDraw(weights, draw);
    Log::Debug(Format("{0}================随机Index===={1}", draw, index));
    return index;
}

int Common::PickWeightedRowIndex(const std::vector<std::vector<float>>& rows, float total) {
    // The weight is the third number of a row; a shorter row or a negative weight counts as 0.
    auto weightOf = [](const std::vector<float>& row) { return row.size() > 2 ? std::max(0.0f, row[2]) : 0.0f; };
    float sum = 0;
    for (const auto& row : rows) sum += weightOf(row);
    if (sum <= 0) return 0;
    if (sum != total)
        Log::Warning(Format("PickWeightedRowIndex: the weights add up to {0}, not {1}; drawing over {0}", sum, total));
    // A float draw, so fractional weights keep their share (a whole draw from 1 to the total
    // would round them away).
    float draw = MetaRandom::Range(0.0f, sum);
    int last = 0;
    float running = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        float w = weightOf(rows[i]);
        // Rows without weight are passed over before `last` is set, so even a draw that lands on
        // the sum ends at a row with a positive weight. Weights {60, 30, 5, 5} and a draw of 95.2
        // pass 60, 90 and 95 and stop at index 3.
        if (w <= 0) continue;
        running += w;
        last = static_cast<int>(i);
        if (draw < running) return last;
    }
    return last;  // the draw landed exactly on the sum
}

// ---------------------------------------------------------------- reward rolls

std::vector<std::string> Common::RollRewards(RewardRollKind kind, int tier) {
    // The meaning of `tier` depends on the source. Several sources also set PendingChestPicture,
    // and some write to the player's store, so a roll is not free of side effects.
    PlayerDataManager& pd = *PlayerDataManager::Instance();
    auto r = [](int a, int b) { return MetaRandom::Range(a, b); };
    std::vector<std::string> list;
    switch (kind) {
        case RewardRollKind::Box:
            if (tier == 0) return {Entry(0, 75), Entry(6, 1)};
            if (tier == 1) return {Entry(7, 2)};
            // Upper bounds are exclusive: 12 to 17 in the free edition, 25 to 35 otherwise.
            list.push_back(Entry(0, Edition::Get().IsFree ? r(12, 18) : r(25, 36)));
            // The draw runs from 1 to 99, so "> 30" holds in 69 of 99 cases. The other one-line
            // chances here read the same way.
            if (r(1, 100) > 30) list.push_back(Entry(1, 1));
            if (r(1, 100) > 40) list.push_back(Entry(4, 1));
            if (r(1, 100) > 60) list.push_back(Entry(7, 1));
            list.push_back(Entry(8, r(1, 6)));
            return list;

        case RewardRollKind::InstanceZonesBox:
            PendingChestPicture = ChestPictureKind::InstanceZones1;
            if (tier == 0) {
                list.push_back(Entry(0, r(20, 41)));
                list.push_back(Entry(1, r(1, 100) < 61 ? 1 : 2));
                if (r(1, 100) > 90) list.push_back(Entry(2, 1));
                if (r(1, 100) > 95) list.push_back(Entry(3, 1));
                list.push_back(Entry(4, r(1, 100) < 71 ? 1 : 2));
                list.push_back(Entry(7, 1));
                std::string shown = pd.Head_common_show();
                // Head 12 is given only while its mark is '0'. The mark becomes '2', which
                // CountOwnedHeads counts as owned, so the next box does not offer it again.
                if (MaskAt(shown, 12) == '0') {
                    list.push_back(Entry(9, 12));
                    if (shown.size() > 12) shown[12] = '2';
                    pd.SetHead_common_show(shown);
                    pd.SetIsNew_GetHead(true);
                    // Comes after the mask and the new-head flag are stored, so that the refreshed
                    // home screen can read both.
                    LevelMapView().RefreshHomeShow();
                }
                return list;
            }
            // These tiers draw from the box at row 30, the rest from the one at row 20. Tier 12
            // can add the limited head on top, in 5 of 99 draws and only while position 4 of its
            // mask is '0'.
            if (tier == 2 || tier == 4 || tier == 9 || tier == 10 || tier == 11) return RollBoxRewards(30);
            list = RollBoxRewards(20);
            if (tier == 12 && MaskAt(pd.Head_limit(), 4) == '0' && r(1, 100) <= 5) list.push_back(Entry(9, 10004));
            return list;

        case RewardRollKind::Vote: {
            auto lists = LoadVoteRewards();
            // Draws 0 or 1, so only the first two lists can come up; if the drawn list is missing
            // the reward is empty.
            size_t pick = static_cast<size_t>(r(0, 2));
            return pick < lists.size() ? lists[pick] : std::vector<std::string>{};
        }

        case RewardRollKind::LevelPassBox:
            // The order of these tests matters: the game mode decides first, then tiers 0 to 2
            // take their fixed list, and only other tiers reach the choice by segment below.
            if (LevelAttempt::Current().Mode == GameMode::InstanceZones) {
                PendingChestPicture = ChestPictureKind::LevelPass_InstanceZones;
                return RollBoxRewards(0);
            }
            if (LevelAttempt::Current().Mode == GameMode::SignChallenge) return {};
            if (tier >= 0 && tier <= 2) {
                auto lists = LoadLevelPassRewards();
                return static_cast<size_t>(tier) < lists.size() ? lists[static_cast<size_t>(tier)]
                                                                : std::vector<std::string>{};
            }
            if (Edition::Get().Segment == PlayerSegment::Ad) {
                PendingChestPicture = ChestPictureKind::LevelPass;
                return RollBoxRewards(10);
            }
            {
                // Each row is kind, count and weight: kind 1 comes up in 60 of 100 draws, kind 4
                // in 30, kinds 2 and 3 in 5 each.
                static const std::vector<std::vector<float>> rows{{1, 1, 60}, {4, 1, 30}, {2, 1, 5}, {3, 1, 5}};
                const auto& row = rows[static_cast<size_t>(PickWeightedRowIndex(rows, 100))];
                return {Entry(static_cast<int>(row[0]), static_cast<int>(row[1]))};
            }

        case RewardRollKind::TreasureMap: {
            int skin = pd.TreasureMapBox();
            // -1 means no skin has been chosen yet. The choice is stored, so a later roll keeps
            // that box until the stored value is reset. Tier -1 leaves the choice to the weights
            // 20, 60 and 20.
            if (skin == -1) skin = tier != -1 ? tier : PickWeightedIndex({20, 60, 20}, 100);
            pd.SetTreasureMapBox(skin);
            Log::Debug(Format("tempSkinIndex:{0}", skin));
            struct Skin {
                TreasureBoxSkin box;
                ChestPictureKind picture;
                int row;
            };
            static const Skin kSkins[] = {{TreasureBoxSkin::a_1, ChestPictureKind::TreasureMap0, 10},
                                          {TreasureBoxSkin::b_2, ChestPictureKind::TreasureMap1, 40},
                                          {TreasureBoxSkin::d_4, ChestPictureKind::TreasureMap2, 50}};
            // The number can come from the store or the caller, so it is checked before it indexes
            // kSkins; any other value gives no box items, but the extra draw below still runs.
            if (skin >= 0 && skin <= 2) {
                const Skin& s = kSkins[skin];
                LastRewardBoxName = std::string(EnumName(s.box));
                PendingChestPicture = s.picture;
                list = RollBoxRewards(s.row);
            }
            if (pd.Interstitial_InstanceZonesNums() != 0) {
                Log::Debug(Format("instanceZones_treasureMapDrawCount{0}============sssssss==InstanceZones_treasureMapDrawCount",
                                  pd.InstanceZones_treasureMapDrawCount()));
                if (pd.InstanceZones_treasureMap().empty()) {
                    // A float draw from 1 to 101 falls below 14.3 in about 13.3 of 100 cases.
                    bool draw = MetaRandom::Range(1.0f, 101.0f) < 14.3f;
                    if (!draw) {
                        pd.SetInstanceZones_treasureMapDrawCount(platform::AddSaturating(pd.InstanceZones_treasureMapDrawCount(), 1));
                        // Misses are counted across rolls, and the third in a row gives the item
                        // anyway; a win of either sort sets the count back to 0.
                        draw = pd.InstanceZones_treasureMapDrawCount() >= 3;
                    }
                    if (draw) {
                        pd.SetInstanceZones_treasureMapDrawCount(0);
                        list.push_back(Entry(18, 1));
                    }
                }
            }
            return list;
        }

        case RewardRollKind::MonthSign: {
            static const std::pair<int, ChestPictureKind> kTiers[] = {
                {0, ChestPictureKind::Sign1}, {10, ChestPictureKind::Sign2}, {20, ChestPictureKind::Sign3}};
            // The guard comes first because `tier` indexes kTiers directly.
            if (tier < 0 || tier > 2) return {};
            PendingChestPicture = kTiers[tier].second;
            return RollBoxRewards(kTiers[tier].first);
        }

        case RewardRollKind::Turn:
        default: return {};
    }
}

std::vector<std::string> Common::RollBoxRewards(int boxRow) {
    auto table = PreData::Instance()->Reward_box();
    // A box takes six rows: the first holds the range of its budget, the next five its items. The
    // whole block has to lie inside the table, or the roll gives nothing.
    if (!table || boxRow < 0 || boxRow + 5 >= static_cast<int>(table->size())) {
        Log::Warning(Format("RollBoxRewards: Data/Reward_box has no box at row {0}", boxRow));
        return {};
    }
    auto cellInt = [&](int row, RewardBoxColumn column) {
        return ParseCell(Cell((*table)[static_cast<size_t>(row)], column), EnumName(column).data(), row);
    };
    // The budget is drawn once for the whole box, and `running` is measured against it from row to
    // row.
    const int budget = MetaRandom::Range(cellInt(boxRow, RewardBoxColumn::Min), cellInt(boxRow, RewardBoxColumn::Max));
    Log::Debug(Format("{0}======tempTotalValue", budget));
    int running = 0;
    RewardTally tally;
    // The value is passed separately because for an avatar `count` becomes the head's id, from
    // which no worth could be worked out.
    auto add = [&](int kind, int count, int value) {
        running += value;
        tally.Add(kind, count);
    };
    const int lastRow = boxRow + 5;

    for (int j = boxRow + 1; j <= lastRow; ++j) {
        Log::Debug(Format("======i==={0}", j));
        int min = cellInt(j, RewardBoxColumn::Min), max = cellInt(j, RewardBoxColumn::Max);
        // A range of 0 to 0 switches the row off.
        if (min == 0 && max == 0) continue;
        // The row's number acts as a chance in percent; in rows before the last, each full 100 is
        // one certain pick.
        int cur = MetaRandom::Range(min, max);
        std::vector<BoxItem> items = ReadItems((*table)[static_cast<size_t>(j)], j);
        if (items.empty()) continue;
        std::vector<int> weights;
        for (const auto& item : items) weights.push_back(item.weight);
        // The reference points into `items`, which lives for one turn of the loop, so a picked
        // item must be used up before the next row.
        auto pick = [&]() -> const BoxItem& { return items[static_cast<size_t>(PickWeightedIndex(weights, 100))]; };
        auto addBelowBudget = [&](const BoxItem& item) {
            int value = ValueOf(item.kind, item.count);
            // The test is strict, so these picks leave the budget short of full. With a budget of
            // 100 and 90 used, an item worth 10 is dropped here but still fits in the last row,
            // which tests with <=.
            if (running + value < budget) add(item.kind, item.count, value);
        };

        if (cur > 99 && j != lastRow) {
            // A number of 250 gives two picks and leaves 50. A pick that does not fit is lost and
            // not drawn again.
            do {
                addBelowBudget(pick());
                cur -= 100;
                Log::Debug("===tempCur1 >= 100==00==");
                Log::Debug("===tempCur1 >= 100==11==");
            } while (cur > 99);
            if (MetaRandom::Range(1, 101) >= cur && cur > 0) addBelowBudget(pick());
        } else if (j == lastRow) {
            // Top the box up to its budget with the last row's small items.
            for (int n = 0; running < budget && n < 500; ++n) {
                // The loop ends after 500 draws because the budget may never be met: if each item
                // left is worth more than the gap, or is worth nothing, `running` stops growing.
                const BoxItem& item = pick();
                int value = ValueOf(item.kind, item.count);
                Log::Debug("===补充奖励0====");
                if (running + value <= budget) {
                    add(item.kind, item.count, value);
                    Log::Debug("===补充奖励1====");
                }
            }
        } else if (MetaRandom::Range(1, 101) < cur) {
            // The draw from 1 to 100 must be below the row's number, so 30 passes in 29 of 100
            // cases.
            const BoxItem& item = pick();
            int value = ValueOf(item.kind, item.count);
            if (running + value < budget) {
                if (item.kind == kAvatar) {
                    // The item names only a group; the tally gets the id of a head the player does
                    // not own yet, while the budget is charged by the group's value.
                    int head = PickRandomUnownedHead(item.count);
                    if (head != -1) {
                        add(kAvatar, head, value);
                    } else {
                        Log::Debug("==头像代替物品=====");
                        // Replacements count with their own values and are all added, without a
                        // further test against the budget.
                        for (auto [kind, count] : item.alternative) add(kind, count, ValueOf(kind, count));
                    }
                } else {
                    add(item.kind, item.count, value);
                }
            }
            Log::Debug(Format("===奖励===={0}=={1}=={2}", running, item.kind, item.count));
            // A plain item keeps the total below the budget, so this ends the roll when
            // replacements have reached it or the budget was 0. The last row is skipped too, as
            // there is nothing left to top up.
            if (running >= budget) break;
        }
    }

    std::vector<std::string> list = tally.ToList();
    Log::Debug(Format("{0}======tempCurValue", running));
    // The tally lists kinds in the order they were drawn; the sort gives the order for the
    // display.
    SortRewardsForDisplay(list);
    std::string joined;
    for (size_t i = 0; i < list.size(); ++i) joined += (i ? "===" : "") + list[i];
    Log::Debug(joined);
    return list;
}

void Common::SortRewardsForDisplay(std::vector<std::string>& rewards) {
    // A kind's place in this list is its rank: kind 11 has rank 0, kind 0 rank 4 and kind 7 rank
    // 10.
    static const int kOrder[] = {11, 14, 12, 13, 0, 1, 4, 2, 3, 16, 7, 17, 15, 18};
    auto rank = [](const std::string& entry) {
        int kind = platform::ParseIntOr(SplitText(entry, ';')[0], -1);
        for (size_t i = 0; i < std::size(kOrder); ++i)
            if (kOrder[i] == kind) return static_cast<int>(i);
        // Kinds missing from the list, such as 6, 8 and 9, rank before all others, as does an
        // entry whose kind is no number.
        return -1;
    };
    // A stable sort keeps entries of equal rank in the order they arrived, which matters for the
    // unlisted kinds that share rank -1.
    std::stable_sort(rewards.begin(), rewards.end(),
                     [&](const std::string& a, const std::string& b) { return rank(a) < rank(b); });
}

std::vector<std::vector<std::string>> Common::LoadVoteRewards() { return LoadSegmentRewards("Data/VotePanel"); }

std::vector<std::vector<std::string>> Common::LoadLevelPassRewards() { return LoadSegmentRewards("Data/LevelPassBox"); }

std::array<int, 3> Common::PiggyGoldPerStar() {
    std::array<int, 3> perStar{10, 10, 5};
    auto text = platform::Resources::LoadText("Data/ResultPanel");
    auto doc = text ? platform::ParseJson(*text) : std::nullopt;
    const std::string segment(EnumName(Edition::Get().Segment));
    const platform::Json* part = doc ? platform::JChild(*doc, segment.c_str()) : nullptr;
    const platform::Json* gold = part ? platform::JChild(*part, "gold") : nullptr;
    // Fewer than three values, a missing segment or an unreadable file leave all three defaults in
    // place.
    if (!gold || !gold->is_array() || gold->size() < 3) {
        Log::Warning("Data/ResultPanel: no three coin values for segment " + segment + "; the defaults stay");
        return perStar;
    }
    // Each value stands alone: one that is no integer keeps its default and a negative one becomes
    // 0, so [12, "x", -3] gives 12, 10 and 0.
    for (size_t i = 0; i < 3; ++i)
        if ((*gold)[i].is_number_integer()) perStar[i] = std::max(0, (*gold)[i].get<int>());
    return perStar;
}

// ---------------------------------------------------------------- avatars and icons

std::array<int, 2> Common::SplitHeadId(int id) {
    int group = id / HeadGroupSize;
    // Group 0 has its own case because the divisor would be 0. For the others id lies below (group
    // + 1) * HeadGroupSize, so the remainder is what exceeds the group's first id.
    int index = group == 0 ? id : id % (group * HeadGroupSize);
    Log::Debug(Format("{0}========{1}", group, index));
    return {group, index};
}

// The inverse of SplitHeadId, as long as the index stays below HeadGroupSize.
int Common::MakeHeadId(HeadGroup group, int index) { return index + static_cast<int>(group) * HeadGroupSize; }

int Common::PickRandomUnownedHead(int group) {
    PlayerDataManager& pd = *PlayerDataManager::Instance();
    std::vector<int> candidates;
    if (group == 1) {
        // Group 1 draws from the common heads 0 to 15 without 11 and 15, which this roll never
        // gives.
        for (int i = 0; i <= 15; ++i)
            if (i != 11 && i != 15 && MaskAt(pd.Head_common(), i) == '0') candidates.push_back(i);
    } else if (group == 2) {
        // Group 2 draws from the rare heads 2 to 5. Adding HeadGroupSize turns the index into a
        // full id, which SplitHeadId takes apart into group 1 and the index.
        for (int i = 2; i <= 5; ++i)
            if (MaskAt(pd.Head_rare(), i) == '0') candidates.push_back(i + HeadGroupSize);
    } else {
        return 0;
    }
    // -1 tells RollBoxRewards that each head of the group is owned and the item's replacement is
    // due. The pick itself marks nothing as owned.
    int result = candidates.empty() ? -1
                                    : candidates[static_cast<size_t>(MetaRandom::Range(0, static_cast<int>(candidates.size())))];
    Log::Debug(Format("{0}===随机头像", result));
    return result;
}

int Common::CountOwnedHeads() {
    PlayerDataManager& pd = *PlayerDataManager::Instance();
    int n = 0;
    // Both '1' and '2' count as owned in all three masks; any other character does not.
    for (const std::string* mask : {&pd.Head_common(), &pd.Head_rare(), &pd.Head_limit()})
        n += static_cast<int>(std::count_if(mask->begin(), mask->end(), [](char c) { return c == '1' || c == '2'; }));
    Log::Debug(Format("头像总数量：{0}", n));
    return n;
}

platform::Sprite* Common::GetHeadSprite(int id) {
    Log::Debug(Format("{0}============HeadSp", id));
    // The id alone decides: its group selects the sprite list and the rest is the position in it.
    // An unknown group or a screen that is not open gives null.
    auto [group, index] = SplitHeadId(id);
    switch (static_cast<HeadGroup>(group)) {
        case HeadGroup::Common: return SpriteIn(LevelMapView().HomeSprites("headPngs_common"), index);
        case HeadGroup::Rare: return SpriteIn(LevelMapView().HomeSprites("headPngs_rare"), index);
        case HeadGroup::LIMIT: return SpriteIn(LevelMapView().HomeSprites("headPngs_limit"), index);
        default: return nullptr;
    }
}

std::vector<platform::Sprite*> Common::GetPropIcons(PropType prop) {
    if (!LevelScreenView().GameUISprites("LifePngs")) return {};  // no game UI
    // Measured from the first fragment type, so the six fragment types must follow one another in
    // the same order as the sprites in "FragmentPngs".
    int fragment = static_cast<int>(prop) - static_cast<int>(PropType::Fragment_light);
    if (prop == PropType::HP) return {SpriteIn(LevelScreenView().GameUISprites("LifePngs"), 0)};
    if (fragment >= 0 && fragment <= 5) return {SpriteIn(LevelScreenView().GameUISprites("FragmentPngs"), fragment)};
    return {};
}

platform::Sprite* Common::GetSignRewardIcon(int kind) {
    auto ui = [](int index) { return SpriteIn(LevelScreenView().GameUISprites("rewardIconPngs"), index); };
    auto ui2 = [](int index) { return SpriteIn(LevelScreenView().GameUISprites("rewardIconPngs2"), index); };
    // Checked first, so without the game UI no kind gets an icon, not even gold, whose sprites
    // come from other screens.
    if (!LevelScreenView().GameUISprites("rewardIconPngs")) return nullptr;  // no game UI
    const std::vector<platform::Sprite*>* signGolds = SignIn().SignSprites("Golds");
    using K = RewardKind;
    const std::optional<K> k = RewardKinds::FromCode(kind);
    // A number that is no reward kind has no icon; the check must come before `k` is dereferenced.
    if (!k) return nullptr;
    if (RewardKinds::IsFragment(*k))
        return SpriteIn(LevelScreenView().GameUISprites("FragmentPngs"), kind - RewardKinds::Code(K::Fragment_light));
    switch (*k) {
        case K::Gold:
            // The sign-in screen's own sprites are used when it has them, otherwise those of the
            // level map; the hammer below makes the same choice but falls back to the game UI.
            if (signGolds) return SpriteIn(signGolds, 3);
            return SpriteIn(LevelMapView().LevelMapSprites("Golds"), 3);
        case K::Booster_Light: case K::Booster_Thunder: case K::Booster_Wind: case K::Booster_Fire: case K::MapPieces:
            // The code of these kinds is at the same time their index in "rewardIconPngs", so
            // renumbering a kind would change its icon.
            return ui(kind);
        case K::Hammer: return signGolds ? SpriteIn(SignIn().SignSprites("RewadPngs"), 0) : ui(kind);
        case K::Diamonds: return ui2(0);
        case K::Avatar: return ui2(4);
        case K::Lives: return ui2(2);
        default: return nullptr;
    }
}

}  // namespace Pellora
