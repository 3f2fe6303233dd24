/*
 * Defines the gameplay enums and gives each an EnumTable specialisation that pairs its members
 * with their spelling as text. Apart from one range test there is no logic here. An enum and its
 * table are two lists kept in step by hand, so a new member has to be added to both. A member's
 * place in its table equals its number for the enums without gaps, but not for BlockerType and
 * CoverType, where code must not swap one for the other.
 */
#pragma once
// The gameplay vocabulary shared by level files, the board, the turn engine, the in-level screen
// and the reward code. Values are fixed: level files and reward strings store them as numbers,
// pools are indexed by them and a few ranges are tested arithmetically. Gaps are real gaps.
#include <array>
#include <cstdint>

#include "game/base/EnumNames.h"

namespace Pellora {

enum class BubbleType : int32_t { ColorBubble = 0, BlockerBubble = 1, BoosterBubble = 2, SpecialBubble = 3 };

// Null (8) is "no colour", also the answer when no colour is left on the board.
enum class ColorType : int32_t { Red = 0, Yellow = 1, Blue = 2, Purple = 3, Green = 4, Sky = 5, Orange = 6, Pink = 7, Null = 8 };

// No members 9 and 13.
enum class BlockerType : int32_t {
    // Zero is a real blocker, so a value-initialised BlockerType reads as Blocker_FireBomb and not
    // as "no blocker"; that has to be set as Blocker_Null.
    Blocker_FireBomb = 0,
    Blocker_Stone = 1,
    Blocker_Pot = 2,
    Blocker_Eye = 3,
    Blocker_HorizontalBomb = 4,
    Blocker_Arrow = 5,
    Blocker_Air = 6,
    Blocker_BlackHole = 7,
    Blocker_Cloud = 8,
    Blocker_PaintBubble = 10,
    Blocker_Fragile = 11,
    Blocker_MixPaintBubble = 12,
    Blocker_Light = 14,
    Blocker_SamadhiFire = 15,
    Blocker_SwitchBlackHole = 16,
    Blocker_LuckyUnlucky = 17,
    Blocker_GiftBubble = 18,
    // Sits in the middle of the range and is no end marker: the members from Blocker_MaskHalf (20)
    // to Blocker_Coin (30) come after it, so a test such as "below Blocker_Null" would leave them
    // out.
    Blocker_Null = 19,
    Blocker_MaskHalf = 20,
    Blocker_MaskFull = 21,
    Blocker_Firefly = 22,
    Blocker_ThreeSpark = 23,
    Blocker_Fence = 24,
    Blocker_Censer = 25,
    Blocker_Cannon = 26,
    Blocker_LuckyBag = 27,
    Blocker_Football = 28,
    Blocker_Disc = 29,
    // The highest value. An array indexed by the number needs 31 slots although there are 29
    // members, because 9 and 13 are unused.
    Blocker_Coin = 30,
};

// Sparse values; the declaration order (see its table) differs from the value order.
enum class CoverType : int32_t {
    // Zero means no cover, so a value-initialised CoverType is None, unlike BlockerType, whose
    // zero is a real member.
    None = 0,
    // Not zero, so a check for "different from None" lets Cover_Invalid through as well.
    Cover_Invalid = 15,
    Cover_Bee = 16,
    Cover_Oil = 17,
    Cover_Honey = 18,
    // 19 is unused, so the run from 15 to 30 holds fifteen members, not sixteen.
    Cover_CountDown = 20,
    Cover_ColorSwitch = 21,
    Cover_Dragonfly = 22,
    Cover_SparSwitch = 23,
    Cover_Silk = 24,
    Cover_Moth = 25,
    Cover_MapPiece = 26,
    Cover_Mirror = 27,
    Cover_BigSnow = 28,
    Cover_LitSnow = 29,
    Cover_Chain2 = 30,
    // From here the values jump from 30 to 50 and then to 200 and 201. An array indexed by the
    // number would need 202 slots for 19 members.
    Cover_Rope = 50,
    Cover_Spark = 200,
    Cover_Crystal = 201,
};

// Its only member is 0, while GoalType::Crystals is 1, so a cast between the two enums does not
// keep the meaning.
enum class CollectableType : int32_t { Crystal = 0 };

// Runs from 0 to 21 without a gap. There is no member for "nothing": a value-initialised PropType
// is Booster_Light, so an absent prop has to be expressed in some other way.
enum class PropType : int32_t {
    Booster_Light = 0,
    Booster_Thunder = 1,
    Booster_Wind = 2,
    Booster_Fire = 3,
    Booster_Rocket = 4,
    Hammer = 5,
    ShooterBubble = 6,
    Coin = 7,
    HP = 8,
    Tickets = 9,
    TreasureFragmentNums = 10,
    TreasureGoldenFragmentNums = 11,
    TreasureMap = 12,
    TreasureMapGolden = 13,
    Avatar = 14,
    // The fragments follow the boosters' order only in part. Taking 15 off gives Booster_Light for
    // Fragment_light, Booster_Wind for Fragment_wind (17) and Booster_Fire for Fragment_fire (18),
    // but Fragment_hummer (19) would land on Booster_Rocket (4), not on Hammer (5).
    Fragment_light = 15,
    Fragment_mine = 16,
    Fragment_wind = 17,
    Fragment_fire = 18,
    Fragment_hummer = 19,
    Fragment_head = 20,
    InstanceZones_treasureMap = 21,
};

// Declared with the gameplay types; nothing reads it.
enum class PurchasableBoosterType : int32_t {
    Normal = 0,
    BoosterBubble_Bomb = 1,
    BoosterBubble_HorizontalBomb = 2,
    BoosterBubble_Nuclear = 3,
    BoosterBubble_VerticalBomb = 4,
};

// Random1..Random10 (2..11) pick from the level's shuffled colour order; equal members share a colour.
enum class RandomColorType : int32_t {
    // The numbered picks start two later, so a pick's zero-based index is its value minus 2:
    // Random4 is 5 and has index 3. There are ten picks but eight real colours in ColorType, so
    // the indexes of Random9 (8) and Random10 (9) lie past a list of distinct colours.
    RandomSingle = 0,
    RandomMix = 1,
    Random1 = 2,
    Random2 = 3,
    Random3 = 4,
    Random4 = 5,
    Random5 = 6,
    Random6 = 7,
    Random7 = 8,
    Random8 = 9,
    Random9 = 10,
    Random10 = 11,
};

// Gold (2) and Ticket (3) have counterparts under other numbers in PropType, Coin (7) and Tickets
// (9), so going from one enum to the other takes a mapping, not a cast.
enum class GoalType : int32_t { Bubbles = 0, Crystals = 1, Gold = 2, Ticket = 3 };

enum class LevelLightType : int32_t { Light = 0, Dark = 1, Black = 2 };

// Declared with the gameplay types; nothing reads it.
enum class ColorCountType : int32_t { Color2 = 0, Color3 = 1, Color4 = 2 };

// The four boosters keep PropType's order, shifted by 2: Gift_BoosterLight (2) to Gift_BoosterFire
// (5) stand against Booster_Light (0) to Booster_Fire (3). The shift holds for these four alone;
// Gift_RewardCoin is 10 while Coin is 7.
enum class GiftType : int32_t {
    Gift_GuidePet = 0,
    Gift_TreasureMapA = 1,
    Gift_BoosterLight = 2,
    Gift_BoosterThunder = 3,
    Gift_BoosterWind = 4,
    Gift_BoosterFire = 5,
    // The empty gift is 6, not 0; a value-initialised GiftType is Gift_GuidePet.
    Gift_Empty = 6,
    Gift_TreasureBoxA = 7,
    Gift_TreasureBoxB = 8,
    Gift_TreasureBoxC = 9,
    Gift_RewardCoin = 10,
    Gift_RewardTicket = 11,
};

enum class PetAnimState : int32_t { happy = 0, Help = 1, wait = 2 };

// 13..16 are the removal kinds; IsRemoveVFX tests that range.
enum class GamePlayVFXType : int32_t {
    GamePlayVFX_ReboundVFX = 0,
    GamePlayVFX_ScoreVFX = 1,
    GamePlayVFX_FireworkVFX = 2,
    GamePlayVFX_SparkVFX = 3,
    GamePlayVFX_EndBombVFX = 4,
    GamePlayVFX_ChainAddVFX = 5,
    GamePlayVFX_WhiteVFX = 6,
    GamePlayVFX_2DLight = 7,
    GamePlayVFX_CollectionCrystal = 8,
    GamePlayVFX_CollectionMapPiece = 9,
    GamePlayVFX_Bomb = 10,
    GamePlayVFX_BlueVFX = 11,
    // Lies just below the range that IsRemoveVFX accepts, so despite its prefix it does not count
    // as a removal kind.
    GamePlayVFX_Remove_Null = 12,
    GamePlayVFX_Remove_Fire = 13,
    GamePlayVFX_Remove_Light = 14,
    GamePlayVFX_Remove_Thunder = 15,
    GamePlayVFX_Remove_Wind = 16,
};

// Both ends are included: 13 and 16 pass, 12 does not. The test relies on the removal kinds being
// neighbours, so a new one numbered 17 would need the upper bound moved, and any other kind must
// stay out of 13 to 16.
constexpr bool IsRemoveVFX(GamePlayVFXType t) {
    return t >= GamePlayVFXType::GamePlayVFX_Remove_Fire && t <= GamePlayVFXType::GamePlayVFX_Remove_Wind;
}

enum class TrailVFXType : int32_t { Trail_LineVFX = 0, Trail_EndVFX = 1, Trail_SamadhiFire = 2, Trail_FallVFX = 3, Trail_Cannon = 4 };

// The order is Fire, Wind, Thunder, whereas PropType has Thunder (1), Wind (2), Fire (3) and the
// removal effects have Fire (13), Thunder (15), Wind (16). No fixed offset links the three, so
// each conversion has to name its cases.
enum class OnceVFXType : int32_t { OnceVFX_PropsCollect_Fire = 0, OnceVFX_PropsCollect_Wind = 1, OnceVFX_PropsCollect_Thunder = 2 };

// Shares the name ColorBubble and its value 0 with BubbleType, but the rest differ: Blocker is 4
// here and BlockerBubble is 1 there.
enum class ScoreType : int32_t { ColorBubble = 0, ShootBubble = 1, FallBubble = 2, Settlement = 3, Blocker = 4 };

// Has no member for an unknown source; a value-initialised one reads as RewardAds.
enum class RewardSourceType : int32_t { RewardAds = 0, Purchase = 1, Season = 2, Task = 3, Gift = 4, Mail = 5, Sign = 6 };

// Light, Medium and Heavy are 3, 4 and 5 here but 2, 3 and 4 in ShakeType, so a strength cannot be
// cast from one to the other.
enum class HapticType : int32_t {
    Touch = 0,
    Soft = 1,
    Rigid = 2,
    Light = 3,
    Medium = 4,
    Heavy = 5,
    Fail = 6,
    Success = 7,
    Warning = 8,
    Touch_iOS = 9,
    // "No haptic" is the last value, not zero; a value-initialised HapticType is Touch. ShakeType
    // follows the same pattern with Null at 5 and ShakeShoot at 0.
    Null = 10,
};

enum class ShakeType : int32_t { ShakeShoot = 0, ShakeAdd = 1, ShakeLight = 2, ShakeMedium = 3, ShakeHeavy = 4, Null = 5 };

// The four booster buttons are 0 to 3 and SecondaryBubble follows as 4, so a loop over all the
// members also visits a slot that is not a booster button.
enum class InGameButtonSlot : int32_t { BoosterButtonA = 0, BoosterButtonB = 1, BoosterButtonC = 2, BoosterButtonD = 3, SecondaryBubble = 4 };

// ---- name tables, in declaration order ----

#define PELLORA_M(E, name) EnumMember<E>{E::name, #name}

// PELLORA_M turns a member into its value and its exact spelling, so renaming a member changes its
// text too. The array length is deduced from the list, and nothing in this header compares the
// list with the enum. A specialisation must be visible before the first use of EnumTable for its
// enum.
template <>
struct EnumTable<BubbleType> {
    static constexpr std::array members{PELLORA_M(BubbleType, ColorBubble), PELLORA_M(BubbleType, BlockerBubble),
                                        PELLORA_M(BubbleType, BoosterBubble), PELLORA_M(BubbleType, SpecialBubble)};
};

template <>
struct EnumTable<ColorType> {
    // Null is listed like the colours, so a walk over this table gives nine entries, the last of
    // which is no colour.
    static constexpr std::array members{PELLORA_M(ColorType, Red),   PELLORA_M(ColorType, Yellow), PELLORA_M(ColorType, Blue),
                                        PELLORA_M(ColorType, Purple), PELLORA_M(ColorType, Green), PELLORA_M(ColorType, Sky),
                                        PELLORA_M(ColorType, Orange), PELLORA_M(ColorType, Pink),  PELLORA_M(ColorType, Null)};
};

template <>
struct EnumTable<BlockerType> {
    // Positions fall behind the values after each gap: Blocker_Cloud is 8 in both,
    // Blocker_PaintBubble (10) is at position 9, Blocker_Light (14) at 12 and Blocker_Coin (30) at
    // 28.
    static constexpr std::array members{
        PELLORA_M(BlockerType, Blocker_FireBomb),       PELLORA_M(BlockerType, Blocker_Stone),
        PELLORA_M(BlockerType, Blocker_Pot),            PELLORA_M(BlockerType, Blocker_Eye),
        PELLORA_M(BlockerType, Blocker_HorizontalBomb), PELLORA_M(BlockerType, Blocker_Arrow),
        PELLORA_M(BlockerType, Blocker_Air),            PELLORA_M(BlockerType, Blocker_BlackHole),
        PELLORA_M(BlockerType, Blocker_Cloud),          PELLORA_M(BlockerType, Blocker_PaintBubble),
        PELLORA_M(BlockerType, Blocker_Fragile),        PELLORA_M(BlockerType, Blocker_MixPaintBubble),
        PELLORA_M(BlockerType, Blocker_Light),          PELLORA_M(BlockerType, Blocker_SamadhiFire),
        PELLORA_M(BlockerType, Blocker_SwitchBlackHole), PELLORA_M(BlockerType, Blocker_LuckyUnlucky),
        PELLORA_M(BlockerType, Blocker_GiftBubble),     PELLORA_M(BlockerType, Blocker_Null),
        PELLORA_M(BlockerType, Blocker_MaskHalf),       PELLORA_M(BlockerType, Blocker_MaskFull),
        PELLORA_M(BlockerType, Blocker_Firefly),        PELLORA_M(BlockerType, Blocker_ThreeSpark),
        PELLORA_M(BlockerType, Blocker_Fence),          PELLORA_M(BlockerType, Blocker_Censer),
        PELLORA_M(BlockerType, Blocker_Cannon),         PELLORA_M(BlockerType, Blocker_LuckyBag),
        PELLORA_M(BlockerType, Blocker_Football),       PELLORA_M(BlockerType, Blocker_Disc),
        PELLORA_M(BlockerType, Blocker_Coin)};
};

// Declaration order, not value order: per-kind tables are filled in this order.
template <>
struct EnumTable<CoverType> {
    // Cover_Crystal (201) is at position 1 and Cover_Bee (16) at position 9. Sorting this list by
    // value would shift the entries of any table filled in this order.
    static constexpr std::array members{
        PELLORA_M(CoverType, None),          PELLORA_M(CoverType, Cover_Crystal),   PELLORA_M(CoverType, Cover_Spark),
        PELLORA_M(CoverType, Cover_Rope),    PELLORA_M(CoverType, Cover_ColorSwitch), PELLORA_M(CoverType, Cover_SparSwitch),
        PELLORA_M(CoverType, Cover_MapPiece), PELLORA_M(CoverType, Cover_Mirror),   PELLORA_M(CoverType, Cover_Honey),
        PELLORA_M(CoverType, Cover_Bee),     PELLORA_M(CoverType, Cover_Dragonfly), PELLORA_M(CoverType, Cover_Silk),
        PELLORA_M(CoverType, Cover_Moth),    PELLORA_M(CoverType, Cover_BigSnow),   PELLORA_M(CoverType, Cover_LitSnow),
        PELLORA_M(CoverType, Cover_Invalid), PELLORA_M(CoverType, Cover_CountDown), PELLORA_M(CoverType, Cover_Oil),
        PELLORA_M(CoverType, Cover_Chain2)};
};

template <>
struct EnumTable<CollectableType> {
    static constexpr std::array members{PELLORA_M(CollectableType, Crystal)};
};

template <>
struct EnumTable<PropType> {
    // The spelling carries over as it stands, "Fragment_hummer" and the lower-case endings
    // included, so tidying a name also changes the text made from it.
    static constexpr std::array members{
        PELLORA_M(PropType, Booster_Light),   PELLORA_M(PropType, Booster_Thunder),
        PELLORA_M(PropType, Booster_Wind),    PELLORA_M(PropType, Booster_Fire),
        PELLORA_M(PropType, Booster_Rocket),  PELLORA_M(PropType, Hammer),
        PELLORA_M(PropType, ShooterBubble),   PELLORA_M(PropType, Coin),
        PELLORA_M(PropType, HP),              PELLORA_M(PropType, Tickets),
        PELLORA_M(PropType, TreasureFragmentNums), PELLORA_M(PropType, TreasureGoldenFragmentNums),
        PELLORA_M(PropType, TreasureMap),     PELLORA_M(PropType, TreasureMapGolden),
        PELLORA_M(PropType, Avatar),          PELLORA_M(PropType, Fragment_light),
        PELLORA_M(PropType, Fragment_mine),   PELLORA_M(PropType, Fragment_wind),
        PELLORA_M(PropType, Fragment_fire),   PELLORA_M(PropType, Fragment_hummer),
        PELLORA_M(PropType, Fragment_head),   PELLORA_M(PropType, InstanceZones_treasureMap)};
};

template <>
struct EnumTable<PurchasableBoosterType> {
    static constexpr std::array members{
        PELLORA_M(PurchasableBoosterType, Normal), PELLORA_M(PurchasableBoosterType, BoosterBubble_Bomb),
        PELLORA_M(PurchasableBoosterType, BoosterBubble_HorizontalBomb), PELLORA_M(PurchasableBoosterType, BoosterBubble_Nuclear),
        PELLORA_M(PurchasableBoosterType, BoosterBubble_VerticalBomb)};
};

template <>
struct EnumTable<RandomColorType> {
    static constexpr std::array members{
        PELLORA_M(RandomColorType, RandomSingle), PELLORA_M(RandomColorType, RandomMix), PELLORA_M(RandomColorType, Random1),
        PELLORA_M(RandomColorType, Random2),      PELLORA_M(RandomColorType, Random3),   PELLORA_M(RandomColorType, Random4),
        PELLORA_M(RandomColorType, Random5),      PELLORA_M(RandomColorType, Random6),   PELLORA_M(RandomColorType, Random7),
        PELLORA_M(RandomColorType, Random8),      PELLORA_M(RandomColorType, Random9),   PELLORA_M(RandomColorType, Random10)};
};

template <>
struct EnumTable<GoalType> {
    static constexpr std::array members{PELLORA_M(GoalType, Bubbles), PELLORA_M(GoalType, Crystals), PELLORA_M(GoalType, Gold),
                                        PELLORA_M(GoalType, Ticket)};
};

template <>
struct EnumTable<LevelLightType> {
    static constexpr std::array members{PELLORA_M(LevelLightType, Light), PELLORA_M(LevelLightType, Dark),
                                        PELLORA_M(LevelLightType, Black)};
};

template <>
struct EnumTable<ColorCountType> {
    static constexpr std::array members{PELLORA_M(ColorCountType, Color2), PELLORA_M(ColorCountType, Color3),
                                        PELLORA_M(ColorCountType, Color4)};
};

template <>
struct EnumTable<GiftType> {
    static constexpr std::array members{
        PELLORA_M(GiftType, Gift_GuidePet),      PELLORA_M(GiftType, Gift_TreasureMapA),  PELLORA_M(GiftType, Gift_BoosterLight),
        PELLORA_M(GiftType, Gift_BoosterThunder), PELLORA_M(GiftType, Gift_BoosterWind),  PELLORA_M(GiftType, Gift_BoosterFire),
        PELLORA_M(GiftType, Gift_Empty),         PELLORA_M(GiftType, Gift_TreasureBoxA), PELLORA_M(GiftType, Gift_TreasureBoxB),
        PELLORA_M(GiftType, Gift_TreasureBoxC),  PELLORA_M(GiftType, Gift_RewardCoin),   PELLORA_M(GiftType, Gift_RewardTicket)};
};

template <>
struct EnumTable<PetAnimState> {
    // The texts come out as "happy", "Help" and "wait", in just this mix of cases.
    static constexpr std::array members{PELLORA_M(PetAnimState, happy), PELLORA_M(PetAnimState, Help), PELLORA_M(PetAnimState, wait)};
};

template <>
struct EnumTable<GamePlayVFXType> {
    // Lists all 17 kinds in value order, so here position and number agree, and the removal kinds
    // take positions 13 to 16.
    static constexpr std::array members{
        PELLORA_M(GamePlayVFXType, GamePlayVFX_ReboundVFX),       PELLORA_M(GamePlayVFXType, GamePlayVFX_ScoreVFX),
        PELLORA_M(GamePlayVFXType, GamePlayVFX_FireworkVFX),      PELLORA_M(GamePlayVFXType, GamePlayVFX_SparkVFX),
        PELLORA_M(GamePlayVFXType, GamePlayVFX_EndBombVFX),       PELLORA_M(GamePlayVFXType, GamePlayVFX_ChainAddVFX),
        PELLORA_M(GamePlayVFXType, GamePlayVFX_WhiteVFX),         PELLORA_M(GamePlayVFXType, GamePlayVFX_2DLight),
        PELLORA_M(GamePlayVFXType, GamePlayVFX_CollectionCrystal), PELLORA_M(GamePlayVFXType, GamePlayVFX_CollectionMapPiece),
        PELLORA_M(GamePlayVFXType, GamePlayVFX_Bomb),             PELLORA_M(GamePlayVFXType, GamePlayVFX_BlueVFX),
        PELLORA_M(GamePlayVFXType, GamePlayVFX_Remove_Null),      PELLORA_M(GamePlayVFXType, GamePlayVFX_Remove_Fire),
        PELLORA_M(GamePlayVFXType, GamePlayVFX_Remove_Light),     PELLORA_M(GamePlayVFXType, GamePlayVFX_Remove_Thunder),
        PELLORA_M(GamePlayVFXType, GamePlayVFX_Remove_Wind)};
};

template <>
struct EnumTable<TrailVFXType> {
    static constexpr std::array members{PELLORA_M(TrailVFXType, Trail_LineVFX), PELLORA_M(TrailVFXType, Trail_EndVFX),
                                        PELLORA_M(TrailVFXType, Trail_SamadhiFire), PELLORA_M(TrailVFXType, Trail_FallVFX),
                                        PELLORA_M(TrailVFXType, Trail_Cannon)};
};

template <>
struct EnumTable<OnceVFXType> {
    static constexpr std::array members{PELLORA_M(OnceVFXType, OnceVFX_PropsCollect_Fire),
                                        PELLORA_M(OnceVFXType, OnceVFX_PropsCollect_Wind),
                                        PELLORA_M(OnceVFXType, OnceVFX_PropsCollect_Thunder)};
};

template <>
struct EnumTable<ScoreType> {
    static constexpr std::array members{PELLORA_M(ScoreType, ColorBubble), PELLORA_M(ScoreType, ShootBubble),
                                        PELLORA_M(ScoreType, FallBubble), PELLORA_M(ScoreType, Settlement),
                                        PELLORA_M(ScoreType, Blocker)};
};

template <>
struct EnumTable<RewardSourceType> {
    static constexpr std::array members{PELLORA_M(RewardSourceType, RewardAds), PELLORA_M(RewardSourceType, Purchase),
                                        PELLORA_M(RewardSourceType, Season),    PELLORA_M(RewardSourceType, Task),
                                        PELLORA_M(RewardSourceType, Gift),      PELLORA_M(RewardSourceType, Mail),
                                        PELLORA_M(RewardSourceType, Sign)};
};

template <>
struct EnumTable<HapticType> {
    static constexpr std::array members{PELLORA_M(HapticType, Touch),   PELLORA_M(HapticType, Soft),    PELLORA_M(HapticType, Rigid),
                                        PELLORA_M(HapticType, Light),   PELLORA_M(HapticType, Medium),  PELLORA_M(HapticType, Heavy),
                                        PELLORA_M(HapticType, Fail),    PELLORA_M(HapticType, Success), PELLORA_M(HapticType, Warning),
                                        PELLORA_M(HapticType, Touch_iOS), PELLORA_M(HapticType, Null)};
};

template <>
struct EnumTable<ShakeType> {
    static constexpr std::array members{PELLORA_M(ShakeType, ShakeShoot),  PELLORA_M(ShakeType, ShakeAdd),
                                        PELLORA_M(ShakeType, ShakeLight),  PELLORA_M(ShakeType, ShakeMedium),
                                        PELLORA_M(ShakeType, ShakeHeavy),  PELLORA_M(ShakeType, Null)};
};

// The last table that uses PELLORA_M; a new one has to go above the #undef that follows.
template <>
struct EnumTable<InGameButtonSlot> {
    static constexpr std::array members{PELLORA_M(InGameButtonSlot, BoosterButtonA), PELLORA_M(InGameButtonSlot, BoosterButtonB),
                                        PELLORA_M(InGameButtonSlot, BoosterButtonC), PELLORA_M(InGameButtonSlot, BoosterButtonD),
                                        PELLORA_M(InGameButtonSlot, SecondaryBubble)};
};

#undef PELLORA_M

}  // namespace Pellora
