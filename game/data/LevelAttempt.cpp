#include "game/data/LevelAttempt.h"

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

void LevelAttempt::Start() { Current() = LevelAttempt{}; }

}  // namespace Pellora
