/*
 * Keeps the player's progress in two places at once: the cached record `data_` and the key-value
 * store behind `Prefs`. PreInit has to run first. It fills the cache, rebuilds what a damaged
 * store lost, pads short lists, and applies the version and gold upgrades. After that the
 * generated setters change the cache and the store together, while per-zone values and several
 * per-level ones are read from the store at each call. Many small values share one key as a
 * ';'-separated list, and ReadSlot and WriteSlot turn a key and a slot number into one entry.
 * Store trouble is told through events that repeat until a screen reports that it has shown the
 * notice.
 */
#include "game/data/PlayerDataManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/base/KestUtils.h"
#include "game/base/SingletonLifetime.h"
#include "game/base/TextLists.h"
#include "game/data/Common.h"
#include "platform/core/Application.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/input/Input.h"
#include "platform/store/Prefs.h"

namespace Pellora {
using platform::Format;
using platform::Log;
using platform::Prefs;

namespace {

// The tutorial ids of this version; "BlackHole" is listed twice on purpose.
const std::string kGuideStrsDefault =
    "TipLineLR,TipLineTB,Exchange,LightBombGet,LightBombUse,FireBallGet,FireBallUse,WindUse,LightningUse,"
    "HorizontalBomb,FireBomb,Spark,Stone,Rope,Eye,BlackHole,SamadhiFire,Pot,Arrow,BlackHole,HunHe,BasicRule,"
    "PaintBubble,FragileBubble,MixPaintBubble,ChainBomb,Dragonfly,CollectGems,LightBubble,Honey,"
    "Blocker_SwitchBlackHole,ColorSwitch,SparSwitch,Silk,LuckyUnlucky,MapPiece,Bee,Light,MaskFull,Moth,Air,Mirror,"
    "ThreeSpark,Fence,Censer,Cannon,LuckyBag,BigSnow,Disc";

std::string NowText() { return platform::DateTime::Now().ToString(); }

// A stored unlock level above this is a damaged value, not progress.
constexpr int kMaxPlausibleLevel = 100000;

// ---------------------------------------------------------------- ';'-lists with one slot per item

struct SlotList {
    const char* key;  // a fixed key, or a template filled by the caller
    const char* def;  // the list when nothing is stored
    const char* pad;  // what a missing entry reads as
    int slots;        // entries every caller may use, even when the stored list is shorter
};

// The booster ad-buy times are indexed by the booster's value, and the rocket (4) and the hammer
// (5) lie past the four entries of the stored default; those two slots read as not running and
// the list grows when one of them is set.
constexpr SlotList kBoosterAdBuyTime{"boosters_AdBuyTime", "-1;-1;-1;-1", "-1", 6};
// The treasure lists are indexed directly by the map number, so maps 0 to 4 are valid. A larger
// number is accepted only if the stored list is already that long.
constexpr SlotList kTreasureExplore{"TreasureMapExploreTime", "-1;-1;-1;-1;-1", "-1", 5};
constexpr SlotList kTreasureExcavate{"TreasureMapExcavateTime", "-1;-1;-1;-1;-1", "-1", 5};
constexpr SlotList kTreasureTime{"TreasureMapTime", "-1;-1;-1;-1;-1", "-1", 5};
constexpr SlotList kTreasureStep{"TreasureMapStep", "-1;-1;-1;-1;-1", "-1", 5};
constexpr SlotList kTreasurePath{"TreasureMapPath", "-1;-1;-1;-1;-1", "-1", 5};
constexpr SlotList kTreasureFragments{"TreasureMapCurFragmentNums", "0;0;0;0;0", "0", 5};
constexpr SlotList kTreasureOpen{"TreasureMapOpenCount", "0;0;0;0;0", "0", 5};
// The key is a template here: callers fill in the level and pass the result to ReadSlot or
// WriteSlot beside the list. Ten slots leave room beyond the enumerations, since LevelStat ends at
// 5 and LevelPlayStat at 6.
constexpr SlotList kLevelNums{"Level{0}_NumsData", "0;0;0;0;0;0;0;0;0;0", "0", 10};
constexpr SlotList kLevelNums2{"Level{0}_NumsData2", "0;0;0;0;0;0;0;0;0;0", "0", 10};
// Unlike the two number lists above, an entry never written reads as -1, so a stored 0 can be told
// from no value.
constexpr SlotList kLevelData{"Level{0}_Data", "-1;-1;-1;-1;-1;-1;-1;-1;-1;-1", "-1", 10};
constexpr SlotList kSignChallengeNums{"SignChallengeLevel{0}_Data", "0;0;0;0;0;0;0;0;0;0", "0", 10};
// This template takes two values, the zone's name and the level, so LevelKey cannot fill it. The
// zone accessors call Format themselves: Bee at level 3 gives "IZonesBeeLevel3_NumsData".
constexpr SlotList kZoneLevelNums{"IZones{0}Level{1}_NumsData", "0;0;0;0;0;0;0;0;0;0", "0", 10};

// The instance-zone lists, padded to kZoneSlots entries by the load step.
constexpr int kZoneSlots = 30;
// The defaults have five entries while zone values go up to 12. A slot between the end of the
// stored list and kZoneSlots still reads as the pad, without a warning.
constexpr SlotList kZoneLists[] = {
    {"IZones_Life", "-9;-9;-9;-9;-9", "-9", kZoneSlots},
    {"IZones_UnlockLevel", "1;1;1;1;1", "1", kZoneSlots},
    {"IZones_CurSelectLevel", "1;1;1;1;1", "1", kZoneSlots},
    {"IZones_TimeLimit", "0;0;0;0;0", "0", kZoneSlots},
    {"IZones_BuyLife_Gold", "0;0;0;0;0", "0", kZoneSlots},
    {"IZones_BuyLife_Ad", "0;0;0;0;0", "0", kZoneSlots},
    {"IZones_Pass", "0;0;0;0;0", "0", kZoneSlots},
    {"IZones_Process", "Null;Null;Null;Null;Null", "Null", kZoneSlots},
    {"IZones_BtnCount", "0;0;0;0;0", "0", kZoneSlots},
    {"IZones_challenge_times", "0;0;0;0;0", "0", kZoneSlots},
    {"IZones_reborn_times", "0;0;0;0;0", "0", kZoneSlots},
    {"IZones_PanelShow", "0;0;0;0;0", "0", kZoneSlots},
    {"IZones_FirstShow", "0;0;0;0;0", "0", kZoneSlots},
};
// These values index kZoneLists, so both must keep the same order. A row inserted in only one of
// them would make each later accessor use another list's key and pad.
enum ZoneList { ZLife, ZUnlockLevel, ZCurSelectLevel, ZTimeLimit, ZBuyLifeGold, ZBuyLifeAd, ZPass, ZProcess,
                ZBtnCount, ZChallengeTimes, ZRebornTimes, ZPanelShow, ZFirstShow };



// Finds one entry by stepping over the separators, and falls back to the pad if the list ends
// first. With the default "-1;-1;-1;-1" and slot 4, the starts are 0, 3, 6 and 9. At 9 the entry
// reaches the end of the 11 characters, so the walk stops and the pad "-1" is returned. Slot 4 is
// below the six allowed, so nothing is logged.
std::string ReadSlot(const SlotList& list, const std::string& key, int slot) {
    // Only the slot's entry is copied out: the lists are read every frame, and a damaged one may be
    // megabytes long. An entry longer than any the game writes (a count, a date, a name) is damage.
    constexpr size_t kLongestEntry = 256;
    // The optional tells an entry that is present but empty from one that is not there. The first
    // is returned as empty text, the second as the pad.
    std::optional<std::string> entry;
    bool tooLong = false;
    Prefs::ReadString(key, list.def, [&](std::string_view text) {
        // The entry starting at `from`, looked for no further than one byte past the longest.
        auto entryAt = [&](size_t from) {
            // The window is 257 characters at most. An entry of 256 still has its ';' inside it
            // and passes; if no separator is found there, the size becomes 257 and the entry
            // counts as too long. This bounds the search in a list without separators.
            std::string_view window = text.substr(from, kLongestEntry + 1);
            return window.substr(0, window.find(';'));
        };
        size_t start = 0;
        for (int i = 0; i <= slot; ++i) {
            std::string_view e = entryAt(start);
            // An overlong entry in front of the wanted slot ends the walk too, because getting
            // past it would mean searching the damaged text for its end.
            if (e.size() > kLongestEntry) {
                tooLong = true;
                Log::WarningOnce(key, text.substr(start), Format("{0}: entry {1} is longer than any value of the game; reading '{2}'",
                                                                 key, i, list.pad));
                return;
            }
            if (i == slot) {
                // The entry is a view into the text handed to this callback, so it is copied
                // before the callback returns.
                entry = std::string(e);
                return;
            }
            // This check also keeps the next start within the text. After a trailing ';' the start
            // equals the text's length, for which substr gives an empty view; anything larger
            // would throw.
            if (start + e.size() >= text.size()) return;  // the list ends before the slot
            start += e.size() + 1;
        }
    });
    if (tooLong) return list.pad;
    if (entry) return std::move(*entry);
    // A negative slot gets here without one pass of the loop. A slot past `slots` gets here only
    // if the stored list does not reach it; if it does, the entry is returned without a warning.
    if (slot < 0 || slot >= list.slots)
        Log::Warning(Format("{0}: slot {1} is outside the list; reading '{2}'", key, slot, list.pad));
    return list.pad;
}

// Changes one entry by rewriting the whole list, growing it with pads where needed. Setting
// booster slot 5 on the four-entry default first adds two pads and then replaces the last, giving
// "-1;-1;-1;-1;-1;value". Slot 6 on that list is refused and the store stays as it was. The value
// must not contain ';', since it would be read back as two entries and shift the later ones.
void WriteSlot(const SlotList& list, const std::string& key, int slot, const std::string& value) {
    auto entries = SplitText(Prefs::GetString(key, list.def), ';');
    if (slot < 0 || (slot >= static_cast<int>(entries.size()) && slot >= list.slots)) {
        Log::Warning(Format("{0}: slot {1} is outside the list; '{2}' not stored", key, slot, Log::Cut(value)));
        return;
    }
    while (static_cast<int>(entries.size()) <= slot) entries.emplace_back(list.pad);
    entries[static_cast<size_t>(slot)] = value;
    Prefs::SetString(key, JoinText(entries, ';'));
}

// An entry that is no integer reads as the list's own pad, the same as a missing one: a damaged
// life entry gives -9, a damaged level count 0. The stored text is not repaired here.
int ParseEntryInt(const SlotList& list, const std::string& key, const std::string& entry) {
    int v = 0;
    if (platform::TryParseInt(entry, v)) return v;
    Log::WarningOnce(key, entry, Format("{0}: entry '{1}' is no integer; reading '{2}'", key, Log::Cut(entry), list.pad));
    return platform::ParseIntOr(list.pad, 0);
}

float ParseEntryFloat(const SlotList& list, const std::string& key, const std::string& entry) {
    float v = 0;
    if (platform::TryParseFloat(entry, v)) return v;
    Log::WarningOnce(key, entry, Format("{0}: entry '{1}' is no number; reading '{2}'", key, Log::Cut(entry), list.pad));
    return platform::ParseFloatOr(list.pad, 0);
}

int ReadSlotInt(const SlotList& list, const std::string& key, int slot) {
    return ParseEntryInt(list, key, ReadSlot(list, key, slot));
}
float ReadSlotFloat(const SlotList& list, const std::string& key, int slot) {
    return ParseEntryFloat(list, key, ReadSlot(list, key, slot));
}

std::string LevelKey(const char* pattern, int level) { return Format(pattern, level); }

// Names are part of the store's keys, so renaming an enumerator would leave its stored counts
// under the old key. A value without a name uses its number, so different unnamed values still get
// different keys.
std::string PropName(PropType type) {
    std::string_view name = EnumName(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

std::string ZoneName(InstanceZoneId zone) {
    std::string_view name = EnumName(zone);
    return name.empty() ? std::to_string(static_cast<int>(zone)) : std::string(name);
}

// Null is -1, which is a slot no list has. ReadSlot answers it with the pad and WriteSlot refuses
// it, both with a warning, so callers need no check of their own.
int ZoneSlot(InstanceZoneId zone) { return static_cast<int>(zone); }

// One '0' per day, with day d at index d - 1. February 2023 gives 28 characters, February 2024
// gives 29.
std::string MonthZeros(int year, int month) {
    return std::string(static_cast<size_t>(platform::DateTime::DaysInMonth(year, month)), '0');
}

// Boosters are the values 0 to 5. The same range fixes the six "num_boosters_" keys the load step
// reads and the six slots of kBoosterAdBuyTime, so a new booster means changing all three.
bool IsBooster(PropType type) {
    int v = static_cast<int>(type);
    return v >= 0 && v <= 5;
}

}  // namespace

const std::string& PlayerDataManager::DefaultGuideStrs() { return kGuideStrsDefault; }

// The event is created at the first call and every caller gets the same object, so a subscriber
// may register before or after the load step has run.
platform::Event<std::string, std::string>& PlayerDataManager::VersionUpgraded() {
    static platform::Event<std::string, std::string> event;
    return event;
}

// ---------------------------------------------------------------- cached values

#define PD_INT(p, k, d, r)                      \
    void PlayerDataManager::Set##p(int value) { \
        data_.p = value;                        \
        Prefs::SetInt(k, value);                \
    }
// The macros here turn each entry of the key list into a setter, and PreInit includes the same
// list with other macros to read the values. An entry of this kind gets the ordinary setter, but
// PreInit defines no read for it.
#define PD_UNLOADED_INT(p, k, d, r) PD_INT(p, k, d, r)
#define PD_FLOAT(p, k, d, r)                      \
    void PlayerDataManager::Set##p(float value) { \
        data_.p = value;                          \
        Prefs::SetFloat(k, value);                \
    }
#define PD_TEXT(p, k, d, r)                                    \
    void PlayerDataManager::Set##p(const std::string& value) { \
        data_.p = value;                                       \
        Prefs::SetString(k, value);                            \
    }
