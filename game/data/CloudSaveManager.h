#pragma once
// The gateway to the online game service: login, the cloud saved game that holds the save
// record, and the score leaderboard. Without a service attached every request fails at once,
// inside the call; each request calls back exactly once, on the main thread.
#include <cstdint>
#include <functional>
#include <string>

#include "game/base/ManagerSingleton.h"
#include "platform/core/Event.h"

namespace Pellora {

class CloudSaveManager : public ManagerSingleton<CloudSaveManager> {
public:
    using LoginResultCallback = std::function<void(bool success)>;
    using LeaderboardScoreCallback = std::function<void(bool success, int rank)>;
    using SavedGameCallback = std::function<void(bool success)>;

    static constexpr const char* SavedGameName = "PelloraSave";
    static constexpr const char* ScoreLeaderboard = "Score Standings";

    CloudSaveManager() = default;

    void PreInit() override {}
    void Destory() override { ManagerSingleton::Destory(); }

    // Sender and arguments; kept for subscribers, nothing raises it.
    platform::Event<const void*, const std::string&> GameServerEventHander;

    void Login(LoginResultCallback callback);
    // Clears the login here and in the player data ("isLogin" 0, empty name and id).
    void Logout();
    // Reads the cloud record: merged into the local state when there is one (MergeCloudSave
    // then reports), the local record uploaded when there is none, false on failure.
    void ReadSavedGame(SavedGameCallback callback);
    void WriteSavedGame(std::string bytes, SavedGameCallback callback);
    void LoadPlayerRank(const std::string& leaderboard, LeaderboardScoreCallback callback);
    void ReportScore(int64_t score, const std::string& leaderboard);

    bool IsLogin() const { return isLogin_; }
    const std::string& UserName() const { return userName_; }
    const std::string& UserID() const { return userId_; }

private:
    // Each request keeps its own callback until the service answers it, so a second request
    // never drops the first one's.
    bool isLogin_ = false;
    std::string userName_;
    std::string userId_;
};

}  // namespace Pellora
