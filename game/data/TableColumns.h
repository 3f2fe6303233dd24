/*
 * Lets code read a table row by enumeration member instead of by a loose string. Each enumeration
 * has an EnumTable specialisation that pairs its members with their spelling; Cell looks one name
 * up in a row, and ColumnNames gives the full list for checking a header. Renaming a header in a
 * table therefore means renaming the member in the enumeration and in its list.
 */
#pragma once
// Header names of the row tables, as enumerations whose member names are the keys.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/base/EnumNames.h"
#include "game/data/CsvTableReader.h"

namespace Pellora {

// `id` and `ID` are two separate members that differ only in case, so keep the case exact when
// using either.
enum class TextColumn : int32_t { id, CN, EN, HK, PT, ES, DE, FR, JP, ID, RU };
// ProductCatalogue takes a product's store id from ShopName, not from ID; the same holds for
// ActivityColumn.
enum class ShopColumn : int32_t { ID, Money, Gold, Prop1, Prop2, Prop3, Prop4, ShopName, Gems, IsRemoveAd };
enum class SignColumn : int32_t {
    ID, Gold, Prop1, Prop2, Prop3, Prop4, Prop5, Prop6, Lottery, AdReward1, AdReward2, AdReward3, AdReward4
};
// The numeric values are not file positions: cells are found by name, so columns may be reordered
// in the table.
enum class ActivityColumn : int32_t {
    ID, Money, Gold, Prop1, Prop2, Prop3, Prop4, ShopName, IsRemoveAd, StartTime, IntervalSec, FestivalName
};
enum class InstanceZoneColumn : int32_t { ID, Bg, Level, LevelDataChange, Life, Time, Difficulty, Name, StartTime };
enum class RewardBoxColumn : int32_t { Min, Max, Reward_index, Reward_num, Reward_pro };

// The cell of a row under a column's name; "" when the row lacks it.
template <NamedEnum Column>
std::string Cell(const CsvRow& row, Column column) {
    // A missing column and an empty cell both come back as "", so a caller cannot tell them apart;
    // ProductCatalogue skips a row in either case when it is the id. The result is a copy and does
    // not depend on the row staying alive.
    auto it = row.find(std::string(EnumName(column)));
    return it == row.end() ? std::string() : it->second;
}

// Every header name of a column enumeration, for the reader's missing-column check.
template <NamedEnum Column>
constexpr auto ColumnNames() {
    // Bound to a static constexpr member, so its size can serve as the array length below.
    constexpr auto& members = EnumTable<Column>::members;
    std::array<std::string_view, members.size()> names{};
    // The views point at the string literals made by PELLORA_COL, so they stay valid for the whole
    // run.
    for (size_t i = 0; i < members.size(); ++i) names[i] = members[i].name;
    return names;
}

// The text is the member's own spelling, which makes it the header key as well.
#define PELLORA_COL(E, name) EnumMember<E>{E::name, #name}
// Each specialisation must be seen before the first use that would instantiate EnumTable for its
// enumeration; keeping them in this header ensures that for whoever includes it.
template <>
struct EnumTable<TextColumn> {
    // The length is deduced, so a column left out of such a list still compiles but is missing
    // from ColumnNames.
    static constexpr std::array members{
        PELLORA_COL(TextColumn, id), PELLORA_COL(TextColumn, CN), PELLORA_COL(TextColumn, EN),
        PELLORA_COL(TextColumn, HK), PELLORA_COL(TextColumn, PT), PELLORA_COL(TextColumn, ES),
        PELLORA_COL(TextColumn, DE), PELLORA_COL(TextColumn, FR), PELLORA_COL(TextColumn, JP),
        PELLORA_COL(TextColumn, ID), PELLORA_COL(TextColumn, RU)};
};
template <>
struct EnumTable<ShopColumn> {
    static constexpr std::array members{
        PELLORA_COL(ShopColumn, ID),    PELLORA_COL(ShopColumn, Money), PELLORA_COL(ShopColumn, Gold),
        PELLORA_COL(ShopColumn, Prop1), PELLORA_COL(ShopColumn, Prop2), PELLORA_COL(ShopColumn, Prop3),
        PELLORA_COL(ShopColumn, Prop4), PELLORA_COL(ShopColumn, ShopName), PELLORA_COL(ShopColumn, Gems),
        PELLORA_COL(ShopColumn, IsRemoveAd)};
};
template <>
struct EnumTable<SignColumn> {
    static constexpr std::array members{
        PELLORA_COL(SignColumn, ID),        PELLORA_COL(SignColumn, Gold),      PELLORA_COL(SignColumn, Prop1),
        PELLORA_COL(SignColumn, Prop2),     PELLORA_COL(SignColumn, Prop3),     PELLORA_COL(SignColumn, Prop4),
        PELLORA_COL(SignColumn, Prop5),     PELLORA_COL(SignColumn, Prop6),     PELLORA_COL(SignColumn, Lottery),
        PELLORA_COL(SignColumn, AdReward1), PELLORA_COL(SignColumn, AdReward2), PELLORA_COL(SignColumn, AdReward3),
        PELLORA_COL(SignColumn, AdReward4)};
};
template <>
struct EnumTable<ActivityColumn> {
    static constexpr std::array members{
        PELLORA_COL(ActivityColumn, ID),        PELLORA_COL(ActivityColumn, Money),
        PELLORA_COL(ActivityColumn, Gold),      PELLORA_COL(ActivityColumn, Prop1),
        PELLORA_COL(ActivityColumn, Prop2),     PELLORA_COL(ActivityColumn, Prop3),
        PELLORA_COL(ActivityColumn, Prop4),     PELLORA_COL(ActivityColumn, ShopName),
        PELLORA_COL(ActivityColumn, IsRemoveAd), PELLORA_COL(ActivityColumn, StartTime),
        PELLORA_COL(ActivityColumn, IntervalSec), PELLORA_COL(ActivityColumn, FestivalName)};
};
template <>
struct EnumTable<InstanceZoneColumn> {
    static constexpr std::array members{
        PELLORA_COL(InstanceZoneColumn, ID),    PELLORA_COL(InstanceZoneColumn, Bg),
        PELLORA_COL(InstanceZoneColumn, Level), PELLORA_COL(InstanceZoneColumn, LevelDataChange),
        PELLORA_COL(InstanceZoneColumn, Life),  PELLORA_COL(InstanceZoneColumn, Time),
        PELLORA_COL(InstanceZoneColumn, Difficulty), PELLORA_COL(InstanceZoneColumn, Name),
        PELLORA_COL(InstanceZoneColumn, StartTime)};
};
template <>
struct EnumTable<RewardBoxColumn> {
    // The underscores and lower-case parts belong to the keys and must match the table's header.
    static constexpr std::array members{PELLORA_COL(RewardBoxColumn, Min), PELLORA_COL(RewardBoxColumn, Max),
                                        PELLORA_COL(RewardBoxColumn, Reward_index),
                                        PELLORA_COL(RewardBoxColumn, Reward_num),
                                        PELLORA_COL(RewardBoxColumn, Reward_pro)};
};
#undef PELLORA_COL

}  // namespace Pellora