// `off` is the number that stands for false, which need not be 0. The load step reads the raw
// number back, so code using data_ directly should compare with 1, as HandleVersionUpgrade does.
#define PD_SWITCH(p, k, d, r, off)               \
    void PlayerDataManager::Set##p(bool value) { \
        data_.p = value ? 1 : (off);             \
        Prefs::SetInt(k, data_.p);               \
    }
// The value lives in a member of the manager instead of `data_`, so it is not part of the save
// record that is built from `data_`.
#define PD_OWN_TEXT(p, k, d)                                   \
    void PlayerDataManager::Set##p(const std::string& value) { \
        p##_ = value;                                          \
        Prefs::SetString(k, value);                            \
    }
#include "game/data/PlayerDataKeys.def"

// The list is kept as one JSON text, so each call rewrites all of it. PreInit reads the same key
// back through RewardChecksFromJson.
void PlayerDataManager::SetRewardCheckDatas(const std::vector<RewardCheckData>& list) {
    data_.RewardCheckDatas = list;
    Prefs::SetString("rewardCheckData", PlayerSaveData::RewardChecksToJson(list));
}

// Appends to the cached list only. The store takes the longer list when SetRewardCheckDatas is
// called with it.
void PlayerDataManager::AddRewardCheckData(const RewardCheckData& item) { data_.RewardCheckDatas.push_back(item); }

