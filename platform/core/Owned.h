#pragma once
#include <memory>
#include <utility>

#include "platform/core/Object.h"

namespace platform {

// A callback that belongs to `owner`: once the owner is destroyed, calling it does nothing. For
// the callbacks a service keeps (a store, an advertisement, a panel's close hook), the way an
// Event drops a listener whose owner is gone. Only for callbacks that return nothing.
template <class F>
auto Owned(const Object* owner, F fn) {
    return [alive = owner ? owner->AliveToken() : std::shared_ptr<bool>(), fn = std::move(fn)](auto&&... args) mutable {
        if (alive && *alive) fn(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace platform
