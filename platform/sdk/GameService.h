#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/SdkBackend.h"

namespace platform {

// The online game service: sign-in, a cloud saved game, leaderboards. Every request calls back
// exactly once, on the main thread.
class GameService : public SdkBackend {
public:
    using Done = std::function<void(bool ok)>;
    using ReadDone = std::function<void(bool ok, std::optional<std::string> data)>;  // nullopt: no record
    using RankDone = std::function<void(bool ok, int rank)>;

    virtual void Login(Done done) = 0;
    virtual void Logout() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string UserName() const = 0;
    virtual std::string UserId() const = 0;

    virtual void ReadSavedGame(std::string_view name, ReadDone done) = 0;
    virtual void WriteSavedGame(std::string_view name, std::string data, Done done) = 0;
    virtual void LoadPlayerRank(std::string_view leaderboard, RankDone done) = 0;
    virtual void ReportScore(int64_t score, std::string_view leaderboard) = 0;
};

}  // namespace platform