void PlayerDataManager::AddRewardCheckDatas(const std::vector<RewardCheckData>& list) {
    for (const auto& item : list) AddRewardCheckData(item);
}

// ---------------------------------------------------------------- the load step

void PlayerDataManager::PreInit() {
    // Dates and numbers are always en-US text on this platform; nothing to switch.
    platform::Input::SetMultiTouchEnabled(false);

    // Starting from a fresh record keeps values of an earlier load from surviving when PreInit
    // runs again.
    data_ = PlayerSaveData{};
    data_.CurVersion = platform::Application::version();
    // The load step's writes (start count, list padding, upgrade steps) commit as one.
    Prefs::Batch batch;

    // A read with a default cannot tell a missing key from a stored one, so the key's presence is
    // asked for directly. It decides below whether the tutorial list is written.
    bool guidesStored = Prefs::HasKey("guideStrs");
#define PD_INT(p, k, d, r) data_.p = Prefs::GetInt(k, d);
// Loaded like any other integer. The setter macros above have no counterpart for this kind.
#define PD_HIDDEN_INT(p, k, d, r) PD_INT(p, k, d, r)
#define PD_SWITCH(p, k, d, r, off) PD_INT(p, k, d, r)
#define PD_FLOAT(p, k, d, r) data_.p = Prefs::GetFloat(k, d);
#define PD_TEXT(p, k, d, r) data_.p = Prefs::GetString(k, d);
#define PD_OWN_TEXT(p, k, d) p##_ = Prefs::GetString(k, d);
#include "game/data/PlayerDataKeys.def"
    data_.RewardCheckDatas = PlayerSaveData::RewardChecksFromJson(Prefs::GetString("rewardCheckData", ""));
    // The place matters. The restore compares against the unlock level and star total just loaded,
    // and it may raise the unlock level, which sets how many levels are cached further down.
    if (Prefs::FoundDamage()) RestoreFromLevelRows();

    // The counter includes this start.
    SetGameStartTimes(platform::AddSaturating(GameStartTimes(), 1));
    // Only a first start writes the tutorial list: the stored one is the player's progress (the
    // guides not yet done), and writing the full list again would bring every finished guide back
    // at the following start.
    if (!guidesStored) Prefs::SetString("guideStrs", kGuideStrsDefault);

    data_.BoosterCounts.clear();
    // The position in the list is the booster's value and also the number in its key.
    // GetBoosterCount reads this list and never the store.
    for (int i = 0; i <= 5; ++i) data_.BoosterCounts.push_back(Prefs::GetInt(Format("num_boosters_{0}", i), 0));

    int unlock = CurUnlockLevel();
    if (unlock > kMaxPlausibleLevel) {
        Log::Warning(Format("unlock_level {0} is not plausible; caching stars and scores of {1} levels", unlock,
                            kMaxPlausibleLevel));
        // Only the local limit is lowered; the stored unlock level stays as it is. The bound keeps
        // a damaged number from causing millions of reads and a huge cache at start.
        unlock = kMaxPlausibleLevel;
    }
    data_.LevelStars.clear();
    data_.LevelScores.clear();
    // Level n sits at index n - 1. A level with no stored stars is cached as -1, and one with no
    // stored score as 0. An unlock level of 0 or less leaves both lists empty.
    for (int level = 1; level <= unlock; ++level) data_.LevelStars.push_back(GetLevelStars(level));
    for (int level = 1; level <= unlock; ++level) data_.LevelScores.push_back(GetLevelScore(level));

    // Instance-zone lists: grow every list by as many pad entries as the life list lacks.
    std::vector<std::vector<std::string>> zones;
    for (const auto& list : kZoneLists) zones.push_back(SplitText(Prefs::GetString(list.key, list.def), ';'));
    // The life list's length decides for all the lists. With the five-entry defaults, 25 pads go
    // onto each and all have 30 entries; with 13 life entries stored, each list gets 17 more. At
    // 30 or above nothing is written.
    const size_t lifeLength = zones[ZLife].size();
    if (lifeLength < static_cast<size_t>(kZoneSlots)) {
        for (size_t i = lifeLength; i < static_cast<size_t>(kZoneSlots); ++i)
            for (size_t l = 0; l < zones.size(); ++l) zones[l].emplace_back(kZoneLists[l].pad);
        for (size_t l = 0; l < zones.size(); ++l) Prefs::SetString(kZoneLists[l].key, JoinText(zones[l], ';'));
    }

    // This has to come before the upgrade step. A first start then counts as an upgrade from
    // "0.0.0", so the version gets recorded and listeners are told.
    if (PrevVersion().empty()) SetPrevVersion("0.0.0");
    HandleVersionUpgrade();
    HandleStoreDamage();
    HandleStoreNotSaving();

    Common::Init();

    // The mark is set on a first start as well, although no gold is changed then. Otherwise the
    // second start would see two starts and no mark, and multiply gold that is already on the new
    // scale.
    if (GoldChangeRecord() == 0) {
        SetGoldChangeRecord(1);
        // The count already includes this start, so 2 or more means there was an earlier one.
        if (GameStartTimes() >= 2) {
            // An installation from before gold was rescaled: once, ten times its gold.
            int64_t gold = static_cast<int64_t>(CurGold()) * 10;
            // The product is formed in 64 bits and then bounded: 250 becomes 2500, while 300000000
            // would become 3000000000 and is held at 2147483647.
            SetCurGold(static_cast<int>(std::clamp<int64_t>(gold, INT_MIN, INT_MAX)));
            SetPiggyBank(PiggyBank() * 10.0f);
        }
    }
}

