#pragma once
#include <string>

#include "platform/sdk/SdkCall.h"

namespace platform {

// Appends one JSON line per SDK call to a file: {"time", "sdk", "method", "name", "props",
// "context"}. The file is opened for each line, so nothing is lost when the process dies.
class AnalyticsFile {
public:
    explicit AnalyticsFile(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }
    void Write(const SdkCall& call);

private:
    std::string path_;
    bool warned_ = false;
};

}  // namespace platform
