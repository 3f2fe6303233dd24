/*
 * Holds the one Edition in a function-local static that the getter and both setters share; the
 * registered callback assigns a default-built Edition back.
 */
#include "game/data/Edition.h"

#include "game/base/SingletonLifetime.h"

namespace Pellora {
namespace {

Edition& Slot() {
    static Edition edition;
    SingletonLifetime::ResetAtAppEnd(&edition, [] { edition = Edition{}; });
    return edition;
}

}  // namespace

const Edition& Edition::Get() { return Slot(); }

void Edition::SetFree(bool isFree) { Slot().IsFree = isFree; }

void Edition::SetSegment(PlayerSegment segment) { Slot().Segment = segment; }

}  // namespace Pellora