// Runs the upgrade steps when the last recorded version is lower than the running one, then
// records the running one so that they happen once. With an equal or higher recorded version
// nothing happens, and the recorded version stays.
void PlayerDataManager::HandleVersionUpgrade() {
    const std::string prev = PrevVersion();
    const std::string cur = CurVersion();
    if (KestUtils::CompareToStr_Left(prev, cur) >= 0) return;
    Log::Info(Format("version upgrade from {0} to {1}", Log::Cut(prev), cur));
    // The format gives "2.5.0". The test uses the recorded version, so it has to run before
    // SetPrevVersion replaces it.
    if (KestUtils::CompareToStr_Left(prev, Format("{0}.5.0", 2)) < 0 && data_.IsPayingPlayer == 1) {
        // Players who paid before 2.5.0 keep the ad-free state they were promised.
        SetIsRemoveAdsPlayer(true);
    }
    // The versions are captured by value because the callback runs after this function has
    // returned and the recorded version has changed. Without a KestUtils instance the event is not
    // raised, but the version is still recorded.
    if (KestUtils* kest = KestUtils::Instance())
        kest->DoBeforeTime_Once(3.0f, [prev, cur] { VersionUpgraded().Invoke(prev, cur); });
    SetPrevVersion(cur);
}

// A store rebuilt from the rows of a damaged file may have lost any of them (a cut file loses the
// last keys first, "unlock_level" among them). What the level rows still say is put back: the
// unlock level past the highest level with stars, the star total at least their sum, and a lost
// selected level at the unlock level, so the player resumes where they were.
void PlayerDataManager::RestoreFromLevelRows() {
    const int last = std::max(1, Common::GameConfiguration().MaxLevel);
    int highest = 0;
    int stars = 0;
    // Goes through all configured levels rather than stopping at the unlock level, which may be
    // the very value that was lost. Levels without stars in between are skipped, so a gap does not
    // end the search.
    for (int level = 1; level <= last; ++level) {
        int s = GetLevelStars(level);
        if (s < 1) continue;
        highest = level;
        // One damaged row can add no more than three stars to the total.
        stars = platform::AddSaturating(stars, std::min(s, 3));
    }
    // Never lowers the level. If 41 is the highest level with stars, the result is at least 42; if
    // the last level has stars, it stays at the last. With no stars at all the rows suggest level
    // 1.
    const int unlock = std::max(CurUnlockLevel(), std::min(highest + 1, last));
    if (unlock != CurUnlockLevel()) {
        Log::Warning(Format("restored store: unlock level {0} from the level stars (it read {1})", unlock, CurUnlockLevel()));
        SetCurUnlockLevel(unlock);
    }
    if (stars > TotalStarNums()) {
        Log::Warning(Format("restored store: {0} stars in all from the level stars (it read {1})", stars, TotalStarNums()));
        SetTotalStarNums(stars);
    }
    // The key itself is checked because the loaded value may just be the default. A selection that
    // survived the damage is kept.
    if (!Prefs::HasKey("last_selected_level")) SetCurSelectLevel(unlock);
}

