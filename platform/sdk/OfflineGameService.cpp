/*
 * Answers as a game service nobody can log in to. Requests are first reported to the sink and then
 * fail through their callback, which has already run by the time the call returns. An empty
 * callback is skipped.
 */
#include "platform/sdk/OfflineGameService.h"

namespace platform {

void OfflineGameService::Emit(std::string method, std::string name, SdkProperties props) {
    if (sink_) sink_(SdkCall{"GameService", std::move(method), std::move(name), std::move(props), {}});
}

void OfflineGameService::Login(Done done) {
    Emit("Login");
    if (done) done(false);
}

void OfflineGameService::Logout() { Emit("Logout"); }

void OfflineGameService::ReadSavedGame(std::string_view name, ReadDone done) {
    Emit("ReadSavedGame", std::string(name));
    if (done) done(false, std::nullopt);
}

void OfflineGameService::WriteSavedGame(std::string_view name, std::string data, Done done) {
    // The sink gets the size of the save, not its contents.
    Emit("WriteSavedGame", std::string(name), {{"bytes", static_cast<int64_t>(data.size())}});
    if (done) done(false);
}

void OfflineGameService::LoadPlayerRank(std::string_view leaderboard, RankDone done) {
    Emit("LoadPlayerRank", std::string(leaderboard));
    if (done) done(false, 0);
}

void OfflineGameService::ReportScore(int64_t score, std::string_view leaderboard) {
    Emit("ReportScore", std::string(leaderboard), {{"score", score}});
}

}  // namespace platform
