#pragma once
// The game's read-only configuration: the tables under "Data/", the level-gate table, the reward
// lists of the current season, and the localised texts. Loaded once when first asked for.
#include <memory>
#include <string>
#include <vector>

#include "game/base/ManagerSingleton.h"
#include "game/data/CsvTableReader.h"

namespace Pellora {

class PreData : public ManagerSingleton<PreData> {
public:
    using IntLists = std::vector<std::vector<int>>;

    PreData() = default;

    using ManagerSingleton::Init;
    // Loads every table; a missing one stays absent (null) and the rest still load.
    void Init() override;
    // Reloads the season table of the player's season target and rebuilds the season lists; a
    // missing table leaves them empty.
    void UpdateSeasonData();

    // The text of an id in the player's language; "" (and a warning) for an unknown id, ""
    // silently for 0. An empty cell falls back to the English one.
    std::string GetText(int id);
    // `language` "" means the player's language (chosen, else the system's, which then becomes
    // the chosen one).
    std::string GetText(const std::string& id, const std::string& language);

    // Readers get the same shared objects and must not change them; a rebuilt season keeps old
    // readers on their old lists.
    std::shared_ptr<const CsvRows> AllTexts() const { return allTexts_; }
    std::shared_ptr<const CsvRows> Shop() const { return shop_; }
    std::shared_ptr<const CsvRows> Shop_Free() const { return shopFree_; }
    std::shared_ptr<const CsvRows> Sign() const { return sign_; }
    std::shared_ptr<const CsvRows> Sign_Free() const { return signFree_; }
    std::shared_ptr<const CsvRows> Activity() const { return activity_; }
    std::shared_ptr<const CsvRows> InstanceZones() const { return instanceZones_; }
    std::shared_ptr<const CsvRows> Reward_box() const { return rewardBox_; }
    std::shared_ptr<const CsvGrid> Guide() const { return guide_; }
    std::shared_ptr<const CsvGrid> ConfigurationText() const { return configurationText_; }
    std::shared_ptr<const CsvGrid> Task() const { return task_; }
    std::shared_ptr<const CsvGrid> OpenLevel() const { return openLevel_; }
    std::shared_ptr<const CsvGrid> Season() const { return season_; }
    std::shared_ptr<const CsvGrid> AdCountReward() const { return adCountReward_; }
    std::shared_ptr<const IntLists> SeasonArrNeed() const { return seasonArrNeed_; }
    std::shared_ptr<const std::vector<int>> SeasonArrNeed2() const { return seasonArrNeed2_; }
    std::shared_ptr<const IntLists> SeasonArrFree() const { return seasonArrFree_; }
    std::shared_ptr<const IntLists> SeasonArrPay() const { return seasonArrPay_; }

private:
    std::shared_ptr<const CsvRows> allTexts_, shop_, shopFree_, sign_, signFree_, activity_, instanceZones_, rewardBox_;
    std::shared_ptr<const CsvGrid> guide_, configurationText_, task_, openLevel_, season_, adCountReward_;
    std::shared_ptr<const IntLists> seasonArrNeed_ = std::make_shared<IntLists>();
    std::shared_ptr<const std::vector<int>> seasonArrNeed2_ = std::make_shared<std::vector<int>>();
    std::shared_ptr<const IntLists> seasonArrFree_ = std::make_shared<IntLists>();
    std::shared_ptr<const IntLists> seasonArrPay_ = std::make_shared<IntLists>();
};

}  // namespace Pellora