namespace {
// Raises `event` after `delaySeconds`, and again each second while `due` says no screen has shown
// its notice yet.
void RaiseWhileDue(platform::Event<>& event, float delaySeconds, bool (*due)()) {
    // Without a KestUtils instance nothing is scheduled and the notice is not raised from here.
    if (KestUtils* kest = KestUtils::Instance())
        kest->DoBeforeTime_Once(delaySeconds, [&event, due] {
            // Asked at each firing, not when scheduling, so a notice shown in the meantime ends
            // the chain without another event. The event is held by reference for as long as the
            // chain lasts, so it must be one that outlives it, like the static events passed in
            // here.
            if (!due()) return;
            event.Invoke();
            RaiseWhileDue(event, 1.0f, due);
        });
}
}  // namespace

// A damaged store was replaced by the rows still readable from it: the player is told once, on
// screen, that some progress could not be restored. The notice waits in the store, so a start that
// ends before it shows tells it at the next one.
void PlayerDataManager::HandleStoreDamage() {
    // The mark is written first and then read back, so damage found now and a notice left over
    // from an earlier start take the same path.
    if (Prefs::FoundDamage()) Prefs::SetInt(kStoreDamageNoticeKey, 1);
    if (Prefs::GetInt(kStoreDamageNoticeKey, 0) != 1) return;
    RaiseWhileDue(StoreDamaged(), 3.0f, [] { return Prefs::GetInt(kStoreDamageNoticeKey, 0) == 1; });
}

// Clearing the mark makes the `due` check false, which ends the repeated event and keeps later
// starts quiet.
void PlayerDataManager::StoreDamageNoticeShown() { Prefs::SetInt(kStoreDamageNoticeKey, 0); }

namespace {
// Held in memory, since a store that no longer saves could not keep a mark for the next start.
// `due` says the repeated event has been started, `shown` that a screen has displayed the notice,
// and a `storeHandler` of 0 that the store's event is not subscribed to yet.
struct NotSavingNotice {
    bool due = false;
    bool shown = false;
    int storeHandler = 0;
};
NotSavingNotice& NotSaving() {
    static NotSavingNotice notice;
    SingletonLifetime::ResetAtAppEnd(&notice, [] {
        // The handler must be removed before the struct is cleared, because clearing it loses the
        // id needed for the removal.
        Prefs::SavingStopped().Remove(notice.storeHandler);
        notice = {};
    });
    return notice;
}

// Both the check at start and the store's own event can call this. The flags let only the first
// call start a chain, so the event is not raised by two timers side by side.
void TellNotSaving(float delaySeconds) {
    NotSavingNotice& notice = NotSaving();
    if (notice.due || notice.shown) return;
    notice.due = true;
    RaiseWhileDue(PlayerDataManager::StoreNotSaving(), delaySeconds, [] { return !NotSaving().shown; });
}
}  // namespace

void PlayerDataManager::HandleStoreNotSaving() {
    NotSavingNotice& notice = NotSaving();
    // The id check keeps a repeated load step from adding a second handler.
    if (notice.storeHandler == 0) notice.storeHandler = Prefs::SavingStopped().Add([] { TellNotSaving(0.0f); });
    // The handler hears only of a stop that happens later. This covers a store that is already not
    // saving when the game starts.
    if (!Prefs::Saves()) TellNotSaving(3.0f);
}

// `due` stays set as well, so a further stop in the same run raises nothing until the state is
// reset at the end of the app.
void PlayerDataManager::StoreNotSavingNoticeShown() { NotSaving().shown = true; }

platform::Event<>& PlayerDataManager::StoreNotSaving() {
    static platform::Event<> event;
    return event;
}

platform::Event<>& PlayerDataManager::StoreDamaged() {
    static platform::Event<> event;
    return event;
}

// ---------------------------------------------------------------- per level

int PlayerDataManager::GetLevelStars(int level) const { return Prefs::GetInt(LevelKey("Level{0}_Star", level), -1); }

