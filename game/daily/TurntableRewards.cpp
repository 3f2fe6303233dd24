/*
 * Builds the wheel's prize table, carries it to and from text, and turns a weighted draw into a
 * stop angle. An ad table starts with RewardPool, may have its amounts changed by ReRoll, and is
 * dealt onto the sectors by NewRewardData_Ad; ToText and FromText then store and restore it. For a
 * spin, TotalWeight supplies the total that rand draws against, and EndAngleFor converts a sector
 * into a rotation. Nothing is kept here between calls except the state of the shared MetaRandom
 * generator, so the order of the draws affects later results.
 */
#include "game/daily/TurntableRewards.h"

#include <cmath>

#include "game/base/EnumNames.h"
#include "game/base/MetaRandom.h"
#include "game/data/GameplayEnums.h"
#include "game/data/RewardKind.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Pellora {

namespace {

// Takes an optional sign and decimal digits only, with no spaces; on failure out keeps its old
// value.
bool ParseInt(std::string_view s, int& out) {
    if (s.empty()) return false;
    size_t i = 0;
    bool negative = s[0] == '-';
    if (negative || s[0] == '+') i = 1;
    if (i >= s.size()) return false;
    long long v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
        // Checked after each digit so that long input cannot overflow v. 2147483648 itself must
        // pass here, because with a minus sign it is the lowest int; the test after the loop
        // refuses it when positive.
        if (v > 2147483648LL) return false;
    }
    v = negative ? -v : v;
    if (v > 2147483647LL || v < -2147483648LL) return false;
    out = static_cast<int>(v);
    return true;
}

// Empty pieces are kept, so the result has at least one element even for empty text, and "a;"
// gives two.
std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

// The result is used as an index, so size must be above zero and Range must leave out its upper
// end.
int Take(int size) { return MetaRandom::Range(0, size); }

// The row that takes up what the others leave of 100, never below 10.
void Fill(std::vector<PrizeEntry>& rows, size_t filler) {
    int others = 0;
    for (size_t i = 0; i < rows.size(); ++i)
        if (i != filler) others += rows[i].weight;
    // With the others at 60 the filler gets 40; with the others at 95 it gets 10 and the total
    // becomes 105, so callers cannot assume a total of 100.
    rows[filler].weight = 100 - others > 10 ? 100 - others : 10;
}

}  // namespace

std::vector<PrizeEntry> TurntableRewards::RewardPool() {
    return {{11, 10, 40}, {12, 10, 15}, {13, 10, 15}, {14, 10, 20}, {1, 1, 10},
            {2, 1, 5},    {3, 1, 5},    {4, 1, 10},   {15, 1, 2},   {17, 1, 0}};
}

// Drawn from the meta game's generator, seeded once at start-up rather than from the clock here.
void TurntableRewards::ReRoll(std::vector<PrizeEntry>& pool) {
    // Goes by position, not by kind: reordering RewardPool changes which amounts vary.
    for (size_t i = 0; i < 4 && i < pool.size(); ++i) pool[i].amount = MetaRandom::Range(10, 51);
}

std::vector<PrizeEntry> TurntableRewards::NewRewardData_Ad(const std::vector<PrizeEntry>& pool) {
    std::vector<PrizeEntry> rows(kSectors);
    std::vector<int> free;
    for (int i = 0; i < kSectors; ++i) free.push_back(i);
    std::vector<PrizeEntry> fragments, boosters, hammerFragments, lives;
    using K = RewardKind;
    for (const PrizeEntry& row : pool) {
        // An unknown code gives an empty optional, which fails each comparison below, so that row
        // is dropped.
        const std::optional<K> kind = RewardKinds::FromCode(row.kind);
        if (kind >= K::Fragment_light && kind <= K::Fragment_fire) fragments.push_back(row);
        else if (kind >= K::Booster_Light && kind <= K::Booster_Fire) boosters.push_back(row);
        else if (kind == K::Fragment_hummer) hammerFragments.push_back(row);
        else if (kind == K::Lives) lives.push_back(row);
    }
    auto takeRow = [](std::vector<PrizeEntry>& group) {
        size_t i = static_cast<size_t>(Take(static_cast<int>(group.size())));
        PrizeEntry row = group[i];
        group.erase(group.begin() + static_cast<std::ptrdiff_t>(i));
        return row;
    };
    // freeIndex is a position in free, not a sector number; the two differ once a sector has been
    // taken.
    auto place = [&](size_t freeIndex, const PrizeEntry& row) {
        rows[static_cast<size_t>(free[freeIndex])] = row;
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(freeIndex));
    };
    auto freeAt = [&](int sector) {
        for (size_t i = 0; i < free.size(); ++i)
            if (free[i] == sector) return i;
        return free.size();
    };
    // The even sectors must be dealt first, while all of them are still free. Otherwise freeAt
    // could return free.size(), which place would use as an index past the end.
    for (int sector : {0, 2, 4, 6})
        if (!fragments.empty()) place(freeAt(sector), takeRow(fragments));
    for (auto* group : {&hammerFragments, &lives})
        if (!group->empty() && !free.empty()) place(static_cast<size_t>(Take(static_cast<int>(free.size()))), (*group)[0]);
    for (int n = 0; n < 2 && !boosters.empty() && !free.empty(); ++n) {
        // Drawn ahead of the call because argument evaluation order is unspecified, which would
        // leave the order of the two random draws open.
        size_t slot = static_cast<size_t>(Take(static_cast<int>(free.size())));
        place(slot, takeRow(boosters));
    }
    // Runs after the dealing, since the filler weight depends on which boosters were drawn.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].kind == RewardKinds::Code(K::Fragment_light)) {
            Fill(rows, i);
            break;
        }
    return rows;
}

