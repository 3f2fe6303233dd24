/*
 * Sets up an App for tests: the options are forced to headless, the device clock reads a value
 * held here, and missing resources and nodes are recorded and passed to one check shared by the
 * whole process. The constructor installs these global handlers and the destructor takes them out
 * again.
 */
#include "platform/app/TestApp.h"

#include <cstdlib>
#include <filesystem>

#include "platform/core/Clock.h"
#include "platform/core/NodeLookup.h"
#include "platform/resources/Resources.h"

namespace platform {

namespace {
std::function<void(const std::string&)>& MissingCheck() {
    static std::function<void(const std::string&)> check;
    return check;
}
}  // namespace

void TestApp::SetMissingResourceCheck(std::function<void(const std::string& what)> check) {
    MissingCheck() = std::move(check);
}

AppOptions TestApp::MakeOptions(const Settings& s) {
    AppOptions o;
    o.headless = true;
    o.seed = s.seed;
    o.width = s.width;
    o.height = s.height;
    o.dataDir = s.dataDir;
    if (o.dataDir.empty()) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "pellora-test-XXXXXX").string();
        if (char* d = mkdtemp(tmpl.data())) o.dataDir = d;
    }
    return o;
}

TestApp::TestApp() : TestApp(Settings{}) {}

TestApp::TestApp(Settings settings)
    : App(MakeOptions(settings)), log_(std::make_unique<LogCapture>()), now_(settings.start), ownsDir_(settings.dataDir.empty()) {
    Clock::SetSource([this] { return now_; });
    Resources::SetMissingHandler([this](const std::string& kind, const std::string& name) {
        // Expected names are compared with the bare name, without the kind; a match is neither
        // recorded nor reported.
        for (const std::string& e : expectedMissing_)
            if (e == name) return;
        std::string what = kind + " '" + name + "'";
        missing_.push_back(what);
        if (MissingCheck()) MissingCheck()(what);
    });
    SetMissingNodeHandler([this](const std::string& what) {
        missing_.push_back(what);
        if (MissingCheck()) MissingCheck()(what);
    });
}

TestApp::~TestApp() {
    // Called here and not left to the base destructor, which runs after this class's members are
    // gone: code that runs during teardown may still read the clock or report a missing name, and
    // the handlers use now_ and missing_.
    Shutdown();
    Resources::SetMissingHandler({});
    SetMissingNodeHandler({});
    Clock::ResetSource();
    if (ownsDir_ && !options().dataDir.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(options().dataDir, ec);
    }
}

}  // namespace platform