// Updates the cache and the store. If the cache holds three levels and level 6 is set, zeros are
// added for 4, 5 and 6 and then index 5 gets the value; the store gets only level 6. A level
// outside 1 to 100000 is stored but not cached, which keeps a bad number from growing the list.
void PlayerDataManager::SetLevelStars(int level, int stars) {
    if (level >= 1 && level <= kMaxPlausibleLevel) {
        while (static_cast<int>(data_.LevelStars.size()) < level) data_.LevelStars.push_back(0);
        data_.LevelStars[static_cast<size_t>(level - 1)] = stars;
    }
    Prefs::SetInt(LevelKey("Level{0}_Star", level), stars);
}

int PlayerDataManager::GetLevelScore(int level) const { return Prefs::GetInt(LevelKey("Level{0}_Score", level), 0); }

// Works like SetLevelStars. The zeros that fill a gap match what GetLevelScore reads for a level
// without a stored score.
void PlayerDataManager::SetLevelScore(int level, int score) {
    if (level >= 1 && level <= kMaxPlausibleLevel) {
        while (static_cast<int>(data_.LevelScores.size()) < level) data_.LevelScores.push_back(0);
        data_.LevelScores[static_cast<size_t>(level - 1)] = score;
    }
    Prefs::SetInt(LevelKey("Level{0}_Score", level), score);
}

// Each pair reads and writes one key per level without caching. A level never written reads as 0.
#define PELLORA_LEVEL_INT(Get, Set, pattern)                                                          \
    int PlayerDataManager::Get(int level) const { return Prefs::GetInt(LevelKey(pattern, level), 0); } \
    void PlayerDataManager::Set(int level, int v) { Prefs::SetInt(LevelKey(pattern, level), v); }
PELLORA_LEVEL_INT(GetLevelPlayTimes, SetLevelPlayTimes, "Level{0}_PlayTimes")
PELLORA_LEVEL_INT(GetHard2LevelHelpShown, SetHard2LevelHelpShown, "Level{0}_Hard2LevelIsShowHelp")
PELLORA_LEVEL_INT(GetLevelGiftState, SetLevelGiftState, "Level{0}_Gift")
PELLORA_LEVEL_INT(GetLevelSurplusShots, SetLevelSurplusShots, "Level{0}_SurplusShootBubbles")
#undef PELLORA_LEVEL_INT

int PlayerDataManager::GetLevelStat(int level, LevelStat stat) const {
    return ReadSlotInt(kLevelNums, LevelKey(kLevelNums.key, level), static_cast<int>(stat));
}
// The Star and Score entries here are separate from the "Level{0}_Star" and "Level{0}_Score" keys,
// and setting one does not change the other. Setting Score to 900 for an untouched level 12 stores
// "0;900;0;0;0;0;0;0;0;0" under "Level12_NumsData".
void PlayerDataManager::SetLevelStat(int level, LevelStat stat, int v) {
    WriteSlot(kLevelNums, LevelKey(kLevelNums.key, level), static_cast<int>(stat), std::to_string(v));
}
float PlayerDataManager::GetLevelStatFloat(int level, LevelPlayStat stat) const {
    return ReadSlotFloat(kLevelNums2, LevelKey(kLevelNums2.key, level), static_cast<int>(stat));
}
void PlayerDataManager::SetLevelStatFloat(int level, LevelPlayStat stat, float v) {
    WriteSlot(kLevelNums2, LevelKey(kLevelNums2.key, level), static_cast<int>(stat), platform::ToText(v));
}
int PlayerDataManager::GetLevelData(int level, LevelDataFlag flag) const {
    return ReadSlotInt(kLevelData, LevelKey(kLevelData.key, level), static_cast<int>(flag));
}
void PlayerDataManager::SetLevelData(int level, LevelDataFlag flag, int v) {
    WriteSlot(kLevelData, LevelKey(kLevelData.key, level), static_cast<int>(flag), std::to_string(v));
}
// Uses the same entry order as GetLevelStat but its own key, so results of a sign challenge do not
// mix with those of the normal level of the same number.
int PlayerDataManager::GetSignChallengeLevelStat(int level, LevelStat stat) const {
    return ReadSlotInt(kSignChallengeNums, LevelKey(kSignChallengeNums.key, level), static_cast<int>(stat));
}
void PlayerDataManager::SetSignChallengeLevelStat(int level, LevelStat stat, int v) {
    WriteSlot(kSignChallengeNums, LevelKey(kSignChallengeNums.key, level), static_cast<int>(stat), std::to_string(v));
}

// ---------------------------------------------------------------- per item

int PlayerDataManager::GetBoosterCount(PropType type) const {
    int i = static_cast<int>(type);
    // The size check covers a call made before PreInit has filled the list; it gets 0 and the same
    // warning.
    if (!IsBooster(type) || i >= static_cast<int>(data_.BoosterCounts.size())) {
        Log::Warning(Format("GetBoosterCount: {0} is no booster", PropName(type)));
        return 0;
    }
    return data_.BoosterCounts[static_cast<size_t>(i)];
}

void PlayerDataManager::SetBoosterCount(PropType type, int n) {
    int i = static_cast<int>(type);
    // The range check comes before the value is used as an index, so a negative type cannot turn
    // into a huge size_t and an unknown one cannot lengthen the list.
    if (!IsBooster(type)) {
        Log::Warning(Format("SetBoosterCount: {0} is no booster; {1} not stored", PropName(type), n));
        return;
    }
    while (static_cast<int>(data_.BoosterCounts.size()) <= i) data_.BoosterCounts.push_back(0);
    data_.BoosterCounts[static_cast<size_t>(i)] = n;
    Prefs::SetInt(Format("num_boosters_{0}", i), n);
}

