/*
 * Keeps the single process-wide attempt in a function-local static; Current hands out a reference
 * to it and registers its reset for the app's end.
 */
#include "game/data/LevelAttempt.h"

#include <utility>

#include "game/base/SingletonLifetime.h"

namespace Pellora {
namespace {

LevelAttempt& Slot() {
    static LevelAttempt attempt;
    return attempt;
}

}  // namespace

LevelAttempt& LevelAttempt::Current() {
    SingletonLifetime::ResetAtAppEnd(&Slot(), [] { Slot() = LevelAttempt{}; });
    return Slot();
}

void LevelAttempt::Start() {
    LevelAttempt& attempt = Current();
    LevelAttempt next;
    next.Mode = attempt.Mode;
    next.Zone = attempt.Zone;
    // Assigned in place, so references obtained from Current earlier see the new attempt.
    attempt = std::move(next);
}

}  // namespace Pellora
