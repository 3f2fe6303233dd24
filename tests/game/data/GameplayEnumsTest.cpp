// Fixed values, exact names and declaration order of the gameplay enumerations.
#include <gtest/gtest.h>

#include "game/data/GameplayEnums.h"

using namespace Pellora;

TEST(GameplayEnums, ValuesThatFilesAndPoolsRelyOn) {
    struct Case { int32_t got, want; const char* what; };
    // Most entries sit at the end of an enumeration or just past a gap, where an inserted or
    // removed member would shift the number.
    for (auto c : {Case{ToInt(ColorType::Null), 8, "Null colour"}, Case{ToInt(BlockerType::Blocker_Cloud), 8, "cloud"},
                   Case{ToInt(BlockerType::Blocker_PaintBubble), 10, "after the gap at 9"},
                   Case{ToInt(BlockerType::Blocker_Light), 14, "after the gap at 13"},
                   Case{ToInt(BlockerType::Blocker_Coin), 30, "coin"}, Case{ToInt(CoverType::Cover_Rope), 50, "rope"},
                   Case{ToInt(CoverType::Cover_Spark), 200, "spark"}, Case{ToInt(CoverType::Cover_Crystal), 201, "crystal"},
                   Case{ToInt(PropType::InstanceZones_treasureMap), 21, "last prop"},
                   Case{ToInt(RandomColorType::Random10), 11, "Random10"},
                   Case{ToInt(GamePlayVFXType::GamePlayVFX_Remove_Wind), 16, "last removal kind"},
                   Case{ToInt(HapticType::Null), 10, "haptic none"}, Case{ToInt(ShakeType::Null), 5, "shake none"}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.want);
    }
    EXPECT_EQ(Members<BlockerType>().size(), 29u);  // 0..30 without 9 and 13
    EXPECT_FALSE(IsMember<BlockerType>(9));
    EXPECT_FALSE(IsMember<BlockerType>(13));
    EXPECT_FALSE(IsMember<CoverType>(19));
}

TEST(GameplayEnums, NamesReadBackUnchanged) {
    CoverType cover{};
    ASSERT_TRUE(TryParseEnum("Cover_Crystal", cover));
    EXPECT_EQ(ToInt(cover), 201);
    // This call takes a number as well as a name, so "200" yields Cover_Spark.
    ASSERT_TRUE(TryParseEnumOrValue("200", cover));
    EXPECT_EQ(EnumName(cover), "Cover_Spark");
    BlockerType blocker{};
    ASSERT_TRUE(TryParseEnum("Blocker_Coin", blocker));
    EXPECT_EQ(ToInt(blocker), 30);
    EXPECT_EQ(EnumName(BlockerType::Blocker_Fence), "Blocker_Fence");
    // Names are exact: pools named otherwise are not found.
    EXPECT_FALSE(TryParseEnum("blocker_coin", blocker));
    // The text is not trimmed: a single trailing space makes the name unknown.
    EXPECT_FALSE(TryParseEnum("Cover_Rope ", cover));
    // A number must belong to a declared member. 13 lies in a gap and is refused, although it is
    // within 0 to 30.
    EXPECT_FALSE(TryParseEnumOrValue("13", blocker));
    // The round trip through each name would expose a name listed against the wrong value.
    for (const auto& m : Members<PropType>()) {
        PropType back{};
        EXPECT_TRUE(TryParseEnum(m.name, back) && back == m.value) << m.name;
    }
}

// Crystal (201) and Spark (200) come before Rope (50), so code that walks the members must not
// expect rising values.
TEST(GameplayEnums, CoverDeclarationOrderIsNotValueOrder) {
    std::vector<std::string_view> names;
    for (const auto& m : Members<CoverType>()) names.push_back(m.name);
    // Spellings such as Cover_SparSwitch and Cover_LitSnow are part of the check. Names are
    // matched exactly, so tidying one up would stop stored text from being found.
    EXPECT_EQ(names, (std::vector<std::string_view>{
                         "None", "Cover_Crystal", "Cover_Spark", "Cover_Rope", "Cover_ColorSwitch", "Cover_SparSwitch",
                         "Cover_MapPiece", "Cover_Mirror", "Cover_Honey", "Cover_Bee", "Cover_Dragonfly", "Cover_Silk",
                         "Cover_Moth", "Cover_BigSnow", "Cover_LitSnow", "Cover_Invalid", "Cover_CountDown", "Cover_Oil",
                         "Cover_Chain2"}));
}

TEST(GameplayEnums, RemovalKindsFormARange) {
    // Testing each member covers both edges of 13 to 16, and a member added outside them must read
    // false.
    for (const auto& m : Members<GamePlayVFXType>())
        EXPECT_EQ(IsRemoveVFX(m.value), ToInt(m.value) >= 13 && ToInt(m.value) <= 16) << m.name;
}
