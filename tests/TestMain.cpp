#include <gtest/gtest.h>

#include "platform/core/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Diagnostics are captured by the tests that check them; only errors go to the console.
    platform::Log::SetPrintLevel(platform::LogLevel::Error);
    return RUN_ALL_TESTS();
}
