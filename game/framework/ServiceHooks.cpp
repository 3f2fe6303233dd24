/*
 * Routes calls to functions that other code installs, and falls back to a default where a slot is
 * empty. All slots live in one static record: Get hands it out for changing, the forwarding calls
 * read it directly, and Reset empties it. Because the slots are looked up on every call, a
 * function installed or removed later takes effect at the next call.
 */
#include "game/framework/ServiceHooks.h"

#include <vector>

#include "game/base/SingletonLifetime.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Pellora {
namespace {
// Built on first use, so it is ready even for code that runs during static initialisation.
ServiceHooks::Functions& Installed() {
    static ServiceHooks::Functions functions;
    return functions;
}

// Calling an empty std::function throws, hence the test. Only for hooks without a result, whose
// default is to do nothing.
template <class Fn, class... Args>
void CallIfSet(const Fn& fn, Args&&... args) {
    if (fn) fn(std::forward<Args>(args)...);
}

// Empty parts are kept, so the result has at least one element: "1..2" gives "1", "" and "2", and
// an empty text gives one empty part.
std::vector<std::string> SplitDots(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}
}  // namespace

// The only way to install a function from outside, so the clearing at the App's end is arranged
// before any slot can be filled.
ServiceHooks::Functions& ServiceHooks::Get() {
    // Installed functions belong to one App: a test's recording hooks must not reach the next.
    SingletonLifetime::ResetAtAppEnd(&Installed(), [] { Installed() = {}; });
    return Installed();
}

void ServiceHooks::Reset() { Installed() = {}; }

bool ServiceHooks::IsOpenAdAvailable() { return Installed().IsOpenAdAvailable && Installed().IsOpenAdAvailable(); }

void ServiceHooks::ShowOpenAd_BackGame(const std::string& reason, std::function<void()> action, bool isForce) {
    if (Installed().ShowOpenAd_BackGame) {
        // From here the installed function is responsible for calling the action; the return keeps
        // it from running a second time below.
        Installed().ShowOpenAd_BackGame(reason, std::move(action), isForce);
        return;
    }
    if (action) action();  // no ad service: "cannot show one" answers at once
}

bool ServiceHooks::isOpenBackAd() { return Installed().isOpenBackAd && Installed().isOpenBackAd(); }
bool ServiceHooks::IsBottomAdInitialised() {
    return Installed().IsBottomAdInitialised && Installed().IsBottomAdInitialised();
}
void ServiceHooks::UpdateBottomMax(int max) { CallIfSet(Installed().UpdateBottomMax, max); }

void ServiceHooks::TrackSceneChange(const std::string& from, const std::string& to) {
    CallIfSet(Installed().TrackSceneChange, from, to);
}
void ServiceHooks::TrackSceneLoaded() { CallIfSet(Installed().TrackSceneLoaded); }

int ServiceHooks::GetUserIdHash() { return Installed().GetUserIdHash ? Installed().GetUserIdHash() : 0; }

// Parts compare as numbers: "1.10" beats "1.9" because 10 > 9, although plain text order says
// otherwise. "1.2" against "1.2.0" gives -1, since the shared parts are equal and the second has
// more.
int ServiceHooks::CompareVersions(const std::string& a, const std::string& b) {
    if (Installed().CompareVersions) return Installed().CompareVersions(a, b);
    std::vector<std::string> pa = SplitDots(a), pb = SplitDots(b);
    size_t n = std::min(pa.size(), pb.size());
    for (size_t i = 0; i < n; ++i) {
        int x = 0, y = 0;
        // A part that is no number counts as 0.
        if (!platform::TryParseInt(pa[i], x)) x = 0;
        if (!platform::TryParseInt(pb[i], y)) y = 0;
        if (x != y) return x > y ? 1 : -1;
    }
    if (pa.size() == pb.size()) return 0;
    return pa.size() > pb.size() ? 1 : -1;
}

void ServiceHooks::AssignUserGroup() { CallIfSet(Installed().AssignUserGroup); }

}  // namespace Pellora
