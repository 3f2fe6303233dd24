/*
 * Gives the shared state its enumerations and, for each of them, an EnumTable specialisation that
 * pairs every value with its own spelling. Code that turns a value into text or text into a value
 * can then work from the table, without a switch per type. The enum and its table are two separate
 * lists, so a new member has to be added to both, or its name stays unknown to the table. The
 * values are written out and the underlying type is fixed, so a number that was stored or cast
 * keeps its meaning when members are added.
 */
#pragma once
// Enumerations held in the shared state.
#include <array>
#include <cstdint>

#include "game/base/EnumNames.h"

namespace Pellora {

// Zero is Normal, so a value-initialised mode is ordinary play.
enum class GameMode : int32_t { Normal = 0, InstanceZones = 1, SignChallenge = 2 };
enum class SceneName : int32_t { Logo = 0, LevelScreen = 1, GameScreen = 2, InstanceZonesScreen = 3 };
enum class PlayerSegment : int32_t { Pay = 0, Free = 1, Ad = 2 };
// The table takes the spelling as it stands, so the text for the last member is "LIMIT" in
// capitals, unlike its neighbours.
enum class HeadGroup : int32_t { Common = 0, Rare = 1, LIMIT = 2 };
// Zero is the empty choice. The numbered groups lie in unbroken runs: TreasureMap0 to TreasureMap2
// are 3 to 5, while the Sign group counts from 1, so Sign1 is 8 and Sign3 is 10.
enum class ChestPictureKind : int32_t {
    Null = 0, LevelPass = 1, LevelPass_InstanceZones = 2, TreasureMap0 = 3, TreasureMap1 = 4, TreasureMap2 = 5,
    InstanceZones0 = 6, InstanceZones1 = 7, Sign1 = 8, Sign2 = 9, Sign3 = 10
};
// Null is -1 here, not 0 as in the other enums with a Null, so a value-initialised key means
// InstanceZones_Bee and an unset key has to be assigned Null. Check for Null before using a key as
// an index. The runs are unbroken: weekend n is 1 + n and treasure map n is 5 + n, so
// InstanceZones_TreasureMap4 is 9.
enum class InstanceZoneKey : int32_t {
    Null = -1, InstanceZones_Bee = 0, InstanceZones_Weekend0 = 1, InstanceZones_Weekend1 = 2,
    InstanceZones_Weekend2 = 3, InstanceZones_Weekend3 = 4, InstanceZones_TreasureMap0 = 5,
    InstanceZones_TreasureMap1 = 6, InstanceZones_TreasureMap2 = 7, InstanceZones_TreasureMap3 = 8,
    InstanceZones_TreasureMap4 = 9, InstanceZones_TreasureMap5 = 10, InstanceZones_TreasureMap6 = 11,
    InstanceZones_ActFootball = 12
};
// Tutorial guides; a guide's name is its key in the player's pending list.
enum class GuideType : int32_t {
    // Since the name serves as the key, renaming a member would orphan entries already saved in a
    // player's list, while adding one at the end with the next number disturbs nothing.
    Null = 0, TipLineLR = 1, RescuePetSuccess = 2, TipLineTB = 3, Exchange = 4, LightBombGet = 5,
    LightBombUse = 6, FireBallGet = 7, FireBallUse = 8, WindUse = 9, LightningUse = 10, HorizontalBomb = 11,
    FireBomb = 12, Spark = 13, Stone = 14, Rope = 15, Eye = 16, SamadhiFire = 17,
    Pot = 18, Arrow = 19, BlackHole = 20, HunHe = 21, BasicRule = 22, PaintBubble = 23,
    FragileBubble = 24, MixPaintBubble = 25, ChainBomb = 26, Dragonfly = 27, CollectGems = 28, LightBubble = 29,
    Honey = 30, Blocker_SwitchBlackHole = 31, ColorSwitch = 32, SparSwitch = 33, Silk = 34, LuckyUnlucky = 35,
    MapPiece = 36, Bee = 37, Light = 38, MaskFull = 39, Moth = 40, Air = 41,
    Mirror = 42, ThreeSpark = 43, Fence = 44, Censer = 45, Cannon = 46, LuckyBag = 47,
    BigSnow = 48, Disc = 49
};
// The main ad network: the ad-mediation SDK or the second network.
enum class AdNetwork : int32_t { AppLovin = 0, AdMob = 1 };
// What the running season collects; chooses the season table "Data/Season_{name}".
enum class SeasonCollectTarget : int32_t { Star = 0, Bubble_Blue = 1, Football = 2 };

// Writes the value and its text from one token, so the two cannot drift apart:
// PELLORA_CE_M(GameMode, Normal) becomes EnumMember<GameMode>{GameMode::Normal, "Normal"}.
// Renaming a member therefore changes its text too. The macro is undefined at the end so that it
// does not leak into files that include this one.
#define PELLORA_CE_M(E, name) EnumMember<E>{E::name, #name}
// A specialisation must be declared before the first use that would instantiate the general
// template, which is why the tables stand beside their enums in the header.
template <>
struct EnumTable<GameMode> {
    // std::array deduces its element type and length from the list, so no count needs upkeep. A
    // static constexpr member is implicitly inline, so many source files may include this header
    // without duplicate definitions.
    static constexpr std::array members{PELLORA_CE_M(GameMode, Normal), PELLORA_CE_M(GameMode, InstanceZones),
                                        PELLORA_CE_M(GameMode, SignChallenge)};
};
template <>
struct EnumTable<SceneName> {
    static constexpr std::array members{PELLORA_CE_M(SceneName, Logo), PELLORA_CE_M(SceneName, LevelScreen),
                                        PELLORA_CE_M(SceneName, GameScreen), PELLORA_CE_M(SceneName, InstanceZonesScreen)};
};
template <>
struct EnumTable<PlayerSegment> {
    static constexpr std::array members{PELLORA_CE_M(PlayerSegment, Pay), PELLORA_CE_M(PlayerSegment, Free),
                                        PELLORA_CE_M(PlayerSegment, Ad)};
};
template <>
struct EnumTable<HeadGroup> {
    static constexpr std::array members{PELLORA_CE_M(HeadGroup, Common), PELLORA_CE_M(HeadGroup, Rare),
                                        PELLORA_CE_M(HeadGroup, LIMIT)};
};
template <>
struct EnumTable<ChestPictureKind> {
    // Null is listed as well, so the empty choice has a text of its own and is not confused with
    // an unknown name.
    static constexpr std::array members{
        PELLORA_CE_M(ChestPictureKind, Null),           PELLORA_CE_M(ChestPictureKind, LevelPass),
        PELLORA_CE_M(ChestPictureKind, LevelPass_InstanceZones), PELLORA_CE_M(ChestPictureKind, TreasureMap0),
        PELLORA_CE_M(ChestPictureKind, TreasureMap1),   PELLORA_CE_M(ChestPictureKind, TreasureMap2),
        PELLORA_CE_M(ChestPictureKind, InstanceZones0), PELLORA_CE_M(ChestPictureKind, InstanceZones1),
        PELLORA_CE_M(ChestPictureKind, Sign1),          PELLORA_CE_M(ChestPictureKind, Sign2),
        PELLORA_CE_M(ChestPictureKind, Sign3)};
};
template <>
struct EnumTable<InstanceZoneKey> {
    // The members carry the full "InstanceZones_" prefix in their text. A bare "TreasureMap4"
    // matches nothing in this table; the entry is "InstanceZones_TreasureMap4".
    static constexpr std::array members{
        PELLORA_CE_M(InstanceZoneKey, Null),
        PELLORA_CE_M(InstanceZoneKey, InstanceZones_Bee),
        PELLORA_CE_M(InstanceZoneKey, InstanceZones_Weekend0),
        PELLORA_CE_M(InstanceZoneKey, InstanceZones_Weekend1),
        PELLORA_CE_M(InstanceZoneKey, InstanceZones_Weekend2),
        PELLORA_CE_M(InstanceZoneKey, InstanceZones_Weekend3),
        PELLORA_CE_M(InstanceZoneKey, InstanceZones_TreasureMap0),
        PELLORA_CE_M(InstanceZoneKey, InstanceZones_TreasureMap1),
        PELLORA_CE_M(InstanceZoneKey, InstanceZones_TreasureMap2),
        PELLORA_CE_M(InstanceZoneKey, InstanceZones_TreasureMap3),
        PELLORA_CE_M(InstanceZoneKey, InstanceZones_TreasureMap4),
        PELLORA_CE_M(InstanceZoneKey, InstanceZones_TreasureMap5),
        PELLORA_CE_M(InstanceZoneKey, InstanceZones_TreasureMap6),
        PELLORA_CE_M(InstanceZoneKey, InstanceZones_ActFootball)};
};
template <>
struct EnumTable<GuideType> {
    // Holds all fifty guides, 0 to 49, in the order of their values. A guide left out here would
    // still compile, but its name could not be found through the table.
    static constexpr std::array members{
        PELLORA_CE_M(GuideType, Null), PELLORA_CE_M(GuideType, TipLineLR), PELLORA_CE_M(GuideType, RescuePetSuccess),
        PELLORA_CE_M(GuideType, TipLineTB), PELLORA_CE_M(GuideType, Exchange), PELLORA_CE_M(GuideType, LightBombGet),
        PELLORA_CE_M(GuideType, LightBombUse), PELLORA_CE_M(GuideType, FireBallGet), PELLORA_CE_M(GuideType, FireBallUse),
        PELLORA_CE_M(GuideType, WindUse), PELLORA_CE_M(GuideType, LightningUse), PELLORA_CE_M(GuideType, HorizontalBomb),
        PELLORA_CE_M(GuideType, FireBomb), PELLORA_CE_M(GuideType, Spark), PELLORA_CE_M(GuideType, Stone),
        PELLORA_CE_M(GuideType, Rope), PELLORA_CE_M(GuideType, Eye), PELLORA_CE_M(GuideType, SamadhiFire),
        PELLORA_CE_M(GuideType, Pot), PELLORA_CE_M(GuideType, Arrow), PELLORA_CE_M(GuideType, BlackHole),
        PELLORA_CE_M(GuideType, HunHe), PELLORA_CE_M(GuideType, BasicRule), PELLORA_CE_M(GuideType, PaintBubble),
        PELLORA_CE_M(GuideType, FragileBubble), PELLORA_CE_M(GuideType, MixPaintBubble), PELLORA_CE_M(GuideType, ChainBomb),
        PELLORA_CE_M(GuideType, Dragonfly), PELLORA_CE_M(GuideType, CollectGems), PELLORA_CE_M(GuideType, LightBubble),
        PELLORA_CE_M(GuideType, Honey), PELLORA_CE_M(GuideType, Blocker_SwitchBlackHole), PELLORA_CE_M(GuideType, ColorSwitch),
        PELLORA_CE_M(GuideType, SparSwitch), PELLORA_CE_M(GuideType, Silk), PELLORA_CE_M(GuideType, LuckyUnlucky),
        PELLORA_CE_M(GuideType, MapPiece), PELLORA_CE_M(GuideType, Bee), PELLORA_CE_M(GuideType, Light),
        PELLORA_CE_M(GuideType, MaskFull), PELLORA_CE_M(GuideType, Moth), PELLORA_CE_M(GuideType, Air),
        PELLORA_CE_M(GuideType, Mirror), PELLORA_CE_M(GuideType, ThreeSpark), PELLORA_CE_M(GuideType, Fence),
        PELLORA_CE_M(GuideType, Censer), PELLORA_CE_M(GuideType, Cannon), PELLORA_CE_M(GuideType, LuckyBag),
        PELLORA_CE_M(GuideType, BigSnow), PELLORA_CE_M(GuideType, Disc)};
};
template <>
struct EnumTable<AdNetwork> {
    static constexpr std::array members{PELLORA_CE_M(AdNetwork, AppLovin), PELLORA_CE_M(AdNetwork, AdMob)};
};
template <>
struct EnumTable<SeasonCollectTarget> {
    // These texts become part of a file name: Bubble_Blue leads to "Data/Season_Bubble_Blue", so a
    // new target needs a season table with exactly the same spelling.
    static constexpr std::array members{PELLORA_CE_M(SeasonCollectTarget, Star),
                                        PELLORA_CE_M(SeasonCollectTarget, Bubble_Blue),
                                        PELLORA_CE_M(SeasonCollectTarget, Football)};
};
#undef PELLORA_CE_M

}  // namespace Pellora
