#include "game/base/SingletonLifetime.h"

#include <cxxabi.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/app/App.h"
#include "platform/core/Log.h"

namespace Pellora {
namespace {

// Owned by the App: its destructor runs after the scenes are gone, which is the moment the
// singletons would have died with the process.
bool g_tearingDown = false;  // inside ~SingletonResets: nothing may register now

class SingletonResets : public platform::AppSystem {
public:
    explicit SingletonResets(platform::AppHost& app) {
        app.AddHook(platform::FramePhase::EndOfFrame, [this] { retired.clear(); });
    }
    ~SingletonResets() override {
        // The App is erasing its systems: a singleton asked for from here on must not add one.
        g_tearingDown = true;
        auto list = std::move(resets);
        for (auto& [key, fn] : list)
            if (fn) fn();
        retired.clear();
        g_tearingDown = false;
    }

    std::vector<std::pair<const void*, std::function<void()>>> resets;
    std::vector<std::shared_ptr<void>> retired;
};

SingletonResets* CurrentResets() {
    platform::App* app = platform::App::Current();
    if (!app || g_tearingDown) return nullptr;
    return &app->System<SingletonResets>();
}

// Released managers while no App runs; they stay until the process ends.
std::vector<std::shared_ptr<void>>& Orphans() {
    static std::vector<std::shared_ptr<void>> list;
    return list;
}

}  // namespace

void SingletonLifetime::ResetAtAppEnd(const void* key, std::function<void()> reset) {
    SingletonResets* r = CurrentResets();
    if (!r) return;
    for (auto& entry : r->resets)
        if (entry.first == key) return;
    r->resets.emplace_back(key, std::move(reset));
}

void SingletonLifetime::Retire(std::shared_ptr<void> object) {
    if (!object) return;
    if (SingletonResets* r = CurrentResets())
        r->retired.push_back(std::move(object));
    else
        Orphans().push_back(std::move(object));
}

std::string SingletonLifetime::ClassName(const std::type_info& type) {
    int status = 0;
    char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && raw) ? raw : type.name();
    std::free(raw);
    if (auto pos = name.rfind("::"); pos != std::string::npos) name = name.substr(pos + 2);
    return name;
}

void SingletonLifetime::ReportReentry(const std::string& className) {
    platform::Log::Error(className +
                         "::Instance() was asked for while its own set-up (PreInit/Init) was running; "
                         "the start-up order is wrong");
#ifndef NDEBUG
    std::abort();
#endif
}

}  // namespace Pellora