// Use, get and fragment counts are keyed by name and open to any PropType, while the booster count
// above is keyed by number and limited to boosters.
int PlayerDataManager::GetBoosterUseCount(PropType type) const { return Prefs::GetInt("BoosterUse_" + PropName(type), 0); }
void PlayerDataManager::SetBoosterUseCount(PropType type, int n) { Prefs::SetInt("BoosterUse_" + PropName(type), n); }
int PlayerDataManager::GetBoosterGetCount(PropType type) const { return Prefs::GetInt("BoosterGet_" + PropName(type), 0); }
void PlayerDataManager::SetBoosterGetCount(PropType type, int n) { Prefs::SetInt("BoosterGet_" + PropName(type), n); }
int PlayerDataManager::GetFragmentCount(PropType type) const { return Prefs::GetInt("Fragment_" + PropName(type), 0); }
void PlayerDataManager::SetFragmentCount(PropType type, int n) { Prefs::SetInt("Fragment_" + PropName(type), n); }

std::string PlayerDataManager::GetBoosterAdBuyTime(PropType type) const {
    return ReadSlot(kBoosterAdBuyTime, kBoosterAdBuyTime.key, static_cast<int>(type));
}
void PlayerDataManager::SetBoosterAdBuyTime(PropType type, const std::string& time) {
    WriteSlot(kBoosterAdBuyTime, kBoosterAdBuyTime.key, static_cast<int>(type), time);
}

// ---------------------------------------------------------------- per month

std::string PlayerDataManager::GetMonthSignDayMask(int year, int month) {
    // The month has no leading zero, so March 2024 is "2024_3". The first read of a month also
    // stores its row of zeros, which is why this getter can write.
    std::string key = Format("{0}_{1}", year, month);
    std::string mask = Prefs::GetString(key, "");
    if (mask.empty()) {
        mask = MonthZeros(year, month);
        Prefs::SetString(key, mask);
    }
    return mask;
}

void PlayerDataManager::SetMonthSignDayMask(int year, int month, const std::string& mask) {
    // The mask is stored as given even when the month had no text yet: replacing it with a row
    // of '0' would lose the day the player has just signed.
    Prefs::SetString(Format("{0}_{1}", year, month), mask.empty() ? MonthZeros(year, month) : mask);
}

// Days count from 1, and the answer is the one character of that day. Empty text means the day is
// outside the month, which differs from the '0' of a day not yet marked.
std::string PlayerDataManager::GetMonthChestRewardFlag(int year, int month, int day) {
    std::string key = Format("{0}_{1}_ChestReward", year, month);
    std::string flags = Prefs::GetString(key, "");
    if (flags.empty()) {
        flags = MonthZeros(year, month);
        Prefs::SetString(key, flags);
    }
    if (day < 1 || day > static_cast<int>(flags.size())) {
        Log::Warning(Format("{0}: day {1} is outside the month", key, day));
        return "";
    }
    return flags.substr(static_cast<size_t>(day - 1), 1);
}

void PlayerDataManager::SetMonthChestRewardFlag(int year, int month, int day, const std::string& text) {
    std::string key = Format("{0}_{1}_ChestReward", year, month);
    std::string flags = Prefs::GetString(key, "");
    // The row of zeros is made only in memory here, so a refused day leaves the store unchanged.
    if (flags.empty()) flags = MonthZeros(year, month);
    if (day < 1 || day > static_cast<int>(flags.size())) {
        Log::Warning(Format("{0}: day {1} is outside the month; not stored", key, day));
        return;
    }
    // Replaces the day's character: "1" for day 3 turns "00000" into "00100". The text should be
    // exactly one character, because the getter finds each day by its position and any other
    // length would move the days behind it.
    flags.erase(static_cast<size_t>(day - 1), 1);
    flags.insert(static_cast<size_t>(day - 1), text);
    Prefs::SetString(key, flags);
}

// ---------------------------------------------------------------- treasure maps

std::string PlayerDataManager::GetTreasureMapFragmentMask(int n) {
    std::string key = LevelKey("Level{0}_TreasureMapFragment", n);
    std::string mask = Prefs::GetString(key, "");
    // `n` is both the number in the key and the length of a new mask: 4 gives "0000" under
    // "Level4_TreasureMapFragment". For 0 or less nothing is created and the text comes back
    // empty.
    if (mask.empty() && n > 0) {
        mask = std::string(static_cast<size_t>(n), '0');
        Prefs::SetString(key, mask);
    }
    return mask;
}

// Stored as given, without a length check. Storing empty text resets the mask, since the next read
// for a positive `n` builds the zeros again.
void PlayerDataManager::SetTreasureMapFragmentMask(int n, const std::string& text) {
    Prefs::SetString(LevelKey("Level{0}_TreasureMapFragment", n), text);
}

// The text form hands entries through unparsed, while the integer form below replaces an
// unreadable entry with the list's pad.
#define PELLORA_SLOT_TEXT(Get, Set, list)                                                                         \
    std::string PlayerDataManager::Get(int map) const { return ReadSlot(list, list.key, map); }                  \
    void PlayerDataManager::Set(int map, const std::string& value) { WriteSlot(list, list.key, map, value); }
#define PELLORA_SLOT_INT(Get, Set, list)                                                                          \
    int PlayerDataManager::Get(int map) const { return ReadSlotInt(list, list.key, map); }                       \
    void PlayerDataManager::Set(int map, int value) { WriteSlot(list, list.key, map, std::to_string(value)); }