std::string TurntableRewards::ToText(const std::vector<PrizeEntry>& rows) {
    std::string text;
    for (size_t i = 0; i < rows.size(); ++i) {
        // No separator follows the last row; FromText would read a trailing one as an extra,
        // malformed row.
        if (i) text += ';';
        text += platform::Format("{0},{1},{2}", rows[i].kind, rows[i].amount, rows[i].weight);
    }
    return text;
}

bool TurntableRewards::FromText(std::string_view text, std::vector<PrizeEntry>& rows) {
    // Rows are collected apart, so a bad field or a wrong row count leaves the caller's table
    // unchanged.
    std::vector<PrizeEntry> parsed;
    for (std::string_view part : Split(text, ';')) {
        std::vector<std::string_view> fields = Split(part, ',');
        PrizeEntry row;
        if (fields.size() != 3 || !ParseInt(fields[0], row.kind) || !ParseInt(fields[1], row.amount) ||
            !ParseInt(fields[2], row.weight) || row.weight < 0)
            return false;
        parsed.push_back(row);
    }
    if (parsed.size() != kSectors) return false;
    rows = std::move(parsed);
    return true;
}

// Compares the kind field as text, without the checks of FromText; the last match wins, and -1
// means none.
int TurntableRewards::HammerSector(std::string_view text) {
    int sector = -1, i = 0;
    for (std::string_view part : Split(text, ';')) {
        if (Split(part, ',')[0] == "6") sector = i;
        ++i;
    }
    return sector;
}

int TurntableRewards::TotalWeight(const std::vector<PrizeEntry>& rows) { return PrizeWheel::TotalWeight(rows); }

// total must be the TotalWeight of these same rows, as the draw runs from 1 to total.
int TurntableRewards::rand(const std::vector<PrizeEntry>& rows, int total) {
    return PrizeWheel::Pick(rows, MetaRandom::Range(1, total + 1));
}

float TurntableRewards::EndAngleFor(int k, float r) {
    // The remainder keeps x below one turn, and four full turns are added in the negative
    // direction. With eight sectors of 45 degrees, k = 2 and r = 10 give 10 + 5 * 45 = 235, so the
    // result is -1675.
    float x = std::fmod(std::fabs(r + static_cast<float>(kSectors - 1 - k) * kSectorAngle), 360.0f);
    return -1440.0f - x;
}

int TurntableRewards::SectorAt(float endAngle) { return PrizeWheel::SegmentAt(endAngle, kSectors); }

void TurntableRewards::UpdateRewardData(std::vector<PrizeEntry>& rows) {
    if (rows.empty()) return;
    // This weight has to be set before the filler is worked out, because it counts among the
    // others.
    for (PrizeEntry& row : rows)
        if (row.kind == RewardKinds::Code(RewardKind::Hammer)) {
            row.weight = 2;
            break;
        }
    size_t filler = 0;
    bool gold25 = false;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].kind == RewardKinds::Code(RewardKind::Gold) && rows[i].amount == 25) {
            // There is no break, so the last matching gold row becomes the filler.
            filler = i;
            gold25 = true;
        }
    if (gold25) {
        Fill(rows, filler);
        return;
    }
    // Row 0 standing in counts its own old weight among the others.
    int others = 0;
    for (const PrizeEntry& row : rows) others += row.weight;
    rows[0].weight = 100 - others > 10 ? 100 - others : 10;
}

std::string TurntableRewards::Label(int kind) {
    using K = RewardKind;
    // An unknown code ends in the fallback text, so 99 would read "Kind99" if no kind has that
    // code.
    const std::optional<K> k = RewardKinds::FromCode(kind);
    // The wheel names its prizes by their stored type (gold as "Gold"); other kinds are no prize.
    if (k == K::Gold) return std::string(RewardKinds::Info(*k).name);
    if (k && (RewardKinds::IsBooster(*k) || *k == K::Diamonds || *k == K::Lives ||
              (*k >= K::Fragment_light && *k <= K::Fragment_hummer)))
        return std::string(EnumName(RewardKinds::Info(*k).goods));
    return platform::Format("Kind{0}", kind);
}

int TurntableRewards::GoldTier(int amount) { return PrizeWheel::GoldTier(amount); }

}  // namespace Pellora
