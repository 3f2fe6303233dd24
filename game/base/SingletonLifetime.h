#pragma once
// Bookkeeping shared by the two singleton bases.
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

namespace Pellora {

// Singletons live for the process. A test process runs many Apps one after another, so the end of
// an App (after its scenes are torn down) counts as the end of the process for them: each
// singleton registers how to forget itself, and that runs when the App dies. Without an App the
// registrations are ignored and the singletons live until the process ends.
class SingletonLifetime {
public:
    // Runs `reset` when the current App dies; a second registration under the same key in the
    // same App is ignored.
    static void ResetAtAppEnd(const void* key, std::function<void()> reset);

    // Keeps a released manager alive until the end of the frame (or the App), so the code that
    // released it can still finish its own member function.
    static void Retire(std::shared_ptr<void> object);

    // The unqualified class name of a type ("KestUtils" for Pellora::KestUtils).
    static std::string ClassName(const std::type_info& type);

    // A singleton asked for its own instance while it was still being set up. Fails loudly: aborts
    // in debug builds, logs an error in release builds.
    static void ReportReentry(const std::string& className);
};

}  // namespace Pellora