PELLORA_SLOT_TEXT(GetTreasureMapExploreTime, SetTreasureMapExploreTime, kTreasureExplore)
PELLORA_SLOT_TEXT(GetTreasureMapExcavateTime, SetTreasureMapExcavateTime, kTreasureExcavate)
PELLORA_SLOT_TEXT(GetTreasureMapTime, SetTreasureMapTime, kTreasureTime)
PELLORA_SLOT_TEXT(GetTreasureMapStep, SetTreasureMapStep, kTreasureStep)
PELLORA_SLOT_INT(GetTreasureMapPath, SetTreasureMapPath, kTreasurePath)
PELLORA_SLOT_INT(GetTreasureMapFragmentCount, SetTreasureMapFragmentCount, kTreasureFragments)
PELLORA_SLOT_INT(GetTreasureMapOpenCount, SetTreasureMapOpenCount, kTreasureOpen)
#undef PELLORA_SLOT_TEXT
#undef PELLORA_SLOT_INT

// ---------------------------------------------------------------- instance zones

#define PELLORA_ZONE_INT(Get, Set, which)                                                          \
    int PlayerDataManager::Get(InstanceZoneId zone) const {                                          \
        const SlotList& l = kZoneLists[which];                                                       \
        return ReadSlotInt(l, l.key, ZoneSlot(zone));                                                \
    }                                                                                                \
    void PlayerDataManager::Set(InstanceZoneId zone, int n) {                                        \
        const SlotList& l = kZoneLists[which];                                                       \
        WriteSlot(l, l.key, ZoneSlot(zone), std::to_string(n));                                      \
    }
PELLORA_ZONE_INT(GetInstanceZoneLives, SetInstanceZoneLives, ZLife)
PELLORA_ZONE_INT(GetInstanceZoneUnlockLevel, SetInstanceZoneUnlockLevel, ZUnlockLevel)
PELLORA_ZONE_INT(GetInstanceZoneSelectedLevel, SetInstanceZoneSelectedLevel, ZCurSelectLevel)
PELLORA_ZONE_INT(GetInstanceZoneGoldLifeBuys, SetInstanceZoneGoldLifeBuys, ZBuyLifeGold)
PELLORA_ZONE_INT(GetInstanceZoneAdLifeBuys, SetInstanceZoneAdLifeBuys, ZBuyLifeAd)
PELLORA_ZONE_INT(GetInstanceZonePassed, SetInstanceZonePassed, ZPass)
PELLORA_ZONE_INT(GetInstanceZoneButtonCount, SetInstanceZoneButtonCount, ZBtnCount)
PELLORA_ZONE_INT(GetInstanceZoneChallengeTimes, SetInstanceZoneChallengeTimes, ZChallengeTimes)
PELLORA_ZONE_INT(GetInstanceZoneRebornTimes, SetInstanceZoneRebornTimes, ZRebornTimes)
PELLORA_ZONE_INT(GetInstanceZoneFirstShow, SetInstanceZoneFirstShow, ZFirstShow)
#undef PELLORA_ZONE_INT

int PlayerDataManager::GetInstanceZonePanelShow(InstanceZoneId zone) const {
    const SlotList& l = kZoneLists[ZPanelShow];
    return ReadSlotInt(l, l.key, ZoneSlot(zone));
}
// Written out instead of generated by the macro because this setter also logs each change with the
// zone's name.
void PlayerDataManager::SetInstanceZonePanelShow(InstanceZoneId zone, int n) {
    Log::Debug(Format("IZones_PanelShow {0} = {1}", ZoneName(zone), n));
    const SlotList& l = kZoneLists[ZPanelShow];
    WriteSlot(l, l.key, ZoneSlot(zone), std::to_string(n));
}

std::string PlayerDataManager::GetInstanceZoneTimeLimit(InstanceZoneId zone) const {
    const SlotList& l = kZoneLists[ZTimeLimit];
    return ReadSlot(l, l.key, ZoneSlot(zone));
}
void PlayerDataManager::SetInstanceZoneTimeLimit(InstanceZoneId zone, const std::string& text) {
    const SlotList& l = kZoneLists[ZTimeLimit];
    WriteSlot(l, l.key, ZoneSlot(zone), text);
}

// Gives the state as its stored name, such as "Playing", not as an InstanceZoneState. A zone
// without an entry reads "Null", the name of the enumeration's zero value.
std::string PlayerDataManager::GetInstanceZoneState(InstanceZoneId zone) const {
    const SlotList& l = kZoneLists[ZProcess];
    return ReadSlot(l, l.key, ZoneSlot(zone));
}
void PlayerDataManager::SetInstanceZoneState(InstanceZoneId zone, InstanceZoneState state) {
    const SlotList& l = kZoneLists[ZProcess];
    WriteSlot(l, l.key, ZoneSlot(zone), std::string(EnumName(state)));
}

// Keyed by the zone's name, with one key per zone, so this count does not depend on the zone's
// slot or on the padding of the lists.
int PlayerDataManager::GetInstanceZoneAppearCount(InstanceZoneId zone) const {
    return Prefs::GetInt(Format("IZones{0}_AppearNum", ZoneName(zone)), 0);
}
void PlayerDataManager::SetInstanceZoneAppearCount(InstanceZoneId zone, int n) {
    Prefs::SetInt(Format("IZones{0}_AppearNum", ZoneName(zone)), n);
}

int PlayerDataManager::GetInstanceZoneLevelStat(InstanceZoneId zone, int level, LevelStat stat) const {
    std::string key = Format(kZoneLevelNums.key, ZoneName(zone), level);
    return ReadSlotInt(kZoneLevelNums, key, static_cast<int>(stat));
}
void PlayerDataManager::SetInstanceZoneLevelStat(InstanceZoneId zone, int level, LevelStat stat, int v) {
    std::string key = Format(kZoneLevelNums.key, ZoneName(zone), level);
    WriteSlot(kZoneLevelNums, key, static_cast<int>(stat), std::to_string(v));
}

}  // namespace Pellora
