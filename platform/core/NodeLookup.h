#pragma once
#include <functional>
#include <string>

namespace platform {

// A node that code looks up by path (Transform::Find, GameObject::Find) and that is not there
// is logged as an error naming where the lookup started and the path; the handler (the test
// application's) hears of it too. A lookup that may miss on purpose runs inside an
// OptionalLookup, which keeps it quiet.
using MissingNodeHandler = std::function<void(const std::string& what)>;
void SetMissingNodeHandler(MissingNodeHandler handler);

class OptionalLookup {
public:
    OptionalLookup();
    ~OptionalLookup();
    OptionalLookup(const OptionalLookup&) = delete;
    OptionalLookup& operator=(const OptionalLookup&) = delete;
};

namespace NodeLookup {
// Reports the miss of `path`; `from` says where the lookup ran and how far it got.
void ReportMissing(const std::string& from, std::string_view path);
bool Quiet();
}  // namespace NodeLookup

}  // namespace platform
