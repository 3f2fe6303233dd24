/*
 * Passes login, saved-game and leaderboard requests on to the platform's game service and carries
 * the answers into PlayerDataManager. The answers arrive in lambdas that may outlive this manager,
 * so they capture only the caller's callback and look the instance up again through HasInstance().
 * Reading the cloud record is the one request with several outcomes: it can end in a failure, an
 * upload of the local record or a merge.
 */
#include "game/data/CloudSaveManager.h"

#include "game/data/PlayerDataManager.h"
#include "platform/core/Log.h"
#include "platform/sdk/GameService.h"
#include "platform/sdk/Sdk.h"

namespace Pellora {
using platform::Log;

void CloudSaveManager::Login(LoginResultCallback callback) {
    platform::Sdk::Games().Login([callback = std::move(callback)](bool ok) {
        platform::GameService& games = platform::Sdk::Games();
        // With the manager gone by the time the answer comes, neither it nor the player data is
        // touched.
        if (ok && HasInstance()) {
            CloudSaveManager* self = Instance();
            self->isLogin_ = true;
            self->userName_ = games.UserName();
            self->userId_ = games.UserId();
            PlayerDataManager* data = PlayerDataManager::Instance();
            data->SetIsLogin(true);
            data->SetUserName(self->userName_);
            data->SetUserId(self->userId_);
        }
        // Runs after the name and id are stored, so the callback can already read them.
        if (callback) callback(ok);
    });
}

void CloudSaveManager::Logout() {
    Log::Debug("用户登出");
    platform::Sdk::Games().Logout();
    isLogin_ = false;
    PlayerDataManager* data = PlayerDataManager::Instance();
    data->SetIsLogin(false);
    data->SetUserName("");
    data->SetUserId("");
}

void CloudSaveManager::ReadSavedGame(SavedGameCallback callback) {
    platform::Sdk::Games().ReadSavedGame(SavedGameName, [callback](bool ok, std::optional<std::string> bytes) {
        Log::Debug(std::string("ReadSavedGame success: ") + (ok ? "true" : "false"));
        if (!ok) {
            Log::Debug("Reading saved game data failed with error");
            if (callback) callback(false);
            return;
        }
        PlayerDataManager* data = PlayerDataManager::Instance();
        if (!bytes) {
            Log::Debug("The saved game has no data!");
            // A successful read without bytes means a first save: the local record goes up, and
            // the caller hears the result of that write, not of the read.
            if (HasInstance()) Instance()->WriteSavedGame(data->SerializeSaveData(), callback);
            return;
        }
        Log::Debug("The saved game has data!");
        auto record = PlayerDataManager::DeserializeSaveData(*bytes);
        if (!record) {
            // An unreadable cloud copy is left as it is rather than overwritten.
            if (callback) callback(false);
            return;
        }
        // The callback is handed on rather than called here, because the result is known only once
        // the merge is done.
        data->MergeCloudSave(*record, callback);
    });
}

void CloudSaveManager::WriteSavedGame(std::string bytes, SavedGameCallback callback) {
    platform::Sdk::Games().WriteSavedGame(SavedGameName, std::move(bytes), [callback](bool ok) {
        if (callback) callback(ok);
    });
}

void CloudSaveManager::LoadPlayerRank(const std::string& leaderboard, LeaderboardScoreCallback callback) {
    platform::Sdk::Games().LoadPlayerRank(leaderboard, [callback = std::move(callback)](bool ok, int rank) {
        // A failed request reports rank 0, whatever number the service passed along.
        if (callback) callback(ok, ok ? rank : 0);
    });
}

void CloudSaveManager::ReportScore(int64_t score, const std::string& leaderboard) {
    platform::Sdk::Games().ReportScore(score, leaderboard);
}

}  // namespace Pellora
