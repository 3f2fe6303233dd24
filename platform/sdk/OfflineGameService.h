#pragma once
#include "platform/sdk/GameService.h"
#include "platform/sdk/SdkCall.h"

namespace platform {

// No game service is attached: every request fails at once, inside the call (the game's flows
// are built on exactly these answers). Calls go to the sink as "GameService" calls.
class OfflineGameService : public GameService {
public:
    explicit OfflineGameService(SdkCallSink sink = {}) : sink_(std::move(sink)) {}

    void Login(Done done) override;
    void Logout() override;
    bool IsLoggedIn() const override { return false; }
    std::string UserName() const override { return ""; }
    std::string UserId() const override { return ""; }
    void ReadSavedGame(std::string_view name, ReadDone done) override;
    void WriteSavedGame(std::string_view name, std::string data, Done done) override;
    void LoadPlayerRank(std::string_view leaderboard, RankDone done) override;
    void ReportScore(int64_t score, std::string_view leaderboard) override;

private:
    void Emit(std::string method, std::string name = "", SdkProperties props = {});
    SdkCallSink sink_;
};

}  // namespace platform
