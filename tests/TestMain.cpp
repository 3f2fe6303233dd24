#include <gtest/gtest.h>

#include "platform/app/TestApp.h"
#include "platform/core/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Diagnostics are captured by the tests that check them; only errors go to the console.
    platform::Log::SetPrintLevel(platform::LogLevel::Error);
    // No screen may ship with a silent button or a placeholder sprite: whatever the code asks
    // for must exist.
    platform::TestApp::SetMissingResourceCheck([](const std::string& what) { ADD_FAILURE() << "missing resource: " << what; });
    return RUN_ALL_TESTS();
}
