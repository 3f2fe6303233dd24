#pragma once
// The static Instance of a scene component that is not a panel (the game screen, the level map,
// the event-zone map): the first live one, empty once it is destroyed.
#include "platform/core/Ref.h"

namespace Pellora {

template <class T>
class StaticInstance {
public:
    static T* Instance() { return s_instance.get(); }

protected:
    static void AdoptInstance(T* self) {
        if (!s_instance) s_instance = platform::Ref<T>(self);
    }
    static void ReleaseInstance(T* self) {
        if (s_instance.get() == self) s_instance.Reset();
    }

private:
    static inline platform::Ref<T> s_instance;
};

}  // namespace Pellora
